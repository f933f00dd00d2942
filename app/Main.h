#pragma once
// The application's bootstrap: a component of the first scene that lives for the
// whole run. It fixes which title this build is (gameType) and which channel the
// package was built for, suffixes the version text, keeps the persistent user
// identifier, counts entries, holds the studio's title catalogue and opens a title's
// store page on the store that matches the channel. With network at start-up it
// hands over to SDKManagerV2; without, it shows a message box whose button quits.
//
// When created (Awake): logs the title and channel, switches logging by isDebug,
// sets 30 fps, keeps startShowVersion, detects the channel, survives scene loads.
// Before its first frame (Start): user identifier, screen kept awake, catalogue,
// then InitSDKManager or the no-network box. At destruction the screen's sleep
// setting goes back to the system.
//
// Channel: on Android the bridge's channel string must match a reported name
// exactly, and the suffix is "_" + the channel's number. Elsewhere channelType
// keeps its set value unless the desktop bridge's channel (--channel or the
// settings file) is a channel's enumeration name, and the suffix is "_" + the
// first letter of the name.
//
// Consent: before any outside service starts, the player is asked once (privacyUI)
// unless the channel or title needs no asking, "showPrivacy" is above 0, there is no
// panel, or a scripted run skips the start-up. The panel waits until no start-up
// scene load is running and consentScene is the active scene. Agreeing stores 1 under "showPrivacy" and starts the
// services; refusing leaves every outside service off for this run, says so once in
// a fly tip, and hints then come through the thanks letter. A refusal is not
// stored: the next start asks again.
//
// Addresses (documents, groups) are settings: Application::settings().urls, with
// placeholder defaults (StudioUrls). Code below app/ sees Main only as the
// Bootstrap interface. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "engine/object/Ref.h"
#include "core/Singleton.h"
#include "studio/Bootstrap.h"
#include "studio/EChannelType.h"
#include "studio/EGameType.h"
#include "studio/QuorGameData.h"
#include "studio/StudioUrls.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class PrivacyUI;

class Main : public Singleton<Main>, public Bootstrap {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  static constexpr int kTargetFrameRate = 30;
  static constexpr const char* kKeyUserTimeId = "userTimeId";
  static constexpr const char* kKeyEnterGameNumber = "EnterGameNumber_u";
  static constexpr const char* kKeyCurGameName = "CurGameName";
  // Settings keys of the documents (Application::settings().urls).
  static constexpr const char* kUrlPrivacy = StudioUrls::kPrivacy;
  static constexpr const char* kUrlPrivacyGoogle = StudioUrls::kPrivacyGoogle;
  static constexpr const char* kUrlUserAgreement = StudioUrls::kUserAgreement;
  static constexpr const char* kUrlPrivacyOzoGame = StudioUrls::kPrivacyOzoGame;
  static constexpr const char* kUrlUserAgreementOzoGame = StudioUrls::kUserAgreementOzoGame;
  static constexpr const char* kUrlAgeTipPrefix = StudioUrls::kAgeTipPrefix;

  bool isDebug = true;
  std::string showVersion;
  std::string startShowVersion;  // run-time: showVersion before the suffix
  std::string identifier = "com.quorgame.trickpath";
  std::int32_t curVersion = 1;
  EGameType gameType = EGameType::None;
  EChannelType channelType = EChannelType::None;
  std::string utid;  // run-time
  std::vector<QuorGameData> quorGameDataList;  // run-time
  std::optional<QuorGameData> curGameData;     // run-time
  std::vector<EGameType> adGameList;
  std::int32_t enterGameNumber = 0;  // run-time
  // The consent panel; without one the services start without asking.
  engine::Ref<PrivacyUI> privacyUI;
  // The scene the question is asked in (the game scene); empty: wherever Main is.
  std::string consentScene;

  // An existing instance (never creates one), or null.
  static Main* Existing();

  std::int32_t EnterGameNumber() const { return enterGameNumber; }

  // Bootstrap
  EChannelType Channel() const override { return channelType; }
  EGameType Title() const override { return gameType; }
  bool Debug() const override { return isDebug; }
  std::string Version() const override { return showVersion; }
  std::string Identifier() const override { return identifier; }
  std::string UserId() const override { return utid; }
  int VersionCode() const override { return curVersion; }
  std::string ResetUserId() override {
    ResetUtid();
    return utid;
  }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // The consent gate in front of SDKManagerV2.InitSDKManager (see the class comment).
  void StartServices();
  bool consentPending() const { return consentPending_; }
  // --no-persist: the player is told once, in the game scene, that progress will not be kept.
  bool progressWarningPending() const { return progressWarningPending_; }

  // Returns the reported string on Android, the empty string elsewhere.
  std::string GetChannel();
  // The Android part of detection for a reported string: channelType, log, suffix.
  void ApplyReportedChannel(const std::string& reported);
  void InitUtid();
  void ResetUtid();
  void SetEnterGameNumber();
  void SetCurGameType(EGameType type) { gameType = type; }
  void InitQZGameData();
  // Entries point into quorGameDataList (valid until InitQZGameData runs again).
  const QuorGameData* GetQuorGameData(EGameType type) const override;
  const QuorGameData* GetCurQuorGameData();
  // A random entry of another title; null when the catalogue has no other title.
  const QuorGameData* GetRandomQuorGameData() const;
  const QuorGameData* GetRandomAdGameData() const override;
  void OpenCurGameOnMarket(bool isKB) override;
  void OpenGameOnMarket(const QuorGameData* data, bool isKB) override;
  // The address OpenGameOnMarket opens for this channel.
  std::string MarketUrl(const QuorGameData& data, bool isKB) const override;
  void AndroidNativeShare(const std::string& shareText);
  bool CheckInstall(const std::string& packageName) const;
  void OpenPrivacy();
  void OpenUserAgreement();
  void OpenAgeTip();
  void OpenPrivacyOzoGame();
  void OpenUserAgreementOzoGame();
  void CallKBFcm() override {}
  void OpenGameTapRepUrl(EGameType) {}
  std::string GetKBGameId() const { return ""; }

  // The settings addresses (StudioUrls).
  void OpenSettingsUrl(const std::string& key) { StudioUrls::Open(key); }
  static std::string SettingsUrl(const std::string& key) { return StudioUrls::Get(key); }
  static const std::map<std::string, std::string>& kDefaultUrls() { return StudioUrls::Defaults(); }

  // Milliseconds from 1970-01-01 00:00 to `now`, on the same calendar, no time zone.
  static std::int64_t MillisecondsSince1970(const DateTime& now);
  // A new identifier: the milliseconds of now (LocalClock) followed by 0..999.
  static std::string NewUtid();

  // Hook wrappers.
  void HookOpenCurGameOnMarket() { OpenCurGameOnMarket(false); }

 private:
  void ShowNoNetworkBox();
  void ShowConsent();
  void OnConsentGiven();
  void OnConsentRefused();
  bool InConsentScene() const;
  void ShowProgressNotKept();
  bool consentPending_ = false;
  bool progressWarningPending_ = false;
  void AddCatalogueEntry(const QuorGameData& data);
};
