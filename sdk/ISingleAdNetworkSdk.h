#pragma once
// What a single ad network's SDK (Admob, TapAd) offers its adapter: start-up, then
// load, ready test and show by ad unit id, with events per format. The desktop ad
// network (sdk/sim/SimAdNetwork) implements it; a phone build puts the real SDK's
// wrapper under it. Listeners may be called on any thread.
#include <functional>
#include <string>

#include "sdk/AdEvent.h"

class ISingleAdNetworkSdk {
 public:
  using Listener = std::function<void(const AdEvent&)>;
  using StartListener = std::function<void(bool ok, const std::string& message)>;

  virtual ~ISingleAdNetworkSdk() = default;

  virtual void Start(const std::string& appId, const StartListener& listener) = 0;
  virtual int AddListener(AdFormat format, Listener listener) = 0;
  virtual void RemoveListener(int id) = 0;
  virtual void LoadUnit(AdFormat format, const std::string& unitId) = 0;
  virtual bool IsReady(const std::string& unitId) const = 0;
  virtual void Show(AdFormat format, const std::string& unitId) = 0;
};
