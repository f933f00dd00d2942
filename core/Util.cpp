/*
 * Joins game code to the engine and the platform for links, dates, list parsing, hashing, screen
 * capture, first-run checks and UI objects. The link openers meet in OpenConfiguredUrl, which gets
 * its address from LinkAddress: settings first, then the built-in defaults. Text parsing is
 * layered: SplitAll cuts, Trim strips, and ParseInt32 or String2Map reads the pieces. A null
 * object, camera, image or list ends a call early instead of being dereferenced. The first-enter
 * checks write to PlayerPrefs as they read, so asking once changes the next answer.
 */
#include "core/Util.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fmt/format.h>
#include <nettle/md5.h>
#include <nettle/sha1.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <fstream>
#include <limits>

#include "core/Calendar.h"
#include "core/LocalClock.h"
#include "core/TextAsset.h"
#include "core/UIGreyLook.h"
#include "engine/assets/Resources.h"
#include "engine/data/Instantiator.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
// Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr std::int64_t kDaysFromYearOneToEpoch = 719162;

// Milliseconds are left out here; DateTime2Mesc adds them itself.
std::int64_t SecondsOfDay(const DateTime& dt) {
  return static_cast<std::int64_t>(dt.hour) * 3600 + dt.minute * 60 + dt.second;
}

std::string Trim(const std::string& s) {
  // The parameter is unsigned char because std::isspace is undefined for negative values, which a
  // plain char may give for bytes from 0x80 on.
  auto notSpace = [](unsigned char c) { return !std::isspace(c); };
  auto begin = std::find_if(s.begin(), s.end(), notSpace);
  auto end = std::find_if(s.rbegin(), s.rend(), notSpace).base();
  // In an all-blank text `begin` stands at the end and `end` at the start, so the comparison fails
  // and the result is empty.
  return begin < end ? std::string(begin, end) : std::string();
}

// Each character of `separators` cuts on its own, and empty pieces are kept: "a,,b" cut at ","
// gives "a", "" and "b". There is at least one piece, even for an empty text.
std::vector<std::string> SplitAll(const std::string& text, const std::string& separators) {
  std::vector<std::string> pieces;
  std::string current;
  for (char c : text) {
    if (separators.find(c) != std::string::npos) {
      pieces.push_back(std::move(current));
      current.clear();
    } else {
      current.push_back(c);
    }
  }
  pieces.push_back(std::move(current));
  return pieces;
}

// Adds one value on success. On failure it adds none and stores the index and the text, which
// stops the caller's loop.
void ConvertPiece(IntListResult& result, std::size_t index,
                  const std::optional<std::string>& piece) {
  if (!piece) {
    result.values.push_back(0);
    return;
  }
  if (auto value = Util::ParseInt32(*piece)) {
    result.values.push_back(*value);
  } else {
    result.failedIndex = index;
    result.failedToken = *piece;
  }
}

// An object holding both an Image and a Text contributes both.
void CollectGraphics(engine::GameObject& go, std::vector<engine::Graphic*>& out) {
  if (auto* image = go.GetComponent<engine::Image>()) out.push_back(image);
  if (auto* text = go.GetComponent<engine::Text>()) out.push_back(text);
}

// Goes depth first from the object itself and does not test for activity, so hidden children are
// collected too.
void CollectGraphicsBelow(engine::GameObject& go, std::vector<engine::Graphic*>& out) {
  CollectGraphics(go, out);
  for (std::size_t i = 0; i < go.childCount(); ++i) CollectGraphicsBelow(*go.child(i), out);
}

void SetLayerOfActiveChildren(engine::GameObject& go, int layer) {
  for (std::size_t i = 0; i < go.childCount(); ++i) {
    engine::GameObject* child = go.child(i);
    // Skipping an inactive child skips its whole subtree, so nothing below it changes layer.
    if (!child->activeInHierarchy()) continue;
    child->set_layer(layer);
    SetLayerOfActiveChildren(*child, layer);
  }
}

}  // namespace

