/*
 * Finds the UI texts that do not fit by laying out each active, non-empty text with the drawing
 * font and measuring the result against its rectangle in pixels. A number parted from the
 * character after it is reported too.
 */
#include "engine/run/TextFit.h"

#include <fmt/format.h>

#include "engine/object/SceneManager.h"
#include "engine/render/TextMesh.h"
#include "engine/widgets/Text.h"

namespace engine {

std::vector<std::string> TextFit::Misfits() {
  constexpr float kSlackPixels = 1.f;
  std::vector<std::string> misfits;
  Font& font = Text::DrawingFont();
  for (Text* text : SceneManager::Current().FindObjectsOfType<Text>()) {
    RectTransform* rt = text->rectTransform();
    if (!rt || !text->isActiveAndEnabled() || text->text.empty()) continue;
    const glm::vec2 box = rt->rect().size() * text->PixelScale();
    const TextLayout layout = text->BuildLayout(font);
    // A side of zero or less sets no limit. The slack absorbs rounding: in a 100 px wide box,
    // content of 101 px passes and 101.5 px is reported.
    const bool wide = box.x > 0.f && layout.contentWidth() > box.x + kSlackPixels;
    const bool tall = box.y > 0.f && layout.size().y > box.y + kSlackPixels;
    const bool closingLeads = layout.ClosingStartsALine();
    const bool numberParted = layout.NumberPartedFromItsHan();
    // Break faults count even when the block is within its box.
    if (!wide && !tall && !layout.brokeWord() && !closingLeads && !numberParted) continue;
    misfits.push_back(
        fmt::format("'{}' (\"{}\"): {:.0f}x{:.0f} px in a {:.0f}x{:.0f} box{}{}{}",
                    text->gameObject()->Path(), text->text, layout.contentWidth(), layout.size().y,
                    box.x, box.y, layout.brokeWord() ? ", a word split" : "",
                    closingLeads ? ", a line starting with closing punctuation" : "",
                    numberParted ? ", a number parted from the character after it" : ""));
  }
  return misfits;
}

}  // namespace engine
