/*
 * Changes one named field of an annotation block and hands the block back to the model. A Rewrite
 * carries one such change: start() checks the field's dictionary row and locates the block,
 * convert() turns the caller's value into the stored type, and then writeInPlace() overwrites
 * bytes at the same length or finish() builds a new image that may be longer or shorter. start()
 * has to succeed first, because the readers and both writers rest on the base index, word count
 * and byte length it sets. Failures are reported through the shared status pointer.
 */
#include "blockstore/block_rewrite.h"

#include <algorithm>
#include <cstring>

#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "common/common.h"
#include "common/failure_report.h"
#include "host/modbase.h"
#include "host/syrcom.h"
#include "host/syrend.h"
#include "paramaccess/paramaccess.h"
#include "blockstore/block_location.h"
#include "paramaccess/field_dictionary.h"
#include "formats/dictionary_rows.h"

namespace kor::rewrite {

namespace {
constexpr std::int32_t kUnknownField = 130;
constexpr std::int32_t kTypeRefused = 133;
constexpr std::int32_t kDimensionRefused = 134;
constexpr std::int32_t kCodingRefused = 183;
constexpr std::int32_t kCodingFailed = 97;
constexpr std::uint8_t kRewriteFlag = 255;
// The one nonzero flag2 of kjstki that is accepted; it leads to a warning instead of an error.
constexpr std::int32_t kTruncated = 4;
constexpr std::int64_t kImageMargin = 16;

// Rounds up to whole words: 17 bytes need 3 words, 16 need 2, and 0 need none.
std::int64_t wordsFor(std::int64_t bytes) { return (bytes + 7) / 8; }
}  // namespace

ByteBuilder& ByteBuilder::u8(unsigned v) {
  b.push_back(static_cast<std::uint8_t>(v));
  return *this;
}

// The n > 0 test keeps memset away from the pointer of an empty vector, which may be null.
ByteBuilder& ByteBuilder::fill(std::size_t n, std::uint8_t v) {
  const std::size_t at = b.size();
  b.resize(at + n);
  if (n > 0) std::memset(b.data() + at, v, n);
  return *this;
}

// The source must not lie inside this builder's own vector, since resize may move the storage
// before the copy reads it.
ByteBuilder& ByteBuilder::copy(const unsigned char* from, std::size_t n) {
  const std::size_t at = b.size();
  b.resize(at + n);
  if (n > 0) std::memcpy(b.data() + at, from, n);
  return *this;
}

// Only lengthens, with zero bytes; a builder already at n bytes or more stays as it is.
ByteBuilder& ByteBuilder::padTo(std::size_t n) {
  if (b.size() < n) b.resize(n, 0);
  return *this;
}

ByteBuilder& ByteBuilder::i16(int v) {
  const std::size_t at = b.size();
  b.resize(at + 2);
  put<std::int16_t>(b.data(), static_cast<std::ptrdiff_t>(at), static_cast<std::int16_t>(v));
  return *this;
}

ByteBuilder& ByteBuilder::r32(float v) {
  const std::size_t at = b.size();
  b.resize(at + 4);
  put<float>(b.data(), static_cast<std::ptrdiff_t>(at), v);
  return *this;
}

// Null pointers for the inputs are taken as 0 and a null name as six blanks, so bad arguments
// surface later as refusals in start().
Rewrite::Rewrite(const Setup& setup, const std::int32_t* element, const char* name,
                 std::size_t nameLength, const std::int32_t* type, const std::int32_t* noc,
                 const std::int32_t* row, std::int32_t* count, std::int32_t* status)
    : setup_(setup),
      element_(element != nullptr ? *element : 0),
      name_(6, ' '),
      type_(type != nullptr ? *type : 0),
      noc_{noc != nullptr ? noc[0] : 0, 0},
      row_(row != nullptr ? *row : 0),
      count_(count),
      status_(status) {
  // A shorter name keeps its trailing blanks and a longer one is cut at six characters, the width
  // the dictionary rows are compared on.
  if (name != nullptr) std::memcpy(name_.data(), name, std::min<std::size_t>(nameLength, 6));
  if (status_ != nullptr) *status_ = 0;
  // Only the names with two indices carry a second one.
  const bool twoIndex = (std::strcmp(setup_.keyword, "TXCTBLOC") == 0 && is("LREELM")) ||
                        (std::strcmp(setup_.keyword, "REPRBLOC") == 0 &&
                         (is("LINSPA") || is("LPTCOO") || startsWith("LINF")));
  // For other names the second index stays 0 and noc[1] is not read, so their callers may pass a
  // single integer.
  if (twoIndex && noc != nullptr) noc_[1] = noc[1];
}

// Gives back the work area that takeImage() may have taken, so image_ must not be used beyond the
// object's life.
Rewrite::~Rewrite() {
  if (handle_ != 0) detes(&handle_);
}

// The parameter type admits only literals of exactly six characters, so a shorter field name must
// be written with its trailing blanks.
bool Rewrite::is(const char (&other)[7]) const { return name_.compare(0, 6, other) == 0; }

std::int32_t Rewrite::fail(std::string_view message) {
  return reportFailure(status_, kKeepStatus, message, kFamilyBlockStore, kRewriteFailed,
                       {errText("PARAM", name_), errInt("NOOCC", noc_[0])});
}

std::int32_t Rewrite::refuseType(std::int32_t storedType) {
  return reportFailure(status_, kKeepStatus, "TYPE DU PARAMETRE INCORRECT", kFamilyBlockStore,
                       kTypeRefused,
                       {errInt("TYPE", type_), errInt("NBOCT", storedType),
                        errText("PARAM", name_)});
}

std::int32_t Rewrite::refuseDimension(std::int32_t count) {
  return reportFailure(status_, kKeepStatus, "DIMENSION DU PARAMETRE INCORRECT",
                       kFamilyBlockStore, kDimensionRefused,
                       {errInt("DIMENS", count), errInt("NOC(1)", noc_[0]),
                        errText("PARAM", name_)});
}

std::int32_t Rewrite::start() {
  // The row must be NAME's own row of this block: its count and type shape
  // the write.
  const FieldRow* row = fieldRow(row_);
  // The row number comes from the caller, so it is checked against both the name and the block; a
  // row of another block with the same field name is refused too.
  if (row == nullptr || std::memcmp(row->name, name_.data(), 6) != 0 ||
      std::strcmp(fieldPathOf(*row).keyword, setup_.keyword) != 0)
    return reportFailure(status_, kKeepStatus, "PARAMETRE INEXISTANT", kFamilyBlockStore,
                         kUnknownField, {errText("PARAM", name_)});
  const std::int32_t c = row->count;
  rowType_ = row->type;
  // Occurrences count from 1; a fixed field holds at most its count.
  const bool twoIndex = noc_[1] != 0 || is("LREELM") ||
                        (std::strcmp(setup_.keyword, "REPRBLOC") == 0 &&
                         (is("LINSPA") || is("LPTCOO") || startsWith("LINF")));
  // A count of 0 means no fixed upper limit. With a count of 3, occurrences 1 to 3 pass and 4 is
  // refused; with 0, each occurrence from 1 passes here.
  if ((c != 0 && noc_[0] > c) || noc_[0] < 1 || (twoIndex && noc_[1] < 1))
    return refuseDimension(c);
  if (count_ != nullptr) *count_ = c;

  std::int32_t length = 0;
  if (adres1(&element_, &setup_.code, &address_, &length) != 0 || address_ == 0)
    return fail("ERREUR ADRES1");
  words_ = length;
  base_ = baseIndexOfAddress(address_);
  // The layout routine takes a 1-based index, while base_ is 0-based.
  const std::int64_t block = base_ + 1;
  const std::int32_t mode = 0;
  std::int32_t pos = 0, st = 0;
  // In mode 0 the position is used as the block's length in bytes. It must fit the located item:
  // with 10 words, 80 is accepted and 81 is refused.
  if (setup_.layout(&block, &mode, name_.data(), &pos, &st, 6) != 0 || pos <= 0 ||
      pos > 8 * static_cast<std::int64_t>(words_))
    return fail("BLOC INCOHERENT AVEC SON ARTICLE");
  // This can be less than 8 * words_, as the item may end in filler; later bounds are tested
  // against this length, not the item's.
  oldLength_ = pos;
  return 0;
}

// The model may place the rewritten item elsewhere, so address, word count and base index are
// renewed here. They change only on success.
std::int32_t Rewrite::handBack(std::int32_t words, const void* image, bool batchAware) {
  std::int32_t address = 0, st = 0;
  const std::int32_t result =
      handItemBack(&element_, setup_.code, words, image, kRewriteFlag, &address, &st, batchAware);
  if (result != 0 || st != 0) return fail("ERREUR MODDES");
  address_ = address;
  words_ = words;
  base_ = baseIndexOfAddress(address_);
  return 0;
}

std::int32_t Rewrite::handBackUnchanged() { return handBack(words_, old(), false); }

// Computed afresh on each call because handBack() can change base_; a pointer kept across a
// hand-back may point at the wrong place.
const unsigned char* Rewrite::old() const { return syrcom::dataBytes() + 8 * base_; }

// Reads outside the block give 0 rather than an error. With a length of 10, a two-byte read at
// offset 8 is served and one at 9 gives 0.
std::uint32_t Rewrite::oldU8(std::int64_t offset) const {
  return offset >= 0 && offset < oldLength_ ? old()[offset] : 0;
}
std::int32_t Rewrite::oldI16(std::int64_t offset) const {
  return offset >= 0 && offset + 2 <= oldLength_ ? get<std::int16_t>(old(), offset) : 0;
}
std::uint32_t Rewrite::oldU16(std::int64_t offset) const {
  return offset >= 0 && offset + 2 <= oldLength_ ? get<std::uint16_t>(old(), offset) : 0;
}

bool Rewrite::position(const char* name, std::int32_t record, std::int32_t& pos) const {
  const std::int64_t block = base_ + 1;
  std::int32_t st = 0;
  pos = 0;
  return setup_.layout(&block, &record, name, &pos, &st, 6) == 0;
}

// Turns the 1-based position into a byte offset. The position just past the end is allowed so that
// data can be appended: with a length of 40, position 41 gives offset 40 and 42 is refused. On
// false the offset is left unset.
bool Rewrite::offsetOf(const char* name, std::int32_t record, std::int64_t& offset) const {
  std::int32_t pos = 0;
  if (!position(name, record, pos) || pos <= 0 || pos > oldLength_ + 1) return false;
  offset = pos - 1;
  return true;
}

std::int32_t Rewrite::checkCoding() {
  std::int32_t allowed = 0;
  kjscur(&allowed);
  if (allowed == 0)
    return reportFailure(status_, kKeepStatus, "ERREUR MODIF SBCS/DBCS", kFamilyBlockStore,
                         kCodingRefused, {errText("NOM", name_)});
  return 0;
}

// The converted text in out may be shorter than count; convert() fills it up to the field width.
std::int32_t Rewrite::doubleByteText(const char* text, std::int32_t count, int messageSet,
                                     std::vector<std::uint8_t>& out) {
  std::vector<char> target(static_cast<std::size_t>(count > 0 ? count : 0), ' ');
  const std::int32_t test = 1;
  std::int32_t outCount = 0, flag1 = 0, flag2 = 0, flag3 = 0;
  const std::int32_t result =
      kjstki(text, &count, &test, nullptr, target.data(), &outCount, &flag1, &flag2, &flag3,
             static_cast<std::size_t>(count), target.size());
  const std::string set = messageSet == 2 ? "2" : "1";
  if (result != 0 || (flag2 != 0 && flag2 != kTruncated)) {
    // The routine's own flag is reported in preference to its answer, which is used only when the
    // flag is 0.
    const std::int32_t ier = flag2 != 0 ? flag2 : result;
    return reportFailure(status_, kKeepStatus,
                         "ERREUR " + set + " CODAGE CHAINES KANJI : KJSTKI", kFamilyBlockStore,
                         kCodingFailed,
                         {errInt("CODANA", flag1), errInt("CODLGN", outCount),
                          errInt("IER", ier), errText("NOM", name_)});
  }
  if (flag2 == kTruncated) {
    // The warning gets a status of its own, so a truncated text does not turn the write into a
    // failure.
    std::int32_t warned = 0;
    reportFailure(&warned, kKeepStatus, "WARNING " + set + " TRONCATURE KANJI : KJSTKI",
                  kFamilyBlockStore, 0, {errText("NOM", name_)});
  }
  // Bounds the reported length by the buffer: with a count of 8 and a reported 12, 8 characters
  // are taken.
  const std::int32_t n = std::clamp(outCount, 0, count);
  out.assign(target.begin(), target.begin() + n);
  return 0;
}

// Equal types are copied at their full width; otherwise only three narrowings are accepted:
// integer to byte, 32-bit to 16-bit integer, and 64-bit to 32-bit real. Other pairs, widening
// included, are refused.
std::int32_t Rewrite::convert(const void* value, std::size_t, std::int32_t t, bool doubleByte,
                              int messageSet, std::vector<std::uint8_t>& out, bool askCoding) {
  const auto* v = static_cast<const unsigned char*>(value);
  out.clear();
  if (v == nullptr) return refuseType(t);
  if (t == type_) {
    const int width = vtype::width(t);
    if (t <= 0 || width <= 0) return refuseType(t);
    if (vtype::isText(t) && doubleByte) {
      if (askCoding && checkCoding() != 0) return 1;
      if (doubleByteText(reinterpret_cast<const char*>(v), width, messageSet, out) != 0)
        return 1;
      // Blanks fill the field to its stored width, so the length of the block does not depend on
      // the text.
      out.resize(static_cast<std::size_t>(width), ' ');
      return 0;
    }
    out.assign(v, v + width);
    return 0;
  }
  // A byte from the low byte of an integer; a real gives no byte.
  if (t == vtype::kByte && (type_ == vtype::kInt16 || type_ == vtype::kInt32)) {
    // Takes the first byte in memory, the low one on a little-endian host: 300 is stored as 44.
    out.assign(v, v + 1);
    return 0;
  }
  if (t == vtype::kInt16 && type_ == vtype::kInt32) {
    out.assign(v, v + 2);
    return 0;
  }
  if (t == vtype::kReal32 && type_ == vtype::kReal64) {
    const float f = static_cast<float>(get<double>(v, 0));
    out.resize(4);
    put<float>(out.data(), 0, f);
    return 0;
  }
  return refuseType(t);
}

std::int32_t Rewrite::writeInPlace(std::int64_t offset, const std::vector<std::uint8_t>& value) {
  const std::int64_t n = static_cast<std::int64_t>(value.size());
  // The value must lie wholly within the present block; this path cannot lengthen it.
  if (offset < 0 || offset + n > oldLength_) return fail("POSITION HORS DU BLOC");
  std::memcpy(syrcom::dataBytes() + 8 * base_ + offset, value.data(), value.size());
  // The model is told of the change like of any other rewrite.
  return handBack(words_, old(), true);
}

// An empty answer means that the name is not among these header fields and the caller goes on to
// other cases. A value, 0 or not, means that the field was dealt with here.
std::optional<std::int32_t> writeHeaderField(Rewrite& rw, std::span<const HeaderField> fields,
                                             const void* value) {
  for (const HeaderField& field : fields) {
    if (!rw.is(field.name)) continue;
    std::vector<std::uint8_t> bytes;
    // The stored type is the one start() read from the dictionary row, so start() must have run.
    if (rw.convert(value, 0, rw.rowType(), false, 1, bytes) != 0) return 1;
    return rw.writeInPlace(field.offset, bytes);
  }
  return std::nullopt;
}

std::int32_t Rewrite::takeImage(std::int64_t bytes) {
  // Rounds up to a multiple of 8: 100 bytes become 104.
  bytes = (bytes + 7) / 8 * 8;
  if (bytes <= static_cast<std::int64_t>(setup_.staticSize)) {
    image_ = setup_.staticImage;
    capacity_ = static_cast<std::int64_t>(setup_.staticSize);
  } else {
    const std::int32_t kind = 0;
    const std::int32_t count = static_cast<std::int32_t>(bytes);
    std::int64_t index = 0;
    if (altes(setup_.staticImage, &kind, &count, &index, &handle_) != 0 || handle_ == 0) {
      // Clears the handle so that the destructor does not give back an area that was not obtained.
      handle_ = 0;
      return fail("ERREUR ALTES");
    }
    image_ = setup_.staticImage + index;
    capacity_ = bytes;
  }
  // The static buffer serves more than one rewrite, so it is cleared to keep bytes of an earlier
  // image out of this one.
  std::memset(image_, 0, static_cast<std::size_t>(capacity_));
  return 0;
}

// Works in a fixed order: copy the old block, put the value at its old offset, replace the planned
// span, then apply the fills. Hence offset counts in the old layout and the fills' positions in
// the new one.
std::int32_t Rewrite::finish(std::int64_t offset, const std::vector<std::uint8_t>& value,
                             const Plan& plan) {
  const std::int64_t growth = plan.growth();
  const std::int64_t newLength = oldLength_ + growth;
  if (newLength < 0) return fail("BLOC INCOHERENT AVEC SON ARTICLE");
  std::int64_t words = wordsFor(newLength);
  // In this mode the item gets at least deltaWords more than it had: a new length of 100 bytes
  // needs 13 words, but 12 old words and a delta of 2 give 14.
  if (plan.words == Words::kDelta) words = std::max(words, words_ + plan.deltaWords);
  // Keeps the byte size 8 * words within 32 bits.
  if (words > INT32_MAX / 8) return fail("ERREUR ALTES");
  // Room for the old item, the grown block and the new item, whichever is largest. With 10 old
  // words, a length of 76 and a growth of 10, the new item has 11 words, and max(80, 86, 88) + 16
  // gives 104 bytes.
  const std::int64_t need =
      std::max({8 * static_cast<std::int64_t>(words_), oldLength_ + std::max<std::int64_t>(growth, 0),
                8 * words}) +
      kImageMargin;
  if (takeImage(need) != 0) return 1;

  const std::string copyFailed = std::string("ERREUR CRCCOP ") + setup_.routine;
  std::int32_t n = static_cast<std::int32_t>(oldLength_);
  if (crccop(old(), &n, image_) != 0) return fail(copyFailed);

  if (!value.empty()) {
    if (offset < 0 || offset + static_cast<std::int64_t>(value.size()) > oldLength_)
      return fail("POSITION HORS DU BLOC");
    std::memcpy(image_ + offset, value.data(), value.size());
  }

  if (plan.active) {
    const std::int64_t at = plan.at, oldEnd = plan.at + plan.oldLength;
    if (at < 0 || plan.oldLength < 0 || oldEnd > oldLength_ || newLength > capacity_)
      return fail(copyFailed);
    // The rest of the block moves as a whole to its new place.
    std::int32_t tail = static_cast<std::int32_t>(oldLength_ - oldEnd);
    // The tail moves before the new bytes go in, since a longer replacement would overwrite its
    // start. With 4 bytes at 20 replaced by 8, the tail goes from 24 to 28. Source and target can
    // overlap, so memcpy could not stand in for this call.
    if (crccop(image_ + oldEnd, &tail, image_ + at + static_cast<std::int64_t>(plan.bytes.size())) != 0)
      return fail(copyFailed);
    if (!plan.bytes.empty()) std::memcpy(image_ + at, plan.bytes.data(), plan.bytes.size());
    // Whatever the block no longer reaches is filler.
    if (newLength < capacity_)
      std::memset(image_ + newLength, 0, static_cast<std::size_t>(capacity_ - newLength));
    // Fills come last, once each byte has its final place, and are bounded by the new length.
    for (const Plan::Fill& fill : plan.fills) {
      if (fill.at < 0 || fill.at + static_cast<std::int64_t>(fill.bytes.size()) > newLength)
        return fail(copyFailed);
      std::memcpy(image_ + fill.at, fill.bytes.data(), fill.bytes.size());
    }
  }
  // Passes the whole item, so the zero filler after the block's end goes to the model with it.
  return handBack(static_cast<std::int32_t>(words), image_, setup_.batchAware);
}

}  // namespace kor::rewrite
