#include "studio/HykbTitles.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/assets/JsonText.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"

namespace {

bool IsDigits(const std::string& s) {
  return !s.empty() && s.size() <= 12 &&
         std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

bool IsPagePath(const std::string& s) {
  if (s.empty()) return true;
  if (s.front() != '/' || s.find("..") != std::string::npos) return false;
  return std::all_of(s.begin(), s.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '/' || c == '.' || c == '_' || c == '-';
  });
}

bool ReadTitle(const nlohmann::json& value, const std::string& where, HykbTitle& title,
               std::string& error) {
  if (!value.is_object()) {
    error = where + ": not an object";
    return false;
  }
  for (const auto& [key, field] : value.items()) {
    std::string* target = key == "gameId"      ? &title.gameId
                          : key == "gamePage"  ? &title.gamePage
                          : key == "forumPage" ? &title.forumPage
                                               : nullptr;
    if (!target) {
      error = where + "." + key + ": not a field of a title";
      return false;
    }
    if (!field.is_string()) {
      error = where + "." + key + ": not a string";
      return false;
    }
    *target = field.get<std::string>();
  }
  if (!IsDigits(title.gameId)) {
    error = where + ".gameId: not an id of digits";
    return false;
  }
  if (!IsPagePath(title.gamePage) || !IsPagePath(title.forumPage)) {
    error = where + ": a page is not a plain path starting with '/'";
    return false;
  }
  return true;
}

}  // namespace

bool HykbTitles::IsSecureString(const std::string& value) {
  return value.empty() ||
         (value.size() == 32 && std::all_of(value.begin(), value.end(), [](unsigned char c) {
            return std::isdigit(c) || (c >= 'a' && c <= 'f');
          }));
}

bool HykbTitles::Parse(const nlohmann::json& document, const std::string& file,
                       std::map<EGameType, HykbTitle>& out, std::string& error) {
  if (!document.is_object() || !document.contains("titles") || !document.at("titles").is_object()) {
    error = file + ": titles: missing or not an object";
    return false;
  }
  std::map<EGameType, HykbTitle> table;
  for (const auto& [name, value] : document.at("titles").items()) {
    const std::string where = file + ": titles." + name;
    const auto type = ParseGameType(name);
    if (!type) {
      error = where + ": not a title of the studio";
      return false;
    }
    HykbTitle title;
    if (!ReadTitle(value, where, title, error)) return false;
    table[*type] = title;
  }
  out = std::move(table);
  return true;
}

const std::map<EGameType, HykbTitle>& HykbTitles::Table() {
  static const std::map<EGameType, HykbTitle> table = [] {
    std::map<EGameType, HykbTitle> loaded;
    const std::string file = std::string(kResourcePath) + ".json";
    auto text = engine::Resources::ReadText(kResourcePath, {".json"});
    std::string error;
    auto document = text ? engine::JsonText::Parse(*text, error) : std::nullopt;
    if (!text) {
      engine::Log::Error("{}: the HYKB title table is missing", file);
    } else if (!document) {
      engine::Log::Error("{}: not valid JSON: {}", file, error);
    } else if (!Parse(*document, file, loaded, error)) {
      engine::Log::Error("{}", error);
    }
    return loaded;
  }();
  return table;
}

std::optional<HykbTitle> HykbTitles::Find(EGameType title) {
  const auto& table = Table();
  auto it = table.find(title);
  if (it == table.end()) return std::nullopt;
  return it->second;
}
