// The frameable parts of a dimension's label and the walk of its group tree
// that gives each part met its label position, shared by the value frames
// (tcgmce) and the scoring of value parts (tcgmcs).
//
// Frameable groups are the text-line elements of kinds 1, 2, 3, 8, 9, 10,
// 19 (first value), 20, 21, 22, 27, 28, 29, 38 (second value) and 39, at
// most 19 per element. The walk starts at the root (the whole label of a
// dual element, position 1; else the first frameable group, position 2)
// and goes depth first through at most four levels of members, each level
// accepting and descending into its own kinds; a part's position follows
// from its kind and its member number in its parent group:
//
//   1 whole label   2 kind 19 (or a single label's root)   11 kind 38
//   3/7 kind 9      4/8 kind 10      5/9 kind 8      6/10 kinds 1-3
//   12/16 kind 28   13/17 kind 29    14/18 kind 27   15/19 kinds 20-22
//
// Failures go through the exits 92, 91, 131, 125, 81, 11, 130 of both
// users (kPartChain); the model errors the walk finds are 130 alone.
#pragma once

#include <cstdint>

#include "common/work_area.h"

namespace kor::element::parts {

inline constexpr std::int32_t kPartChain[] = {92, 91, 131, 125, 81, 11, 130};
enum PartExit : std::size_t { kSettingWrite, kSettingRead, kLink, kArea, kTableRead, kElementRead, kStep };

inline constexpr int kMaxGroups = 19;
inline constexpr int kMaxSharing = 5;
inline constexpr int kPositions = 19;

// Whether a text-line element of KIND is a frameable group.
constexpr bool isFrameable(std::int32_t kind) {
  switch (kind) {
    case 1: case 2: case 3: case 8: case 9: case 10: case 19:
    case 20: case 21: case 22: case 27: case 28: case 29: case 38: case 39:
      return true;
    default:
      return false;
  }
}

// The two users of the walk: their level rules and messages differ.
enum class Use { kFrames, kScoring };

// 1 = leave, 2 = act, per label position (index 1..19; 0 unused).
using PositionFlags = std::int32_t[kPositions + 1];

// One part the walk met.
struct WalkEntry {
  std::int32_t element = 0;   // its text-line element
  std::int32_t position = 0;  // 1..19
};

// The text-line table of one element as the two users need it.
class ValueParts {
 public:
  // The kinds and references stay in a fixed array for up to FIXED
  // elements (at most 10), in a work area above.
  explicit ValueParts(std::int32_t fixed);
  ValueParts(const ValueParts&) = delete;
  ValueParts& operator=(const ValueParts&) = delete;

  // Reads LNLTAB and LTYELM of every element (and LNOREX when REFERENCES)
  // and lists the frameable groups in element order; with SHARING each
  // group's sharing elements too (those whose LNOREX is the group's own,
  // at most 5). The 20th group or 6th sharing element fails (130).
  std::int32_t load(const std::int32_t* element, bool references, bool sharing, std::int32_t* status);
  // Reads LNOREX of every element (after a load without it).
  std::int32_t loadReferences(const std::int32_t* element, std::int32_t* status);
  // One group, text-line element E (a text's text), and one walk entry, E
  // at position 1.
  void single(std::int32_t e);
  // The index (from 0) of the group that is text-line element E; -1 none.
  int indexOf(std::int32_t e) const;

  // The walk from the root of the label (DUAL: the whole label, the group
  // that element 1 refers to): entries in the order met, the root first;
  // FLAGS cleared where a part carries the marks or frame of the parts
  // inside it (see value_part_walk.cpp).
  std::int32_t walk(const std::int32_t* element, Use use, bool dual, PositionFlags& flags,
                    std::int32_t* status);

  std::int32_t count() const { return n_; }
  std::int32_t groupCount() const { return groupCount_; }
  std::int32_t group(int g) const { return groups_[g]; }  // g from 0
  std::int32_t sharingCount(int g) const { return sharingCount_[g]; }
  std::int32_t sharing(int g, int k) const { return sharing_[g][k]; }
  int entryCount() const { return entryCount_; }
  const WalkEntry& entry(int k) const { return entries_[k]; }

 private:
  std::int32_t descend(const std::int32_t* element, Use use, std::int32_t group, int level,
                       PositionFlags& flags, std::int32_t* status);
  std::int32_t record(std::int32_t e, std::int32_t position, std::int32_t kind, Use use,
                      PositionFlags& flags, std::int32_t* status, int level);
  bool isGroup(std::int32_t e) const { return indexOf(e) >= 0; }

  kor::WorkArea storage_;
  std::int32_t n_ = 0;
  std::int32_t* kinds_ = nullptr;
  std::int32_t* references_ = nullptr;
  std::int32_t groupCount_ = 0;
  std::int32_t groups_[kMaxGroups] = {};
  std::int32_t sharingCount_[kMaxGroups] = {};
  std::int32_t sharing_[kMaxGroups][kMaxSharing] = {};
  int entryCount_ = 0;
  WalkEntry entries_[kMaxGroups];
};

// The mark code of an element-link record's three marks: 1 none, 2
// underline, 3 strike-through, 4 overline, 5 two or three.
std::int32_t markCode(std::int32_t underline, std::int32_t overline, std::int32_t strikeThrough);

}  // namespace kor::element::parts
