/*
 * Answers per-title lookups from HykbTitles and StoreSettings and runs the two store requests as
 * coroutines. Each request takes one time stamp, builds a form and a token from it, waits for the
 * post, parses the body and passes the outcome to the callback. The decisions on an answer, such
 * as VersionIsLower and GetKeyCodeTip, are kept as plain functions apart from the requests.
 */
#include "studio/HykbStore.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "core/Util.h"
#include "engine/log/Log.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Application.h"
#include "engine/platform/WebRequest.h"
#include "studio/Bootstrap.h"
#include "studio/HYKBManager.h"
#include "studio/HykbTitles.h"
#include "studio/HykbToken.h"
#include "studio/StoreRequest.h"
#include "studio/StoreSettings.h"

namespace {

// An empty path stays empty, so a title without a page does not yield the bare host address.
std::string PageUrl(const std::string& path) {
  return path.empty() ? std::string() : StoreSettings::Current().hykbWebHost + path;
}

bool IsDigits(const std::string& s) {
  // std::all_of is true for an empty range, hence the separate test. The unsigned char parameter
  // matters because std::isdigit is undefined for negative values.
  return !s.empty() &&
         std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace

std::string HykbStore::GetHYKBGameId(EGameType gameType) {
  auto title = HykbTitles::Find(gameType);
  return title ? title->gameId : std::string();
}

std::string HykbStore::GetHYKBGameUrl(EGameType gameType) {
  // Only these two titles get an address, whatever page paths the title data holds for others.
  if (gameType != EGameType::Caskel && gameType != EGameType::Brimble) return {};
  auto title = HykbTitles::Find(gameType);
  return title ? PageUrl(title->gamePage) : std::string();
}

std::string HykbStore::GetHYKBForumUrl(EGameType gameType) {
  if (gameType != EGameType::Caskel && gameType != EGameType::Brimble) return {};
  auto title = HykbTitles::Find(gameType);
  return title ? PageUrl(title->forumPage) : std::string();
}

std::string HykbStore::GetHYKBGameSecure(EGameType gameType) {
  if (gameType != EGameType::Brimble) return {};
  // Kept in a local because the iterator below points into its map.
  const StoreSettings settings = StoreSettings::Current();
  auto it = settings.hykbSecure.find(ToString(gameType));
  if (it == settings.hykbSecure.end()) return {};
  // A malformed value is withheld, and the log names the title but not the value.
  if (!HykbTitles::IsSecureString(it->second)) {
    engine::Log::Error(
        "settings.json: store.hykbSecure.{}: not 32 lower-case hex digits (none is sent)",
        ToString(gameType));
    return {};
  }
  return it->second;
}

std::string HykbStore::MD5Str(const std::string& input) { return Util::MD5Hex(input); }

std::string HykbStore::GetKeyCodeTip(const std::string& code) {
  static const std::map<std::string, std::string> tips = {
      {"100", "兑换成功"},
      {"101", "请求过期，请尝试校准你的手机时间。"},
      {"102", "token错误，请重试！"},
      {"103", "礼包码格式错误"},
      {"104", "礼包码不存在或类型错误"},
      {"105", "礼包码维护中"},
      {"106", "礼包码尚未开启"},
      {"107", "礼包码已过期"},
      {"108", "礼包码已被使用"},
      {"109", "服务器开小差了，请重试！"},
      {"110", "请求非法"},
      {"111", "礼包编号不能为空"},
      {"112", "112"},
      {"114", "礼包验证中，请稍后"},
      {"115", "礼包码不存在"},
      {"116", "设备号为空或格式错误"},
  };
  auto it = tips.find(code);
  // A code without a row, such as "113", gives an empty text, which callers can test for.
  const std::string message = it != tips.end() ? it->second : std::string();
  engine::Log::Info("------code:{} message{}", code, message);
  return message;
}

// "1.0.52" gives 52, and so does "52", as a text without a dot is taken whole. "1.0.x" gives 0.
int HykbStore::LastVersionPiece(const std::string& version) {
  const std::size_t dot = version.rfind('.');
  const std::string last = dot == std::string::npos ? version : version.substr(dot + 1);
  return Util::ParseInt32(last).value_or(0);
}

bool HykbStore::VersionIsLower(const CheckUpdateData& answer, int curVersion) {
  if (answer.code != "100" || !answer.result || answer.result->force_update == "-1") return false;
  // Only the last piece counts: against "2.0.52" a player at 51 is lower and one at 52 is not. A
  // piece that is not a number becomes 0, so it never makes a version of 0 or more look outdated.
  return curVersion < LastVersionPiece(answer.result->last_client_version);
}

// The texts are taken by value because the coroutine goes on after its caller has returned;
// references could dangle by then.
engine::Coroutine HykbStore::ActivityKeyRoutine(
    std::string key, EGameType gameType, std::string device,
    std::function<void(const std::optional<ActivityKeyData>&)> onAnswer) {
  // Read once, so the ts field and the token are built from the same second.
  const std::string timeStamp = HYKBManager::GetTimeSpan();
  engine::WebForm form;
  form.Add("ac", "checkkey");
  form.Add("ts", timeStamp);
  form.Add("key", key);
  form.Add("gid", GetHYKBGameId(gameType));
  form.Add("secure", GetHYKBGameSecure(gameType));
  form.Add("device", device);
  form.Add("token", HykbToken::Activity(timeStamp, key));
  // As a named local the request lives in the coroutine's frame through the wait and the parsing.
  StoreRequest request = StorePost(StoreSettings::Current().ActivityKeyUrl(), form, "HYKB");
  const engine::WebRequest& answer = co_await request;
  const auto data = ActivityKeyData::Parse(answer.text());
  if (onAnswer) onAnswer(data);
}

engine::Coroutine HykbStore::CheckUpdateRoutine(
    EGameType gameType, std::function<void(const std::optional<CheckUpdateData>&)> onAnswer) {
  const std::string gameId = GetHYKBGameId(gameType);
  const std::string timeStamp = HYKBManager::GetTimeSpan();
  const StoreSettings settings = StoreSettings::Current();
  engine::WebForm form;
  form.Add("gameid", gameId);
  form.Add("ac", "readgameversion");
  form.Add("ts", timeStamp);
  // The service key enters the form only through the token, not as a field of its own.
  form.Add("token", HykbToken::GameAction(gameId, settings.hykbServiceKey, timeStamp));
  StoreRequest request =
      StorePost(settings.CheckUpdateUrl(), form, "HYKB", {settings.hykbServiceKey});
  const engine::WebRequest& answer = co_await request;
  const auto data = CheckUpdateData::Parse(answer.text());
  // Also called with nullopt for an unreadable body, which lets the start-up go on.
  if (onAnswer) onAnswer(data);
}

void HykbStore::OpenOnHYKBApp(const std::string& gameId) {
  engine::Log::Info("call OpenOnHYKB");
  // The id becomes part of a web address and is handed to the store app, so anything but digits,
  // the empty text included, stops here.
  if (!IsDigits(gameId)) {
    engine::Log::Warning("OpenOnHYKBApp: '{}' is not a HYKB game id", gameId);
    return;
  }
  engine::AndroidBridge* bridge = engine::AndroidBridge::Instance();
  // The web page serves both when there is no bridge and when the bridge reports that the app did
  // not open.
  if (bridge && bridge->OpenInStoreApp(gameId)) return;
  engine::Application::OpenURL(StoreSettings::Current().hykbWebHost + "/a/" + gameId + ".htm");
}
