#pragma once
// HYKBManager's store half: the per-title HYKB data, the activity-code and
// version-check requests, their tokens, and opening a title in the HYKB app. Kept
// apart so the start-up manager stays about the start-up; HYKBManager forwards.
//
// Requests are form posts (StoreSettings' HYKB host) whose answers are untrusted;
// tokens and secure strings never reach a log line (forms are logged masked).
// Main thread only.
#include <functional>
#include <optional>
#include <string>

#include "engine/time/Coroutine.h"
#include "studio/ActivityKeyData.h"
#include "studio/CheckUpdateData.h"
#include "studio/EGameType.h"

class HykbStore {
 public:
  HykbStore() = delete;

  static std::string GetHYKBGameId(EGameType gameType);
  static std::string GetHYKBGameUrl(EGameType gameType);
  static std::string GetHYKBForumUrl(EGameType gameType);
  static std::string GetHYKBGameSecure(EGameType gameType);
  static std::string MD5Str(const std::string& input);
  static std::string GetKeyCodeTip(const std::string& code);

  // The last dotted piece of a version as a whole number, 0 when it is not one.
  static int LastVersionPiece(const std::string& version);
  // What CheckUpdate(cud) decides: true when the player's version is lower than the
  // answer's (the prompt is due and the start-up interface stays).
  static bool VersionIsLower(const CheckUpdateData& answer, int curVersion);

  // The activity-code request: posts and hands the parsed answer (nullopt when the
  // body could not be read) to `onAnswer`. `device` is the device identifier.
  static engine::Coroutine ActivityKeyRoutine(
      std::string key, EGameType gameType, std::string device,
      std::function<void(const std::optional<ActivityKeyData>&)> onAnswer);
  // The version check: posts and hands the answer to `onAnswer`.
  static engine::Coroutine CheckUpdateRoutine(
      EGameType gameType, std::function<void(const std::optional<CheckUpdateData>&)> onAnswer);

  // Opens the game in the HYKB app, else its HYKB web page. An id that is not digits
  // is refused (logged).
  static void OpenOnHYKBApp(const std::string& gameId);
};
