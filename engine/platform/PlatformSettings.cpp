/*
 * Turns the command line, the environment and an optional JSON file into one PlatformSettings
 * record. Parse lets CLI11 fill the flags and the raw option texts, then checks seed, size and
 * language itself. The data folder is settled before the settings file is looked for, because the
 * default file lies in it. The Read helpers leave their target alone when a field is absent, which
 * keeps the defaults, and they set the error when a field has the wrong type.
 */
#include "engine/platform/PlatformSettings.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/assets/JsonText.h"
#include "engine/platform/SystemLanguageDetector.h"

namespace engine {
namespace {
// "line 3, column 5: " where the object's member `field` is named in `text`, else "".
std::string FieldPosition(const std::string& text, const std::string& field) {
  // The quotes are part of the search, so a longer name that merely contains the field does not
  // match.
  const std::string quoted = "\"" + field + "\"";
  for (std::size_t at = text.find(quoted); at != std::string::npos;
       at = text.find(quoted, at + 1)) {
    std::size_t after = text.find_first_not_of(" \t\r\n", at + quoted.size());
    // Only a match followed by a colon, after optional white space, is a member name; the same
    // word used as a value is passed over.
    if (after == std::string::npos || text[after] != ':') continue;
    const std::size_t lineStart = text.rfind('\n', at);
    // The column counts bytes from 1. With the last newline at offset 10 and the match at 13, it
    // is 13 - 11 + 1 = 3; on the first line, a match at 4 gives 5.
    const std::size_t column = at - (lineStart == std::string::npos ? 0 : lineStart + 1) + 1;
    return "line " + std::to_string(JsonText::LineAt(text, at)) + ", column " +
           std::to_string(column) + ": ";
  }
  return "";
}

// The settings file being read: its name and text, for errors that point into it.
struct Source {
  // Both members are references, so the path and the text must outlive the Source, as they do in
  // ReadSettingsFile.
  const std::filesystem::path& file;
  const std::string& text;
};

std::string FieldError(const Source& source, const std::string& field, const std::string& what) {
  return source.file.string() + ": " + FieldPosition(source.text, field) + "field '" + field +
         "' " + what;
}

// Absent is fine and returns true with out unchanged, so false means the field is there with
// another type. A JSON null counts as there and is refused.
bool ReadString(const nlohmann::json& j, const char* field, std::string& out, const Source& file,
                std::string& error) {
  if (!j.contains(field)) return true;
  if (!j[field].is_string()) {
    error = FieldError(file, field, "must be a string");
    return false;
  }
  out = j[field].get<std::string>();
  return true;
}

bool ReadStringList(const nlohmann::json& j, const char* field, std::vector<std::string>& out,
                    const Source& file, std::string& error) {
  if (!j.contains(field)) return true;
  const auto& list = j[field];
  // An empty list passes, as all_of holds for no elements, and it replaces whatever out held.
  bool ok = list.is_array() &&
            std::all_of(list.begin(), list.end(), [](const auto& e) { return e.is_string(); });
  if (!ok) {
    error = FieldError(file, field, "must be a list of strings");
    return false;
  }
  out = list.get<std::vector<std::string>>();
  return true;
}

bool ReadStringMap(const nlohmann::json& j, const char* field,
                   std::map<std::string, std::string>& out, const Source& file,
                   std::string& error) {
  if (!j.contains(field)) return true;
  const auto& map = j[field];
  // Iterating a JSON object visits its values, so this checks the values; the keys are strings in
  // any case.
  bool ok = map.is_object() &&
            std::all_of(map.begin(), map.end(), [](const auto& e) { return e.is_string(); });
  if (!ok) {
    error = FieldError(file, field, "must be an object of strings");
    return false;
  }
  out = map.get<std::map<std::string, std::string>>();
  return true;
}
// Digits only: a sign or spaces would be taken by strtoull and wrapped around.
std::optional<std::uint64_t> ParseSeed(const std::string& text) {
  std::uint64_t value = 0;
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  // A number past 64 bits comes back as an error in ec: 18446744073709551615 is accepted,
  // 18446744073709551616 is refused.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}
}  // namespace

// A relative XDG_DATA_HOME is ignored and the search goes on to HOME. With neither usable, the
// folder is placed under the current directory.
std::filesystem::path PlatformSettings::DefaultDataDir(const EnvLookup& env) {
  if (auto xdg = env("XDG_DATA_HOME"); xdg && std::filesystem::path(*xdg).is_absolute()) {
    return std::filesystem::path(*xdg) / "trickpath";
  }
  if (auto home = env("HOME"))
    return std::filesystem::path(*home) / ".local" / "share" / "trickpath";
  return std::filesystem::current_path() / "trickpath-data";
}

bool PlatformSettings::ReadSettingsFile(const std::filesystem::path& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path.string() + ": cannot be read";
    return false;
  }
  std::stringstream read;
  read << in.rdbuf();
  const std::string text = read.str();
  std::string parseError;
  std::optional<nlohmann::json> parsed = JsonText::Parse(text, parseError);
  if (!parsed) {
    error = path.string() + ": not a JSON object: " + parseError;
    return false;
  }
  nlohmann::json j = std::move(*parsed);
  if (!j.is_object()) {
    error = path.string() + ": not a JSON object";
    return false;
  }
  // The channel is read into a local copy and stored only once the other fields have passed too.
  // Those others are written straight into the record, so after a failure it may hold part of the
  // file; Parse therefore reads the default file into a copy.
  std::string fileChannel = channel;
  const Source source{path, text};
  if (!ReadString(j, "channel", fileChannel, source, error) ||
      !ReadString(j, "fontPath", fontPath, source, error) ||
      !ReadStringList(j, "installedPackages", installedPackages, source, error) ||
      !ReadStringMap(j, "urls", urls, source, error)) {
    return false;
  }
  channel = fileChannel;
  settingsFile = path;
  // The move empties j, so it has to follow the field reads.
  file = std::move(j);
  return true;
}

std::optional<PlatformSettings> PlatformSettings::Parse(int argc, const char* const* argv,
                                                        std::string& error, const EnvLookup& env) {
  PlatformSettings s;
  CLI::App app{"Trick Path", "trickpath"};
  std::string script, dataDir, lang, channel, screenshot, settingsPath, seed, size;
  app.add_flag("--version", s.versionRequested, "print the version and exit");
  app.add_flag("--headless", s.headless, "run without a window, stepping 1/30 s per frame");
  app.add_option("--script", script, "scripted input file (with --headless)");
  auto* seedOption = app.add_option("--seed", seed, "seed of the game's random source");
  app.add_option("--data-dir", dataDir, "folder for preferences, logs and settings.json");
  app.add_option("--lang", lang, "language: a name (ChineseSimplified) or a code (zh-CN, en, es)");
  auto* channelOption = app.add_option("--channel", channel, "distribution channel");
  app.add_option("--screenshot", screenshot, "folder for screenshots");
  app.add_flag("--dev", s.developmentMode, "development mode");
  app.add_flag("--offline", s.offline, "simulate no network");
  app.add_flag(
      "--verbose", s.verbose,
      "print the info lines of the log on the terminal too (always in <data>/trickpath.log)");
  app.add_flag("--store-sim", s.storeSimulator,
               "answer the store web services with the loopback simulator");
  app.add_flag("--render-all", s.renderAll,
               "headless: draw every frame, not only the frames that are saved");
  app.add_flag(
      "--no-threads", s.noThreads,
      "start no worker threads (web requests and ad loads on the main loop, as in the browser)");
  app.add_flag(
      "--no-persist", s.noPersist,
      "the saved progress cannot be kept (the page could not open its store); tell the player");
  app.add_flag("--startup", s.startup,
               "scripted runs: go through the start-up scene (intro, consent) first");
  // PositiveNumber refuses 0, so a level of 0 in the record means that the option was not given.
  app.add_option("--level", s.level, "start straight in level N")->check(CLI::PositiveNumber);
  auto* settingsOption =
      app.add_option("--settings", settingsPath, "settings file (default <data>/settings.json)");
  auto* sizeOption =
      app.add_option("--size", size, "screen size WIDTHxHEIGHT in pixels (default 1920x1080)");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // CallForHelp is itself a ParseError, so this handler must come first or --help would end as
    // an error. Returning here skips the data folder, the language and the settings file.
    s.helpRequested = true;
    s.helpText = app.help();
    return s;
  } catch (const CLI::ParseError& e) {
    error = std::string("command line: ") + e.what();
    return std::nullopt;
  }

