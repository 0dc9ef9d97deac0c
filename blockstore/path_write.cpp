// tctmpe and tctmpk: write the occurrences of one attribute of an annotation
// block, addressed by a path of description nodes, and hand the changed item
// back to the model.
#include <cstring>
#include <vector>

#include "common/entry.h"
#include "blockstore/blockstore.h"
#include "blockstore/description_calls.h"
#include "blockstore/description_path.h"
#include "common/bytes.h"
#include "host/modbase.h"
#include "host/syrcom.h"
#include "host/syrend.h"
#include "blockstore/block_location.h"

namespace {

// Replaces attribute values in an item by staging the new values in cleared 8-byte words, having
// the description access modify the block, and handing the result back to the model. Both entries
// share one body. The item is first stored unchanged, and the block's position is taken only after
// that, since the walk, the modification and the final store all rely on it. A change made in
// place is undone if a later step refuses it, while a resized image is stored from its own area,
// which is released on return.
constexpr std::int32_t kBadRequest = 4;
constexpr std::int32_t kWalkFailed = 6;
constexpr std::int32_t kWriteRefused = 7;
constexpr std::int32_t kReadRefused = 8;
constexpr std::int32_t kItemMissing = 18;
constexpr std::int32_t kOneAttribute = 4;
constexpr std::int32_t kStagingWords = 52;
constexpr std::uint8_t kTrue = 255;

// Shared by all calls and not cleared between them, so it can serve only one write at a time.
std::uint64_t gStaging[kStagingWords];

// The staging area: the static 52 words, grown on the heap for a request
// that stages more. Every word staged starts at 0.
class Staging {
 public:
  // The area moves when it grows to the heap, so a pointer from words() or take() holds only until
  // the next take().
  std::uint64_t* words() { return extra_.empty() ? gStaging : extra_.data(); }
  std::int32_t used() const { return used_; }
  // Room for `n` more words; the new words are cleared.
  unsigned char* take(std::int32_t n) {
    const std::int32_t need = used_ + n;
    // With 50 words used, taking 4 needs 54: the 50 are copied to the heap first, then the vector
    // grows to 108 words. Later requests grow it only past its own size.
    if (need > kStagingWords && static_cast<std::size_t>(need) > extra_.size()) {
      if (extra_.empty()) extra_.assign(gStaging, gStaging + used_);
      extra_.resize(static_cast<std::size_t>(need) * 2);
    }
    std::uint64_t* at = words() + used_;
    // Needed in the static area too, which still holds the words of earlier calls. A value shorter
    // than its words is thus followed by zeros.
    std::memset(at, 0, 8 * static_cast<std::size_t>(n));
    used_ = need;
    return reinterpret_cast<unsigned char*>(at);
  }

