// A group's text while it is being built: at most the 24 characters a group
// text holds; every change that would pass them is refused and changes
// nothing. Its characters move in words (moveGroupChars), never through a
// library call.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

#include "label/label_group_table.h"

namespace kor::label {

class GroupText {
 public:
  // The characters past size() are never read, so a new text leaves them
  // as they are instead of clearing them.
  GroupText() {}  // user-provided: GroupText() must not zero-fill the characters either
  explicit GroupText(std::string_view s) { assign(s); }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const char* data() const { return chars_; }
  std::string_view view() const { return {chars_, size_}; }
  char& operator[](std::size_t i) { return chars_[i]; }
  char operator[](std::size_t i) const { return chars_[i]; }

  // Replaces the whole text; refused (and nothing changed) past the 24
  // characters.
  bool assign(std::string_view s) {
    if (s.size() > kGroupTextBytes) return false;
    moveGroupChars(chars_, s.data(), s.size());
    size_ = s.size();
    return true;
  }
  void clear() { size_ = 0; }
  // For a callee that writes the characters itself: room() holds
  // kGroupTextBytes of them, and setSize() then takes the count written (a
  // count past the 24 characters is refused and the size left as it was).
  char* room() { return chars_; }
  void setSize(std::size_t n) {
    if (n <= kGroupTextBytes) size_ = n;
  }
  bool append(std::string_view s) { return insert(size_, s); }
  bool prepend(std::string_view s) { return insert(0, s); }
  bool insert(std::size_t at, std::string_view s) {
    if (at > size_ || s.size() > kGroupTextBytes - size_) return false;
    moveGroupChars(chars_ + at + s.size(), chars_ + at, size_ - at);
    moveGroupChars(chars_ + at, s.data(), s.size());
    size_ += s.size();
    return true;
  }
  bool prependBlanks(std::size_t n) {
    if (n > kGroupTextBytes - size_) return false;
    moveGroupChars(chars_ + n, chars_, size_);
    std::memset(chars_, ' ', n);
    size_ += n;
    return true;
  }
  void erase(std::size_t at, std::size_t n) {
    if (at >= size_) return;
    if (n > size_ - at) n = size_ - at;
    moveGroupChars(chars_ + at, chars_ + at + n, size_ - at - n);
    size_ -= n;
  }
  void truncate(std::size_t n) {
    if (n < size_) size_ = n;
  }

 private:
  char chars_[kGroupTextBytes];
  std::size_t size_ = 0;
};

// The stored text of group g as it stands (its text-length characters).
inline GroupText storedText(std::int32_t g) {
  const LabelGroupTable& t = labelGroupTable();
  std::size_t n = t.textLength[g] < 0 ? 0 : static_cast<std::size_t>(t.textLength[g]);
  if (n > kGroupTextBytes) n = kGroupTextBytes;
  return GroupText(std::string_view(t.text[g], n));
}

// Writes a text as group g's text and text length.
inline void storeText(std::int32_t g, const GroupText& text) {
  LabelGroupTable& t = labelGroupTable();
  moveGroupChars(t.text[g], text.data(), text.size());
  t.textLength[g] = static_cast<std::int16_t>(text.size());
}

}  // namespace kor::label
