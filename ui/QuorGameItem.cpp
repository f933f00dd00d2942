/*
 * Shows one catalogue title as a promotion and opens its store page on a press. Each enable runs
 * UpdateAds, which picks an entry and passes it to Init; Init fills the widgets and switches the
 * object off when the entry, picture or store address is missing. The press works from the copy in
 * data, not from the catalogue pointer.
 */
#include "ui/QuorGameItem.h"

#include "core/Localization.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "studio/Bootstrap.h"
#include "ui/PromoTexts.h"
#include "ui/UIManager.h"

namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.get()) t->text = value;
}

}  // namespace

// The listener is added once here, while the title may change on every enable; OnBtnClick reads
// data at press time, so it needs no rewiring.
void QuorGameItem::Start() {
  engine::Button* button = btn.get();
  if (!button) return;
  engine::Ref<QuorGameItem> self(this);
  button->onClick.AddListener([self] {
    if (QuorGameItem* item = self.get()) item->OnBtnClick();
  });
}

void QuorGameItem::OnEnable() { UpdateAds(); }

// Nothing in this class activates the object again after it hides. Whoever does so triggers
// OnEnable, and with it a fresh pick.
void QuorGameItem::UpdateAds() {
  Bootstrap* main = Bootstrap::Current();
  if (!main) {
    gameObject()->SetActive(false);
    return;
  }
  Init(adType == EGameType::None ? main->GetRandomAdGameData() : main->GetQuorGameData(adType));
}

// The checks run in order: entry, picture, store address. Texts and picture are written before the
// later checks, so an item hidden by those already carries the new title's content.
void QuorGameItem::Init(const QuorGameData* entry) {
  if (!entry) {
    engine::Log::Warning("QuorGameItem on '{}': the title is not in the catalogue; the item hides",
                         gameObject()->name());
    data.reset();
    gameObject()->SetActive(false);
    return;
  }
  // gameType reports the title on show, while adType stays the configured choice; writing the pick
  // to adType would end the random draw.
  data = *entry;
  gameType = entry->gameType;
  SetText(name, entry->GameName());
  SetText(introduce, entry->GameIntroduce());
  UIManager* ui = UIManager::Instance();
  std::shared_ptr<engine::Sprite> picture = ui ? ui->GetGameIcon(entry->iconName) : nullptr;
  if (engine::Image* image = icon.get()) image->sprite = picture;
  if (!picture) {
    engine::Log::Info("游戏类型：{}", ToString(entry->gameType));
    gameObject()->SetActive(false);
    return;
  }
  Bootstrap* main = Bootstrap::Current();
  // Uses the same OpensKbPage choice as the press, so the address tested is of the kind that will
  // be opened.
  if (!main || main->MarketUrl(*entry, OpensKbPage()).empty()) {
    engine::Log::Info("QuorGameItem: no store page of {} for this channel; the item hides",
                      ToString(entry->gameType));
    gameObject()->SetActive(false);
    return;
  }
  SetTexts();
}

void QuorGameItem::SetTexts() {
  SetText(adText, PromoTexts::AdTag());
  SetText(moreGameText, PromoTexts::MoreGames());
}

// Without a Localization the language counts as non-Chinese, so isKb alone decides.
bool QuorGameItem::OpensKbPage() const {
  Localization* localization = Localization::Instance();
  const bool chinese = localization && engine::IsChinese(localization->curLanguage);
  return !chinese && isKb;
}

void QuorGameItem::OnBtnClick() {
  if (!data) return;
  if (Bootstrap* main = Bootstrap::Current()) main->OpenGameOnMarket(&*data, OpensKbPage());
}

void QuorGameItem::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<QuorGameItem, engine::Behaviour>("QuorGameItem")
      .Field("isKb", &QuorGameItem::isKb)
      .Field("gameType", &QuorGameItem::gameType)
      .Field("btn", &QuorGameItem::btn)
      .Field("icon", &QuorGameItem::icon)
      .Field("name", &QuorGameItem::name)
      .Field("introduce", &QuorGameItem::introduce)
      .Field("adText", &QuorGameItem::adText)
      .Field("moreGameText", &QuorGameItem::moreGameText)
      .Field("adType", &QuorGameItem::adType)
      .Method("UpdateAds", &QuorGameItem::UpdateAds)
      .Method("OnBtnClick", &QuorGameItem::OnBtnClick);
}
