// The language in which the stand-in writes its data descriptions.
//
// A keyword's description is a flat, constant sequence of items read in data
// order. Attributes, fillers and alignments lie where the cursor stands; a
// node opens a body that ends at the matching end(). A node occurs once, a
// fixed number of times or as many times as a count attribute says, and may
// in addition be present only under a condition; an overlay node starts where
// the node before it started (two readings of the same bytes).
//
// Conditions and counts name an attribute that precedes them: it is looked up
// in the occurrence being built, in the nodes already laid down inside it
// (latest first), then in the enclosing occurrences outwards.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

namespace modacc {

// Value type codes: 1 byte, 2 int16, 4 int32, 5 real32, 8 real64, 11..90 a
// text of code - 10 characters, 0 a text whose length the attribute just
// before it holds.
enum : int { T1 = 1, T2 = 2, T4 = 4, R4 = 5, R8 = 8, TVAR = 0 };
constexpr int text(int characters) { return 10 + characters; }

enum class ItemKind : std::uint8_t { Attr, Fill, Align, Node, End };
enum class Rule : std::uint8_t { Once, Fixed, Counted };
enum class Op : std::uint8_t { None, Eq, Ne, Gt, Ge, Lt, In, NotIn, Bit, AnyBits };

// One test on the value of a named attribute.
struct Test {
  Op op = Op::None;
  const char* attr = nullptr;
  std::int64_t value = 0;  // Eq/Ne/Gt/Ge/Lt: the value; Bit: the bit number
  std::uint64_t mask = 0;  // In/NotIn: set of values 0..63; AnyBits: the bits
};

// A condition: one test, or two joined by "or".
struct Cond {
  Test first;
  Test second;  // Op::None when there is only one test
};

struct Item {
  ItemKind kind = ItemKind::End;
  const char* name = nullptr;  // attribute or node name, without trailing blanks
  int type = 0;                // Attr: value type code
  int size = 0;                // Fill: bytes; Align: multiple; Node (Fixed): count
  Rule rule = Rule::Once;      // Node
  const char* countAttr = nullptr;  // Node (Counted)
  bool overlay = false;        // Node: starts where the previous node started
  Cond cond;                   // Attr, Fill, Node: present only when it holds
  std::int64_t maxValue = -1;  // Attr: a value above it makes the image malformed
  bool countsFollowing = false;  // Attr: a 4-byte count of the attributes after it
  std::uint8_t fillByte = 0;   // Fill
};

struct KeywordDescription {
  const char* keyword;      // 8-character keyword, without trailing blanks
  const char* description;  // the loaded description that answers it
  std::span<const Item> items;
};

// ---- building blocks of the tables ----

constexpr Test eq(const char* a, std::int64_t v) { return {Op::Eq, a, v, 0}; }
constexpr Test ne(const char* a, std::int64_t v) { return {Op::Ne, a, v, 0}; }
constexpr Test gt(const char* a, std::int64_t v) { return {Op::Gt, a, v, 0}; }
constexpr Test ge(const char* a, std::int64_t v) { return {Op::Ge, a, v, 0}; }
constexpr Test lt(const char* a, std::int64_t v) { return {Op::Lt, a, v, 0}; }
constexpr Test in(const char* a, std::uint64_t set) { return {Op::In, a, 0, set}; }
constexpr Test notIn(const char* a, std::uint64_t set) { return {Op::NotIn, a, 0, set}; }
constexpr Test bit(const char* a, int b) { return {Op::Bit, a, b, 0}; }
constexpr Test anyBits(const char* a, std::uint64_t bits) { return {Op::AnyBits, a, 0, bits}; }
constexpr Cond when(Test t) { return {t, {}}; }
constexpr Cond either(Test a, Test b) { return {a, b}; }

// The set {v...} of small values, for in() and notIn().
constexpr std::uint64_t set(std::initializer_list<int> values) {
  std::uint64_t m = 0;
  for (int v : values) m |= std::uint64_t{1} << v;
  return m;
}
constexpr std::uint64_t range(int from, int to) {
  std::uint64_t m = 0;
  for (int v = from; v <= to; ++v) m |= std::uint64_t{1} << v;
  return m;
}

constexpr Item attr(const char* name, int type, Cond c = {}) {
  Item i;
  i.kind = ItemKind::Attr;
  i.name = name;
  i.type = type;
  i.cond = c;
  return i;
}
// An attribute whose values above `max` are outside the format.
constexpr Item kind(const char* name, int type, std::int64_t max) {
  Item i = attr(name, type);
  i.maxValue = max;
  return i;
}
// A "counted attribute": a 4-byte count whose value is the number of
// attribute occurrences that follow it in a walk's list (kind flag 1).
constexpr Item countOfFollowing(const char* name) {
  Item i = attr(name, T4);
  i.countsFollowing = true;
  return i;
}
constexpr Item fill(int bytes, std::uint8_t byte = 0, Cond c = {}) {
  Item i;
  i.kind = ItemKind::Fill;
  i.size = bytes;
  i.fillByte = byte;
  i.cond = c;
  return i;
}
constexpr Item blanks(int bytes) { return fill(bytes, ' '); }
// Zero bytes up to the next multiple of `multiple`, counted from the image's
// first byte (every record that aligns starts on such a multiple).
constexpr Item align(int multiple) {
  Item i;
  i.kind = ItemKind::Align;
  i.size = multiple;
  return i;
}
constexpr Item node(const char* name, Cond c = {}) {
  Item i;
  i.kind = ItemKind::Node;
  i.name = name;
  i.cond = c;
  return i;
}
constexpr Item times(const char* name, int count, Cond c = {}) {
  Item i = node(name, c);
  i.rule = Rule::Fixed;
  i.size = count;
  return i;
}
constexpr Item counted(const char* name, const char* countAttr, Cond c = {}) {
  Item i = node(name, c);
  i.rule = Rule::Counted;
  i.countAttr = countAttr;
  return i;
}
constexpr Item overlay(const char* name, Cond c = {}) {
  Item i = node(name, c);
  i.overlay = true;
  return i;
}
constexpr Item end() { return Item{}; }

// The descriptions the stand-in serves (descriptions/*.cpp).
std::span<const KeywordDescription> blockDescriptions();       // S9S1SE
std::span<const KeywordDescription> dictionaryDescriptions();  // S9S2SE

}  // namespace modacc
