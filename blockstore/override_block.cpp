// Packing and unpacking of the override block. Both directions walk the one
// field order (override_field_order.h) over the annotation parameter set;
// they differ only in what they do with a field that is present.
#include <array>
#include <cstring>
#include <vector>

#include "common/entry.h"
#include "blockstore/blockstore.h"
#include "blockstore/override_field_order.h"
#include "common/bytes.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "host/modbase.h"
#include "host/syrcom.h"
#include "host/syrend.h"
#include "blockstore/block_location.h"
#include "blockstore/dictionaries.h"
#include "blockstore/override_block.h"
#include "context/parameter_set.h"
#include "formats/block_model.h"
#include "formats/dictionary_rows.h"

namespace kor::ovr {

namespace {

using ctx::AnnotationParameterSet;

constexpr int kValuesBegin = 32;
constexpr int kValuesEnd = 4704;
constexpr int kFlagsBegin = 4704;
constexpr int kFlagsEnd = 5473;
constexpr int kIndexLimit = 13;  // the symbol arrays selected by index parameters
constexpr std::int32_t kSystemBlock = kor::block::kSystemAnnotationKey;

// A field op with its dictionary rows looked up once.
struct Resolved {
  OpKind kind = OpKind::kEnd;
  Cond cond{};
  Section section = kR8;
  std::int8_t occ = 1;
  std::int8_t indexOcc = 1;
  bool flagOfFirst = false;
  bool valid = false;
  int first = 0, count = 0;            // rows of the name
  int stride = 0;                      // family: flag bytes between occurrences
  int indexFirst = 0, indexCount = 0;  // rows of the index parameter
  std::uint16_t skip = 0;              // kIf: position of its kEnd
};

struct Program {
  std::array<Resolved, kFieldOrderSize> ops{};
  bool allValid = true;
};

int familyStride(const char* name) {
  for (const FlagFamily& f : kFlagFamilies)
    for (int i = 0; i < f.size; ++i)
      if (std::strncmp(f.names[i], name, 6) == 0) return f.size;
  return 0;
}

Program resolve() {
  Program p;
  std::array<std::uint16_t, kFieldOrderSize> open{};
  int depth = 0;
  for (std::size_t i = 0; i < kFieldOrderSize; ++i) {
    const Op& op = kFieldOrder[i];
    Resolved& r = p.ops[i];
    r.kind = op.kind;
    r.cond = op.cond;
    if (op.kind == OpKind::kIf) {
      open[depth++] = static_cast<std::uint16_t>(i);
      continue;
    }
    if (op.kind == OpKind::kEnd) {
      p.ops[open[--depth]].skip = static_cast<std::uint16_t>(i);
      continue;
    }
    r.occ = op.occ;
    r.indexOcc = op.indexOcc;
    r.flagOfFirst = op.flagOfFirst;
    const DictionaryRows rows = sDictionaryFind(op.name);
    r.first = rows.first;
    r.count = rows.count;
    r.stride = familyStride(op.name);
    // The section is the one of the parameter's value type in the dictionary.
    bool typed = false;
    if (rows.count > 0)
      for (int s = 0; s < kSectionCount; ++s)
        if (sDictionaryType[rows.first - 1] == kSectionType[s]) {
          r.section = static_cast<Section>(s);
          typed = true;
        }
    r.valid = typed && sDictionaryFlagPosition[rows.first - 1] != 0 && (op.occ < 1 || op.occ <= rows.count);
    if (op.occ == kOccIndex) {
      const DictionaryRows idx = sDictionaryFind(op.index);
      r.indexFirst = idx.first;
      r.indexCount = idx.count;
      r.valid = r.valid && idx.count > 0 && sDictionaryType[idx.first - 1] == vtype::kInt16 &&
                (op.indexOcc < 1 || op.indexOcc <= idx.count);
    }
    if (!r.valid) p.allValid = false;
  }
  return p;
}

const Program& program() {
  static const Program p = resolve();
  return p;
}

// Value offset of occurrence k (1..count) of the rows, -1 outside the values.
int offsetOf(int first, int count, int k, std::size_t width) {
  if (k < 1 || k > count) return -1;
  const int off = static_cast<int>(sDictionaryPosition[first + k - 2]) - kStandardPositionBias;
  if (off < kValuesBegin || off + static_cast<int>(width) > kValuesEnd) return -1;
  return off;
}

int flagOf(const Resolved& r, int k) {
  const int kFlag = r.flagOfFirst ? 1 : k;
  const int off = static_cast<int>(sDictionaryFlagPosition[r.first - 1]) - kStandardPositionBias +
                  r.stride * (kFlag - 1);
  return off >= kFlagsBegin && off < kFlagsEnd ? off : -1;
}

std::uint64_t conditionBits(const WalkInputs& set) {
  std::uint64_t bits = 0;
  // Bit 0 of eight switches at a time gathered into eight bits: byte k's
  // bit lands in bit 56 + k of the product.
  static_assert(ctx::kSwitchCount % 8 == 0);
  for (int s = 0; s < ctx::kSwitchCount; s += 8) {
    const std::uint64_t eight = get<std::uint64_t>(set.switches, s) & 0x0101010101010101ull;
    bits |= ((eight * 0x0102040810204080ull) >> 56) << s;
  }
  static_assert(static_cast<int>(bLextex) == ctx::kLextex && static_cast<int>(bFrame) == ctx::kFrameSwitch &&
                    static_cast<int>(bText1) == ctx::kTextBit1 && static_cast<int>(bLine) == ctx::kLineSwitch,
                "condition bits follow the switches of the parameter set");
  const std::int32_t y = set.ltyslm;
  if (y == 1) bits |= bit(bSlm1);
  if (y == 2) bits |= bit(bSlm2);
  if (y == 3) bits |= bit(bSlm3);
  if (y == 5) bits |= bit(bSlm5);
  if (y == 6) bits |= bit(bSlm6);
  if (y > 1) bits |= bit(bSlmAbove1);
  if (set.lmorlm == 2) bits |= bit(bMorlm2);
  if (set.lmofun >= 2 || set.lmofun2 >= 2) bits |= bit(bFunction2);
  if (set.typeCode >= 9) bits |= bit(bTypeAbove8);
  return bits;
}

TypeMask typeBit(std::int32_t t) {
  if (t < 0) t = 0;
  return t > 15 ? TypeMask{0} : type(t);
}

bool holds(const Cond& c, TypeMask t, std::uint64_t bits) {
  if (c.types != kAnyType && (c.types & t) == 0) return false;
  if ((bits & c.need) != c.need) return false;
  if ((bits & c.clear) != 0) return false;
  if (c.any != 0 && (bits & c.any) == 0) return false;
  return true;
}

// The value offset of a field op when the field is present in `body`, -1
// when it is not. An index parameter is read from `body` as it is now.
int presentField(const Resolved& r, const WalkInputs& set, const unsigned char* body) {
  int k = r.occ;
  if (r.occ == kOccT) {
    k = set.typeCode;
  } else if (r.occ == kOccIndex) {
    const int ik = r.indexOcc == kOccT ? set.typeCode : r.indexOcc;
    const int at = offsetOf(r.indexFirst, r.indexCount, ik, 2);
    if (at < 0) return -1;
    // Occurrence p for 1..13, 1 for 0; values outside are taken as the
    // nearest valid occurrence, so no other parameter's bytes are reached.
    int v = get<std::int16_t>(body, at);
    if (v < 1) v = 1;
    if (v > kIndexLimit) v = kIndexLimit;
    k = v;
  }
  const std::size_t width = kSectionWidth[r.section];
  const int value = offsetOf(r.first, r.count, k, width);
  if (value < 0) return -1;
  const int flag = flagOf(r, k);
  if (flag < 0 || (body[flag] & 1) == 0) return -1;
  return value;
}

// The fields a walk visits follow from the switches, the type and the flag
// bytes, except those chosen by an index parameter, whose occurrence is read
// from the body when the walk reaches them. The steps of the last walk are
// kept with those inputs: a fixed step holds its section and value offset,
// an indexed step the op to work out again. Values lie below the flags, so a
// visitor writing values never changes what a kept walk was made from.
struct Step {
  Section section;
  bool indexed;
  std::uint16_t op;
  std::int32_t offset;
  // Indexed: where the index value lies (-1: nowhere, the field is absent)
  // and the value offset for each occurrence it can select (-1: absent).
  std::int32_t indexAt = -1;
  std::int32_t byOccurrence[kIndexLimit + 1] = {};
  // In a walk of fixed steps only: the byte of the value in an image whose
  // section counts are the walk's.
  std::int32_t source = 0;
};

// The value offset of an indexed step, from the index value in `body` now.
int indexedValue(const Step& step, const unsigned char* body) {
  if (step.indexAt < 0) return -1;
  int v = get<std::int16_t>(body, step.indexAt);
  if (v < 1) v = 1;
  if (v > kIndexLimit) v = kIndexLimit;
  return step.byOccurrence[v];
}

struct KeptWalk {
  bool made = false;
  std::uint64_t bits = 0;
  std::int32_t typeCode = 0;
  unsigned char flags[kFlagsEnd - kFlagsBegin] = {};
  std::vector<Step> steps;
  std::int32_t fixedCounts[kSectionCount] = {};  // the fixed steps of each section
  bool anyIndexed = false;
  std::vector<std::uint16_t> indexedSteps;  // places of the indexed steps in steps
  std::uint32_t generation = 0;  // counts the walks worked out
};

KeptWalk& keptWalk() {
  static KeptWalk k;
  return k;
}

const std::vector<Step>& stepsFor(const WalkInputs& set, const unsigned char* body) {
  KeptWalk& kept = keptWalk();
  const std::uint64_t bits = conditionBits(set);
  if (kept.made && kept.bits == bits && kept.typeCode == set.typeCode &&
      std::memcmp(kept.flags, body + kFlagsBegin, sizeof kept.flags) == 0)
    return kept.steps;
  kept.made = false;
  kept.steps.clear();
  const Program& p = program();
  const TypeMask t = typeBit(set.typeCode);
  for (std::size_t i = 0; i < kFieldOrderSize; ++i) {
    const Resolved& r = p.ops[i];
    if (r.kind == OpKind::kIf) {
      if (!holds(r.cond, t, bits)) i = r.skip;
      continue;
    }
    if (r.kind != OpKind::kField || !r.valid) continue;
    if (r.occ == kOccIndex) {
      // The same choices presentField makes, for every occurrence at once:
      // the flags and the type are those of this kept walk.
      Step step{r.section, true, static_cast<std::uint16_t>(i), 0};
      const int ik = r.indexOcc == kOccT ? set.typeCode : r.indexOcc;
      step.indexAt = offsetOf(r.indexFirst, r.indexCount, ik, 2);
      bool selectable = false;
      for (int k = 1; k <= kIndexLimit; ++k) {
        const int value = offsetOf(r.first, r.count, k, kSectionWidth[r.section]);
        const int flag = value < 0 ? -1 : flagOf(r, k);
        step.byOccurrence[k] = flag < 0 || (body[flag] & 1) == 0 ? -1 : value;
        selectable = selectable || step.byOccurrence[k] >= 0;
      }
      // A field that no index value can make present (no index, or no
      // occurrence flagged) is absent whatever the body holds: no step.
      if (step.indexAt >= 0 && selectable) kept.steps.push_back(step);
      continue;
    }
    const int value = presentField(r, set, body);
    if (value >= 0) kept.steps.push_back({r.section, false, 0, value});
  }
  for (std::int32_t& n : kept.fixedCounts) n = 0;
  kept.anyIndexed = false;
  kept.indexedSteps.clear();
  for (std::size_t i = 0; i < kept.steps.size(); ++i) {
    const Step& step = kept.steps[i];
    if (step.indexed) {
      kept.anyIndexed = true;
      kept.indexedSteps.push_back(static_cast<std::uint16_t>(i));
    } else {
      ++kept.fixedCounts[step.section];
    }
  }
  if (!kept.anyIndexed) {
    std::size_t next[kSectionCount];
    std::size_t at = 16;
    for (int s = 0; s < kSectionCount; ++s) {
      next[s] = at;
      at += static_cast<std::size_t>(kept.fixedCounts[s]) * kSectionWidth[s];
    }
    for (Step& step : kept.steps) {
      step.source = static_cast<std::int32_t>(next[step.section]);
      next[step.section] += kSectionWidth[step.section];
    }
  }
  kept.bits = bits;
  kept.typeCode = set.typeCode;
  std::memcpy(kept.flags, body + kFlagsBegin, sizeof kept.flags);
  kept.made = true;
  ++kept.generation;
  return kept.steps;
}

// Walks the field order over `body` under the parameter set's switches and
// calls visit(section, value offset) for every present field. Occurrences
// and index parameters are read from `body` at the moment they are needed,
// so a visitor that writes into `body` is seen by the fields after it.
template <class Visit>
void walk(const WalkInputs& set, const unsigned char* body, Visit&& visit) {
  for (const Step& step : stepsFor(set, body)) {
    if (!step.indexed) {
      visit(step.section, step.offset);
      continue;
    }
    const int value = indexedValue(step, body);
    if (value >= 0) visit(step.section, value);
  }
}

// Working areas of the packer, sized for the most any walk can store: every
// field of the table, at the widest value.
constexpr std::size_t fieldCount() {
  std::size_t n = 0;
  for (const Op& op : kFieldOrder) n += op.kind == OpKind::kField;
  return n;
}
constexpr std::size_t kImageBytes = 16 + fieldCount() * 8 + 8;

// A value of a section's width copied with a copy of that fixed size.
inline void copyValue(unsigned char* to, const unsigned char* from, std::size_t width) {
  switch (width) {
    case 1: std::memcpy(to, from, 1); break;
    case 2: std::memcpy(to, from, 2); break;
    case 4: std::memcpy(to, from, 4); break;
    default: std::memcpy(to, from, 8); break;
  }
}

struct Gather {
  unsigned char bytes[kSectionCount][kImageBytes];
  std::size_t used[kSectionCount];
};

std::size_t itemWords(const std::int32_t c[kSectionCount]) {
  const std::size_t b = 4 * c[kR4] + 4 * c[kI4] + 2 * c[kI2] + c[kI1] + c[kT1];
  return 3 + c[kR8] + c[kT8] + b / 8;
}

// Head order of the counts: c8, c18, c5, c4, c2, c1, c11 = the section order.
constexpr int kHeadWord = 7;

}  // namespace

int flagOffset(const char* name, int occ) {
  const DictionaryRows rows = sDictionaryFind(name);
  if (!rows || occ < 1 || occ > rows.count) return -1;
  Resolved r;
  r.first = rows.first;
  r.stride = familyStride(name);
  return flagOf(r, occ);
}

int valueOffset(const char* name, int occ) {
  const DictionaryRows rows = sDictionaryFind(name);
  if (!rows || occ < 1 || occ > rows.count) return -1;
  return static_cast<int>(sDictionaryPosition[rows.first + occ - 2]) - kStandardPositionBias;
}

SectionCounts demandedCounts(const WalkInputs& inputs, const unsigned char* body) {
  SectionCounts c;
  // The fixed steps are counted once per kept walk; only the indexed ones
  // are worked out again.
  const std::vector<Step>& steps = stepsFor(inputs, body);
  const KeptWalk& kept = keptWalk();
  for (int s = 0; s < kSectionCount; ++s) c.n[s] = kept.fixedCounts[s];
  if (!kept.anyIndexed) return c;
  for (const std::uint16_t i : kept.indexedSteps) {
    const Step& step = steps[i];
    if (indexedValue(step, body) >= 0) ++c.n[step.section];
  }
  return c;
}

SectionCounts demandedCounts() {
  const AnnotationParameterSet& set = ctx::parameterSet();
  return demandedCounts(walkInputsOf(set), set.body);
}

WalkInputs walkInputsOf(const AnnotationParameterSet& set) {
  return {set.typeCode, set.ltyslm, set.lmorlm, set.lmofun, set.lmofun2, set.switches};
}

std::int32_t checkImage(const std::int32_t* key, const WalkInputs& inputs, const unsigned char* body,
                        PackedImage& packed, std::int32_t* status) {
  const AnnotationParameterSet& set = ctx::parameterSet();
  constexpr std::int64_t kWords = static_cast<std::int64_t>(syrcom::kDataWords);
  packed = PackedImage{};
  std::int64_t base = 0;
  std::int64_t length = 0;  // words the image may occupy
  if (*key != kSystemBlock) {
    const std::int32_t code = kOverblocCode;
    std::int32_t address = 0, len = 0;
    if (adres1(key, &code, &address, &len) == 1 || address <= 0) {
      *status = kStatusNoOverbloc;
      return 1;
    }
    base = syrcom::baseW() + address - 1;
    length = len;
    if (base < 0 || length < 0 || base + length > kWords) {
      *status = kStatusNoOverbloc;
      return 1;
    }
  } else {
    base = set.entityKey[1] - 1;
    if (base < 0 || base >= kWords)
      return kor::reportFailure(status, kStatusBadImage, "ADRESSE DU BLOC OVERBLOC SYSTEME INCORRECTE",
                                kor::kFamilyBlockStore, kStatusBadImage);
    length = kWords - base;
  }
  *status = 0;
  // An item shorter than three words holds no image yet: no own values.
  if (length < 3) return 0;
  const unsigned char* image = syrcom::dataBytes() + base * 8;
  // Each count of the head is the walk's (so none is negative).
  const SectionCounts demanded = demandedCounts(inputs, body);
  std::int64_t end = 16;
  bool sound = true;
  for (int s = 0; s < kSectionCount; ++s) {
    packed.counts[s] = kor::get<std::int16_t>(image, 2 * s);
    sound &= packed.counts[s] == demanded.n[s];
    end += static_cast<std::int64_t>(packed.counts[s]) * static_cast<std::int64_t>(kSectionWidth[s]);
  }
  if (!sound || end > length * 8)
    return kor::reportFailure(status, kStatusBadImage, "BLOC OVERBLOC INCOHERENT AVEC SON STANDARD",
                              kor::kFamilyBlockStore, kStatusBadImage);
  packed.image = image;
  packed.walk = keptWalk().generation;
  return 0;
}

void unpackImage(const PackedImage& packed, const WalkInputs& inputs, unsigned char* body) {
  if (packed.image == nullptr) return;
  // The walk the check was made with, while no other walk has been worked
  // out since: BODY holds the flags it was made from.
  const KeptWalk& kept = keptWalk();
  const bool same = kept.made && kept.generation == packed.walk;
  // Fixed steps only, and the image's counts the walk's: each value lies
  // where the walk placed it.
  if (same && !kept.anyIndexed) {
    bool counted = true;
    for (int s = 0; s < kSectionCount; ++s) counted &= packed.counts[s] == kept.fixedCounts[s];
    if (counted) {
      for (const Step& step : kept.steps)
        copyValue(body + step.offset, packed.image + step.source, kSectionWidth[step.section]);
      return;
    }
  }
  std::size_t next[kSectionCount];
  std::size_t stop[kSectionCount];
  std::size_t at = 16;
  for (int s = 0; s < kSectionCount; ++s) {
    next[s] = at;
    at += static_cast<std::size_t>(packed.counts[s]) * kSectionWidth[s];
    stop[s] = at;
  }
  const std::vector<Step>& steps = same ? kept.steps : stepsFor(inputs, body);
  for (const Step& step : steps) {
    const int offset = step.indexed ? indexedValue(step, body) : step.offset;
    if (offset < 0) continue;
    const std::size_t w = kSectionWidth[step.section];
    if (next[step.section] + w > stop[step.section]) continue;  // never beyond the section the head gives
    copyValue(body + offset, packed.image + next[step.section], w);
    next[step.section] += w;
  }
}

bool fieldOrderResolved() { return program().allValid; }

void forgetKeptWalk() { keptWalk().made = false; }

bool storesValue(const unsigned char* body, const char* name, int occ) {
  const DictionaryRows rows = sDictionaryFind(name);
  if (!rows || occ < 1 || occ > rows.count) return false;
  const int target = static_cast<int>(sDictionaryPosition[rows.first + occ - 2]) - kStandardPositionBias;
  bool stored = false;
  walk(walkInputsOf(ctx::parameterSet()), body, [&](Section, int offset) { stored = stored || offset == target; });
  return stored;
}

}  // namespace kor::ovr

