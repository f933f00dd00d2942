#pragma once
// The info screen, opened from the start screen and closed by its close button (the
// base's); its initial visibility comes from the scene. Captions and the sound
// picture are refreshed on every show.
// Buttons by channel (ScreenChannel); a button whose address is empty (settings.json
// urls, StudioUrls) is hidden too, so none is left that does nothing:
//   buttonQQ     hidden on GooglePlay            player-group page (urls "qqGroup")
//   buttonSound  always                          all sound off / back on
//   buttonMore   hidden on GooglePlay            Util::MoreGame
//   buttonRate   always hidden                   the store page of this title
//   yinSiButton  always                          urls "PrivacyUrl", on GooglePlay and
//                                                TapIO "PrivacyUrl_Google"
//   yongHuButton hidden on GooglePlay and TapIO  urls "UserAgreementUrl"
//   buttonGift   shown on TapTap and HYKB        the gift-code entry (GiftCodeUI); a
//                (hidden once the outside        redeemed gift goes to FreeHints and its
//                services were refused)          text shows as a fly tip
// buttonLanguage and languageText belong to the language switch on the screen. The
// frame is as tall as the grid rows of the buttons shown, plus frameBottomMargin.
#include <memory>

#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "studio/EChannelType.h"
#include "studio/StudioUrls.h"
#include "ui/BasePanelUI.h"

namespace engine {

class TypeRegistry;
class Image;
class Text;
}  // namespace engine

class InfoPanel : public BasePanelUI {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  static constexpr const char* kUrlQQGroup = StudioUrls::kQQGroup;

  engine::Ref<engine::Button> buttonSound;
  engine::Ref<engine::Image> soundImage;
  std::shared_ptr<engine::Sprite> soundOpenSprite;
  std::shared_ptr<engine::Sprite> soundCloseSprite;
  engine::Ref<engine::Button> buttonMore;
  engine::Ref<engine::Button> buttonRate;
  engine::Ref<engine::Button> buttonQQ;
  engine::Ref<engine::Button> buttonLanguage;
  engine::Ref<engine::Text> languageText;
  // yongHu the user agreement, yinSi the privacy policy.
  engine::Ref<engine::Button> yongHuButton;
  engine::Ref<engine::Button> yinSiButton;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> yinsiText;
  engine::Ref<engine::Text> yonghuText;
  engine::Ref<engine::Button> buttonGift;
  float frameBottomMargin = 60.f;  // canvas units below the last row of buttons

  using BasePanelUI::Show;
  void Init() override;
  void BtnEvent() override;
  void Show() override;
  void UpdateText();
  void OnLanguageChange() override { UpdateText(); }
  void UpdateSoundBtnImage();

  void OnSoundClick();
  void OnQQClick();
  void OnRateClick();
  void OnPrivacyClick();
  void OnUserAgreementClick();
  void OnGiftCodeClick();

  static bool OffersGiftCodes(EChannelType channel);

  // The settings key of the privacy document shown on that channel.
  static const char* PrivacyUrlKey(EChannelType channel);

 private:
  void FitFrameToButtons();
};
