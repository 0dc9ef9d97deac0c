// The annotation work record: the one program-wide record of the element
// interface, shared by its routines.
#pragma once

#include <cstdint>

#include "paramaccess/header_record_layout.h"

// The one program-wide record of the element interface, zero at load and
// never reset. It has no owner: each routine sets on entry the fields it
// needs. The fields marked "kept" carry a value from one call into a later
// call of another routine of the same creation sequence.
//
// Opening an annotation also copies its header code (LVMECA, HEADBLOC byte
// 8) into `headerCode`; the annotation geometry and the label composition
// read it.

namespace kor::element {

inline constexpr int kValueBufferWords = 128;  // 32-bit words (64 64-bit reals)

struct AnnotationWorkRecord {
  std::int32_t headerCode = 0;

  // Positioning record of an imposed placement.
  double positioningX = 0;             // used as LVADEX
  double positioningY = 0;             // used as LVADEY
  std::int32_t positioningCodes[4] = {};  // two pairs of codes 1..3
  std::int32_t positioningMode = 0;    // kept; 2 = imposed placement
  std::int32_t subTextTypeRead = 0;    // LTYSTX as read
  std::int32_t systemMemberCount = 0;  // LNCSYS of a dimension system
  std::int32_t toleranceCount = 0;     // LNBTOL
  // First GDT box: thickness, frame number, colour, line texture, inner colour.
  double gdtBoxThickness = 0;
  std::int32_t gdtBoxWords[4] = {};
  std::int32_t subTextCount = 0;
  std::int32_t requestedNumber = 0;    // taken instead of a new number when modeWord is 1
  std::int32_t currentSubText = 0;     // kept; the sub-text being created or written
  std::int32_t subTextTypeWord = 0;    // LTPTXT code of the sub-text being created
  std::int32_t subTextKind = 0;        // 1..4 (4: no characters)
  std::int32_t subTextCharacters = 0;  // LNCTXT
  std::int32_t subTextValueMarker = 0; // -9999 turns off the GDT height correction
  std::int32_t joiningMode = 0;        // 1 or 2
  // The HEADBLOC record exchanged with the header writer (tcbhea): the
  // 220-byte layout of paramaccess/header_record_layout.h.
  alignas(8) std::uint8_t headerRecord[header::kRecordBytes] = {};
  std::int32_t valueCount = 0;         // also the count handed to one access or work area
  std::int32_t relatedValue = 0;       // LNTREL, or the value being resolved
  std::int32_t valueNumber = 0;        // kept; value 1 or 2 of the dimension
  std::int32_t elementType = 0;        // kept; LTYPLM 1..19
  std::int32_t elementSubtype = 0;     // LTYSLM
  std::int32_t representation = 0;     // LMORLM
  std::int32_t elementClass = 0;       // as the class guard answered it
  std::int32_t subTextOrigin = 0;      // LORTXT code 1..21
  std::int32_t standardNumber = 0;     // LNMSTD
  std::int32_t modeWord = 0;           // kept; 2 normal, 1 take the requested number
  std::int32_t sphereMode = 0;         // LMOSPH of a new dimension
  std::int32_t blockCount = 0;         // data blocks of a new element
  std::int32_t dualMode = 0;           // kept; LMODUA, or the representation written
  // LEXOVE LEXREP LEXGRA LEXVAL LEXTOL LEXTEX LEXLIB LEXSYS: 2 present, 1 absent.
  std::int32_t blockPresence[8] = {};
  std::int32_t valueKind = 0;          // 1 plain dimension, 2 chamfer
  char standardName[16] = {};
  // Receives the value of nearly every single named access; routines also
  // keep working words in it while they run.
  alignas(8) std::int32_t valueBuffer[kValueBufferWords] = {};
  std::int64_t workAreaOffset = 0;     // of a work area relative to the value buffer
  std::int64_t secondWorkArea[2] = {};
  std::int32_t takeOverWord = 0;
  std::int32_t answerWord = 0;         // value kind handed to, or answer of, the last access
  std::int32_t holderWord = 0;         // current-state selector; 2 = the set held in memory
  std::int32_t declaredCount = 0;      // declared count answer of the current-state reads
  std::int32_t memberIndex = 0;        // LREELM member index
  std::int32_t groupIndex = 0;         // LREELM text-line element
  std::int32_t descriptionFamily = 0;  // 4 tolerances, 6 standards
  std::int32_t workAreaHandle = 0;     // 0 = no work area
  std::int32_t workAreaKind = 0;       // 2 32-bit, 3 64-bit elements
  std::int32_t takeOverSwitch = 0;     // also a scratch word for an answer just read
  std::int32_t copyMode = 0;           // UKECOP
  std::int32_t elementParameter = 0;   // 2 may be set per element, 1 general
  std::int32_t standardFound = 0;      // 2 found, 1 not found
  char parameterName[6] = {};          // handed to every named access
  char descriptionName[16] = {};       // tolerance or frame description being applied

  // Line and group words of the label-structure routines.
  double lineSpacing = 0;
  double verticalOffset = 0;
  std::int32_t tableSize = 0;
  std::int32_t memberCount = 0;
  std::int32_t insertionPosition = 0;
  std::int32_t insertionSide = 0;
  std::int32_t predecessorPosition = 0;
  std::int32_t successorPosition = 0;
  std::int32_t predecessorElement = 0;
  std::int32_t successorElement = 0;
  std::int32_t wholeLabelGroup = 0;
  std::int32_t locatedSubText = 0;
  std::int32_t locatedLine = 0;
  std::int32_t locatedGroup = 0;       // also the line group word
  std::int32_t newElementNumber = 0;
  std::int32_t textGroupKind = 0;
  std::int32_t linesToSkip = 0;
  std::int32_t lineCount = 0;
  std::int32_t linePosition = 0;       // located line number
  std::int32_t subTextPosition = 0;    // located sub-text position
  std::int32_t foundPosition = 0;      // position of the member found by a kind search
  std::int32_t kindWord = 0;           // kind of the line element just examined
  // Kept: the tables of the kind search among a group's members, from the
  // load (mode 2) to the later searches (mode 1): their rows and packed
  // member count, 1 once loaded. They lie in the value buffer, or in the
  // work area whose handle and index (from the value buffer) are
  // secondWorkArea[0] and [1].
  std::int32_t kindSearchRows = 0;
  std::int32_t kindSearchMembers = 0;
  std::int32_t kindSearchLoaded = 0;
  std::int32_t lineTableMode = 0;      // 1 or 2; also the insertion mode
};

AnnotationWorkRecord& annotationWorkRecord();

// Puts the sub-text value marker back to 0 on every exit of a routine that
// sets it to -9999 while it makes a first text or symbol.
class MarkerReset {
 public:
  MarkerReset() = default;
  MarkerReset(const MarkerReset&) = delete;
  MarkerReset& operator=(const MarkerReset&) = delete;
  ~MarkerReset() { annotationWorkRecord().subTextValueMarker = 0; }
};

}  // namespace kor::element
