#pragma once
// Language-file keys that the game's code asks for by name (editor-set texts bring
// keys of their own). Every language file holds all of kCodeKeys and the hint key of
// every level (LevelCatalogue.h).
#include <array>
#include <string_view>

struct LangKeys {
  static constexpr std::string_view gamename = "gamename";
  static constexpr std::string_view button_play = "button_play";
  static constexpr std::string_view button_level = "button_level";
  static constexpr std::string_view button_info = "button_info";
  static constexpr std::string_view button_ads = "button_ads";
  static constexpr std::string_view button_rate = "button_rate";
  static constexpr std::string_view button_support = "button_support";
  static constexpr std::string_view button_skip = "button_skip";
  static constexpr std::string_view button_yinsi = "button_yinsi";    // privacy policy
  static constexpr std::string_view button_yonghu = "button_yonghu";  // user agreement
  static constexpr std::string_view setting_title = "setting_title";  // the settings screen
  static constexpr std::string_view pause_title = "pause_title";
  static constexpr std::string_view level_name =
      "level_name";  // "Level {0}": the play caption, the start button
  static constexpr std::string_view tip_title = "tip_title";
  static constexpr std::string_view success = "success";
  static constexpr std::string_view failure = "failure";
  static constexpr std::string_view finalLevel_Tip = "finalLevel_Tip";
  static constexpr std::string_view thanks_support = "thanks_support";

  static constexpr std::array<std::string_view, 18> kCodeKeys = {
      gamename,       button_play, button_level,   button_info,    button_ads,    button_rate,
      button_support, button_skip, button_yinsi,   button_yonghu,  setting_title, tip_title,
      success,        failure,     finalLevel_Tip, thanks_support, pause_title,   level_name,
  };
};
