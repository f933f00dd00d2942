/*
 * Looks up an enumeration's values by name and names by value in one list, searched front to back,
 * so the first match wins among duplicates.
 */
#pragma once
// Names of an enumeration's values, for data files ("Dynamic", "Kinematic").
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct EnumInfo {
  std::string name;
  std::vector<std::pair<std::string, long long>> values;

  std::optional<long long> ValueOf(const std::string& valueName) const {
    for (auto& [n, v] : values) {
      if (n == valueName) return v;
    }
    return std::nullopt;
  }
  std::string NameOf(long long value) const {
    for (auto& [n, v] : values) {
      if (v == value) return n;
    }
    // A number without an entry comes back as decimal text, 7 as "7".
    return std::to_string(value);
  }
  std::string ListNames() const {
    std::string out;
    for (auto& [n, v] : values) out += (out.empty() ? "" : ", ") + n;
    return out;
  }
};

}  // namespace engine
