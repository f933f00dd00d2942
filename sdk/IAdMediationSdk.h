#pragma once
// What an ad-mediation SDK offers the TopOn adapter. The desktop ad network
// (sdk/sim/SimAdNetwork) implements it; a phone build puts the real SDK's wrapper
// under it. Listeners may be called on any thread.
#include <functional>
#include <map>
#include <string>

#include "sdk/AdEvent.h"

class IAdMediationSdk {
 public:
  using Listener = std::function<void(const AdEvent&)>;
  using InitListener = std::function<void(bool ok, const std::string& message)>;
  using LocationListener = std::function<void(bool inEU)>;
  // (event, details): start, update, pause, finish, fail, installed.
  using DownloadListener =
      std::function<void(const std::string& event, const std::string& details)>;

  virtual ~IAdMediationSdk() = default;

  virtual void SetChannel(const std::string& channel) = 0;
  virtual void SetSubChannel(const std::string& subChannel) = 0;
  virtual void SetCustomMap(std::map<std::string, std::string> custom) = 0;
  virtual void SetDebugLog(bool on) = 0;
  virtual std::string consentLevel() const = 0;
  virtual bool isEUTraffic() const = 0;
  virtual void GetUserLocation(const LocationListener& listener) const = 0;
  virtual void ShowConsentDialog() = 0;
  virtual void SetDownloadListener(DownloadListener listener) = 0;
  virtual void Init(const std::string& appId, const std::string& appKey,
                    const InitListener& listener) = 0;

  // Listeners of one format; the id removes it.
  virtual int AddListener(AdFormat format, Listener listener) = 0;
  virtual void RemoveListener(int id) = 0;
  virtual void Load(AdFormat format, const std::string& placementId,
                    const std::map<std::string, std::string>& extra) = 0;
  virtual bool IsReady(const std::string& placementId) const = 0;
  virtual void Show(AdFormat format, const std::string& placementId) = 0;
};
