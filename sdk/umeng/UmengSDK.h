#pragma once
// The analytics adapter: reports level starts, finishes and failures, the player's
// level, page visits and custom events to the analytics service (on desktop,
// SimAnalytics: <data>/analytics.jsonl). The operations are static, so they work
// whether or not the adapter was started; with the Umeng switch off they still
// forward, to a service that was never started.
//
// In development mode nothing is reported: StartLevel, FinishLevel and FailLevel
// only log, InitUmeng, PageBegin, PageEnd and PlayerLevel do nothing; the Event forms
// are forwarded in every mode.
//
// Every call is also told to the call listeners (the headless driver prints them as
// "analytics" lines), with `forwarded` saying whether it reached the service.
// Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Singleton.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class UmengSDK : public Singleton<UmengSDK> {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  using CallListener = std::function<void(const std::string& call,
                                          const std::vector<std::string>& args, bool forwarded)>;

  // Starts the service with SDKDataV2.umAndroidKey and the channel's name as
  // channel id; logs "start umeng init" before and "finish umeng init" after.
  void InitUmeng();

  static void StartLevel(const std::string& levelId);
  static void FinishLevel(const std::string& levelId);
  static void FailLevel(const std::string& levelId);
  static void PageBegin(const std::string& page);
  static void PageEnd(const std::string& page);
  static void PlayerLevel(std::int32_t level);
  static void Event(const std::string& eventId);
  static void Event(const std::string& eventId, const std::string& label);
  static void Event(const std::string& eventId,
                    const std::map<std::string, std::string>& attributes);

  static int AddCallListener(CallListener listener);
  static void RemoveCallListener(int id);

  // What was reported last, whatever the mode (tests); playerLevelReports counts
  // PlayerLevel calls.
  static inline std::string lastStartLevel;
  static inline std::int32_t lastPlayerLevel = 0;
  static inline int playerLevelReports = 0;

  void Awake() override;

  // Hook entry points (data may wire these by the operations' names).
  void HookStartLevel(const std::string& levelId) { StartLevel(levelId); }
  void HookFinishLevel(const std::string& levelId) { FinishLevel(levelId); }
  void HookFailLevel(const std::string& levelId) { FailLevel(levelId); }
  void HookPageBegin(const std::string& page) { PageBegin(page); }
  void HookPageEnd(const std::string& page) { PageEnd(page); }
  void HookPlayerLevel(int level) { PlayerLevel(level); }
  void HookEvent(const std::string& eventId) { Event(eventId); }

 private:
  static void Report(const std::string& call, const std::vector<std::string>& args, bool forward);
  static std::map<int, CallListener>& Listeners();
};
