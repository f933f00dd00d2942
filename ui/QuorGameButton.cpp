/*
 * Resolves one configured title into a working store button. Start runs Init and then wires the
 * press; Init asks Openable whether the entry, icon and store address all exist, and keeps the
 * result in quorGameData. That optional is the shared state: it decides whether the button is
 * active and what a press opens.
 */
#include "ui/QuorGameButton.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "studio/Bootstrap.h"
#include "ui/UIManager.h"

namespace {

// The entry of `type` when the button can really open its page; nullopt otherwise.
std::optional<QuorGameData> Openable(EGameType type, std::shared_ptr<engine::Sprite>& icon) {
  // The icon comes back through the out parameter and may be set even when nullopt is returned, so
  // it counts only together with an entry.
  Bootstrap* main = Bootstrap::Current();
  const QuorGameData* entry = main ? main->GetQuorGameData(type) : nullptr;
  if (!entry) {
    engine::Log::Warning("QuorGameButton: {} is not in the catalogue; the button hides",
                         ToString(type));
    return std::nullopt;
  }
  UIManager* ui = UIManager::Instance();
  icon = ui ? ui->GetGameIcon(entry->iconName) : nullptr;
  if (!icon || main->MarketUrl(*entry, false).empty()) return std::nullopt;
  return *entry;
}

}  // namespace

void QuorGameButton::Start() {
  Init();
  engine::Button* button = gameBtn.get();
  if (!button) return;
  // Leaves exactly one listener on the button, so a press opens the page once.
  button->onClick.RemoveAllListeners();
  // The listener holds a Ref and tests it at press time instead of relying on a raw this.
  engine::Ref<QuorGameButton> self(this);
  button->onClick.AddListener([self] {
    if (QuorGameButton* b = self.get()) b->OnGameBtnClick();
  });
}

void QuorGameButton::Init() {
  std::shared_ptr<engine::Sprite> icon;
  quorGameData = Openable(gameType, icon);
  if (quorGameData) {
    if (engine::Text* text = nameText.get()) text->text = quorGameData->GameName();
    if (engine::Image* image = gameIcon.get()) image->sprite = icon;
  }
  // Set in both directions, so calling Init again after gameType changes can bring a hidden button
  // back.
  if (engine::Button* button = gameBtn.get())
    button->gameObject()->SetActive(quorGameData.has_value());
}

void QuorGameButton::OnGameBtnClick() {
  if (!quorGameData) return;
  if (Bootstrap* main = Bootstrap::Current()) main->OpenGameOnMarket(&*quorGameData, false);
}

void QuorGameButton::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<QuorGameButton, engine::Behaviour>("QuorGameButton")
      .Field("gameType", &QuorGameButton::gameType)
      .Field("gameIcon", &QuorGameButton::gameIcon)
      .Field("nameText", &QuorGameButton::nameText)
      .Field("gameBtn", &QuorGameButton::gameBtn)
      .Method("Init", &QuorGameButton::Init)
      .Method("OnGameBtnClick", &QuorGameButton::OnGameBtnClick);
}
