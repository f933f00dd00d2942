#pragma once
namespace engine {

// The user's language. Chinese is reported when the locale names Chinese without
// saying which script; the game treats it like ChineseSimplified.
enum class SystemLanguage {
  Unknown,
  Arabic,
  Chinese,
  ChineseSimplified,
  ChineseTraditional,
  Dutch,
  English,
  French,
  German,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Polish,
  Portuguese,
  Russian,
  Spanish,
  Thai,
  Turkish,
  Vietnamese,
};

// Any of the Chinese languages (the ones that get Chinese texts).
constexpr bool IsChinese(SystemLanguage language) {
  return language == SystemLanguage::Chinese || language == SystemLanguage::ChineseSimplified ||
         language == SystemLanguage::ChineseTraditional;
}

}  // namespace engine
