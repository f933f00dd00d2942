#pragma once
// Told to AudioSystem's clip-started listeners each time a source starts a clip
// (Play or PlayOneShot; not UnPause).
#include <string>

namespace engine {

struct ClipStartedEvent {
  std::string clipPath;    // resource path of the clip ("Sound/jump"); empty for generated clips
  std::string sourceName;  // name of the source's game object
  bool loop = false;
  bool oneShot = false;
};

}  // namespace engine