 private:
  std::vector<std::uint64_t> extra_;
  std::int32_t used_ = 0;
};

// Gives back the image area that the description access handed out.
struct ImageArea {
  // Released by the destructor, so that every return after the modification gives it back, and
  // only after the final store has read from it.
  std::int32_t handle = 0;
  ~ImageArea() {
    if (handle != 0) kor::desc::releaseLongText(&handle);
  }
};

std::int32_t fail(std::int32_t* status, std::int32_t code) {
  *status = code;
  return 1;
}

// Stores the item of the element: moddat in batch mode, else moddes.
std::int32_t storeItem(const std::int32_t* element, std::int32_t code, std::int32_t length,
                       const void* from, std::int32_t* address, std::int32_t* status2) {
  const std::int32_t r = kor::handItemBack(element, code, length, from, kTrue, address, status2);
  // A refusal that brings no code of its own is reported as 1, so status2 is not 0 after a failed
  // store.
  if (r != 0 && *status2 == 0) *status2 = 1;
  return r != 0 ? 1 : 0;
}

// Returns 0 on success and 1 on failure. A refused store shows in status2, with status left at 0;
// the other failures set status.
std::int32_t pathWrite(const std::int32_t* element, const char* keyword, const char* nodes,
                       const std::int16_t* pathIn, const char* name, const std::int16_t* typeIn,
                       const void* bufIn, const std::int32_t* nbIn, std::int32_t* resized,
                       std::int32_t* status, std::int32_t* status2, std::size_t keywordLength,
                       std::size_t nodesLength, std::size_t nameLength, bool fullName) {
  kor::desc::loadBlockDescription();
  *status = 0;
  *status2 = 0;
  kor::path::Path path;
  const bool pathOk =
      kor::path::makePath(nodes, nodesLength, pathIn, name, nameLength, fullName, path);
  std::int16_t type = 0;
  std::memcpy(&type, typeIn, sizeof type);
  const auto* buf = static_cast<const unsigned char*>(bufIn);
  // A negative count is treated as 0, which keeps the sizes computed from it valid.
  const std::int32_t nb = *nbIn > 0 ? *nbIn : 0;

  const std::int32_t code =
      kor::dataCodeIn(kor::kToleranceBlockKeywords, 9, keyword, keywordLength);
  if (code == 0) return fail(status, kBadRequest);
  // Type selects how the buffer is read: fixed values, texts of 1 to 16 bytes (11 to 26), 0 for
  // texts that keep their lengths, or a negative type for a new length alone, so -20 stages the
  // number 20. Other positive codes are refused.
  const bool fixed = type == 1 || type == 2 || type == 4 || type == 5 || type == 8;
  const bool shortText = type >= 11 && type <= 26;
  if (!fixed && !shortText && type > 0) return fail(status, kBadRequest);
  *status = kItemMissing;
  std::int32_t address = 0;
  std::int32_t words = 0;
  if (adres1(element, &code, &address, &words) != 0 || address == 0) return 1;
  *status = 0;

  // Stored back unchanged first: this tells where the item now lies.
  {
    // Kept inside this block because the index may be out of date once the item has been handed
    // back.
    const std::int64_t current = kor::baseIndexOfAddress(address);
    if (kor::handItemBack(element, code, words, &syrcom::data[current], kTrue, &address, status2,
                          false) != 0) {
      if (*status2 == 0) *status2 = 1;
      return 1;
    }
  }
  // Taken from the address the store has just returned, not from the one adres1 gave.
  const std::int64_t base = kor::baseIndexOfAddress(address);

  kor::path::OccurrenceList list;
  if (!pathOk || !list.reserve(nb)) return fail(status, kWalkFailed);
  std::memset(list.entries(), 0, 8 * static_cast<std::size_t>(nb));
  char blockKeyword[8];
  std::memset(blockKeyword, ' ', 8);
  std::memcpy(blockKeyword, keyword, keywordLength < 8 ? keywordLength : 8);
  const kor::desc::WalkResult walk =
      kor::desc::walk(blockKeyword, base, kOneAttribute, path.levels, path.nodes[0],
                      path.indices, path.name, list.entries(), nb);
  if (walk.answer != 1 && (walk.answer != 0 || walk.status != 0))
    return fail(status, kWalkFailed);
  // Values beyond the occurrences found are ignored: with 5 given and 3 found, the first 3 are
  // used.
  std::int32_t n = walk.count < nb ? walk.count : nb;
  if (n < 0) n = 0;

  Staging staging;
  if (fixed) {
    // Values lie w bytes apart in the buffer, but each gets a word of its own. Type 5 is four
    // bytes wide.
    const std::int32_t w = type == 5 ? 4 : type;
    for (std::int32_t i = 0; i < n; ++i)
      std::memcpy(staging.take(1), buf + static_cast<std::ptrdiff_t>(i) * w, static_cast<std::size_t>(w));
  } else if (shortText) {
    const std::int32_t w = type - 10;
    // Words per text, rounded up: 8 bytes take 1 word, 9 take 2.
    const std::int32_t k = (w - 1) / 8 + 1;
    for (std::int32_t i = 0; i < n; ++i)
      std::memcpy(staging.take(k), buf + static_cast<std::ptrdiff_t>(i) * w, static_cast<std::size_t>(w));
  } else if (type == 0) {
    // Each text keeps the length it has now; BUF holds the new texts back
    // to back.
    std::int64_t from = 0;
    for (std::int32_t i = 0; i < n; ++i) {
      std::uint8_t b = 0;
      std::int32_t iv = 0;
      double r = 0;
      // Read only for the type, whose negative value is the present length; the three value
      // variables are not used.
      const kor::desc::ValueRead v =
          kor::desc::readFixed(blockKeyword, base, list.entries()[i], 0, b, iv, r);
      if (v.answer != 0 || v.status != 0)
        return fail(status, v.status != 0 ? v.status : kReadRefused);
      if (v.type >= 0) return fail(status, kBadRequest);  // not a variable text
      const std::int32_t length = -v.type;
      // A text of 12 bytes takes 2 words in the staging area, but moves the place in the buffer by
      // 12.
      std::memcpy(staging.take((length + 7) / 8), buf + from, static_cast<std::size_t>(length));
      from += length;
    }
  } else {
    // -L: one word holding the length, BUF not read.
    kor::put<std::int16_t>(staging.take(1), 0, static_cast<std::int16_t>(-type));
  }

  // The description access may store the values in place; a rewrite that
  // the model then refuses puts the item's words back as they were.
  const std::vector<std::uint64_t> before(&syrcom::data[base], &syrcom::data[base] + words);
  const kor::desc::ModifyResult m = kor::desc::modify(
      blockKeyword, base, list.entries(), staging.words(), staging.used(), n, nb);
  ImageArea image;
  // Taken over before any return below, so the destructor covers the failures as well.
  image.handle = m.handle;
  *resized = m.resized;
  // Only an in-place change needs undoing; a resized image lies apart from the block's words.
  const auto restore = [&] {
    if (m.resized == 0) std::memcpy(&syrcom::data[base], before.data(), 8 * before.size());
  };
  // Answers 1 and 2 pass on the status that came with them, or 7 if it is 0; any other failure
  // below is plain 7.
  if (m.answer == 1 || m.answer == 2) {
    restore();
    *status = m.status != 0 ? m.status : kWriteRefused;
    return 1;
  }
  if (m.answer != 0 || m.status != 0) {
    restore();
    return fail(status, kWriteRefused);
  }

  std::int32_t length = words;
  std::int64_t from = base;
  if (m.resized != 0) {
    // Bytes to words, rounded up: 16 bytes give 2 words, 17 give 3.
    length = static_cast<std::int32_t>((m.newSizeBytes - 1) / 8 + 1);
    // The offset counts words from the block, so the image is reached through the same array.
    from = base + m.offsetWords;
  }
  std::int32_t newAddress = 0;
  if (storeItem(element, code, length, &syrcom::data[from], &newAddress, status2) != 0) {
    restore();
    return 1;
  }
  return 0;
}

}  // namespace

extern "C" KOR_API std::int32_t tctmpe(const std::int32_t* element, const char* keyword,
                               const char* nodes, const std::int16_t* path, const char* name,
                               const std::int16_t* type, const void* buf,
                               const std::int32_t* nb, std::int32_t* resized,
                               std::int32_t* status, std::int32_t* status2,
                               std::size_t keywordLength, std::size_t nodesLength,
                               std::size_t nameLength) KOR_ENTRY {
  // As with the reading entries, the last argument matters only to makePath.
  return pathWrite(element, keyword, nodes, path, name, type, buf, nb, resized, status, status2,
                   keywordLength, nodesLength, nameLength, false);
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tctmpk(const std::int32_t* element, const char* keyword,
                               const char* nodes, const std::int16_t* path, const char* name,
                               const std::int16_t* type, const void* buf,
                               const std::int32_t* nb, std::int32_t* resized,
                               std::int32_t* status, std::int32_t* status2,
                               std::size_t keywordLength, std::size_t nodesLength,
                               std::size_t nameLength) KOR_ENTRY {
  return pathWrite(element, keyword, nodes, path, name, type, buf, nb, resized, status, status2,
                   keywordLength, nodesLength, nameLength, true);
} KOR_ENTRY_END
