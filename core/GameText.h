#pragma once
// Texts by key wherever the game needs one: the table of the scene's Localization once
// it holds a language; before that (the start-up scene has no Localization, the game
// scene's may not have loaded yet) the file of the Localization's language, or of the
// language the player will get, read directly, so a box shown at start-up speaks that
// language too.
// Main thread only.
#include <fmt/args.h>
#include <fmt/format.h>

#include <string>

#include "core/LanguageFile.h"

class GameText {
 public:
  // The value of `key`; empty when the language has none.
  static std::string Get(const std::string& key);
  // The value of `key` (the key itself when absent) filled with `args` ("{0}", ...).
  template <typename... Args>
  static std::string Format(const std::string& key, const Args&... args) {
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    (store.push_back(args), ...);
    return FormatWith(key, store);
  }

 private:
  static std::string FormatWith(const std::string& key,
                                const fmt::dynamic_format_arg_store<fmt::format_context>& args);
  // The loaded table, or the start-up language's file parsed into `scratch`; null when
  // neither is there.
  static const LanguageFile::Table* Table(LanguageFile::Table& scratch);
};
