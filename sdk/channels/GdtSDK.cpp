/*
 * Registers the instance when it wakes and the type, without fields.
 */
#include "sdk/channels/GdtSDK.h"

#include "engine/reflect/TypeRegistry.h"

void GdtSDK::Awake() { SetInstance(this); }

void GdtSDK::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<GdtSDK, engine::Behaviour>("GdtSDK");
}
