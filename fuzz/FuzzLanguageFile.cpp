// libFuzzer harness: any bytes as a key=value language file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/LanguageFile.h"
#include "engine/log/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The static initialiser runs on the first input only: the comma expression turns the stderr
  // echo off, then yields true for the variable to hold.
  static const bool quiet = (engine::Log::SetEchoToStderr(false), true);
  (void)quiet;
  LanguageFile::Table table;
  LanguageFile::Parse("fuzz.txt", std::string_view(reinterpret_cast<const char*>(data), size),
                      table);
  return 0;
}
