/*
 * Packs a TransferState into one 60-bit number and spells it as twelve characters of five bits
 * each, and back. Encode puts the format, then the state fields, then a check computed over both;
 * Decode verifies the check before it reads a field. The order and widths of the Put calls must
 * match those of the Take calls, and changing either, the alphabet or the language list changes
 * what existing codes mean.
 */
#include "core/TransferCode.h"

#include <nettle/sha2.h>

#include <array>
#include <cctype>

#include "core/ComfortSettings.h"

namespace {

using engine::SystemLanguage;

constexpr const char* kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr std::uint64_t kFormat = 1;
constexpr int kFormatBits = 4;
constexpr int kStateBits = 36;
constexpr int kCheckBits = 20;
// 4 + 36 + 20 = 60 = 12 × 5, so no character is partly filled. The state widths in Encode add up
// to the 36: 7 + 7 + 7 + 1 + 1 + 1 + 2 + 7 + 3.
static_assert(kFormatBits + kStateBits + kCheckBits == TransferCode::kLength * 5);

// Index 0 is "not chosen"; the others are the languages with a file.
constexpr std::array<SystemLanguage, 5> kLanguages = {
    SystemLanguage::Unknown, SystemLanguage::Chinese, SystemLanguage::ChineseTraditional,
    SystemLanguage::English, SystemLanguage::Spanish};

// Fields packed most significant first: Put appends while writing; Take reads them
// back in the same order from a value of `width` bits.
class Bits {
 public:
  explicit Bits(std::uint64_t value = 0, int width = 0) : value_(value), left_(width) {}
  // Masking keeps an oversized value from spilling into the fields before it. Put(1, 4) then
  // Put(5, 7) gives 1 × 128 + 5 = 133.
  void Put(std::uint64_t value, int width) { value_ = (value_ << width) | (value & Mask(width)); }
  std::uint64_t value() const { return value_; }
  // Reading 133 as 11 bits: Take(4) leaves 7 and yields 133 >> 7 = 1, then Take(7) leaves 0 and
  // yields 5. The widths taken must not add up to more than the starting width.
  std::uint64_t Take(int width) {
    left_ -= width;
    return (value_ >> left_) & Mask(width);
  }

 private:
  static std::uint64_t Mask(int width) { return (std::uint64_t{1} << width) - 1; }
  std::uint64_t value_ = 0;
  int left_ = 0;
};

// Hashes the 40 bits as five bytes, highest first, so the result does not depend on the machine's
// byte order. The first three digest bytes make 24 bits, and dropping the lowest 4 leaves the
// 20-bit check.
std::uint64_t CheckOf(std::uint64_t formatAndState) {
  std::array<std::uint8_t, 5> bytes{};
  for (int i = 0; i < 5; ++i)
    bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(formatAndState >> (8 * (4 - i)));
  std::array<std::uint8_t, SHA256_DIGEST_SIZE> digest{};
  sha256_ctx ctx;
  sha256_init(&ctx);
  sha256_update(&ctx, bytes.size(), bytes.data());
  sha256_digest(&ctx, digest.size(), digest.data());
  return ((std::uint64_t{digest[0]} << 16) | (std::uint64_t{digest[1]} << 8) | digest[2]) >>
         (24 - kCheckBits);
}

// The position in kLanguages is the number stored in the code, so English is 3. A language not in
// the list gives -1, which Encode refuses.
int LanguageIndex(SystemLanguage language) {
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    if (kLanguages[i] == language) return static_cast<int>(i);
  }
  return -1;
}

// The value of one code character, or -1.
int CharValue(char c) {
  // The cast to unsigned char matters because toupper is undefined for negative values other than
  // EOF, which non-ASCII bytes can be.
  c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (c == 'O') c = '0';
  if (c == 'I' || c == 'L') c = '1';
  for (int i = 0; i < 32; ++i) {
    if (kAlphabet[i] == c) return i;
  }
  return -1;
}

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