// ---- Platform and links ----

bool Util::HasPermission(const std::string& perStr) {
  engine::AndroidBridge* bridge = engine::AndroidBridge::Instance();
  // Without a bridge the answer is false, as for a permission that was refused.
  const bool granted = bridge && bridge->HasPermission(perStr);
  engine::Log::Info("HasPermission {}  {}", perStr, granted ? "True" : "False");
  return granted;
}

void Util::RequestPermission(const std::string& permission) {
  engine::Log::Info("RequestPermission  {}", permission);
  if (engine::AndroidBridge* bridge = engine::AndroidBridge::Instance()) {
    // The callback drops the user's answer, so a caller learns the outcome by asking HasPermission
    // later.
    bridge->RequestPermission(permission, [](const std::string&, bool) {});
  }
}

void Util::FollowBB() { OpenConfiguredUrl("FollowBB", kUrlFollowBB); }
void Util::FollowXiaoHongShu() { OpenConfiguredUrl("FollowXiaoHongShu", kUrlFollowXiaoHongShu); }
void Util::JionQQ() { OpenConfiguredUrl("JionQQ", kUrlQQGroup); }

void Util::MoreGame() { OpenConfiguredUrl("MoreGame", MoreGameKey()); }

void Util::OpenOnMarket(const std::string& bundleId) {
  OpenConfiguredUrl("OpenOnMarket", kUrlMarket, fmt::format("/details?id={0}", bundleId));
}

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::map<std::string, std::string>& Util::LinkDefaults() {
  // Placeholders on our own example.com hosts; a build sets the real pages.
  static const std::map<std::string, std::string> defaults = {
      {kUrlFollowBB, "https://quorgame.example.com/follow/bilibili"},
      {kUrlFollowXiaoHongShu, "https://quorgame.example.com/follow/xiaohongshu"},
      {kUrlQQGroup, "https://quorgame.example.com/group"},
      {kUrlMarket, "https://play.example.com/store/apps"},
      {std::string(kUrlMoreGamePrefix) + "HYKB", "https://hykb.example.com/developer/quorgame"},
      {std::string(kUrlMoreGamePrefix) + "GooglePlay",
       "https://play.example.com/store/apps/dev?id=quorgame"},
      {std::string(kUrlMoreGamePrefix) + "Game4399", "https://game4399.example.com/game/210000/"},
      {std::string(kUrlMoreGamePrefix) + "TapTap", "https://taptap.example.com/developer/quorgame"},
  };
  return defaults;
}

std::string Util::LinkAddress(const std::string& key) {
  const auto& urls = engine::Application::settings().urls;
  // A settings entry wins even when its value is empty. That is how a link is switched off: the
  // default is used only when the key is absent.
  if (auto it = urls.find(key); it != urls.end()) return it->second;
  if (auto it = LinkDefaults().find(key); it != LinkDefaults().end()) return it->second;
  return "";
}

std::string Util::MoreGameUrl() { return LinkAddress(MoreGameKey()); }

std::string Util::QQGroupUrl() { return LinkAddress(kUrlQQGroup); }

std::string Util::MoreGameKey() {
  const std::string channel = CurrentChannel();
  // The comparison is exact, including case. "HYKB" gives "moreGame.HYKB", while an unknown or
  // empty channel gives "moreGame.TapTap".
  const bool ownPage = channel == "HYKB" || channel == "GooglePlay" || channel == "Game4399";
  return std::string(kUrlMoreGamePrefix) + (ownPage ? channel : "TapTap");
}

void Util::OpenConfiguredUrl(const char* operation, const std::string& key,
                             const std::string& suffix) {
  const std::string address = LinkAddress(key);
  // The address is tested before the suffix is added; otherwise a switched-off market link would
  // still open a bare "/details?id=...".
  if (address.empty()) {
    engine::Log::Warning("Util.{}: the address '{}' is empty in the settings' urls", operation,
                         key);
    return;
  }
  engine::Application::OpenURL(address + suffix);
}

