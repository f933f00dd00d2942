#pragma once
// The studio's shared small operations, all static. Dates use LocalClock (the
// device's local time; tests inject a fixed clock there). Links open addresses
// named in the settings file's "urls" section through Application::OpenURL, with
// placeholder defaults of ours (LinkDefaults); an address set to "" opens nothing
// (logged), and the screens hide a button whose address is empty:
//   followBB, followXiaoHongShu, qqGroup   the studio's pages
//   moreGame.<channel>                     the studio's page on a store, per channel
//                                          (HYKB, GooglePlay, Game4399; any other
//                                          channel uses moreGame.TapTap)
//   market                                 store base address; "/details?id=<id>" is appended
// The channel is the Android side's (AndroidBridge), else the settings' channel.
// Main thread only.
#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/IntListResult.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/PixelImage.h"
#include "engine/time/Random.h"

namespace engine {
class Camera;
}

class Util {
 public:
  Util() = delete;

  // Settings keys of the addresses above.
  static constexpr const char* kUrlFollowBB = "followBB";
  static constexpr const char* kUrlFollowXiaoHongShu = "followXiaoHongShu";
  static constexpr const char* kUrlQQGroup = "qqGroup";
  static constexpr const char* kUrlMarket = "market";
  static constexpr const char* kUrlMoreGamePrefix = "moreGame.";
  // Preference keys.
  static constexpr const char* kKeyLastEnterYear = "lastEnterYear";
  static constexpr const char* kKeyLastEnterMonth = "lastEnterMonth";
  static constexpr const char* kKeyLastEnterDay = "lastEnterDay";
  static constexpr const char* kKeyIsFirstEnterGame = "IsFirstEnterGame";

  // Platform and links.
  static bool HasPermission(const std::string& perStr);
  static void RequestPermission(const std::string& permission);
  // Open the studio's Bilibili and Xiaohongshu pages, its page on the channel's store
  // and the player group (qqGroup).
  static void FollowBB();
  static void FollowXiaoHongShu();
  static void MoreGame();
  static void JionQQ();
  static void OpenOnMarket(const std::string& bundleId);
  // The address a link opens now: the settings' value of `key`, else its default,
  // else empty.
  static std::string LinkAddress(const std::string& key);
  static std::string MoreGameUrl();
  static std::string QQGroupUrl();
  static const std::map<std::string, std::string>& LinkDefaults();

  // Formatting and dates.
  static std::string NumFormatting(std::int64_t num);
  // "mm:ss" under an hour, "hh:mm:ss" from 3600 s on; seconds.
  static std::string GetStringByTime(std::int64_t sec);
  // True when today (local) is on or after the given date.
  static bool DateTimeLimit(std::int32_t year, std::int32_t month, std::int32_t day);
  // Whole seconds from 0001-01-01 00:00 to dt, no time-zone conversion.
  static std::int64_t DateTime2SecondTime(const DateTime& dt);
  // Milliseconds from 1970-01-01 00:00 UTC; a local dt is converted with the
  // device's time zone first.
  static std::int64_t DateTime2Mesc(const DateTime& date);
  // The local date-time t milliseconds after 1970-01-01 00:00 UTC.
  static DateTime Msec2DateTime(std::int64_t t);
  // Year, month and day as YYYYMMDD (5 March 2024: "20240305"): zero-padded, so
  // 1 November and 11 January never read alike.
  static std::string GetTodayTimeStr();