std::optional<std::string> TransferCode::Encode(const TransferState& state) {
  const int language = LanguageIndex(state.language);
  if (!InRange(state.level, 1, kMaxLevel) || !InRange(state.musicPercent, 0, 100) ||
      !InRange(state.effectsPercent, 0, 100) || !InRange(state.buttonSize, 0, 2) ||
      !InRange(state.buttonOpacity, 20, 100) || language < 0) {
    return std::nullopt;
  }
  Bits bits;
  bits.Put(kFormat, kFormatBits);
  bits.Put(static_cast<std::uint64_t>(state.level), 7);
  bits.Put(static_cast<std::uint64_t>(state.musicPercent), 7);
  bits.Put(static_cast<std::uint64_t>(state.effectsPercent), 7);
  bits.Put(state.soundOn, 1);
  bits.Put(state.reducedShake, 1);
  bits.Put(state.leftHanded, 1);
  bits.Put(static_cast<std::uint64_t>(state.buttonSize), 2);
  bits.Put(static_cast<std::uint64_t>(state.buttonOpacity), 7);
  bits.Put(static_cast<std::uint64_t>(language), 3);
  const std::uint64_t body = bits.value();
  bits.Put(CheckOf(body), kCheckBits);

  std::string code;
  // Highest five bits first. Format 1 is 0001, and the top bit of the level follows it, so a code
  // starts with "2" for levels up to 63 and "3" from 64 on. The hyphens fall after the fourth and
  // eighth characters.
  for (int i = kLength - 1; i >= 0; --i) {
    code += kAlphabet[(bits.value() >> (5 * i)) & 31];
    if (i == 8 || i == 4) code += '-';
  }
  return code;
}

std::optional<TransferState> TransferCode::Decode(const std::string& text, int levelCount,
                                                  Problem& problem) {
  std::uint64_t value = 0;
  int count = 0;
  for (char c : text) {
    if (c == '-' || c == ' ' || c == '\t') continue;
    const int digit = CharValue(c);
    // A thirteenth character is refused before it is shifted in, so the value stays within 60
    // bits.
    if (digit < 0 || ++count > kLength) {
      problem = Problem::Malformed;
      return std::nullopt;
    }
    value = (value << 5) | static_cast<std::uint64_t>(digit);
  }
  if (count != kLength) {
    problem = Problem::Malformed;
    return std::nullopt;
  }
  const std::uint64_t body = value >> kCheckBits;
  // Compared before the format and ranges are looked at, so a typing mistake is normally reported
  // as Check and not as Unsupported.
  if (CheckOf(body) != (value & ((std::uint64_t{1} << kCheckBits) - 1))) {
    problem = Problem::Check;
    return std::nullopt;
  }
  Bits bits(body, kFormatBits + kStateBits);
  if (bits.Take(kFormatBits) != kFormat) {
    problem = Problem::Unsupported;
    return std::nullopt;
  }
  TransferState state;
  state.level = static_cast<std::int32_t>(bits.Take(7));
  state.musicPercent = static_cast<int>(bits.Take(7));
  state.effectsPercent = static_cast<int>(bits.Take(7));
  state.soundOn = bits.Take(1) != 0;
  state.reducedShake = bits.Take(1) != 0;
  state.leftHanded = bits.Take(1) != 0;
  state.buttonSize = static_cast<int>(bits.Take(2));
  state.buttonOpacity = static_cast<int>(bits.Take(7));
  const auto language = static_cast<std::size_t>(bits.Take(3));
  // The fields can hold more than their ranges allow: seven bits reach 127, three bits reach 7.
  // With 30 levels, level 31 is the finished game and 32 is refused.
  if (!InRange(state.level, 1, levelCount + 1) || state.musicPercent > 100 ||
      state.effectsPercent > 100 || state.buttonSize > 2 ||
      !InRange(state.buttonOpacity, 20, 100) || language >= kLanguages.size()) {
    problem = Problem::Unsupported;
    return std::nullopt;
  }
  state.language = kLanguages[language];
  // A hand-made code may carry any percentage; only the comfort screen's steps apply.
  state.musicPercent = ComfortSettings::NearestVolumeStep(state.musicPercent);
  state.effectsPercent = ComfortSettings::NearestVolumeStep(state.effectsPercent);
  state.buttonOpacity = ComfortSettings::NearestOpacityStep(state.buttonOpacity);
  problem = Problem::None;
  return state;
}