std::string Util::CurrentChannel() {
  if (engine::AndroidBridge* bridge = engine::AndroidBridge::Instance()) return bridge->channel();
  return engine::Application::settings().channel;
}

// ---- Formatting and dates ----

std::string Util::NumFormatting(std::int64_t num) {
  // The sign is written apart because it would count towards the width of two: -5 gives "-05"
  // here, but plain {:02} would give "-5".
  if (num < 0) return "-" + fmt::format("{:02}", -num);
  return fmt::format("{:02}", num);
}

// The hour field appears only when needed: 125 gives "02:05" and 3725 gives "01:02:05". Hours are
// not wrapped into days, so 90000 gives "25:00:00".
std::string Util::GetStringByTime(std::int64_t sec) {
  if (sec < 3600) return NumFormatting(sec / 60) + ":" + NumFormatting(sec % 60);
  return NumFormatting(sec / 3600) + ":" + NumFormatting((sec % 3600) / 60) + ":" +
         NumFormatting(sec % 60);
}

bool Util::DateTimeLimit(std::int32_t year, std::int32_t month, std::int32_t day) {
  // The fields are compared from year down to day, and a smaller one matters only when the larger
  // ones are equal.
  const DateTime now = LocalClock::Now();
  if (now.year < year) return false;
  if (now.year > year) return true;
  if (now.month < month) return false;
  if (now.month > month) return true;
  return now.day >= day;
}

// DaysFromCivil counts from 1970, so the offset moves the start to year one: 1970-01-01 00:00
// gives 719162 * 86400 = 62135596800. The isUtc flag plays no part.
std::int64_t Util::DateTime2SecondTime(const DateTime& dt) {
  const std::int64_t days =
      Calendar::DaysFromCivil(dt.year, dt.month, dt.day) + kDaysFromYearOneToEpoch;
  return days * kSecondsPerDay + SecondsOfDay(dt);
}

std::int64_t Util::DateTime2Mesc(const DateTime& date) {
  std::int64_t seconds = 0;
  // A UTC date is plain arithmetic: 1970-01-02 00:00:01.250 gives 86401 s, then 86401250 ms. A
  // local date has to go through mktime for the zone offset.
  if (date.isUtc) {
    seconds = Calendar::DaysFromCivil(date.year, date.month, date.day) * kSecondsPerDay +
              SecondsOfDay(date);
  } else {
    std::tm local{};
    // std::tm counts years from 1900 and months from 0.
    local.tm_year = date.year - 1900;
    local.tm_mon = date.month - 1;
    local.tm_mday = date.day;
    local.tm_hour = date.hour;
    local.tm_min = date.minute;
    local.tm_sec = date.second;
    // A negative value lets mktime work out whether daylight saving time applies on that date; 0
    // would force standard time and shift summer dates where it is observed.
    local.tm_isdst = -1;
    seconds = static_cast<std::int64_t>(std::mktime(&local));
  }
  return seconds * 1000 + date.millisecond;
}

DateTime Util::Msec2DateTime(std::int64_t t) {
  std::int64_t seconds = t / 1000;
  std::int64_t ms = t % 1000;
  // Division truncates towards zero, so times before 1970 leave a negative remainder. For t = -1
  // this turns 0 s and -1 ms into -1 s and 999 ms, keeping the milliseconds within 0 to 999.
  if (ms < 0) {
    ms += 1000;
    seconds -= 1;
  }
  return Calendar::Local(static_cast<std::time_t>(seconds), static_cast<std::int32_t>(ms));
}

std::string Util::GetTodayTimeStr() {
  const DateTime now = LocalClock::Now();
  return fmt::format("{:04}{:02}{:02}", now.year, now.month, now.day);
}

// ---- Lists, texts and geometry ----

bool Util::IsIntExistArray(std::int32_t val, const std::vector<std::int32_t>* arr) {
  if (!arr || arr->empty()) return false;
  return std::find(arr->begin(), arr->end(), val) != arr->end();
}

