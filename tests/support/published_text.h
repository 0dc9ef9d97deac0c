// Small text tools of the tests that parse a table's published text.
#pragma once

#include <string>
#include <vector>

namespace kor::test {

// The text without leading blanks, trailing blanks and trailing full stops.
inline std::string trimBlanks(std::string s) {
  while (!s.empty() && s.front() == ' ') s.erase(s.begin());
  while (!s.empty() && (s.back() == ' ' || s.back() == '.')) s.pop_back();
  return s;
}

// The pieces of TEXT between occurrences of BY (an empty piece where two meet).
inline std::vector<std::string> split(const std::string& text, const std::string& by) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = text.find(by, from);
    parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) return parts;
    from = at + by.size();
  }
}

}  // namespace kor::test
