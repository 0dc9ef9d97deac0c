// Fixture blocks for the layout tests: a block is built as bytes, then laid
// into the model word array at a chosen word so that the layout routines
// read it where it stands.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/bytes.h"
#include "host/syrcom.h"

namespace layout_fixture {

class Bytes {
 public:
  explicit Bytes(std::size_t size = 0) : b_(size, 0) {}

  template <class T>
  Bytes& put(std::size_t offset, T value) {
    grow(offset + sizeof(T));
    kor::put<T>(b_.data(), static_cast<std::ptrdiff_t>(offset), value);
    return *this;
  }
  Bytes& u8(std::size_t offset, unsigned value) { return put<std::uint8_t>(offset, value); }
  Bytes& i16(std::size_t offset, int value) { return put<std::int16_t>(offset, value); }
  Bytes& text(std::size_t offset, const std::string& s) {
    grow(offset + s.size());
    std::memcpy(b_.data() + offset, s.data(), s.size());
    return *this;
  }
  // Appends another byte image (a record) and answers its offset.
  std::size_t append(const Bytes& other) {
    const std::size_t at = b_.size();
    b_.insert(b_.end(), other.b_.begin(), other.b_.end());
    return at;
  }
  std::size_t size() const { return b_.size(); }
  const std::vector<std::uint8_t>& bytes() const { return b_; }

 private:
  void grow(std::size_t n) {
    if (b_.size() < n) b_.resize(n, 0);
  }
  std::vector<std::uint8_t> b_;
};

// Lays `block` at word `word` of `data` (filling the rest of its last word
// and the following word with 0xEE, so that a read past the block shows) and
// answers the block's argument: word + 1.
inline std::int64_t place(const Bytes& block, std::size_t word) {
  unsigned char* at = syrcom::dataBytes() + word * 8;
  const std::size_t padded = (block.size() + 7) / 8 * 8 + 8;
  std::memset(at, 0xEE, padded);
  std::memcpy(at, block.bytes().data(), block.size());
  return static_cast<std::int64_t>(word) + 1;
}

// TXCTBLOC records: a group record of `members` references 1, 2, ...; an
// element record of the given kind, LGRELM, LGRAPH and LNOREX, `length`
// bytes long (the parts its flags add left 0).
inline Bytes groupRecord(unsigned kind, int members) {
  Bytes r((6 + 2 * members + 3) / 4 * 4);
  r.u8(2, kind).u8(5, static_cast<unsigned>(members));
  for (int m = 0; m < members; ++m) r.i16(6 + 2 * m, m + 1);
  return r;
}

inline Bytes elementRecord(unsigned kind, unsigned flags, unsigned graphic, int shift,
                           std::size_t length) {
  Bytes r(length);
  r.i16(0, shift).u8(2, kind).u8(3, graphic).u8(5, flags).i16(6, 1);
  return r;
}

inline Bytes txctBlock(const std::vector<Bytes>& records) {
  Bytes b(8);
  b.i16(2, static_cast<int>(records.size()));
  for (const Bytes& r : records) b.append(r);
  return b;
}

// A TEXTBLOC text record of `chars` whose byte 15 is `spacing` (above 10
// the record carries its spacing part), and a member record.
inline Bytes textRecord(const std::string& chars, unsigned spacing) {
  const std::size_t padded = (28 + chars.size() + 3) / 4 * 4;
  Bytes r(padded + (spacing > 10 ? 8 : 0));
  r.put<float>(0, 1.0f).put<float>(4, 1.0f).i16(8, static_cast<int>(chars.size()));
  r.u8(15, spacing).i16(26, static_cast<int>(chars.size())).text(28, chars);
  if (spacing > 10) r.put<float>(padded, 0.0f).put<float>(padded + 4, 0.2f);
  return r;
}

inline Bytes memberRecord() {
  Bytes r(28);
  r.text(0, "FICHIER ").text(8, "MEMBRE  ");
  return r;
}

// A REPRBLOC of the given geometric and logical parts.
inline Bytes reprBlock(const std::vector<Bytes>& geo, const std::vector<Bytes>& logical) {
  Bytes b(8);
  b.u8(1, static_cast<unsigned>(geo.size())).u8(2, static_cast<unsigned>(logical.size()));
  for (const Bytes& g : geo) b.append(g);
  for (const Bytes& l : logical) b.append(l);
  return b;
}

}  // namespace layout_fixture
