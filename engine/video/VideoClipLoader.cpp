/*
 * Turns a JSON description of a clip into a VideoClip holding a frame rate and an ordered list of
 * image resource paths. Load reads the file and hands the JSON to Parse, which checks the keys and
 * takes the frames from an explicit list or, through ListFolder, from a directory. Problems are
 * gathered as messages in one shared vector, so a single load can report several mistakes; Load
 * logs them, and a clip is returned only if none were added.
 */
#include "engine/video/VideoClipLoader.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "engine/assets/JsonResource.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

// Appends one path per distinct image name in the folder, without extension and relative to the
// resource root. On failure it adds an error and leaves the clip's frames untouched.
void ListFolder(const std::string& folder, VideoClip& clip, const std::string& file,
                std::vector<std::string>& errors) {
  if (!Resources::IsSafePath(folder)) {
    errors.push_back(file + ": folder '" + folder + "' is not a resource path inside assets/");
    return;
  }
  std::error_code ec;
  const std::filesystem::path dir = Resources::root() / folder;
  std::vector<std::string> stems;
  // With ec passed, a folder that cannot be opened gives an empty loop instead of an exception;
  // the check after the loop reports it.
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    const std::string ext = entry.path().extension().string();
    if (entry.is_regular_file() && (ext == ".png" || ext == ".svg"))
      stems.push_back(entry.path().stem().string());
  }
  if (ec) {
    errors.push_back(file + ": folder '" + folder + "' cannot be read");
    return;
  }
  // Directory iteration order is unspecified, so sorting sets the playing order. It compares text,
  // not numbers: f10 comes before f2, while f002 comes before f010.
  std::sort(stems.begin(), stems.end());
  // f001.png and f001.svg share the stem f001 and must count as one frame; unique only drops
  // neighbours, so it relies on the sort.
  stems.erase(std::unique(stems.begin(), stems.end()), stems.end());
  for (const std::string& s : stems) clip.framePaths.push_back(folder + "/" + s);
}

}  // namespace

std::shared_ptr<VideoClip> VideoClipLoader::Parse(const nlohmann::json& json,
                                                  const std::string& file,
                                                  std::vector<std::string>& errors) {
  // The caller's vector may already hold messages, so success is judged by whether it grew, not by
  // whether it is empty.
  const std::size_t before = errors.size();
  if (!json.is_object()) {
    errors.push_back(file + ": the top level must be an object");
    return nullptr;
  }
  auto clip = std::make_shared<VideoClip>();
  for (auto it = json.begin(); it != json.end(); ++it) {
    if (it.key() != "frameRate" && it.key() != "frames" && it.key() != "folder") {
      errors.push_back(file + ": unknown key '" + it.key() + "'");
    }
  }
  if (json.contains("frameRate")) {
    if (!json["frameRate"].is_number() || json["frameRate"].get<float>() <= 0.f) {
      errors.push_back(file + ": 'frameRate' must be a number above 0");
    } else {
      clip->frameRate = json["frameRate"].get<float>();
    }
  }
  const bool hasFrames = json.contains("frames"), hasFolder = json.contains("folder");
  // Equal flags mean both keys or neither were given, and both cases are refused.
  if (hasFrames == hasFolder) {
    errors.push_back(file + ": give either 'frames' or 'folder'");
  } else if (hasFrames) {
    const nlohmann::json& frames = json["frames"];
    if (!frames.is_array())
      errors.push_back(file + ": 'frames' must be a list of image resource paths");
    for (std::size_t i = 0; frames.is_array() && i < frames.size(); ++i) {
      if (!frames[i].is_string()) {
        errors.push_back(file + ": frame " + std::to_string(i) + " must be a resource path");
        // Going on after a bad entry lets every wrong index be reported in one pass.
        continue;
      }
      clip->framePaths.push_back(frames[i].get<std::string>());
    }
  } else if (!json["folder"].is_string()) {
    errors.push_back(file + ": 'folder' must be a resource path");
  } else {
    ListFolder(json["folder"].get<std::string>(), *clip, file, errors);
  }
  // Added only when nothing else failed, so a bad list or folder is not also reported as empty.
  if (errors.size() == before && clip->framePaths.empty())
    errors.push_back(file + ": the clip has no frames");
  return errors.size() == before ? clip : nullptr;
}

std::shared_ptr<VideoClip> VideoClipLoader::Load(const std::string& resourcePath) {
  std::optional<nlohmann::json> json = JsonResource::Read(resourcePath, "Video clip");
  if (!json) return nullptr;
  std::vector<std::string> errors;
  auto clip = Parse(*json, JsonResource::FileName(resourcePath), errors);
  for (const std::string& e : errors) Log::Error("{}", e);
  if (clip) clip->set_path(resourcePath);
  return clip;
}

}  // namespace engine
