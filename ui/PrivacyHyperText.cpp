/*
 * Collects phrases with a colour and a callback, then turns them into links when AddListeners
 * looks them up in the text. OnClick therefore has to come before AddListeners.
 */
#include "ui/PrivacyHyperText.h"

#include "engine/reflect/TypeRegistry.h"

void PrivacyHyperText::OnClick(const std::string& clickStr, ClickCallback onClick) {
  OnClick(clickStr, color, std::move(onClick));
}

void PrivacyHyperText::OnClick(const std::string& clickStr, engine::Color linkColor,
                               ClickCallback onClick) {
  if (clickStr.empty() || !onClick) return;
  entries_.push_back({clickStr, linkColor, std::move(onClick)});
}

void PrivacyHyperText::ClearLinks() { entries_.clear(); }

void PrivacyHyperText::RemoveListeners() {
  engine::HyperText::RemoveListeners();
  // The phrases go too, so links need new OnClick calls before they can be added again.
  entries_.clear();
}

void PrivacyHyperText::AddListeners() {
  for (const Entry& entry : entries_) {
    // Links the first match only: "Terms" in "See Terms" gives start 4, length 5. A phrase not
    // found is skipped.
    const std::size_t at = text.find(entry.ClickStr);
    if (at == std::string::npos) continue;
    AddLink(static_cast<int>(at), static_cast<int>(entry.ClickStr.size()), entry.Color,
            entry.Callback);
  }
}

void PrivacyHyperText::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<PrivacyHyperText, engine::HyperText>("PrivacyHyperText");
}
