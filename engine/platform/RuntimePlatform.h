#pragma once
// Where the game runs. The desktop build reports LinuxPlayer; the values keep the
// numbering game code written for other engines expects.
namespace engine {

enum class RuntimePlatform {
  OSXEditor = 0,
  OSXPlayer = 1,
  WindowsPlayer = 2,
  WindowsEditor = 7,
  IPhonePlayer = 8,
  Android = 11,
  LinuxPlayer = 13,
  LinuxEditor = 16,
  WebGLPlayer = 17,
};

}  // namespace engine
