#pragma once
// The consent text's links: words registered with OnClick become clickable at their
// first occurrence in the text (a word that does not occur registers nothing), in
// the given colour or the text's own. Registrations stay until ClearLinks, so a
// text set again (another language) links its words again.
#include <functional>
#include <string>
#include <vector>

#include "engine/widgets/HyperText.h"

namespace engine {
class TypeRegistry;
}

class PrivacyHyperText : public engine::HyperText {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  using ClickCallback = std::function<void(const std::string& clickStr)>;
  struct Entry {
    std::string ClickStr;
    engine::Color Color;
    ClickCallback Callback;
  };

  void OnClick(const std::string& clickStr, ClickCallback onClick);
  void OnClick(const std::string& clickStr, engine::Color linkColor, ClickCallback onClick);
  void ClearLinks();
  const std::vector<Entry>& entries() const { return entries_; }

 protected:
  void RemoveListeners() override;
  void AddListeners() override;

 private:
  std::vector<Entry> entries_;
};
