#pragma once
// The studio's addresses (legal documents, age tips, groups) are settings:
// Application::settings().urls by key, with placeholder defaults for the documents
// every title has. Main thread only.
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

  // The configured address of `key`, else its default, else the empty string.
  static std::string Get(const std::string& key);
  // Opens Get(key); logs and opens nothing when it is empty.
  static void Open(const std::string& key);
  static const std::map<std::string, std::string>& Defaults();
};
