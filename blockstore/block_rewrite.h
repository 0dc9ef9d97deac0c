// Shared sequence of the four block rewriters (tctmte, tctmtr, tctmtv,
// tctmtx): the checks of the request, the element's item, the value in the
// field's stored width, the block image with its one structural change and
// the image handed back to the model.
//
// A structural change is planned against the block as it still stands in
// the model (the layout dictionaries read it there) and applied to the image
// as one replacement: the bytes [at, at + oldLength) of the block give way
// to `bytes`, everything after moves by the difference (overlapping moves
// are safe). The image is sized from the plan before it is taken, and every
// write into it is bounded by its capacity.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kor::rewrite {

using LayoutFn = std::int32_t (*)(const std::int64_t*, const std::int32_t*, const char*,
                                  std::int32_t*, std::int32_t*, std::size_t);

inline constexpr std::int32_t kRewriteFailed = 110;

// How the item's new length in words follows from the change.
enum class Words {
  kRounded,  // the new block length rounded up to whole words
  kDelta,    // the old length plus deltaWords (never below the rounded length)
};

struct Plan {
  bool active = false;
  std::int64_t at = 0;
  std::int64_t oldLength = 0;
  std::vector<std::uint8_t> bytes;
  // Further bytes written after the replacement, at offsets of the new block.
  struct Fill {
    std::int64_t at;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<Fill> fills;
  Words words = Words::kRounded;
  std::int64_t deltaWords = 0;

  std::int64_t growth() const {
    return active ? static_cast<std::int64_t>(bytes.size()) - oldLength : 0;
  }
  void replace(std::int64_t from, std::int64_t length, std::vector<std::uint8_t> with) {
    active = true;
    at = from;
    oldLength = length;
    bytes = std::move(with);
  }
};

// Little helpers to build bytes of new records and parts.
// They are defined out of line: inlined into a caller whose sizes the
// optimiser can follow, the vector's growth paths draw false bounds
// warnings.
struct ByteBuilder {
  std::vector<std::uint8_t> b;
  ByteBuilder& u8(unsigned v);
  ByteBuilder& i16(int v);
  ByteBuilder& r32(float v);
  ByteBuilder& fill(std::size_t n, std::uint8_t v);
  ByteBuilder& copy(const unsigned char* from, std::size_t n);
  ByteBuilder& padTo(std::size_t n);
};

class Rewrite {
 public:
  struct Setup {
    const char* routine;  // upper-case name for the copy messages
    const char* keyword;  // the block keyword the rows must carry
    std::int32_t code;    // data code of the item
    LayoutFn layout;
    unsigned char* staticImage;
    std::size_t staticSize;
    bool batchAware;      // moddat in batch mode for the final hand-back
  };

  Rewrite(const Setup& setup, const std::int32_t* element, const char* name,
          std::size_t nameLength, const std::int32_t* type, const std::int32_t* noc,
          const std::int32_t* row, std::int32_t* count, std::int32_t* status);
  ~Rewrite();
  Rewrite(const Rewrite&) = delete;
  Rewrite& operator=(const Rewrite&) = delete;

  // Steps 1 and 2: the request checked against its dictionary row, COUNT
  // set, the element's item found and its block length read. Answers 1
  // after the report.
  std::int32_t start();
  // Hands the item back unchanged (moddes) and takes its new address.
  std::int32_t handBackUnchanged();

  // The name, six characters.
  bool is(const char (&other)[7]) const;
  template <std::size_t N>
  bool startsWith(const char (&prefix)[N]) const {
    return name_.compare(0, N - 1, prefix) == 0;
  }
  const std::string& name() const { return name_; }
  std::int32_t rowType() const { return rowType_; }
  std::int32_t type() const { return type_; }
  std::int32_t noc(int k) const { return noc_[k - 1]; }

  // The block as it stands in the model.
  const unsigned char* old() const;
  std::int64_t oldLength() const { return oldLength_; }
  std::int32_t words() const { return words_; }
  std::uint32_t oldU8(std::int64_t offset) const;
  std::int32_t oldI16(std::int64_t offset) const;
  std::uint32_t oldU16(std::int64_t offset) const;
  // Position (offset + 1) of a name in a record of the old block through
  // its layout dictionary; false when the dictionary answers 1.
  bool position(const char* name, std::int32_t record, std::int32_t& pos) const;
  // 0-based offset of a name whose place the dictionary always gives.
  bool offsetOf(const char* name, std::int32_t record, std::int64_t& offset) const;

  // Step 7 for values of fixed width: VALUE in the stored type t. A text
  // goes through the double-byte input conversion when `doubleByte`.
  std::int32_t convert(const void* value, std::size_t valueLength, std::int32_t t,
                       bool doubleByte, int messageSet, std::vector<std::uint8_t>& out,
                       bool askCoding = false);
  // The double-byte check and input conversion of a text.
  std::int32_t doubleByteText(const char* text, std::int32_t count, int messageSet,
                              std::vector<std::uint8_t>& out);
  // Whether the host's character coding lets a text change to double-byte.
  std::int32_t checkCoding();

  // A field written straight into the model item, which is then handed back.
  std::int32_t writeInPlace(std::int64_t offset, const std::vector<std::uint8_t>& value);
  // Steps 5 and 7 to 10: image, value at `offset` (none when `value` is
  // empty), the plan, the new length, the hand-back.
  std::int32_t finish(std::int64_t offset, const std::vector<std::uint8_t>& value,
                      const Plan& plan);

  // Failure reports.
  std::int32_t fail(std::string_view message);        // error 110
  std::int32_t refuseType(std::int32_t storedType);  // error 133
  std::int32_t refuseDimension(std::int32_t count);  // error 134

 private:
  std::int32_t takeImage(std::int64_t bytes);
  std::int32_t handBack(std::int32_t words, const void* image, bool batchAware);

  Setup setup_;
  std::int32_t element_;
  std::string name_;
  std::int32_t type_;
  std::int32_t noc_[2];
  std::int32_t row_;
  std::int32_t rowType_ = 0;
  std::int32_t* count_;
  std::int32_t* status_;

  std::int32_t address_ = 0;
  std::int32_t words_ = 0;
  std::int64_t base_ = 0;
  std::int64_t oldLength_ = 0;

  unsigned char* image_ = nullptr;
  std::int64_t capacity_ = 0;
  std::int32_t handle_ = 0;
};

// A header field that a rewriter writes straight into the model item.
struct HeaderField {
  const char name[7];
  std::int64_t offset;
};

// When the request names one of `fields`: VALUE converted to the field's
// stored type and written in place, and the outcome answered. Nothing when
// the name is none of them.
std::optional<std::int32_t> writeHeaderField(Rewrite& rw, std::span<const HeaderField> fields,
                                             const void* value);

}  // namespace kor::rewrite
