#pragma once
// Reads a JSON data resource (assets/<resourcePath>.json) for the loaders of data
// assets. Refuses with a logged error that names the file: "<kind> '<path>': no such
// file" when it is missing, "<path>.json: not valid JSON" when it does not parse.
// Comments are allowed in the file.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine {

class JsonResource {
 public:
  // kind names the asset in the missing-file message, e.g. "Video clip".
  static std::optional<nlohmann::json> Read(const std::string& resourcePath,
                                            const std::string& kind);
  // The file name used in data error messages: resourcePath + ".json".
  static std::string FileName(const std::string& resourcePath);
};

}  // namespace engine
