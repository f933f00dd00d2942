#pragma once
// The project's layer names (assets/ProjectSettings.json):
//   { "layers": { "0": "Default", "8": "Ground", "9": "Unit" } }
// Keys are layer numbers 0..31, values their names. Load reads and checks the file;
// Apply gives the names to the running physics world (Physics2D::SetLayerName) and to
// the data loader (TemplateLoader::SetLayerResolver), so data files may say
// "layer": "Ground". Apply needs a running Engine; call it before the first scene.
#include <map>
#include <optional>
#include <string>

class ProjectSettings {
 public:
  static constexpr const char* kResourcePath = "ProjectSettings";

  std::map<int, std::string> layers;

  // Null with the fault logged (file, key) when the file is missing or malformed.
  static std::optional<ProjectSettings> Load(const std::string& resourcePath = kResourcePath);
  // Parses the text; `source` names it in errors.
  static std::optional<ProjectSettings> Parse(const std::string& text, const std::string& source);

  void Apply() const;
  // -1 for a name that no layer has.
  int NameToLayer(const std::string& name) const;
};
