#pragma once
// Adds the standard subsystems to an engine in frame order: input and pointer
// events, physics, coroutines, delayed calls, timers, tweens, audio, rendering.
#include "engine/kernel/Engine.h"
#include "engine/platform/PlatformSettings.h"

namespace engine {

class EngineSetup {
 public:
  // Headless: no window, no SDL event polling, the software renderer and the
  // headless audio backend, so a run depends only on its seed and its input.
  static void AddStandardSubsystems(Engine& engine, const PlatformSettings& settings);
  // Registers every engine type, points Resources at the assets folder and sets the
  // allocator to hand large blocks back (ReturnLargeBlocksWhenFreed).
  static void PrepareProcess(const std::string& assetsRoot);
  // Blocks of at least kLargeBlockBytes are mapped apart and unmapped when freed
  // (glibc; elsewhere the allocator's own rule holds).
  static void ReturnLargeBlocksWhenFreed();
  static constexpr int kLargeBlockBytes = 16 << 20;
};

}  // namespace engine
