#pragma once
// The application's bootstrap facade: a component of the first scene that lives for
// the whole run. It fixes which title this build is (gameType) and which channel the
// package was built for (ChannelIdentity), suffixes the version text, keeps the
// persistent user identifier (UserIdStore), counts entries, holds the studio's title
// catalogue (TitleCatalogue) and opens a title's store page on the store that matches
// the channel. With network at start-up it hands over to SDKManagerV2 through the
// consent gate (ConsentGate); without, every outside service stays off for the run.
//
// When created (Awake): logs the title and channel, switches logging by isDebug,
// sets 30 fps, keeps startShowVersion, detects the channel, survives scene loads.
// Before its first frame (Start): user identifier, screen kept awake, catalogue,
// then the consent gate. At destruction the screen's sleep setting goes back to the
// system.
//
// Addresses (documents, groups) are settings: Application::settings().urls, with
// placeholder defaults (StudioUrls). Code below app/ sees Main only as the
// Bootstrap interface. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/ConsentGate.h"
#include "app/UserIdStore.h"
#include "core/DateTime.h"
#include "core/Singleton.h"
#include "engine/object/Ref.h"
#include "studio/Bootstrap.h"
#include "studio/EChannelType.h"
#include "studio/EGameType.h"
#include "studio/QuorGameData.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class PrivacyUI;

class Main : public Singleton<Main>, public Bootstrap {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  static constexpr int kTargetFrameRate = 30;
  static constexpr const char* kKeyUserTimeId = UserIdStore::kKey;
  static constexpr const char* kKeyEnterGameNumber = "EnterGameNumber_u";
  static constexpr const char* kKeyCurGameName = "CurGameName";

  bool isDebug = true;
  std::string showVersion;       // the version text shown, with its channel suffix
  std::string startShowVersion;  // run-time: showVersion before the suffix
  std::string identifier = "com.quorgame.trickpath";
  std::int32_t curVersion = 1;  // the build's version number
  EGameType gameType = EGameType::None;
  EChannelType channelType = EChannelType::None;
  std::string utid;                            // run-time: the persistent user identifier
  std::vector<QuorGameData> quorGameDataList;  // run-time: the title catalogue
  std::optional<QuorGameData> curGameData;     // run-time: this title's entry
  std::vector<EGameType> adGameList;           // the titles GetRandomAdGameData draws from
  std::int32_t enterGameNumber = 0;            // run-time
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
  std::string BaseVersion() const override { return startShowVersion; }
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

  // The consent gate in front of SDKManagerV2.InitSDKManager (ConsentGate).
  void StartServices();
  bool consentPending() const { return consentGate_.consentPending(); }
  // --no-persist: the player is told once, in the game scene, that progress will not be kept.
  bool progressWarningPending() const { return consentGate_.progressWarningPending(); }

  // Detects the channel: sets channelType and suffixes showVersion. Returns the reported
  // string on Android, the empty string elsewhere.
  std::string GetChannel();
  // The Android part of detection for a reported string: channelType, log, suffix.
  void ApplyReportedChannel(const std::string& reported);
  // The user identifier: loaded (made the first time), or made anew.
  void InitUtid();
  void ResetUtid();
  // Counts one more entry into the game (stored under kKeyEnterGameNumber).
  void SetEnterGameNumber();
  void SetCurGameType(EGameType type) { gameType = type; }
  // Builds the title catalogue (TitleCatalogue) for the channel.
  void InitQZGameData();
  // Entries point into quorGameDataList (valid until InitQZGameData runs again).
  const QuorGameData* GetQuorGameData(EGameType type) const override;
  // This title's entry, also kept in curGameData.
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
  // The HYKB and TapTap store hooks do nothing on this build.
  void CallKBFcm() override {}
  void OpenGameTapRepUrl(EGameType) {}
  std::string GetKBGameId() const { return ""; }

  // UserIdStore's clock and identifier.
  static std::int64_t MillisecondsSince1970(const DateTime& now) {
    return UserIdStore::MillisecondsSince1970(now);
  }
  static std::string NewUtid() { return UserIdStore::NewId(); }

  // Hook wrappers.
  void HookOpenCurGameOnMarket() { OpenCurGameOnMarket(false); }

  bool noNetworkBoxPending() const { return consentGate_.noNetworkBoxPending(); }

 private:
  void AddCatalogueEntry(const QuorGameData& data);
  ConsentGate consentGate_;
};