bool Util::IsIntExistIntList(std::int32_t val, const std::vector<std::int32_t>* arr) {
  return IsIntExistArray(val, arr);
}

std::optional<std::int32_t> Util::ParseInt32(const std::string& text) {
  const std::string trimmed = Trim(text);
  std::size_t i = 0;
  bool negative = false;
  if (i < trimmed.size() && (trimmed[i] == '+' || trimmed[i] == '-'))
    negative = trimmed[i++] == '-';
  // Reached by an empty text as well as by a sign with no digits after it.
  if (i == trimmed.size()) return std::nullopt;
  std::int64_t value = 0;
  // The negative range is one larger, so "-2147483648" is accepted and "2147483648" is not. The
  // magnitude is held in 64 bits because 2147483648 does not fit in 32.
  const std::int64_t limit =
      negative ? -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min())
               : std::numeric_limits<std::int32_t>::max();
  for (; i < trimmed.size(); ++i) {
    if (trimmed[i] < '0' || trimmed[i] > '9') return std::nullopt;
    value = value * 10 + (trimmed[i] - '0');
    // Testing after each digit keeps `value` small enough that the next multiplication cannot
    // overflow, however long the text is.
    if (value > limit) return std::nullopt;
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

IntListResult Util::ConventStringList2IntList(
    const std::vector<std::optional<std::string>>* strList) {
  IntListResult result;
  if (!strList) {
    result.isNone = true;
    return result;
  }
  // The loop ends at the first failure and keeps the values before it: "1", "2", "x", "4" leaves
  // {1, 2} with failedIndex 2 and failedToken "x".
  for (std::size_t i = 0; i < strList->size() && result.ok(); ++i)
    ConvertPiece(result, i, (*strList)[i]);
  if (!result.ok()) engine::Log::Error("Util.ConventStringList2IntList: {}", result.ErrorMessage());
  return result;
}

// An empty text is still one empty piece, so it fails at index 0 instead of giving an empty list.
IntListResult Util::ConventString2IntBySplitSign(const std::string& splitStr, char sign) {
  std::vector<std::optional<std::string>> pieces;
  for (auto& piece : SplitAll(splitStr, std::string(1, sign)))
    pieces.emplace_back(std::move(piece));
  return ConventStringList2IntList(&pieces);
}

std::map<std::string, std::string> Util::GetDicFromText(const std::string& path) {
  auto asset = engine::Resources::Load<TextAsset>(path);
  if (!asset) {
    engine::Log::Error("Util.GetDicFromText: no text resource '{}'", path);
    return {};
  }
  // Both line-end characters cut, so a "\r\n" pair yields an extra empty line, which String2Map
  // skips for want of a "=".
  return String2Map(SplitAll(asset->text(), "\r\n"));
}

std::map<std::string, std::string> Util::String2Map(const std::vector<std::string>& lines) {
  std::map<std::string, std::string> map;
  for (const std::string& line : lines) {
    std::vector<std::string> pieces = SplitAll(line, "=");
    if (pieces.size() < 2) continue;
    // A key that appears again replaces the earlier value. "key=" has two pieces and stores an
    // empty value.
    map[Trim(pieces[0])] = Trim(pieces[1]);
  }
  return map;
}

// Skips the square root, so compare the result with a squared radius: points 3 and 4 apart on two
// axes give 25.
float Util::SqrDistance(const glm::vec3& a, const glm::vec3& b) {
  const glm::vec3 d = a - b;
  return glm::dot(d, d);
}

float Util::Vector3ListDistance(const std::vector<glm::vec3>& vList, const glm::vec3& currentPos) {
  float total = 0.f;
  // Each point becomes the start of the next leg. From the origin through (3,4,0) and (3,4,2) the
  // sum is 5 + 2 = 7; an empty list gives 0.
  glm::vec3 from = currentPos;
  for (const glm::vec3& point : vList) {
    total += glm::length(point - from);
    from = point;
  }
  return total;
}

glm::vec3 Util::Vector2ToVector3(const glm::vec2& point) { return {point.x, point.y, 0.f}; }

bool Util::IsInLayerMask(std::int32_t layer, std::int32_t layerMask) {
  // Brings any layer into 0 to 31, since shifting by a negative count or by 32 and more is
  // undefined: 33 tests bit 1 and -1 tests bit 31.
  const int bit = ((layer % 32) + 32) % 32;
  return (static_cast<std::uint32_t>(layerMask) >> bit) & 1u;
}

void Util::LogEmptyRandomPick() {
  engine::Log::Error("Util.GetRandomValueInArray: the array is empty");
}

// ---- Files and capture ----

namespace {

std::string Hex(const std::uint8_t* digest, std::size_t length) {
  std::string hex;
  // Two digits per byte keep the length fixed: 10 becomes "0a", not "a".
  for (std::size_t i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
  return hex;
}

const std::uint8_t* BytesOf(const std::string& text) {
  return reinterpret_cast<const std::uint8_t*>(text.data());
}

}  // namespace

std::string Util::TrimSpaces(const std::string& text) { return Trim(text); }

std::string Util::MD5Hex(const std::string& bytes) {
  md5_ctx ctx;
  md5_init(&ctx);
  md5_update(&ctx, bytes.size(), BytesOf(bytes));
  std::uint8_t digest[MD5_DIGEST_SIZE];
  md5_digest(&ctx, sizeof digest, digest);
  return Hex(digest, sizeof digest);
}

std::string Util::SHA1Hex(const std::string& bytes) {
  sha1_ctx ctx;
  sha1_init(&ctx);
  sha1_update(&ctx, bytes.size(), BytesOf(bytes));
  std::uint8_t digest[SHA1_DIGEST_SIZE];
  sha1_digest(&ctx, sizeof digest, digest);
  return Hex(digest, sizeof digest);
}

std::string Util::GetMD5HashFromFile(const std::string& filePath) {
  std::ifstream in(filePath, std::ios::binary);
  if (!in) {
    engine::Log::Error("GetMD5HashFromFile() fail, error: cannot open '{}'", filePath);
    return {};
  }
  md5_ctx ctx;
  md5_init(&ctx);
  // The file is hashed in blocks of 64 KiB, so memory use does not grow with its size.
  std::string buffer(65536, '\0');
  while (in) {
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    // The last, short read sets the stream's fail state but still delivers bytes, so gcount
    // decides what is hashed.
    if (in.gcount() > 0) md5_update(&ctx, static_cast<std::size_t>(in.gcount()), BytesOf(buffer));
  }
  // Reaching the end of the file also ends the loop; only bad() marks a real read error, whose
  // partial digest must not be returned.
  if (in.bad()) {
    engine::Log::Error("GetMD5HashFromFile() fail, error: reading '{}' failed", filePath);
    return {};
  }
  std::uint8_t digest[MD5_DIGEST_SIZE];
  md5_digest(&ctx, sizeof digest, digest);
  return Hex(digest, sizeof digest);
}

std::optional<engine::PixelImage> Util::GetCamViewTex(engine::Camera* cam) {
  if (!cam) return std::nullopt;
  // The halves are rounded down, so a view one pixel wide gives 0 and is turned away below.
  const int w = static_cast<int>(cam->pixelWidth() * 0.5f);
  const int h = static_cast<int>(cam->pixelHeight() * 0.5f);
  if (w <= 0 || h <= 0) return std::nullopt;
  engine::PixelImage image = cam->RenderToTexture(w, h);
  if (image.empty()) return std::nullopt;
  // Pixels are four bytes, R, G, B, A, so the alpha bytes sit at 3, 7, 11 and so on.
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  return image;
}

void Util::SaveTexToPng(const engine::PixelImage* tex, const std::string& pngPath) {
  if (!tex || tex->empty() || pngPath.empty()) return;
  // The surface borrows the image's pixels instead of copying them, so `tex` must stay alive until
  // SDL_FreeSurface, which leaves the pixels alone. Rows are packed without padding, hence a pitch
  // of width * 4.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(tex->rgba.data()), tex->width,
                                         tex->height, 32, tex->width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    engine::Log::Error("SaveTexToPng '{}': {}", pngPath, SDL_GetError());
    return;
  }
  if (IMG_SavePNG(surface, pngPath.c_str()) != 0)
    engine::Log::Error("SaveTexToPng '{}': {}", pngPath, IMG_GetError());
  SDL_FreeSurface(surface);
}

// ---- Preference store ----

bool Util::IsTodayFirstEnterGame() {
  auto& prefs = engine::PlayerPrefs::Instance();
  const DateTime today = LocalClock::Now();
  // The stored date is tested for equality, not order, so a clock set back also counts as a new
  // day. The default 0 matches no real month or day, which makes the very first call true.
  if (prefs.GetInt(kKeyLastEnterYear, 0) == today.year &&
      prefs.GetInt(kKeyLastEnterMonth, 0) == today.month &&
      prefs.GetInt(kKeyLastEnterDay, 0) == today.day) {
    return false;
  }
  prefs.SetInt(kKeyLastEnterYear, today.year);
  prefs.SetInt(kKeyLastEnterMonth, today.month);
  prefs.SetInt(kKeyLastEnterDay, today.day);
  return true;
}

bool Util::IsFirstEnterGame() {
  auto& prefs = engine::PlayerPrefs::Instance();
  const std::int32_t count = prefs.GetInt(kKeyIsFirstEnterGame, 0);
  if (count > 0) return false;
  // Written before returning, so a later call finds a count above 0 and answers false.
  prefs.SetInt(kKeyIsFirstEnterGame, count + 1);
  return true;
}

// ---- Scene and UI ----

engine::GameObject* Util::InstantiateItem(const engine::GameObject* itemTemplate,
                                          engine::Transform* parent) {
  if (!itemTemplate) {
    engine::Log::Error("Util.CreateItem: no template object");
    return nullptr;
  }
  engine::GameObject* copy = engine::Instantiator::Instantiate(*itemTemplate, parent, false);
  if (!copy) return nullptr;
  // Placement is reset whatever the template carried, and activation comes last, so a copy of an
  // inactive template is in place before it is switched on.
  copy->transform()->SetLocalPosition(glm::vec3(0.f));
  copy->transform()->SetLocalScale(glm::vec3(1.f));
  copy->SetActive(true);
  return copy;
}

void Util::ChangeObjectLayer(engine::GameObject* obj, const std::string& layerName,
                             bool incoludChild) {
  if (!obj) return;
  const int layer = engine::Physics2D::NameToLayer(layerName);
  // An unknown name is caught before anything is written, so the object and its children keep
  // their layers.
  if (layer < 0) {
    engine::Log::Error("Util.ChangeObjectLayer '{}': no layer named '{}'", obj->Path(), layerName);
    return;
  }
  // The object itself is moved even when inactive; only its children are tested for activity.
  obj->set_layer(layer);
  if (incoludChild) SetLayerOfActiveChildren(*obj, layer);
}

// Touches only the Image and Text on this very object; SetGreyWithChildren covers everything below
// it as well.
void Util::SetGrey(engine::GameObject* go, bool changeGrey) {
  if (!go) return;
  std::vector<engine::Graphic*> graphics;
  CollectGraphics(*go, graphics);
  for (engine::Graphic* g : graphics) UIGreyLook::Apply(*g, changeGrey);
}

void Util::SetGreyWithChildren(engine::GameObject* go, bool changeGrey) {
  if (!go) return;
  std::vector<engine::Graphic*> graphics;
  CollectGraphicsBelow(*go, graphics);
  for (engine::Graphic* g : graphics) UIGreyLook::Apply(*g, changeGrey);
}
