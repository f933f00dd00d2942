#include "engine/EngineTypes.h"

#include "engine/data/DataTypes.h"
#include "engine/object/ObjectTypes.h"

namespace engine {

void RegisterEngineTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterObjectTypes();
  RegisterDataTypes();
}

}  // namespace engine
