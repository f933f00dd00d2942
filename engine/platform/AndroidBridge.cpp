/*
 * Holds the installed bridge in a single pointer, which the accessors read and replace without
 * deleting.
 */
#include "engine/platform/AndroidBridge.h"

namespace engine {
namespace {
AndroidBridge* installed = nullptr;
}

AndroidBridge* AndroidBridge::Instance() { return installed; }

void AndroidBridge::SetInstance(AndroidBridge* bridge) { installed = bridge; }

}  // namespace engine
