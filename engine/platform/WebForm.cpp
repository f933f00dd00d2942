/*
 * Writes an ordered list of names and values as one percent-encoded line. Encoded and Masked walk
 * the fields in the same way and share Escape, so the logged form keeps the names and order of the
 * one sent.
 */
#include "engine/platform/WebForm.h"

#include <cstdio>

namespace engine {

namespace {

// Plain ranges give the same answer in every locale, which isalnum does not.
bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string WebForm::Value(const std::string& name) const {
  for (const auto& [key, value] : fields_) {
    if (key == name) return value;
  }
  return {};
}

std::string WebForm::Escape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    if (IsUnreserved(c)) {
      out += static_cast<char>(c);
    } else {
      // Room for "%C3" and the terminating null. The unsigned byte keeps %02X at two digits.
      char buffer[4];
      std::snprintf(buffer, sizeof buffer, "%%%02X", c);
      out += buffer;
    }
  }
  return out;
}

std::string WebForm::Encoded() const {
  std::string out;
  for (const auto& [key, value] : fields_) {
    if (!out.empty()) out += '&';
    out += Escape(key) + "=" + Escape(value);
  }
  return out;
}

std::string WebForm::Masked(const std::set<std::string>& secret) const {
  std::string out;
  for (const auto& [key, value] : fields_) {
    if (!out.empty()) out += '&';
    // The raw name is looked up, before escaping and with its case kept.
    const bool hidden = secret.count(key) > 0;
    out += Escape(key) + "=" +
           (hidden ? (value.empty() ? std::string() : std::string("***")) : Escape(value));
  }
  return out;
}

}  // namespace engine
