// Fixed-length, blank-padded text fields as the host passes them: a pointer
// to the characters and a length, never a terminating zero.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace kor {

// Copies text into a field of `length` characters: cut at the length,
// blank-padded on the right.
inline void copyFixed(char* field, std::size_t length, std::string_view text) {
  const std::size_t n = std::min(length, text.size());
  if (n != 0) std::memcpy(field, text.data(), n);
  std::memset(field + n, ' ', length - n);
}

// The field's text without its trailing blanks.
inline std::string_view trimmed(const char* field, std::size_t length) {
  std::string_view s(field, length);
  const auto end = s.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : s.substr(0, end + 1);
}

// Compares a field with a name over the field's whole length, the name
// blank-padded to it (so "ISO" equals "ISO             ").
inline bool equalsPadded(const char* field, std::size_t length, std::string_view name) {
  if (name.size() > length) return false;
  if (std::memcmp(field, name.data(), name.size()) != 0) return false;
  for (std::size_t i = name.size(); i < length; ++i)
    if (field[i] != ' ') return false;
  return true;
}

inline std::string padded(std::string_view text, std::size_t length) {
  std::string s(length, ' ');
  if (!text.empty()) std::memcpy(s.data(), text.data(), std::min(length, text.size()));
  return s;
}

}  // namespace kor
