/*
 * Fills the type registry in one call by running each folder's own registration function once.
 */
#include "engine/EngineTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/data/DataTypes.h"
#include "engine/input/InputTypes.h"
#include "engine/object/ObjectTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/platform/PlatformTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/time/TimeTypes.h"
#include "engine/tween/TweenTypes.h"
#include "engine/video/VideoTypes.h"
#include "engine/widgets/WidgetTypes.h"

namespace engine {

void RegisterEngineTypes() {
  static bool done = false;
  if (done) return;
  // Set before the calls, so a call made again from within one of them returns at once instead of
  // recursing. A new folder's list must be added below.
  done = true;
  RegisterObjectTypes();
  RegisterPhysicsTypes();
  RegisterAudioTypes();
  RegisterPlatformTypes();
  RegisterDataTypes();
  RegisterRenderTypes();
  RegisterWidgetTypes();
  RegisterAnimTypes();
  RegisterVideoTypes();
  RegisterTimeTypes();
  RegisterTweenTypes();
  RegisterInputTypes();
}

}  // namespace engine
