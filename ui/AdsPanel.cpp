/*
 * Shows one promotion at a time from a filtered copy of the UI manager's entries. BtnEvent fills
 * data and binds the buttons, so it has to run before ShowAds has anything to show. ShowAds and
 * the arrow buttons go through UpdateBackground, which sets picture, button text and curIndex
 * together. The main button then opens the entry at curIndex and hides the panel.
 */
#include "ui/AdsPanel.h"

#include "core/Util.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/time/Random.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/BackgroundFitter.h"
#include "ui/PromoTexts.h"
#include "ui/UIManager.h"

namespace {

// Tests the same fields that FreePlayBtnClick uses: a store entry needs an app id and a known
// market address, any other entry needs only its url.
bool CanOpen(const AdsPanelData& entry) {
  if (entry.tipType == ETipType::APP_STORE) {
    return !entry.appID.empty() && !Util::LinkAddress(Util::kUrlMarket).empty();
  }
  return !entry.url.empty();
}

}  // namespace

void AdsPanel::Init() {
  BasePanelUI::Init();
  if (engine::RectTransform* root = rootRect.get()) root->gameObject()->SetActive(false);
}

void AdsPanel::BtnEvent() {
  UIManager* ui = UIManager::Instance();
  data = ui ? OpenableEntries({ui->adsDataArray.begin(), ui->adsDataArray.end()})
            : std::vector<AdsPanelData>{};
  BasePanelUI::BtnEvent();
  Bind(leftButton, &AdsPanel::MovePrevious);
  Bind(rightButton, &AdsPanel::MoveNext);
  Bind(freePlayButton, &AdsPanel::FreePlayBtnClick);
  // With one entry or none there is nowhere to move, so both arrows are hidden.
  const bool browsable = data.size() > 1;
  if (engine::Button* b = leftButton.get()) b->gameObject()->SetActive(browsable);
  if (engine::Button* b = rightButton.get()) b->gameObject()->SetActive(browsable);
}

std::vector<AdsPanelData> AdsPanel::OpenableEntries(const std::vector<AdsPanelData>& all) {
  std::vector<AdsPanelData> openable;
  for (const AdsPanelData& entry : all) {
    if (CanOpen(entry)) openable.push_back(entry);
  }
  return openable;
}

void AdsPanel::ShowAds() {
  // With no entry that can be opened the panel stays hidden.
  if (data.empty()) return;
  Show();
  UpdateBackground(engine::Random::Global().Range(0, static_cast<int>(data.size())));
}

void AdsPanel::UpdateBackground(int index) {
  if (index < 0 || index >= static_cast<int>(data.size())) return;
  const AdsPanelData& entry = data[static_cast<std::size_t>(index)];
  auto picture = engine::Resources::Load<engine::Sprite>(entry.imagePath);
  // A missing picture does not stop the change: curIndex and the button text still move on, so the
  // button opens the new entry.
  if (!picture) engine::Log::Error("AdsPanel: no picture '{}'", entry.imagePath);
  if (BackgroundFitter* fitter = background.get()) {
    // Set on the image too: a fitter that has not started yet keeps the image's picture.
    if (auto* image = fitter->GetComponent<engine::Image>(); image && picture)
      image->sprite = picture;
    fitter->SetImageSize(picture);
  }
  curIndex = index;
  if (engine::Text* text = freeButtonText.get()) {
    text->text = entry.tipType == ETipType::QUN ? PromoTexts::JoinGroup() : PromoTexts::FreePlay();
  }
}

// Shows the same entry again so that the button text is fetched anew; with no entries the range
// check makes this do nothing.
void AdsPanel::OnLanguageChange() { UpdateBackground(curIndex); }

void AdsPanel::MoveNext() {
  if (data.empty()) return;
  // Wraps at the end: with 3 entries, index 2 gives 3 % 3 = 0.
  UpdateBackground((curIndex + 1) % static_cast<int>(data.size()));
}

void AdsPanel::MovePrevious() {
  if (data.empty()) return;
  const int count = static_cast<int>(data.size());
  // Adding count keeps the left side from going negative: with 3 entries, index 0 gives (0 - 1 +
  // 3) % 3 = 2. Without it the result would be -1, which UpdateBackground ignores.
  UpdateBackground((curIndex - 1 + count) % count);
}

void AdsPanel::FreePlayBtnClick() {
  // curIndex is also a registered field and data may be empty, so the index is checked here again;
  // the panel hides even when nothing was opened.
  if (curIndex >= 0 && curIndex < static_cast<int>(data.size())) {
    const AdsPanelData& entry = data[static_cast<std::size_t>(curIndex)];
    if (entry.tipType == ETipType::APP_STORE) {
      Util::OpenOnMarket(entry.appID);
    } else {
      engine::Application::OpenURL(entry.url);
    }
  }
  Hide();
}

void AdsPanel::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<AdsPanel, BasePanelUI>("AdsPanel")
      .Field("leftButton", &AdsPanel::leftButton)
      .Field("rightButton", &AdsPanel::rightButton)
      .Field("freePlayButton", &AdsPanel::freePlayButton)
      .Field("freeButtonText", &AdsPanel::freeButtonText)
      .Field("background", &AdsPanel::background)
      .Field("curIndex", &AdsPanel::curIndex)
      .Method("ShowAds", &AdsPanel::ShowAds)
      .Method("MoveNext", &AdsPanel::MoveNext)
      .Method("MovePrevious", &AdsPanel::MovePrevious)
      .Method("FreePlayBtnClick", &AdsPanel::FreePlayBtnClick);
}
