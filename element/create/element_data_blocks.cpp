// A new annotation element: its data blocks, its header from the arguments
// and the current set, its override block and its first text-layout fields
// (tcgccc).
#include <cstdint>
#include <cstring>
#include <string_view>

#include "common/bytes.h"
#include "common/entry.h"
#include "element/create/annotation_work_record.h"
#include "element/create/current_set_reads.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "host/modbase.h"
#include "paramaccess/header_record_layout.h"
#include "paramaccess/paramaccess.h"

namespace {

using kor::element::AnnotationWorkRecord;
using kor::element::annotationWorkRecord;
using kor::element::calleeFailed;
using kor::element::failAt;
using kor::element::readCurrentSet;
namespace hdr = kor::header;

// Exits in chain order: 82 the LZITAG write, 72 a field write, 130 a step of
// the element interface, 91 a current-state read, 131 a named-access service.
constexpr std::int32_t kChain[] = {82, 72, 130, 91, 131};
enum Exit : std::size_t { kTagWrite, kFieldWrite, kStep, kCurrentRead, kService };
// The argument checks and the unknown standard report error 1 alone.
constexpr std::int32_t kArgumentChain[] = {1};

constexpr std::int32_t kInteger = 4;
constexpr std::int32_t kStandardNameText = 26;  // a text of 16 characters
constexpr std::size_t kNameLength = 6;
constexpr std::size_t kStandardNameLength = 16;

// Block presence flags (LEXOVE LEXREP LEXGRA LEXVAL LEXTOL LEXTEX LEXLIB
// LEXSYS; 2 created, 1 not) and the model class of the new element, by
// annotation type.
struct Blocks {
  std::int32_t flags[8];
  std::int32_t modelClass;
};
constexpr Blocks kDimensionBlocks = {{2, 2, 2, 2, 2, 2, 2, 1}, 2};       // 1..6
constexpr Blocks kFlatDimensionBlocks = {{2, 2, 1, 2, 2, 2, 2, 1}, 2};   // 7, 8
constexpr Blocks kTextBlocks = {{2, 2, 1, 2, 1, 2, 2, 1}, 1};            // 9
constexpr Blocks kAllBlocks = {{2, 2, 2, 2, 2, 2, 2, 1}, 1};             // 10
constexpr Blocks kNoToleranceBlocks = {{2, 2, 2, 2, 1, 2, 2, 1}, 1};     // 11..15
// The kept flag words of every call start from these.
constexpr std::int32_t kResetFlags[8] = {2, 2, 2, 2, 2, 2, 2, 1};

constexpr const Blocks& blocksOf(std::int32_t type) {
  if (type <= 6) return kDimensionBlocks;
  if (type <= 8) return kFlatDimensionBlocks;
  if (type == 9) return kTextBlocks;
  if (type == 10) return kAllBlocks;
  return kNoToleranceBlocks;
}

// One argument refusal: its message, the text and the offending value.
struct Refusal {
  std::string_view message, text;
};
constexpr Refusal kBadType = {"ARGUMENT TYPE D'ELEMENT DU BLOC DATA NON VALIDE",
                              "TYPE D'ELEMENT DU BLOC DATA :ITYPLM "};
constexpr Refusal kBadSubtype = {"ARG SOUS-TYPE D'ELEMENT DU BLOC DATA NON VALIDE",
                                 "SOUS-TYPE D'ELEMENT DU BLOC DATA :ITYSLM "};
constexpr Refusal kBadMode = {"MODE DE REPRESENTATION DU BLOC DATA NON VALIDE",
                              "MODE DE REPRESATATION DU BLOC DATA :IMORLM"};
constexpr Refusal kBadSecondary = {"LE TYPE SECONDAIRE(CUMULE,DEMI-COTE)NE VAUT RIEN",
                                   "MODE DE REPRESATATION DU BLOC DATA :ITYS"};
constexpr char kUnknownStandard[] = "LE NOM DE STANDARD NON VALIDE";

bool hasRepresentation(std::int32_t type) {
  return type == 2 || type == 4 || type == 6 || type == 7;
}

// The refusal the arguments earn, or null when they are sound.
const Refusal* checkArguments(std::int32_t type, std::int32_t subtype, std::int32_t mode,
                              std::int32_t secondary, const std::int32_t** offending,
                              const std::int32_t* typeArg, const std::int32_t* subtypeArg,
                              const std::int32_t* modeArg, const std::int32_t* secondaryArg) {
  if (type < 1 || type > 15) return *offending = typeArg, &kBadType;
  if ((type == 1 && (subtype < 1 || subtype > 2)) ||
      (type >= 2 && type <= 8 && type != 6 && (subtype < 1 || subtype > 6)))
    return *offending = subtypeArg, &kBadSubtype;
  if (hasRepresentation(type) && mode != -1 && mode != 1 && mode != 2 && mode != 3)
    return *offending = modeArg, &kBadMode;
  if (type <= 7 && (secondary < 1 || secondary > 3))
    return *offending = secondaryArg, &kBadSecondary;
  return nullptr;
}

// One current-state integer of the set held in memory.
std::int32_t readCurrent(const char* name, std::int32_t* value, std::int32_t* status) {
  return readCurrentSet(name, kInteger, 1, value, status);
}

std::int32_t writeField(std::int32_t element, const char* name, std::int32_t value,
                        std::int32_t* status) {
  const std::int32_t one = 1;
  std::int32_t delivered = 0;
  return tcbmte(&element, name, &kInteger, &one, &value, &delivered, status, kNameLength);
}

// The creation once the arguments and the standard are known; answers the
// exit of a failure, or -1 when it succeeded.
std::ptrdiff_t fillElement(std::int32_t e, std::int32_t type, std::int32_t subtype,
                           std::int32_t mode, std::int32_t secondary, std::int32_t version,
                           std::int32_t standard, std::int32_t* status) {
  AnnotationWorkRecord& record = annotationWorkRecord();
  std::uint8_t* header = record.headerRecord;
  const std::int32_t readMode = 1, writeMode = 2;
  if (calleeFailed(tcbhea(&e, &readMode, header, &version, status), status)) return kService;
  kor::put<std::int32_t>(header, hdr::kLverhe, kor::get<std::int32_t>(header, hdr::kLverhe) + 10);
  kor::put<std::int32_t>(header, hdr::kLnmstd, standard);
  kor::put<std::int32_t>(header, hdr::kLtyplm, type);
  record.elementType = type;

  std::int32_t value = 0;
  if (type == 9 || type == 15) {
    if (calleeFailed(readCurrent("UVUWTA", &value, status), status)) return kCurrentRead;
    if (calleeFailed(writeField(e, "LZITAG", value, status), status)) return kTagWrite;
  }
  if (type == 11 || type <= 8) {
    kor::put<std::int32_t>(header, hdr::kLtyslm, subtype);
    record.elementSubtype = subtype;
  }
  if (hasRepresentation(type)) {
    kor::put<std::int32_t>(header, hdr::kLmorlm, mode);
    record.representation = mode;
  }
  if (type <= 7) {
    if (secondary == 2) kor::put<std::int32_t>(header, hdr::kLdemic, 2);
    if (secondary == 3) kor::put<std::int32_t>(header, hdr::kLmocul, 2);
    if (calleeFailed(readCurrent("UMOLEA", &value, status), status)) return kCurrentRead;
    kor::put<std::int32_t>(header, hdr::kLeader, value == 3 ? 2 : value);
    kor::put<std::int32_t>(header, hdr::kLmofun, 1);
    kor::put<std::int32_t>(header, hdr::kLmofun + 4, 1);
    std::int32_t sphere = 1;
    if ((type == 4 || type == 5) && (subtype == 1 || subtype == 2) &&
        calleeFailed(readCurrent("USPHER", &sphere, status), status))
      return kCurrentRead;
    kor::put<std::int32_t>(header, hdr::kLmosph, sphere);
    record.sphereMode = sphere;
    if (calleeFailed(readCurrent("UFDUAL", &value, status), status)) return kCurrentRead;
    kor::put<std::int32_t>(header, hdr::kLmodua, value);
    record.dualMode = value;
    if (calleeFailed(readCurrent("UMOFAU", &value, status), status)) return kCurrentRead;
    kor::put<std::int32_t>(header, hdr::kLfalco, value);
  }
  if (calleeFailed(readCurrent("UVISUA", &value, status), status)) return kCurrentRead;
  kor::put<std::int32_t>(header, hdr::kLvisua, value);

  if (type != 11 && type != 12) {
    const std::int32_t interline = type == 13 || type == 14 ? 2 : 1, none = 0;
    if (calleeFailed(tcgitr(&e, &interline, &none, &none, status), status)) return kStep;
  }
  if (calleeFailed(tcbhea(&e, &writeMode, header, &version, status), status)) return kService;
  if (type == 11) {
    const std::int32_t write = 2, holder = -2, one = 1;
    std::int32_t two = 2;
    if (calleeFailed(tcgiwr(&write, &holder, "SECRIT", &kInteger, &one, &two, status, kNameLength),
                     status))
      return kStep;
  }
  const std::int32_t unused = 0;
  if (calleeFailed(tcbcov(&e, &unused, status), status)) return kService;

  if (type <= 8) {
    std::int32_t base = 0, output = 0;
    if (calleeFailed(readCurrent("UBASMO", &base, status), status)) return kCurrentRead;
    std::int32_t position = base > 128 ? 2 : 1;
    if (type == 2 && subtype == 3 && base == 131) position = 1;
    if (calleeFailed(readCurrent("SORTIE", &output, status), status)) return kCurrentRead;
    if (output == 2) position = 1;
    if (calleeFailed(writeField(e, "LIBPOS", position, status), status)) return kFieldWrite;
  } else {
    std::int32_t mirror = 0;
    if (calleeFailed(readCurrent("UMIRUL", &mirror, status), status)) return kCurrentRead;
    // Integer division truncates and the remainder takes the sign of
    // UMIRUL - 1: 0 gives (0, 0), 1..4 give (1, 1), (2, 1), (1, 2), (2, 2).
    if (calleeFailed(writeField(e, "LMIRVT", (mirror + 1) / 2, status), status) ||
        calleeFailed(writeField(e, "LMIRHT", (mirror - 1) % 2 + 1, status), status))
      return kFieldWrite;
  }
  return -1;
}

}  // namespace

