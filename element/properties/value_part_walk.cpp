// The frameable parts of a label and the walk of its group tree (see
// value_part_walk.h).
#include "element/properties/value_part_walk.h"

#include <cstdint>

#include "element/create/annotation_work_record.h"
#include "element/create/element_create.h"
#include "element/create/element_field_reads.h"
#include "element/create/failure_chain.h"
#include "element/create/label_locators.h"
#include "paramaccess/paramaccess.h"

namespace kor::element::parts {

namespace {

using kor::element::failAt;

// Sizes the tables by level and ends the recursion: descend goes no deeper than level 4, whatever
// a rule says.
constexpr int kLevels = 4;

// Kind classes of the level rules and messages.
enum KindClass { kSplit, kSecondSplit, kValueTolerance, kSecondValueTolerance, kWithPrefix,
                 // The order matters: a class is the column index into kLevelRules, kScoringLevel4
                 // and kPositionOf, and the first eight also index the message tables. kNone has
                 // no column, so it must be filtered out before a lookup.
                 kSecondWithPrefix, kValue, kSecondValue, kFirstRoot, kSecondRoot, kNone };

// Kind 39 falls to kNone although isFrameable lists it: it can be the root of a walk, but as a
// member it is skipped.
constexpr KindClass classOf(std::int32_t kind) {
  switch (kind) {
    case 9: return kSplit;
    case 28: return kSecondSplit;
    case 10: return kValueTolerance;
    case 29: return kSecondValueTolerance;
    case 8: return kWithPrefix;
    case 27: return kSecondWithPrefix;
    case 1: case 2: case 3: return kValue;
    case 20: case 21: case 22: return kSecondValue;
    case 19: return kFirstRoot;
    case 38: return kSecondRoot;
    default: return kNone;
  }
}

// The kinds each level accepts and descends into, by kind class (index as
// KindClass up to kSecondRoot): levels 1 to 4; level 4 of the scoring
// accepts the values only.
struct LevelRule {
  // A member whose class is not accepted is skipped without an error.
  bool accepts[10];
  // Whether the members of an accepted part are walked too; at level 1 a kind 8 gets an entry but
  // is not entered.
  bool descends[10];
};
//                            9  28 10 29  8 27 1-3 20-22 19 38
constexpr LevelRule kLevelRules[kLevels] = {
    {{1, 0, 1, 0, 1, 0, 1, 0, 1, 1}, {1, 0, 1, 0, 0, 0, 0, 0, 1, 1}},
    {{1, 1, 1, 1, 1, 1, 1, 1, 0, 0}, {1, 1, 1, 1, 0, 0, 0, 0, 0, 0}},
    {{0, 0, 1, 1, 1, 1, 1, 1, 0, 0}, {0, 0, 1, 1, 0, 0, 0, 0, 0, 0}},
    {{0, 0, 0, 0, 1, 1, 1, 1, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
};
// Stands in for the accepts row of level 4 when scoring, so a kind 8 or 27 met there gets no entry
// and clears no flag.
constexpr bool kScoringLevel4[10] = {0, 0, 0, 0, 0, 0, 1, 1, 0, 0};

// Positions of member 1 and member 2 by kind class; at level 1 only kind 9
// has two, the others take their member-1 position.
constexpr std::int32_t kPositionOf[10][2] = {
    {3, 7}, {12, 16}, {4, 8}, {13, 17}, {5, 9}, {14, 18}, {6, 10}, {15, 19}, {2, 2}, {11, 11},
};

// Messages of a member number other than 1 or 2, by level (1..4) and kind
// class (up to kSecondValue): the frames' table, then the scoring's.
constexpr const char* kFrameMessages[kLevels][8] = {
    {"ERREUR AFFECTATION NIVEAU 1"},
    {"ERREUR AFFECTATION NIVEAU 2", "ERREUR AFFECTATION NIVEAU 2,I2STO2",
     "ERREUR AFFECTATION NIVEAU 2,I2VAT1", "ERREUR AFFECTATION NIVEAU 2,I2VAT2",
     "ERREUR AFFECTATION NIVEAU 2,I2VAP1", "ERREUR AFFECTATION NIVEAU 2,I2VAP2",
     "ERREUR AFFECTATION NIVEAU 2,I2VAP2", "ERREUR AFFECTATION NIVEAU 2,I2VAP2"},
    {nullptr, nullptr, "ERREUR AFFECTATION NIVEAU 3I2VAT1", "ERREUR AFFECTATION NIVEAU 3,I2VAT2",
     "ERREUR AFFECTATION NIVEAU 3,,I2VAP1", "ERREUR AFFECTATION NIVEAU 3,I2VAP2",
     "ERREUR AFFECTATION NIVEAU 3,I2VAP2", "ERREUR AFFECTATION NIVEAU 3,I2VAP2"},
    {nullptr, nullptr, nullptr, nullptr, "ERREUR AFFECTATION NIVEAU 4,I2VAP1",
     "ERREUR AFFECTATION NIVEAU 4,I2VAP2", "ERREUR AFFECTATION NIVEAU 4,I2VAP2",
     "ERREUR AFFECTATION NIVEAU 4,I2VAP2"},
};
// A null stands where the level accepts no such class. Level 1 needs just its first text, because
// only kind 9 has its member number checked there.
constexpr const char* kScoringMessages[kLevels][8] = {
    {"ERREUR AFFECTATION NIVEAU 1"},
    {"ERREUR AFFECTATION NIVEAU 2", "ERREUR AFFECTATION NIVEAU 2,I2STO2",
     "ERREUR AFFECTATION NIVEAU 2,I2VAT1", "ERREUR AFFECTATION NIVEAU 2,I2VAT2",
     "ERREUR AFFECTATION NIVEAU 2,I2VAP1", "ERREUR AFFECTATION NIVEAU 2,I2VAP2",
     "ERREUR AFFECTATION NIVEAU 2,I2VAV1", "ERREUR AFFECTATION NIVEAU 2,I2VAV2"},
    {nullptr, nullptr, "ERREUR AFFECTATION NIVEAU 3,I2VAT1", "ERREUR AFFECTATION NIVEAU 3,I2VAT2",
     "ERREUR AFFECTATION NIVEAU 3,I2VAP1", "ERREUR AFFECTATION NIVEAU 3,I2VAP2",
     "ERREUR AFFECTATION NIVEAU 3,I2VAV1", "ERREUR AFFECTATION NIVEAU 3,I2VAV2"},
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "ERREUR AFFECTATION NIVEAU 4,I2VAV1",
     "ERREUR AFFECTATION NIVEAU 4,I2VAV2"},
};
// Shared by three failures at a level: a member number outside the table, a member that is no
// listed group, and a full entry list.
constexpr const char* kLevelErrors[kLevels] = {"ERREUR NIVEAU 1", "ERREUR NIVEAU 2",
                                               "ERREUR NIVEAU 3", "ERREUR NIVEAU 4"};

std::int32_t modelError(std::int32_t* status, const char* message) {
  return failAt(status, kPartChain, kStep, message);
}

constexpr int kFixedWords = 20;
// One array serves every ValueParts object, so two small tables must not be in use at the same
// time.
std::int32_t fixedWords[kFixedWords];

}  // namespace

// Each element takes two words, its kind and its reference: FIXED 7 asks for 14 words, while 12
// would ask for 24 and is cut to 20.
ValueParts::ValueParts(std::int32_t fixed)
    : storage_(fixedWords, fixed * 2 > kFixedWords ? kFixedWords : fixed * 2, kor::WorkArea::kWords32) {}

// SHARING compares references, so it needs REFERENCES as well. The counts are reset first, so an
// object can be loaded again; after a failure the lists may be partly filled.
std::int32_t ValueParts::load(const std::int32_t* element, bool references, bool sharing,
                              std::int32_t* status) {
  n_ = 0;
  groupCount_ = 0;
  entryCount_ = 0;
  // A negative count is refused as a failed read; zero passes and leaves no groups, which walk
  // then reports.
  if (!readElementInteger(element, "LNLTAB", &n_, status) || n_ < 0)
    return failAt(status, kPartChain, kTableRead);
  // Room for the references is taken even when they are not read yet, so that loadReferences can
  // fill them later. With 5 elements the kinds are words 0 to 4 and the references words 5 to 9.
  if (!storage_.reserve(2 * n_)) return failAt(status, kPartChain, kArea);
  kinds_ = storage_.as<std::int32_t>();
  references_ = kinds_ + n_;
  if (!readElementIntegers(element, "LTYELM", n_, kinds_, status))
    return failAt(status, kPartChain, kTableRead);
  if (references && loadReferences(element, status) != 0) return 1;
  for (std::int32_t i = 1; i <= n_; ++i) {
    if (!isFrameable(kinds_[i - 1])) continue;
    if (groupCount_ == kMaxGroups) return modelError(status, "LE NOMBRE D'ELEMENT TROUVE EST TROP GRAND");
    const int g = groupCount_++;
    groups_[g] = i;
    sharingCount_[g] = 0;
    if (!sharing) continue;
    // The scan includes element i itself, so the limit of 5 means the group and four others.
    for (std::int32_t j = 1; j <= n_; ++j) {
      if (references_[j - 1] != references_[i - 1]) continue;
      if (sharingCount_[g] == kMaxSharing) return modelError(status, "LE NOMBRE DE REFERENCE EST TROP GRAND");
      sharing_[g][sharingCount_[g]++] = j;
    }
  }
  return 0;
}

// Needs a successful load before it, which sets the count and the place the references go to.
std::int32_t ValueParts::loadReferences(const std::int32_t* element, std::int32_t* status) {
  if (!readElementIntegers(element, "LNOREX", n_, references_, status))
    return failAt(status, kPartChain, kTableRead);
  return 0;
}

// Lets a caller run the same group and entry loops for a text as for a dimension; the element
// count and the kinds stay untouched.
void ValueParts::single(std::int32_t e) {
  groupCount_ = 1;
  groups_[0] = e;
  sharingCount_[0] = 0;
  entryCount_ = 1;
  entries_[0] = WalkEntry{e, 1};
}

int ValueParts::indexOf(std::int32_t e) const {
  for (int g = 0; g < groupCount_; ++g)
    if (groups_[g] == e) return g;
  return -1;
}

// Adds the entry, then clears flags of parts inside it. With SCORED 2, tcgmcs flags positions 5
// and 6: a kind 8 at 5 clears 6, so the marks go on the group alone; without a kind 8, flag 6
// stays and the value itself is marked.
std::int32_t ValueParts::record(std::int32_t e, std::int32_t position, std::int32_t kind, Use use,
                                PositionFlags& flags, std::int32_t* status, int level) {
  // Each frameable group is met once in a tree; more entries than groups
  // is a label whose members are shared.
  if (entryCount_ == kMaxGroups) return modelError(status, kLevelErrors[level - 1]);
  entries_[entryCount_++] = WalkEntry{e, position};
  if (use == Use::kFrames && flags[position] == 2) {
    // A framed value+tolerance group: the parts inside it take no frame.
    switch (position) {
      case 4: flags[5] = flags[6] = 1; break;
      case 8: flags[9] = flags[10] = 1; break;
      case 13: flags[14] = flags[15] = 1; break;
      case 17: flags[18] = flags[19] = 1; break;
      default: break;
    }
  }
  // A value with its prefix carries the frame or marks of its value.
  if (kind == 8) flags[position == 5 ? 6 : 10] = 1;
  // Done whatever the group's own flag is, unlike the clearing above, which needs a flag of 2.
  if (kind == 27) flags[position == 14 ? 15 : 19] = 1;
  return 0;
}

// Takes the members of GROUP in order, records those the level accepts and calls itself for those
// it enters. A group without members succeeds and adds nothing.
std::int32_t ValueParts::descend(const std::int32_t* element, Use use, std::int32_t group, int level,
                                 PositionFlags& flags, std::int32_t* status) {
  std::int32_t members = 0;
  if (!locate::readIndexed(element, "LNBGRP", group, &members, status))
    return failAt(status, kPartChain, kTableRead);
  const LevelRule& rule = kLevelRules[level - 1];
  // m also counts skipped members, so a part's position depends on its place among all members of
  // its parent.
  for (std::int32_t m = 1; m <= members; ++m) {
    std::int32_t e = 0;
    if (!locate::readMember(element, m, group, &e, status)) return failAt(status, kPartChain, kTableRead);
    // Must come before the lookup, since e indexes the kinds.
    if (e < 1 || e > n_) return modelError(status, kLevelErrors[level - 1]);
    const std::int32_t kind = kinds_[e - 1];
    const KindClass c = classOf(kind);
    if (c == kNone) continue;
    const bool accepted = use == Use::kScoring && level == kLevels ? kScoringLevel4[c] : rule.accepts[c];
    if (!accepted) continue;
    if (!isGroup(e)) return modelError(status, kLevelErrors[level - 1]);
    // At level 1 a kind 10 gets position 4 even as member 2, while a kind 9 as member 2 gets 7.
    std::int32_t position = kPositionOf[c][0];
    if (level > 1 || c == kSplit) {
      // The position table has two columns, so any other member number has to stop here.
      if (m != 1 && m != 2)
        return modelError(status, (use == Use::kFrames ? kFrameMessages : kScoringMessages)[level - 1][c]);
      position = kPositionOf[c][m - 1];
    }
    // Recording before descending puts a parent ahead of its parts in the entries.
    if (record(e, position, kind, use, flags, status, level) != 0) return 1;
    if (level < kLevels && rule.descends[c] && descend(element, use, e, level + 1, flags, status) != 0)
      return 1;
  }
  return 0;
}

// Needs a load first, and the references too when DUAL is set. FLAGS is changed in place, so
// callers read it after the walk.
std::int32_t ValueParts::walk(const std::int32_t* element, Use use, bool dual, PositionFlags& flags,
                              std::int32_t* status) {
  entryCount_ = 0;
  std::int32_t root = 0, position = 2;
  if (dual) {
    position = 1;
    // Zero stands for no root, as listed groups are numbered from 1.
    const std::int32_t whole = n_ >= 1 ? references_[0] : 0;
    if (isGroup(whole)) root = whole;
    if (root == 0) return modelError(status, "ON N'A PAS TROUVE LE GROUPE GLOBAL");
  } else {
    if (groupCount_ == 0) return modelError(status, "ON N'A PAS TROUVE LE GROUPE GLOBAL");
    root = groups_[0];
  }
  // The root is entered directly, not through record, so it clears no flags whatever its kind.
  entries_[entryCount_++] = WalkEntry{root, position};
  return descend(element, use, root, 1, flags, status);
}

// Has to run before readPartSetting: it sets the holder word that the setting calls pass on, and
// gives every flag the value 1, leave.
std::int32_t startParts(const std::int32_t* element, PositionFlags& flags, std::int32_t* elementClass,
                        std::int32_t* status) {
  for (std::int32_t& f : flags) f = 1;
  *status = 0;
  AnnotationWorkRecord& wr = annotationWorkRecord();
  wr.workAreaHandle = 0;
  wr.workAreaKind = 0;
  wr.holderWord = 2;
  const std::int32_t wanted = -3;
  if (calleeFailed(tcgict(element, &wanted, elementClass, status), status)) return failPart(status, kStep);
  return 0;
}

// Answers true on success, the reverse of the 0 that the other routines return, and leaves the
// choice of exit to the caller. VALUES must have room for COUNT integers.
bool readPartSetting(const char* name, std::int32_t count, std::int32_t* values, std::int32_t* status) {
  AnnotationWorkRecord& wr = annotationWorkRecord();
  const std::int32_t integer = 4;
  return !calleeFailed(tcbrtu(&wr.holderWord, name, &integer, &count, values, &wr.declaredCount,
                              &wr.answerWord, status, 6),
                       status);
}

std::int32_t failPart(std::int32_t* status, PartExit exit, const char* message) {
  return message == nullptr ? failAt(status, kPartChain, exit) : failAt(status, kPartChain, exit, message);
}

// A mark is on at 2, and any other value counts as off. Underline 2, overline 1 and strike-through
// 2 give two marks, hence 5; the last line can rely on exactly one being on.
std::int32_t markCode(std::int32_t underline, std::int32_t overline, std::int32_t strikeThrough) {
  const int on = (underline == 2) + (overline == 2) + (strikeThrough == 2);
  if (on == 0) return 1;
  if (on > 1) return 5;
  return underline == 2 ? 2 : strikeThrough == 2 ? 3 : 4;
}

}  // namespace kor::element::parts
