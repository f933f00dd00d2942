#pragma once
// The studio's addresses (legal documents, age tips, groups, developer pages, store
// pages, the carousel's link) are settings: Application::settings().urls by key,
// with placeholder defaults of ours on example.com hosts (Defaults, which also holds
// the links of Util). A partner publisher's documents (the OzoGame keys) have no
// default: only a build for that partner sets them. A key set to "" in the settings is empty:
// nothing opens, and the screens hide the button that would open it. Main thread only.
#include <map>
#include <string>

class StudioUrls {
 public:
  StudioUrls() = delete;

  static constexpr const char* kPrivacy = "PrivacyUrl";
  static constexpr const char* kPrivacyGoogle = "PrivacyUrl_Google";
  static constexpr const char* kUserAgreement = "UserAgreementUrl";
  static constexpr const char* kPrivacyOzoGame = "PrivacyUrl_OzoGame";
  static constexpr const char* kUserAgreementOzoGame = "UserAgreementUrl_OzoGame";
  static constexpr const char* kAgeTipPrefix = "AgeTipUrl.";  // + title name
  static constexpr const char* kQQGroup = "qqGroup";
  // A title's page on a store: the pattern of "store.<store>" with {package} (the
  // Android id) and {id} (the store's number of the title) filled in.
  static constexpr const char* kStorePrefix =
      "store.";  // + GooglePlay, TapTap, CoolApk, HYKB, Game4399
  // The carousel's first entry: a page of another of our titles.
  static constexpr const char* kAdsPanelLink = "adsPanel.link";

  // The configured address of `key`, else its default, else the empty string.
  static std::string Get(const std::string& key);
  // Opens Get(key); logs and opens nothing when it is empty.
  static void Open(const std::string& key);
  static const std::map<std::string, std::string>& Defaults();
  // "store.<store>" with the title's Android id and store number filled in; empty
  // when the pattern is.
  static std::string StorePage(const std::string& store, const std::string& packageName,
                               const std::string& id);
};
