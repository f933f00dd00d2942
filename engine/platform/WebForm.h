#pragma once
// The fields of a form post, in the order they are sent
// (application/x-www-form-urlencoded). Masked() writes the form for a log line with
// the values of secret fields replaced, so a request can be logged without its keys,
// tokens or signatures.
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class WebForm {
 public:
  void Add(const std::string& name, const std::string& value) { fields_.emplace_back(name, value); }
  const std::vector<std::pair<std::string, std::string>>& fields() const { return fields_; }
  // The value of the first field of that name, or "".
  std::string Value(const std::string& name) const;

  // "a=1&b=x%20y": every byte outside A-Z a-z 0-9 - . _ ~ percent-encoded.
  std::string Encoded() const;
  // "a=1&token=***": the fields named in `secret` show "***" (or "" when empty).
  std::string Masked(const std::set<std::string>& secret) const;

  static std::string Escape(const std::string& text);

 private:
  std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace engine
