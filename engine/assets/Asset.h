#pragma once
// Base of every loadable resource (sprites, clips, fonts, templates, text files).
#include <string>

namespace engine {

class Asset {
 public:
  virtual ~Asset() = default;
  // Resource path relative to assets/, without extension.
  const std::string& path() const { return path_; }
  void set_path(std::string path) { path_ = std::move(path); }

 private:
  std::string path_;
};

}  // namespace engine
