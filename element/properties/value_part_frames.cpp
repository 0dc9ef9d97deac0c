// Frames of a dimension's value parts: tcgmce applies the current set's
// frame settings (UFRACO, SENCAD, SDUCAD, SCHENC) to an element's label,
// tcgece takes an element's frame state and style into the current set.
//
// tcgmce lists, reads, decodes and walks everything first; then it takes
// every frame off and frames the parts flagged, under the restore guard,
// so a failed call leaves the element as it was.
#include <cstdint>

#include "common/entry.h"
#include "element/create/annotation_work_record.h"
#include "element/create/element_create.h"
#include "element/create/element_field_reads.h"
#include "element/create/failure_chain.h"
#include "element/create/restore_guard.h"
#include "element/properties/element_properties.h"
#include "element/properties/value_frame_codes.h"
#include "element/properties/value_part_walk.h"
#include "paramaccess/paramaccess.h"
#include "paramaccess/text_line_record.h"

namespace kor::element::parts {

// Flags are set to 2 and not cleared, so the caller has to supply a prepared set. Code 30033 sets
// 2 and 11 for the 10000s, 5, 9, 14 and 18 for the tens, and 6, 10, 15 and 19 for the units.
bool decodeFrameCode(std::int32_t code, PositionFlags& flags) {
  // Positions of digit value 1 and 2 of the 10000s, 1000s, 100s, 10s and
  // units (0: none); digit value 3 sets both.
  static constexpr std::int32_t kDigitPositions[5][2][2] = {
      {{2, 0}, {11, 0}}, {{3, 7}, {12, 16}}, {{4, 8}, {13, 17}}, {{5, 9}, {14, 18}}, {{6, 10}, {15, 19}},
  };
  // The digit is read as two bits, 1 for the first value's part and 2 for the second's, so 3
  // passes both tests. A 0 in the table fills an unused place and is skipped.
  auto set = [&](int level, std::int32_t digit) {
    for (int part = 0; part < 2; ++part) {
      if ((digit & (part + 1)) == 0) continue;
      for (std::int32_t p : kDigitPositions[level][part])
        if (p != 0) flags[p] = 2;
    }
  };
  std::int32_t rest = code;
  if (rest >= 100000) {
    flags[1] = 2;
    rest -= 100000;
  }
  constexpr std::int32_t kLevels[4] = {10000, 1000, 100, 10};
  for (int level = 0; level < 4; ++level) {
    const std::int32_t unit = kLevels[level];
    // Tries the largest digit first: 333 at level 100 must give 3 and leave 33, whereas starting
    // with 1 would take a single hundred and leave 233.
    for (std::int32_t digit = 3; digit >= 1; --digit) {
      if (rest >= digit * unit) {
        set(level, digit);
        rest -= digit * unit;
        break;
      }
    }
  }
  while (rest >= 3) {
    set(4, 3);
    rest -= 3;
  }
  if (rest == 2 || rest == 1) {
    set(4, rest);
    rest = 0;
  }
  return rest == 0;
}

}  // namespace kor::element::parts

namespace {

namespace parts = kor::element::parts;
using kor::element::annotationWorkRecord;
using kor::element::calleeFailed;
using kor::element::RestoreGuard;

constexpr std::int32_t kInteger = 4;
// Compared with LTYPLM, the element's type.
constexpr std::int32_t kChamfer = 6;
constexpr std::int16_t kOff = 1, kOn = 2;

// Rewrites text-line element E through the program-wide element-link
// record; false when the read or write failed (READFAILED tells which).
template <class Edit>
bool rewrite(const std::int32_t* element, std::int32_t e, bool* readFailed, std::int32_t* status, Edit edit) {
  // The record is shared by the whole program, so it holds E's link only until the next tcbrli.
  // Reading it whole, editing a few fields and writing it back keeps the other fields of the link
  // unchanged.
  kor::ElementLink& link = kor::elementLink();
  *readFailed = true;
  if (calleeFailed(tcbrli(element, &e, &link, status), status)) return false;
  *readFailed = false;
  // An edit that returns false prevents the write. READFAILED is already false then, so the caller
  // needs its own flag to tell this case from a failed write.
  if (!edit(link)) return false;
  return !calleeFailed(tcbmli(element, &e, &link, status), status);
}

}  // namespace