using namespace kor::ovr;

extern "C" {

KOR_API std::int32_t tctcom(const std::int32_t* key, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  kor::ctx::AnnotationParameterSet& set = kor::ctx::parameterSet();
  static Gather gather;
  static unsigned char image[kImageBytes];
  for (std::size_t& u : gather.used) u = 0;
  walk(walkInputsOf(set), set.body, [&](Section s, int offset) {
    const std::size_t w = kSectionWidth[s];
    copyValue(gather.bytes[s] + gather.used[s], set.body + offset, w);
    gather.used[s] += w;
  });
  std::int32_t counts[kSectionCount];
  std::memset(image, 0, 16);
  std::size_t at = 16;
  for (int s = 0; s < kSectionCount; ++s) {
    counts[s] = static_cast<std::int32_t>(gather.used[s] / kSectionWidth[s]);
    kor::put<std::int16_t>(image, 2 * s, static_cast<std::int16_t>(counts[s]));
    std::memcpy(image + at, gather.bytes[s], gather.used[s]);
    at += gather.used[s];
  }
  kor::put<std::int16_t>(image, 2 * kHeadWord, 1);
  const std::int32_t words = static_cast<std::int32_t>(itemWords(counts));
  // Only the image's own words are handed on: zero what its last word
  // leaves after the values.
  std::memset(image + at, 0, static_cast<std::size_t>(words) * 8 - at);
  if (*key == kSystemBlock) {
    const std::int64_t base = set.entityKey[1] - 1;
    if (base < 0 || base + words > static_cast<std::int64_t>(syrcom::kDataWords))
      return kor::reportFailure(status, kStatusBadImage, "ADRESSE DU BLOC OVERBLOC SYSTEME INCORRECTE",
                                kor::kFamilyBlockStore, kStatusBadImage);
    std::memcpy(syrcom::dataBytes() + base * 8, image, static_cast<std::size_t>(words) * 8);
    return 0;
  }
  std::int32_t address = 0;
  const std::int32_t r = kor::handItemBack(key, kOverblocCode, words, image, 255, &address, status);
  return r == 1 ? 1 : 0;
} KOR_ENTRY_END

KOR_API std::int32_t tctdcp(const std::int32_t* key, std::int32_t* status) KOR_ENTRY {
  kor::ctx::AnnotationParameterSet& set = kor::ctx::parameterSet();
  const WalkInputs inputs = walkInputsOf(set);
  PackedImage packed;
  if (checkImage(key, inputs, set.body, packed, status) != 0) return 1;
  unpackImage(packed, inputs, set.body);
  return 0;
} KOR_ENTRY_END

}  // extern "C"
