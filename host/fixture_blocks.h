// Test-facing builder of block images by attribute name, through the same
// descriptions that the stand-in's description access serves, so that an
// image built here reads the same through the description and through the
// block layouts.
//
//   auto text = host::fixture::Block("TEXTBLOC")
//                   .set("LNBTXT", 2)                     // two zero records
//                   .set("TEXTCHNE(2)", "LIBTXT", "HELLO") // LIBNCA becomes 5
//                   .set("TEXTCHNE(2)", "LNCTXT", 5)
//                   .bytes();
//
// A path is a list of levels "NAME(index)" separated by blanks; the block's
// root node may be left out (it is added with index 1). An empty path
// addresses the first occurrence of the attribute anywhere in the block.
// Setting a count, selector, flag or text length restructures the image as
// the description access does: new occurrences and parts are zero, a lowered
// count drops the trailing occurrences. Misuse (unknown keyword, node or
// attribute, an occurrence that is not there, a value of the wrong kind)
// throws std::invalid_argument.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/modacc/engine.h"

namespace host::fixture {

// An integer (types 1, 2, 4), a real (types 5, 8; integers are accepted) or
// a text (fixed texts are blank-padded or cut to their width).
using FieldValue = std::variant<std::int64_t, double, std::string>;

class Block {
 public:
  // The keyword's empty image (every count, flag and selector 0).
  explicit Block(std::string_view keyword);
  // An existing image of the keyword.
  Block(std::string_view keyword, std::span<const std::uint8_t> bytes);

  Block& set(std::string_view path, std::string_view name, FieldValue value);
  Block& set(std::string_view name, FieldValue value) { return set("", name, value); }
  Block& set(std::string_view path, std::string_view name, int value) {
    return set(path, name, FieldValue(std::int64_t{value}));
  }
  Block& set(std::string_view name, int value) { return set("", name, FieldValue(std::int64_t{value})); }
  Block& set(std::string_view path, std::string_view name, double value) {
    return set(path, name, FieldValue(value));
  }
  Block& set(std::string_view name, double value) { return set("", name, FieldValue(value)); }
  Block& set(std::string_view path, std::string_view name, const char* value) {
    return set(path, name, FieldValue(std::string(value)));
  }
  Block& set(std::string_view name, const char* value) { return set("", name, FieldValue(std::string(value))); }

  // Byte offset of the value of the attribute's first occurrence on the path
  // (-1 when absent).
  std::int32_t offsetOf(std::string_view path, std::string_view name) const;

  std::vector<std::uint8_t> bytes() const;
  // The image padded with zeros to whole 8-byte words, as an item holds it.
  std::vector<std::uint64_t> words() const;
  const modacc::Image& image() const { return image_; }
  const std::string& keyword() const { return keyword_; }

 private:
  std::vector<modacc::Level> levels(std::string_view path) const;
  modacc::Descriptor find(std::string_view path, std::string_view name) const;

  std::string keyword_;
  modacc::Image image_;
};

// Stores the block as the element's item of its keyword's data code
// (HEADBLOC 160 .. MODLBLOC 167, TOLRBLOC 164); a replaced item may move.
void putBlock(std::int32_t element, const Block& block);

}  // namespace host::fixture
