#pragma once
// Reads animator controllers from JSON files under assets/ (format at the top of
// the source file). Every problem is reported with the file and the item (state,
// transition, condition, parameter) it is in; a controller with any error is refused.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace engine {

class AnimatorControllerLoader {
 public:
  // The Resources loader: reads "<path>.json"; null (errors logged) when refused.
  static std::shared_ptr<AnimatorController> Load(const std::string& resourcePath);
  // Builds a controller from parsed JSON; `file` names it in messages. Null, with
  // `errors` filled, when anything is wrong. Frame sprites load through Resources.
  static std::shared_ptr<AnimatorController> Parse(const nlohmann::json& json,
                                                   const std::string& file,
                                                   std::vector<std::string>& errors);
};

}  // namespace engine