  // count() separates a missing option, which leaves the seed unset, from an empty value, which
  // ParseSeed refuses.
  if (seedOption->count()) {
    s.seed = ParseSeed(seed);
    if (!s.seed) {
      error = "command line: --seed: '" + seed +
              "' is not a whole number from 0 to 18446744073709551615";
      return std::nullopt;
    }
  }
  if (sizeOption->count()) {
    s.sizeGiven = true;
    int w = 0, h = 0;
    char x = 0, extra = 0;
    // Exactly three conversions must succeed: 1280x720 gives 3, 1280x gives 2, and 1280x720p gives
    // 4 because extra catches the trailing character. The separator must be a small x, and sides
    // of 64 and 8192 are themselves allowed.
    if (std::sscanf(size.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || x != 'x' || w < 64 ||
        h < 64 || w > 8192 || h > 8192) {
      error = "command line: --size: '" + size + "' is not WIDTHxHEIGHT with sides from 64 to 8192";
      return std::nullopt;
    }
    s.screenWidth = w;
    s.screenHeight = h;
  }
  s.scriptPath = script;
  s.screenshotDir = screenshot;
  // A given folder is made absolute now, so a later change of the current directory does not move
  // it.
  s.dataDir = dataDir.empty() ? DefaultDataDir(env) : std::filesystem::absolute(dataDir);
  if (!lang.empty()) {
    auto language = SystemLanguageDetector::FromOption(lang);
    if (!language) {
      error =
          "command line: --lang: unknown language '" + lang +
          "' (give a name like ChineseSimplified or English, or a code like zh-CN, zh-TW, en, es)";
      return std::nullopt;
    }
    s.language = *language;
  } else {
    s.language = SystemLanguageDetector::FromEnvironment(env);
  }

  std::filesystem::path file =
      settingsOption->count() ? std::filesystem::path(settingsPath) : s.dataDir / "settings.json";
  std::error_code ec;
  // A file named with --settings must be readable and valid, or Parse fails. A missing default
  // file is no error; with ec, exists does not throw, and a failed check counts as missing.
  if (settingsOption->count()) {
    if (!s.ReadSettingsFile(file, error)) return std::nullopt;
  } else if (std::filesystem::exists(file, ec)) {
    // The data folder's own file, damaged (a full disk, an editor): the game starts on
    // the defaults and says so, rather than not at all.
    PlatformSettings withFile = s;
    std::string problem;
    if (withFile.ReadSettingsFile(file, problem)) {
      // The copy replaces s only after a complete read, so a file that fails at "urls" does not
      // leave its "fontPath" behind.
      s = std::move(withFile);
    } else {
      s.settingsIgnored = problem;
    }
  }
  // Has to follow the file: with "channel" set to "a" there and --channel b, the file puts in "a"
  // and this line overwrites it with "b".
  if (channelOption->count()) s.channel = channel;
  return s;
}

}  // namespace engine
