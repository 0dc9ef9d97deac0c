// The member lists of all text-line elements as one rectangular table, and
// back: LREELM holds the lists back to back (a group's LNBGRP members, one
// item for a leaf); the table gives element g row g of W columns, its
// members in columns 1..LNBGRP(g).
#include <cstdint>
#include <cstring>

#include "common/entry.h"
#include "paramaccess/field_dictionary.h"
#include "common/fixed_text.h"
#include "common/work_area.h"
#include "element/create/annotation_work_record.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "element/create/label_table.h"
#include "paramaccess/paramaccess.h"

namespace {

using kor::element::calleeFailed;
using kor::element::failAt;

constexpr std::int32_t kModelProblem[] = {130};
constexpr std::int32_t kNoArea[] = {125};
constexpr std::int32_t kReadFailed[] = {81};
constexpr std::int32_t kWriteChain[] = {82, 81};

constexpr std::int32_t kInteger = 4;
constexpr std::size_t kNameLength = 6;
constexpr int kFixedCounts = 40;

constexpr char kOtherName[] = "LA ROUTINE NE TRAITE PAS CE PARAMETRE";
constexpr char kNoAreaMessage[] = "L ALLOCATION DYAMIQUE NON FAITE,PROBLEME DE BASE";
constexpr char kMismatch[] = "TABLE DES MEMBRES INCOHERENTE";

// The member counts of the R elements, checked against the table's shape:
// R is the table size, no count exceeds W and the counts add up to at most
// W x R. Their sum goes to TOTAL.
struct Counts {
  std::int32_t fixed[kFixedCounts];
  kor::WorkArea list{fixed, kFixedCounts, kor::WorkArea::kWords32};
};

std::int32_t readCounts(const std::int32_t* element, std::int32_t width, std::int32_t rows,
                        Counts& counts, std::int64_t* total, std::int32_t* status) {
  if (width < 0 || rows < 0 || rows > kor::kTextLineValuesMax ||
      static_cast<std::int64_t>(width) * rows > INT32_MAX)
    return failAt(status, kModelProblem, 0, kMismatch);
  std::int32_t size = 0, delivered = 0;
  const std::int32_t one = 1;
  if (calleeFailed(tcbrte(element, "LNLTAB", &kInteger, &one, &size, &delivered, status,
                          kNameLength),
                   status))
    return failAt(status, kReadFailed, 0);
  if (size != rows) return failAt(status, kModelProblem, 0, kMismatch);
  if (!counts.list.reserve(rows)) return failAt(status, kNoArea, 0, kNoAreaMessage);
  std::int32_t* c = counts.list.as<std::int32_t>();
  std::int32_t n = 0;
  if (calleeFailed(tcbve1(element, "LNBGRP", &n, c, status, kNameLength), status))
    return failAt(status, kReadFailed, 0);
  if (n != rows) return failAt(status, kModelProblem, 0, kMismatch);
  *total = 0;
  for (std::int32_t e = 0; e < rows; ++e) {
    if (c[e] < 0 || c[e] > width) return failAt(status, kModelProblem, 0, kMismatch);
    *total += c[e];
  }
  return 0;
}

bool isReferenceList() {
  return kor::equalsPadded(kor::element::annotationWorkRecord().parameterName, kNameLength,
                           "LREELM");
}

}  // namespace

namespace kor::element {

std::int32_t* memberTableAt(std::int64_t offset) {
  const auto base = reinterpret_cast<std::intptr_t>(annotationWorkRecord().valueBuffer);
  return reinterpret_cast<std::int32_t*>(base + (offset - 1) * static_cast<std::intptr_t>(4));
}

}  // namespace kor::element

extern "C" {

KOR_API std::int32_t tcgii1(const std::int32_t* element, const std::int32_t* width,
                    const std::int32_t* rows, const std::int32_t* /*unused*/,
                    const std::int64_t* offset, std::int32_t* storedCount, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  if (!isReferenceList()) return failAt(status, kModelProblem, 0, kOtherName);
  const std::int32_t w = *width, r = *rows;
  Counts counts;
  std::int64_t total = 0;
  if (readCounts(element, w, r, counts, &total, status) != 0) return 1;
  std::int32_t* table = kor::element::memberTableAt(*offset);
  const std::int32_t slots = w * r;
  std::int32_t delivered = 0;
  if (calleeFailed(tcbrte(element, "LREELM", &kInteger, &slots, table, &delivered, status,
                          kNameLength),
                   status))
    return failAt(status, kReadFailed, 0);
  if (delivered != total) return failAt(status, kModelProblem, 0, kMismatch);
  *storedCount = delivered;

  // From the last row back to row 2, each row takes the members that end the
  // part of the lists not yet placed; a row starts no earlier than its list,
  // so nothing is overwritten before it is moved.
  const std::int32_t* c = counts.list.as<std::int32_t>();
  std::int64_t end = total;
  for (std::int32_t e = r; e >= 2; --e) {
    const std::int32_t n = c[e - 1];
    end -= n;
    std::memmove(table + static_cast<std::int64_t>(e - 1) * w, table + end,
                 static_cast<std::size_t>(n) * sizeof(std::int32_t));
  }
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcgii2(const std::int32_t* element, const std::int32_t* width,
                    const std::int32_t* rows, const std::int32_t* /*unused*/,
                    const std::int32_t* storedCount, const std::int64_t* offset,
                    std::int32_t* status) KOR_ENTRY {
  *status = 0;
  if (!isReferenceList()) return failAt(status, kModelProblem, 0, kOtherName);
  const std::int32_t w = *width, r = *rows;
  Counts counts;
  std::int64_t total = 0;
  if (readCounts(element, w, r, counts, &total, status) != 0) return 1;
  if (total != *storedCount) return failAt(status, kModelProblem, 0, kMismatch);
  std::int32_t* table = kor::element::memberTableAt(*offset);
  const std::int32_t* c = counts.list.as<std::int32_t>();
  std::int64_t end = r > 0 ? c[0] : 0;
  for (std::int32_t e = 2; e <= r; ++e) {
    const std::int32_t n = c[e - 1];
    std::memmove(table + end, table + static_cast<std::int64_t>(e - 1) * w,
                 static_cast<std::size_t>(n) * sizeof(std::int32_t));
    end += n;
  }
  std::int32_t written = 0;
  if (calleeFailed(tcbmte(element, "LREELM", &kInteger, storedCount, table, &written, status,
                          kNameLength),
                   status))
    return failAt(status, kWriteChain, 0);
  return 0;
} KOR_ENTRY_END

}  // extern "C"