  // Lists, texts and geometry.
  static bool IsIntExistArray(std::int32_t val, const std::vector<std::int32_t>* arr);
  static bool IsIntExistIntList(std::int32_t val, const std::vector<std::int32_t>* arr);
  // Whether the list holds this very pointer.
  template <typename T>
  static bool IsTExistTList(const T* val, const std::vector<const T*>* arr) {
    if (!val || !arr || arr->empty()) return false;
    for (const T* item : *arr) {
      if (item == val) return true;
    }
    return false;
  }
  // A null list gives a result marked isNone; a missing string converts to 0; the
  // first text that is not a 32-bit integer ends the conversion with the failure set.
  static IntListResult ConventStringList2IntList(
      const std::vector<std::optional<std::string>>* strList);
  // Splits at every `sign` (empty pieces kept) and converts the pieces as above.
  static IntListResult ConventString2IntBySplitSign(const std::string& splitStr, char sign);
  // One 32-bit integer as the conversions read it: surrounding white space and one
  // sign allowed; nullopt for anything else, empty text and overflow included.
  static std::optional<std::int32_t> ParseInt32(const std::string& text);
  // The text without leading and trailing white space.
  static std::string TrimSpaces(const std::string& text);
  // "key = value" lines (of a text resource) as a table, trimmed; other lines skipped.
  static std::map<std::string, std::string> GetDicFromText(const std::string& path);
  static std::map<std::string, std::string> String2Map(const std::vector<std::string>& lines);
  static float SqrDistance(const glm::vec3& a, const glm::vec3& b);
  // The length of the path from currentPos through the points in order.
  static float Vector3ListDistance(const std::vector<glm::vec3>& vList,
                                   const glm::vec3& currentPos);
  static glm::vec3 Vector2ToVector3(const glm::vec2& point);
  static bool IsInLayerMask(std::int32_t layer, std::int32_t layerMask);
  // The array must not be empty (an empty one logs an error and gives T{}).
  template <typename T>
  static T GetRandomValueInArray(const std::vector<T>& tarray) {
    if (tarray.empty()) {
      LogEmptyRandomPick();
      return T{};
    }
    int index = engine::Random::Global().Range(0, static_cast<int>(tarray.size()));
    return tarray[static_cast<std::size_t>(index)];
  }

  // Files and capture.
  // 32 lower-case hex digits; empty (error logged) when the file cannot be read.
  static std::string GetMD5HashFromFile(const std::string& filePath);
  // MD5 of bytes in memory, same format.
  static std::string MD5Hex(const std::string& bytes);
  // SHA-1 of bytes in memory: 40 lower-case hex digits.
  static std::string SHA1Hex(const std::string& bytes);
  // Half the camera's pixel size, RGB (alpha forced opaque); nullopt without a camera
  // or when nothing could be rendered.
  static std::optional<engine::PixelImage> GetCamViewTex(engine::Camera* cam);
  // Replaces the file with the image as PNG; nothing for an empty image or path.
  static void SaveTexToPng(const engine::PixelImage* tex, const std::string& pngPath);

  // Preference store. Each asks and records: true once per day, and once ever.
  static bool IsTodayFirstEnterGame();
  static bool IsFirstEnterGame();

  // Scene and UI.
  // A copy of the template's object under `parent` (when given) at local position 0,
  // scale 1, active; its T, or null when the copy has none.
  template <typename T>
  static T* CreateItem(const engine::GameObject* itemTemplate, engine::Transform* parent) {
    engine::GameObject* copy = InstantiateItem(itemTemplate, parent);
    return copy ? copy->GetComponent<T>() : nullptr;
  }
  static engine::GameObject* InstantiateItem(const engine::GameObject* itemTemplate,
                                             engine::Transform* parent);
  // Moves the object (and with incoludChild its active children) to the named layer.
  static void ChangeObjectLayer(engine::GameObject* obj, const std::string& layerName,
                                bool incoludChild);
  // The engine has no materials: a grey look is a grey tint of the element's own
  // colour (its luminance), remembered so that changeGrey = false restores it.
  static void SetGrey(engine::GameObject* go, bool changeGrey);
  static void SetGreyWithChildren(engine::GameObject* go, bool changeGrey);

 private:
  static void LogEmptyRandomPick();
  static void OpenConfiguredUrl(const char* operation, const std::string& key,
                                const std::string& suffix = "");
  static std::string CurrentChannel();
  static std::string MoreGameKey();
};
