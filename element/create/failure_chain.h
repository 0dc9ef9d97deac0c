// Failure exits of the element interface's routines.
//
// The failure points of a routine form an ordered chain of exits, each exit
// one error number. A failure at exit k hands the number of exit k, and then
// of every exit below it, to the error-recording entry ierset (family 2,
// kFamilyElement), stopping as soon as ierset answers 1 (a negative status
// word); with it the failure's message goes under " VAL01" and its labelled
// values under their labels. The status word is never written: the caller
// sees result 1 and the status as the callees left it.
//
// Use:
//   // Exits in chain order: 91 read failed, 72 write failed, 130 step failed.
//   constexpr std::int32_t kChain[] = {91, 72, 130};
//   enum Exit { kRead, kWrite, kStep };
//   ...
//   if (kor::element::calleeFailed(tcbrtu(...), status))
//     return kor::element::failAt(status, kChain, kRead, "LECTURE-ECRITURE DE " + name,
//                                 {kor::errInt("ITYPEL", found)});
//
// A callee's result 1 is a failure even when it left the status word at 0:
// test calls with calleeFailed, which takes both into account.
//
// Tests record what the chain hands over with ChainRecorder (below).
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/failure_report.h"

namespace kor::element {

// Whether a called routine failed: its result is 1, or it stored a code in
// the status word handed to it.
inline bool calleeFailed(std::int32_t result, std::int32_t status) {
  return result != 0 || status != 0;
}
// The same, reading the status word the call was handed only once the call
// has returned: write calleeFailed(f(..., status), status), never
// calleeFailed(f(..., status), *status), whose two arguments C++ may
// evaluate in either order (the word read before the call ran).
inline bool calleeFailed(std::int32_t result, const std::int32_t* status) {
  return result != 0 || *status != 0;
}

// Reports a failure at exit AT of the chain EXITS and answers 1. MESSAGE,
// when it is not a null view (a default-constructed one), is copied into the
// message area (blank-padded to 80) and handed under " VAL01" as one text of
// 80 characters (kind 14); each value goes under its label: integers as kind
// 6, texts as kind 13 with their own length (errSizedText). Order: the
// number of exit AT, the message, the values, then the numbers of the lower
// exits while ierset answers 0. The failure-report record of the last error
// number keeps the number of exit AT.
std::int32_t failAt(std::int32_t* status, std::span<const std::int32_t> exits, std::size_t at,
                    std::string_view message = {}, std::initializer_list<ErrorValue> values = {});

// A failure that hands no error number: only MESSAGE under " VAL01" and
// the values under their labels, as failAt hands them. Answers 1.
std::int32_t failWithoutNumber(std::int32_t* status, std::string_view message,
                               std::initializer_list<ErrorValue> values = {});

// One thing the failure exits handed to the error-recording entries.
struct ChainEntry {
  enum Kind { kNumber, kValue } kind = kNumber;
  std::int32_t family = 0;  // kNumber
  std::int32_t number = 0;  // kNumber: the error number; kValue: an integer value
  std::string label;        // kValue
  std::int32_t valueKind = 0;  // kValue: 6, 13 or 14
  std::string text;         // kValue: a text value, its whole length
  bool operator==(const ChainEntry&) const = default;
};

// Test-only recording of the failure exits. While a recorder lives, every
// failAt appends what it hands over, in order; nothing is recorded
// otherwise. Recorders do not nest.
class ChainRecorder {
 public:
  ChainRecorder();
  ~ChainRecorder();
  ChainRecorder(const ChainRecorder&) = delete;
  ChainRecorder& operator=(const ChainRecorder&) = delete;

  const std::vector<ChainEntry>& entries() const { return entries_; }
  // The error numbers handed over, in order.
  std::vector<std::int32_t> numbers() const;
  // The labels of the values handed over, in order (" VAL01" included).
  std::vector<std::string> labels() const;
  // The integer handed under LABEL, or the text (trailing blanks cut);
  // empty / 0 when none was.
  std::int32_t integer(std::string_view label) const;
  std::string text(std::string_view label) const;
  void clear() { entries_.clear(); }

 private:
  friend void recordChainEntry(ChainEntry entry);
  std::vector<ChainEntry> entries_;
};

}  // namespace kor::element
