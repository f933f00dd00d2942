// Entry point of the trickpath executable.
#include "engine/EngineTypes.h"
#include "engine/log/Log.h"

int main(int argc, char** argv) {
  engine::RegisterEngineTypes();
  engine::Log::Info("Trick Path");
  return 0;
}
