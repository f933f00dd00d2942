#pragma once
// Named constants the studio's framework shares: preference keys, event names,
// the document settings keys (their addresses are settings, see StudioUrls) and the
// health advice that Chinese stores ask games to show.
#include "studio/StudioUrls.h"

class UConst {
 public:
  UConst() = delete;

  // Preferences.
  static constexpr const char* Key_ShowPrivacy = "showPrivacy";  // 1 once the player consented
  static constexpr const char* Key_SystemLanguage = "systemLanguage";

  // Event-bus names.
  static constexpr const char* Event_LanguageChange = "language_change";
  static constexpr const char* Event_HYKBLogicFinish = "HYKB_LogicFinish";

  // Settings keys of the studio's documents.
  static constexpr const char* PrivacyUrl = StudioUrls::kPrivacy;
  static constexpr const char* UserAgreementUrl = StudioUrls::kUserAgreement;
  static constexpr const char* PrivacyUrl_Google = StudioUrls::kPrivacyGoogle;
  static constexpr const char* PrivacyUrl_OzoGame = StudioUrls::kPrivacyOzoGame;
  static constexpr const char* UserAgreementUrl_OzoGame = StudioUrls::kUserAgreementOzoGame;

  // The consent panel's link words in its Chinese text.
  static constexpr const char* PrivacyLinkWord = "《隐私政策》";
  static constexpr const char* UserAgreementLinkWord = "《用户协议》";

  static constexpr const char* HealthGameTip =
      "健康游戏忠告\n"
      "抵制不良游戏,拒绝盗版游戏.\n"
      "注意自我保护,谨防受骗上当.\n"
      "适度游戏益脑,沉迷游戏伤身.\n"
      "合理安排时间,享受健康生活.";
};
