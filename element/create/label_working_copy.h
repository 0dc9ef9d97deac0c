// The working copy of an element's text-line table that the removal of
// sub-texts, lines and groups renumbers in memory and writes back whole.
//
// For each element j = 1..rows: its kind, reference element, member count
// (0 for a leaf) and first-member index (from 1) into one member array that
// holds LREELM of every element back to back (a group's members, a leaf's
// item). Element numbers stay the old ones as indices; only the stored
// members and references are renumbered. The copy lies in place while it
// fits 32 elements and 64 members, else in work areas of 4 x rows and
// members words, given back when the copy goes out of scope.
#pragma once

#include <cstdint>

#include "common/work_area.h"

namespace kor::element {

class WorkingCopy {
 public:
  static constexpr std::int32_t kRowsInPlace = 32;
  static constexpr std::int32_t kMembersInPlace = 64;

  enum class Outcome { kBuilt, kReadFailed, kNoArea, kMalformed };

  WorkingCopy() = default;
  WorkingCopy(const WorkingCopy&) = delete;
  WorkingCopy& operator=(const WorkingCopy&) = delete;

  // Reads LNLTAB, LTYELM, LNOREX, the member counts and LREELM whole and
  // checks the table once: counts not negative and adding up to the list
  // length read, every group member and reference within 0..rows. Nothing
  // is reported: the caller fails at its own exit for each outcome.
  Outcome build(const std::int32_t* element, std::int32_t* status);
  // Writes LNOREX (rows values) and LREELM (members values) back whole.
  bool writeBack(const std::int32_t* element, std::int32_t* status) const;

  std::int32_t rows() const { return rows_; }
  std::int32_t listed() const { return listed_; }
  bool holds(std::int32_t e) const { return e >= 1 && e <= rows_; }
  std::int32_t* kinds() const { return kinds_; }
  std::int32_t* references() const { return references_; }
  std::int32_t* counts() const { return counts_; }
  std::int32_t* firsts() const { return firsts_; }
  std::int32_t* members() const { return members_; }
  std::int32_t kind(std::int32_t e) const { return kinds_[e - 1]; }
  std::int32_t& reference(std::int32_t e) const { return references_[e - 1]; }
  std::int32_t count(std::int32_t e) const { return counts_[e - 1]; }
  // Member K (from 1) of element E; a leaf's item is its member 1.
  std::int32_t& member(std::int32_t k, std::int32_t e) const {
    return members_[firsts_[e - 1] - 1 + (k - 1)];
  }

 private:
  std::int32_t fixedTable_[4 * kRowsInPlace] = {};
  std::int32_t fixedMembers_[kMembersInPlace] = {};
  WorkArea table_{fixedTable_, 4 * kRowsInPlace, WorkArea::kWords32};
  WorkArea list_{fixedMembers_, kMembersInPlace, WorkArea::kWords32};
  std::int32_t rows_ = 0;
  std::int32_t listed_ = 0;
  std::int32_t* kinds_ = nullptr;
  std::int32_t* references_ = nullptr;
  std::int32_t* counts_ = nullptr;
  std::int32_t* firsts_ = nullptr;
  std::int32_t* members_ = nullptr;
};

}  // namespace kor::element
