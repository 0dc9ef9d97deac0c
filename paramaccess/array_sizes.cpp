// Number of occurrences of the array fields whose size depends on other
// fields: tcbupx counts them all, tcbupy gives the rows x longest row of the
// rectangle that holds them. The counts are read from the located blocks
// into tables that grow to the block's own counts.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "common/entry.h"
#include "common/failure_report.h"
#include "paramaccess/located_read.h"
#include "paramaccess/paramaccess.h"
#include "paramaccess/field_dictionary.h"

namespace kor {
namespace {

using located::kByte;
using located::kShort;

constexpr std::int32_t kBadName = 132;
constexpr std::int32_t kReadFailed = 152;

enum class Shape { kTotal, kRectangle };

// Locating and reading fail with the same code, 152, so the message text is what tells a block
// that was not located from a field that could not be read.
std::int32_t locateFailed(std::int32_t* status, const char* keyword) {
  return reportFailure(status, kKeepStatus, std::string("ERREUR TCTLOC SUR ") + keyword,
                       kFamilyBlockStore, kReadFailed);
}
std::int32_t readFailed(std::int32_t* status, const char* field) {
  return reportFailure(status, kKeepStatus, std::string("ERREUR TCTLRP SUR ") + field,
                       kFamilyBlockStore, kReadFailed);
}

// Sums and products are built in 64 bits and cut to the 32-bit range here, so a size beyond
// INT32_MAX comes out as INT32_MAX instead of wrapping to a negative number.
std::int32_t clampCount(std::int64_t n) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(n, INT32_MIN, INT32_MAX));
}

// Tries the names in turn; each branch locates its own block for the element first and then reads
// counts from it. DIM is zeroed at the start and set after the last read of a branch, so a failed
// call leaves 0.
std::int32_t arraySize(Shape shape, std::int32_t element, const std::string& name,
                       std::int32_t* dim, std::int32_t* status) {
  resetFieldPath();
  *status = 0;
  *dim = 0;
  std::int32_t calleeStatus = 0;

  // The shape plays no part for this name: both entry points answer the block's own count.
  if (name == "LIBTXT") {
    if (locateBlockFor(kLocatedText, element, &calleeStatus) != 0)
      return locateFailed(status, "TEXTBLOC");
    double texts = 0;
    if (located::readOne("TEXTBLOC", "LNBTXT", kShort, texts) != 0)
      return readFailed(status, "LNBTXT");
    *dim = static_cast<std::int32_t>(texts);
    return 0;
  }

  if (name == "LTPLAT" || name == "LXYLAT" || name == "LCASEG" || name == "LPTGAP" ||
      name == "LXYLAC") {
    if (locateBlockFor(kLocatedGrph, element, &calleeStatus) != 0)
      return locateFailed(status, "GRPHBLOC");
    double lines = 0;
    if (located::readOne("GRPHBLOC", "LNBLAT", kShort, lines) != 0)
      return readFailed(status, "LNBLAT");
    // A negative stored count is taken as 0, so readValues is not asked for a negative number of
    // values.
    const std::int32_t n = std::max(0, static_cast<std::int32_t>(lines));
    std::vector<double> segments;
    if (located::readValues("GRPHBLOC", "LNSLAT", kByte, n, segments) != 0)
      return readFailed(status, "LNSLAT");
    const bool points = name == "LXYLAT" || name == "LXYLAC";
    std::int64_t size = 0;
    // With segment counts 3, 5 and 2 the total is 10, doubled to 20 for the two point names; the
    // rectangle is 3 x 5 = 15, or 2 x 3 x (5 + 1) = 36 for points.
    if (shape == Shape::kTotal) {
      for (double s : segments) size += static_cast<std::int64_t>(s);
      if (points) size *= 2;
    } else {
      std::int64_t longest = 0;
      for (double s : segments) longest = std::max(longest, static_cast<std::int64_t>(s));
      // Widening n to 64 bits before multiplying keeps the product from overflowing before
      // clampCount sees it.
      size = points ? 2 * std::int64_t{n} * (longest + 1) : std::int64_t{n} * longest;
    }
    *dim = clampCount(size);
    return 0;
  }

  // In the rectangle shape this name fails the test and ends at the incorrect-name report. Three
  // intersections give 12.
  if (name == "LPTINT" && shape == Shape::kTotal) {
    if (locateBlockFor(kLocatedGrph, element, &calleeStatus) != 0)
      return locateFailed(status, "GRPHBLOC");
    double intersections = 0;
    if (located::readOne("GRPHBLOC", "LNBINT", kShort, intersections) != 0)
      return readFailed(status, "LNBINT");
    *dim = clampCount(4 * static_cast<std::int64_t>(intersections));
    return 0;
  }

  if (name == "LREELM") {
    if (locateBlockFor(kLocatedTxct, element, &calleeStatus) != 0)
      return locateFailed(status, "TXCTBLOC");
    double records = 0;
    if (located::readOne("TXCTBLOC", "LNLTAB", kShort, records) != 0)
      return readFailed(status, "LNLTAB");
    const std::int32_t n = std::max(0, static_cast<std::int32_t>(records));
    std::vector<double> kinds, groups;
    if (located::readValues("TXCTBLOC", "LTYELM", kByte, n, kinds) != 0)
      return readFailed(status, "LTYELM");
    if (located::readValues("TXCTBLOC", "LNBGRP", kByte, n, groups) != 0)
      return readFailed(status, "LNBGRP");
    // This index moves only when a group kind is met, so it lags behind the records. For kinds
    // single, group, single, group with group counts 3 and 4, the records count 1, 3, 1 and 4:
    // total 9, rectangle 4 x 4 = 16.
    std::size_t nextGroup = 0;
    std::int64_t total = 0, longest = 0;
    for (double kind : kinds) {
      std::int64_t count = 1;
      if (isTextLineGroupKind(static_cast<std::uint32_t>(kind))) {
        // A group count the block does not hold counts as an empty group.
        count = nextGroup < groups.size() ? static_cast<std::int64_t>(groups[nextGroup]) : 0;
        ++nextGroup;
      }
      total += count;
      longest = std::max(longest, count);
    }
    *dim = clampCount(shape == Shape::kTotal ? total : std::int64_t{n} * longest);
    return 0;
  }

  // Reached by a name that no branch took; DIM is still 0.
  return reportFailure(status, kKeepStatus, "NOM DU PARAMETRE INCORRECT", kFamilyBlockStore,
                       kBadName);
}

}  // namespace
}  // namespace kor

extern "C" KOR_API std::int32_t tcbupx(const std::int32_t* element, const char* name, std::int32_t* dim,
                               std::int32_t* status, std::size_t nameLength) KOR_ENTRY {
  return kor::arraySize(kor::Shape::kTotal, *element, kor::located::nameOf(name, nameLength),
                        dim, status);
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcbupy(const std::int32_t* element, const char* name, std::int32_t* dim,
                               std::int32_t* status, std::size_t nameLength) KOR_ENTRY {
  return kor::arraySize(kor::Shape::kRectangle, *element,
                        kor::located::nameOf(name, nameLength), dim, status);
} KOR_ENTRY_END
