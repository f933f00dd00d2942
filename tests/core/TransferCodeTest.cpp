/*
 * Checks the short code that carries a player's level and settings from one installation to
 * another: that it round-trips, stays the same, tolerates sloppy typing and refuses everything
 * else. Encode returns nothing for a value outside its range. Decode returns a state, or nothing
 * together with a reason in `problem`, and judges the level against the level count its caller
 * passes. Most tests start from Sample(), whose code is also written out literally in two of them,
 * so a change to Sample() means changing those strings.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/TransferCode.h"

namespace {

using engine::SystemLanguage;
using Problem = TransferCode::Problem;

constexpr int kLevels = 55;
// These 32 characters leave out I, L, O and U. A typed O or L can therefore be read as 0 or 1
// without being mistaken for another character.
constexpr const char* kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

TransferState Sample() {
  TransferState s;
  s.level = 9;
  s.musicPercent = 50;
  s.effectsPercent = 75;
  s.reducedShake = true;
  s.leftHanded = true;
  s.buttonSize = 2;
  s.buttonOpacity = 75;
  s.language = SystemLanguage::Spanish;
  return s;
}

TEST(TransferCodeTest, EveryStateComesBackAsItWent) {
  std::vector<TransferState> states = {TransferState{}, Sample()};
  TransferState edges;
  edges.level = kLevels + 1;  // the finished game
  edges.musicPercent = 0;
  edges.effectsPercent = 100;
  edges.soundOn = false;
  edges.buttonSize = 0;
  edges.buttonOpacity = 50;  // the faintest the comfort screen offers
  edges.language = SystemLanguage::ChineseTraditional;
  states.push_back(edges);
  for (SystemLanguage l :
       {SystemLanguage::Chinese, SystemLanguage::English, SystemLanguage::Unknown}) {
    TransferState s = Sample();
    s.language = l;
    states.push_back(s);
  }
  for (const TransferState& state : states) {
    const std::optional<std::string> code = TransferCode::Encode(state);
    ASSERT_TRUE(code);
    EXPECT_EQ(code->size(), 14u) << *code;  // three groups of four
    // Starts at the opposite of the expected result, so the check below proves that Decode resets
    // it on success.
    Problem problem = Problem::Malformed;
    EXPECT_EQ(TransferCode::Decode(*code, kLevels, problem), state) << *code;
    EXPECT_EQ(problem, Problem::None);
  }
}

TEST(TransferCodeTest, TheCodeOfAStateNeverChanges) {
  // Codes written down by players must keep working in later builds.
  EXPECT_EQ(TransferCode::Encode(Sample()), "24PA-BYJW-JNV6");
}

TEST(TransferCodeTest, ReadingForgivesCaseSpacesAndLookAlikes) {
  TransferState s = Sample();
  s.level = 10;
  const std::string code = *TransferCode::Encode(s);
  std::string loose;
  for (char c : code) {
    if (c == '-') {
      loose += "  ";
      continue;
    }
    // Zero and one become the letters they are confused with, and the rest goes to lower case. The
    // cast to unsigned char is needed because tolower is undefined for negative values.
    loose += c == '0'   ? 'o'
             : c == '1' ? 'l'
                        : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  Problem problem = Problem::None;
  EXPECT_EQ(TransferCode::Decode(loose, kLevels, problem), s) << loose;
}

TEST(TransferCodeTest, AnyOneCharacterChangedIsRefusedAndNeverReadAsAnotherState) {
  const std::string code = *TransferCode::Encode(Sample());
  int tried = 0;
  for (std::size_t i = 0; i < code.size(); ++i) {
    // The hyphens only separate the groups; the check being tested covers the twelve characters
    // between them.
    if (code[i] == '-') continue;
    for (const char* c = kAlphabet; *c; ++c) {
      if (*c == code[i]) continue;
      std::string altered = code;
      altered[i] = *c;
      Problem problem = Problem::None;
      EXPECT_FALSE(TransferCode::Decode(altered, kLevels, problem)) << altered;
      // The altered code still has the right length and alphabet, so it cannot be refused as
      // malformed and only the check can catch it.
      EXPECT_EQ(problem, Problem::Check) << altered;
      ++tried;
    }
  }
  // Twelve positions with 31 other characters each, 372 in all, which shows that the loops skipped
  // nothing they should have tried.
  EXPECT_EQ(tried, 12 * 31);
}

TEST(TransferCodeTest, WhatIsNotACodeIsRefusedAsMalformed) {
  const std::string code = *TransferCode::Encode(Sample());
  // In order: nothing at all, a group missing, a character too many, a U from outside the
  // alphabet, underscores as separators, and full-width digits.
  for (const std::string& text :
       {std::string(), std::string("24PA-BYJW"), code + "0", std::string("24PA-BYJW-JNU6"),
        std::string("24PA_BYJW_JNV6"), std::string("２４PA-BYJW-JNV6")}) {
    Problem problem = Problem::None;
    EXPECT_FALSE(TransferCode::Decode(text, kLevels, problem)) << text;
    EXPECT_EQ(problem, Problem::Malformed) << text;
  }
}

TEST(TransferCodeTest, ALevelBeyondThisGamesEndIsRefusedAsUnsupported) {
  TransferState s = Sample();
  // kLevels + 1 stands for the finished game and is accepted, so 57 is the first level this game
  // refuses. Encode still writes it, as it is given no level count.
  s.level = kLevels + 2;
  const std::string code = *TransferCode::Encode(s);
  Problem problem = Problem::None;
  EXPECT_FALSE(TransferCode::Decode(code, kLevels, problem));
  EXPECT_EQ(problem, Problem::Unsupported);
  // A game with more levels takes it.
  EXPECT_EQ(TransferCode::Decode(code, kLevels + 1, problem), s);
}

// A hand-made code may carry percentages the comfort screen does not offer: they are
// read as its nearest step.
TEST(TransferCodeTest, PercentagesOffTheScreensStepsAreReadAsTheNearestStep) {
  // Steps lie 25 apart, so 37 goes to 25 (12 away, against 13 to 50) and 63 goes to 75. Opacity
  // has 50 as its lowest step, which is why 20 reads as 50.
  const struct {
    int music, effects, opacity;
    int readMusic, readEffects, readOpacity;
  } rows[] = {
      {37, 63, 20, 25, 75, 50},
      {12, 13, 62, 0, 25, 50},
      {100, 99, 63, 100, 100, 75},
      {1, 0, 88, 0, 0, 100},
  };
  for (const auto& row : rows) {
    TransferState s = Sample();
    s.musicPercent = row.music;
    s.effectsPercent = row.effects;
    s.buttonOpacity = row.opacity;
    Problem problem = Problem::Malformed;
    const auto read = TransferCode::Decode(*TransferCode::Encode(s), kLevels, problem);
    ASSERT_TRUE(read) << row.music;
    EXPECT_EQ(read->musicPercent, row.readMusic);
    EXPECT_EQ(read->effectsPercent, row.readEffects);
    EXPECT_EQ(read->buttonOpacity, row.readOpacity);
  }
}

TEST(TransferCodeTest, ValuesOutsideTheirRangesAreNotWritten) {
  const struct {
    const char* what;
    void (*change)(TransferState&);
  } cases[] = {
      {"level 0", [](TransferState& s) { s.level = 0; }},
      {"level 128", [](TransferState& s) { s.level = 128; }},
      {"music 101", [](TransferState& s) { s.musicPercent = 101; }},
      {"effects -1", [](TransferState& s) { s.effectsPercent = -1; }},
      {"size 3", [](TransferState& s) { s.buttonSize = 3; }},
      {"opacity 19", [](TransferState& s) { s.buttonOpacity = 19; }},
      {"language without a file", [](TransferState& s) { s.language = SystemLanguage::French; }},
  };
  // Each row changes one field of a fresh sample, so a refusal can only be due to that field. The
  // numbers sit just past an edge: opacity 19 fails, while the table above encodes 20.
  for (const auto& c : cases) {
    TransferState s = Sample();
    c.change(s);
    EXPECT_FALSE(TransferCode::Encode(s)) << c.what;
  }
}

}  // namespace