extern "C" {

KOR_API std::int32_t tcgmce(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  parts::PositionFlags flags;
  std::int32_t elementClass = 0;
  if (parts::startParts(element, flags, &elementClass, status) != 0) return 1;
  kor::element::AnnotationWorkRecord& wr = annotationWorkRecord();
  parts::ValueParts table(10);
  if (table.load(element, true, true, status) != 0) return 1;

  std::int32_t framing = 0;
  if (!parts::readPartSetting("UFRACO", 1, &framing, status)) return parts::failPart(status, parts::kSettingRead);
  // UFRACO 1 asks for no frames: codes and walk are skipped, and the call just takes the existing
  // frames off.
  if (framing != 1) {
    // D and M start at 3, the table's rows for a single representation and for anything but a
    // chamfer with two values. They keep that value when SDUCAD or SCHENC is not read.
    std::int32_t k = 0, d = 3, m = 3, dual = 0, type = 0;
    if (!parts::readPartSetting("SENCAD", 1, &k, status)) return parts::failPart(status, parts::kSettingRead);
    if (!kor::element::readElementInteger(element, "LMODUA", &dual, status))
      return parts::failPart(status, parts::kElementRead);
    wr.dualMode = dual;
    if (dual == 2 && !parts::readPartSetting("SDUCAD", 1, &d, status)) return parts::failPart(status, parts::kSettingRead);
    if (!kor::element::readElementInteger(element, "LTYPLM", &type, status))
      return parts::failPart(status, parts::kElementRead);
    wr.elementType = type;
    if (type == kChamfer) {
      // A chamfer ignores the SENCAD value read above and uses column 3; the choice between its
      // two values comes from SCHENC through M.
      k = 3;
      std::int32_t values = 0;
      if (!parts::readPartSetting("SMECHA", 1, &values, status)) return parts::failPart(status, parts::kSettingRead);
      if (values != 1) {
        std::int32_t modes[2] = {};
        if (!parts::readPartSetting("SCHENC", 2, modes, status)) return parts::failPart(status, parts::kSettingRead);
        m = modes[0];
      }
    }
    // The code table holds these settings only.
    if (k < 1 || k > 3) return parts::failPart(status, parts::kSettingRead, "ENCADREMENT SENCAD HORS DE 1 A 3");
    if (d < 1 || d > 4) return parts::failPart(status, parts::kSettingRead, "ENCADREMENT DUAL SDUCAD HORS DE 1 A 4");
    if (m < 1 || m > 3) return parts::failPart(status, parts::kSettingRead, "ENCADREMENT CHANFREIN SCHENC HORS DE 1 A 3");
    // The settings count from 1 and the table from 0, so the range checks above must come first. A
    // single dimension with SENCAD 2 has D 3 and M 3 and takes code 111, which flags positions 4
    // and 8, 5 and 9, 6 and 10.
    if (!parts::decodeFrameCode(parts::kFrameCodes[m - 1][d - 1][k - 1], flags))
      return parts::failPart(status, parts::kStep, "LE CHARGEMENT DE I0LIBE C'EST MAL FAIT");
    if (table.walk(element, parts::Use::kFrames, dual != 1, flags, status) != 0) return 1;
  }

  RestoreGuard guard(*element);
  bool readFailed = false;
  // Every group loses its frame, flagged or not, so a part framed under earlier settings does not
  // keep its frame when the new code leaves it out.
  for (int g = 0; g < table.groupCount(); ++g) {
    if (!rewrite(element, table.group(g), &readFailed, status, [](kor::ElementLink& l) {
          l.frameNumber = 0;
          l.frameFlag1 = l.frameFlag2 = kOff;
          l.graphicFlag3 = l.attachFlag = kOff;
          return true;
        }))
      return parts::failPart(status, parts::kLink);
    // Elements sharing the group's frame have just these two flags changed; their frame number and
    // frame flags are left alone.
    for (int s = 0; s < table.sharingCount(g); ++s) {
      if (!rewrite(element, table.sharing(g, s), &readFailed, status, [](kor::ElementLink& l) {
            l.graphicFlag3 = l.attachFlag = kOff;
            return true;
          }))
        return parts::failPart(status, parts::kStep,
                    readFailed ? "PROBLEME TCBRLI DES REFERENCES 420)" : "PROBLEME TCBMLI DES REFERENCES 420)");
    }
  }
  // keep makes the changes final. The failure returns after the guard's creation do not reach it,
  // which is what brings the element back to its former state.
  if (framing == 1) return guard.keep(0);

  for (int k = 0; k < table.entryCount(); ++k) {
    const parts::WalkEntry& entry = table.entry(k);
    // The walk gave each entry its position in the label, and decodeFrameCode marked the chosen
    // positions with 2.
    if (flags[entry.position] != 2) continue;
    bool styleFailed = false;
    const std::int32_t frameKind = 1;
    if (!rewrite(element, entry.element, &readFailed, status, [&](kor::ElementLink& l) {
          // tcgica runs between the read and the write of the link. styleFailed marks its failure,
          // which would otherwise be reported as a failed TCBMLI because READFAILED is false by
          // then.
          if (calleeFailed(tcgica(element, &frameKind, status), status)) {
            styleFailed = true;
            return false;
          }
          l.frameFlag1 = l.frameFlag2 = kOn;
          return true;
        })) {
      if (styleFailed) return parts::failPart(status, parts::kStep);
      return parts::failPart(status, parts::kStep,
                  readFailed ? "PROBLEME TCBRLI DES REFERENCES 621)" : "PROBLEME TCBMLI DES REFERENCES 621)");
    }
    // The sharing lists are kept by group index, not by element number, hence the conversion.
    // Their two flags must be switched on again here after the first pass switched them off.
    const int g = table.indexOf(entry.element);
    for (int s = 0; s < table.sharingCount(g); ++s) {
      if (!rewrite(element, table.sharing(g, s), &readFailed, status, [](kor::ElementLink& l) {
            l.graphicFlag3 = l.attachFlag = kOn;
            return true;
          }))
        return parts::failPart(status, parts::kStep,
                    readFailed ? "PROBLEME TCBRLI DES REFERENCES 622)" : "PROBLEME TCBMLI DES REFERENCES 622)");
    }
  }
  return guard.keep(0);
} KOR_ENTRY_END

KOR_API std::int32_t tcgece(const std::int32_t* element, const std::int32_t* elementType,
                            std::int32_t* status) KOR_ENTRY {
  parts::PositionFlags flags;
  std::int32_t elementClass = 0;
  if (parts::startParts(element, flags, &elementClass, status) != 0) return 1;
  kor::element::AnnotationWorkRecord& wr = annotationWorkRecord();
  // Types below 9 are treated as dimensions. The others have no list of parts to load and get a
  // single fixed entry, so that the loop below serves both.
  const bool dimension = *elementType < 9;
  wr.elementType = *elementType;
  parts::ValueParts table(10);
  if (dimension) {
    if (table.load(element, false, false, status) != 0) return 1;
  } else {
    table.single(*elementType == 11 ? 3 : 1);
  }
  std::int32_t state = 1;
  kor::ElementLink& link = kor::elementLink();
  // Stops at the first element with a frame number, since one frame is enough for state 2. The
  // shared link record is then left with that element's link and not a later one's.
  for (int g = 0; g < table.groupCount() && state == 1; ++g) {
    std::int32_t e = table.group(g);
    if (calleeFailed(tcbrli(element, &e, &link, status), status)) return parts::failPart(status, parts::kLink);
    if (link.frameNumber != 0) state = 2;
  }
  const std::int32_t one = 1;
  std::int32_t answer = 0;
  // State 1 means unframed and 2 framed, written to UFRACO for a dimension and to UNBWHO
  // otherwise. tcgmce reads the same UFRACO, so taking over an unframed dimension makes a later
  // tcgmce remove frames.
  if (calleeFailed(tcbmtu(&wr.holderWord, dimension ? "UFRACO" : "UNBWHO", &kInteger, &one, &state,
                          &answer, status, 6),
                   status))
    return parts::failPart(status, parts::kSettingWrite);
  if (state == 2) {
    // The style is taken over from a framed element alone; for an unframed one tcgeca is not
    // called. Kind 1 is the one tcgmce passes to tcgica for value parts.
    const std::int32_t frameKind = dimension ? 1 : 2;
    if (calleeFailed(tcgeca(element, &frameKind, status), status)) return parts::failPart(status, parts::kStep);
  }
  return 0;
} KOR_ENTRY_END

}  // extern "C"