extern "C" KOR_API std::int32_t tcgccc(const std::int32_t* annotationType,
                                       const std::int32_t* subtype,
                                       const std::int32_t* representation,
                                       const std::int32_t* secondaryType,
                                       const std::int32_t* /*unused*/,
                                       const std::int32_t* version, std::int32_t* element,
                                       std::int32_t* status) KOR_ENTRY {
  AnnotationWorkRecord& record = annotationWorkRecord();
  std::memcpy(record.blockPresence, kResetFlags, sizeof kResetFlags);
  record.takeOverSwitch = 0;
  *status = 0;
  record.holderWord = 2;
  record.modeWord = 2;
  const std::int32_t type = *annotationType;

  const std::int32_t* offending = nullptr;
  if (const Refusal* refusal = checkArguments(type, *subtype, *representation, *secondaryType,
                                              &offending, annotationType, subtype,
                                              representation, secondaryType)) {
    *element = -1;
    return failAt(status, kArgumentChain, 0, refusal->message,
                  {kor::errSizedText(" VAL02", refusal->text), kor::errInt(" VAL03", *offending)});
  }

  // The current standard is found before anything is made, so that an
  // unknown one leaves the model untouched.
  if (calleeFailed(readCurrentSet("UNMSTD", kStandardNameText, 1, record.standardName,
                                                status),
                   status)) {
    *element = -1;
    return failAt(status, kChain, kCurrentRead);
  }
  std::int32_t standard = 0;
  if (calleeFailed(tcbxfs(record.standardName, &record.standardFound, &standard, status,
                          kStandardNameLength),
                   status)) {
    *element = -1;
    return failAt(status, kChain, kService);
  }
  if (record.standardFound != 2) {
    *element = -1;
    return failAt(status, kArgumentChain, 0, kUnknownStandard,
                  {kor::errSizedText("C2STAN",
                                     std::string_view(record.standardName, kStandardNameLength))});
  }

  const Blocks& blocks = blocksOf(type);
  std::memcpy(record.blockPresence, blocks.flags, sizeof blocks.flags);
  std::int32_t e = -1;
  if (calleeFailed(tcbcbe(record.blockPresence, &blocks.modelClass, &record.blockCount, &e, status),
                   status)) {
    *element = -1;
    return failAt(status, kChain, kService);
  }

  const std::ptrdiff_t failed = fillElement(e, type, *subtype, *representation, *secondaryType,
                                            *version, standard, status);
  if (failed < 0) {
    *element = e;
    return 0;
  }
  const std::int32_t result = failAt(status, kChain, static_cast<std::size_t>(failed));
  // The half-made element goes again: the caller, given -1, could not reach it.
  std::int32_t answer = 0;
  mbueff(&e, &answer);
  tcbinl();
  *element = -1;
  return result;
} KOR_ENTRY_END
