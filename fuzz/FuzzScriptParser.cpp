// libFuzzer harness: any bytes as a driver script, every word also read as a number
// the way the commands read them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/run/ScriptNumbers.h"
#include "engine/run/ScriptParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<engine::ScriptLine> lines;
  std::string error;
  int errorLine = 0;
  engine::ScriptParser::Parse(text, lines, error, errorLine);
  for (const engine::ScriptLine& line : lines) {
    for (const std::string& word : line.words) {
      float f = 0.f;
      int i = 0;
      std::string problem;
      engine::ScriptNumbers::Float(word, f, problem);
      engine::ScriptNumbers::Seconds(word, f, problem);
      engine::ScriptNumbers::Int(word, i, problem);
    }
  }
  return 0;
}
