#include "engine/time/TimeTypes.h"

namespace engine {

// Delayed calls, coroutines and timers are driven from code, not from data, so the
// folder has nothing to register yet; the function keeps the per-folder list whole.
void RegisterTimeTypes() {}

}  // namespace engine
