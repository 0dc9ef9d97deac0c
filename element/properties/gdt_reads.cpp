// What the boxes of a GDT element hold: the boxes of a line with their
// kinds and numbers (tcglbx), the sub-text count of one box (tcglgn), the
// box of a sub-text of a line (tcglgt); and one link setting of any
// element (tcglgk). Reads only, but for tcglgk's write.
#include <cstdint>

#include "common/entry.h"
#include "context/context.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "element/create/gdt_box_model.h"
#include "element/create/label_locators.h"
#include "element/properties/element_properties.h"
#include "paramaccess/paramaccess.h"

namespace {

using kor::element::calleeFailed;
using kor::element::failAt;
namespace gdt = kor::element::gdt;
namespace locate = kor::element::locate;

// Exits of each routine, in chain order.
constexpr std::int32_t kBoxesChain[] = {131, 81, 11, 130};
// These enumerators are used as indexes into kBoxesChain, so their order must match it:
// kFrameNumber picks 131, kModelRead 81, kFieldRead 11 and kBoxesClass 130. The two enums below
// pair with their chains the same way.
enum BoxesExit : std::size_t { kFrameNumber, kModelRead, kFieldRead, kBoxesClass };
constexpr std::int32_t kCountChain[] = {81, 11, 130};
enum CountExit : std::size_t { kCountRead, kCountField, kCountStep };
constexpr std::int32_t kSubTextChain[] = {11, 130};
enum SubTextExit : std::size_t { kSubTextField, kSubTextStep };
// No enum here: linkSetting uses index 0 for a failed class check and index 1 for a failed
// exchange.
constexpr std::int32_t kLinkChain[] = {1, 11};
// The one-entry chains from here on serve errors detected in this code itself, so they are used
// with index 0.
constexpr std::int32_t kRefused[] = {1};
constexpr std::int32_t kWrongElement[] = {2};
constexpr std::int32_t kModel[] = {3};
constexpr std::int32_t kBroken[] = {130};

// The common checks: class 1 and a GDT element, else error 2 with MESSAGE.
// Answers 0, or the failure through CHAIN (class exit CLASSEXIT, type read
// FIELDEXIT).
template <std::size_t N>
std::int32_t gdtOnly(const std::int32_t* element, const char* message,
                     const std::int32_t (&chain)[N], std::size_t classExit, std::size_t fieldExit,
                     std::int32_t* status) {
  const std::int32_t textsAndGdt = 1;
  std::int32_t elementClass = 0, type = 0;
  if (calleeFailed(tcgict(element, &textsAndGdt, &elementClass, status), status))
    return failAt(status, chain, classExit);
  // The type is read only once the class check has passed; a failure here leaves through the
  // caller's field exit, not its class exit.
  if (!locate::readField(element, "LTYPLM", &type, status)) return failAt(status, chain, fieldExit);
  if (type != gdt::kFeatureControl) return failAt(status, kWrongElement, 0, message);
  return 0;
}

// Fills kinds and numbers as parallel arrays, one entry per box from left to right. Since more
// than gdt::kMostBoxes boxes is an error, that many entries in each array are enough.
std::int32_t lineBoxes(const std::int32_t* element, std::int32_t line, std::int32_t* count,
                       std::int32_t* kinds, std::int32_t* numbers, std::int32_t* status) {
  *status = 0;
  *count = 0;
  kinds[0] = 1;
  numbers[0] = 1;
  if (gdtOnly(element, " LA ROUTINE NE CONVIENT PAS POUR LE TRAVAIL DEMANDE ", kBoxesChain,
              kBoxesClass, kFieldRead, status) != 0)
    return 1;
  if (line < 1 || line > 2)
    return failAt(status, kRefused, 0, "ARGUMENT DES NUMEROS DE LIGNES DE TEXTE NON VALIDE",
                  {kor::errInt(" VAL02", line)});
  std::int32_t lines = 0;
  if (!locate::readIndexed(element, "LNBGRP", gdt::kWholeLabel, &lines, status))
    return failAt(status, kBoxesChain, kModelRead);

  std::int32_t shared = 0;
  if (line == 2) {
    std::int32_t frame = 0, standard = 0, composite = 0;
    double value = 0;
    if (!locate::readFrame(element, gdt::kSymbolBox, &frame, status))
      return failAt(status, kBoxesChain, kModelRead);
    if (!locate::readField(element, "LNMSTD", &standard, status))
      return failAt(status, kBoxesChain, kFieldRead);
    // The frame number meaning "composite" depends on the element's standard, so it is looked up
    // for that standard before being compared with the symbol box's frame.
    if (calleeFailed(tcbuen(&standard, &gdt::kCompositeFrameKind, &composite, &value, status), status))
      return failAt(status, kBoxesChain, kFrameNumber);
    // The count is set here as well, so that a composite frame without a second group still
    // answers one box through the early return below.
    if (frame == composite) *count = shared = 1;
  }
  if (lines < line) {
    if (line == 1)
      return failAt(status, kModel, 0, "TRAVAIL DEMANDE IMPOSSIBLE AVEC INFORMATION MODELE");
    return 0;
  }

  std::int32_t group = 0, members = 0;
  if (!locate::readMember(element, line, gdt::kWholeLabel, &group, status) ||
      !locate::readIndexed(element, "LNBGRP", group, &members, status))
    return failAt(status, kBoxesChain, kModelRead);
  const std::int32_t boxes = members + shared;
  if (boxes < 0 || boxes > gdt::kMostBoxes)
    return failAt(status, kBroken, 0, "MODELE VEROLE OU BASE2 A PERDU LES PEDALES EN 330",
                  {kor::errInt("I2NBBX", boxes)});
  *count = boxes;
  if (line == 1 && boxes < 2) return 0;

  std::int32_t described = boxes - 1, slot = 2;
  if (line == 2) {
    gdt::BoxBytes bytes{};
    if (!gdt::readBoxBytes(element, &bytes, status)) return failAt(status, kBoxesChain, kFieldRead);
    const std::int32_t marked = gdt::markedBoxes(bytes, 2);
    if (marked == 0) return 0;
    if (marked == boxes) described = boxes, slot = 1;
  }
  // The described boxes: the tolerance, then the datum references 1, 2, 3.
  for (std::int32_t k = 0; k < described; ++k) {
    // k is 0 for the tolerance; from 1 on it is also the number of the datum reference.
    kinds[slot - 1 + k] = k == 0 ? 2 : 3;
    numbers[slot - 1 + k] = k == 0 ? 1 : k;
  }
  return 0;
}

// Checks line, kind and number in that order, then turns the triple into a group index whose
// LNBGRP entry is the answer. The count is not written when an argument is refused.
std::int32_t boxSubTexts(const std::int32_t* element, std::int32_t line, std::int32_t kind,
                         std::int32_t number, std::int32_t* count, std::int32_t* status) {
  *status = 0;
  if (gdtOnly(element, "CE N'EST PAS UN GDT", kCountChain, kCountStep, kCountField, status) != 0)
    return 1;
  if (line < 1 || line > 2)
    return failAt(status, kRefused, 0, "LE NUMERO DE LIGNE PASSE NE CORRESPOND A RIEN,INULNG",
                  {kor::errInt(" VAL02", line)});
  if (kind < 1 || kind > 3)
    return failAt(status, kRefused, 0, "LE TYPE DE BOITE  PASSE NE CORRESPOND A RIEN,ITYBOX",
                  {kor::errInt(" VAL02", kind)});
  constexpr char kBadNumber[] = "LE NUMERO DE BOITE PASSE NE CORRESPOND A RIEN, INUBOX ";
  // Kinds 1 and 2 occur once per line, so only number 1 is accepted; kind 3 takes the datum
  // references 1 to 3.
  if (kind <= 2 && number != 1)
    return failAt(status, kRefused, 0, kBadNumber,
                  {kor::errSizedText(" VAL02", "LA SEULE VALEUR POSSIBLE EST 1")});
  if (kind == 3 && (number < 1 || number > 3)) return failAt(status, kRefused, 0, kBadNumber);
  // Kind 1 is answered as one sub-text without looking at the model, so this result does not prove
  // that the line exists.
  if (kind == 1) {
    *count = 1;
    return 0;
  }
  std::int32_t box = 0;
  if (calleeFailed(tcgig6(element, &line, &kind, &number, &box, status), status))
    return failAt(status, kCountChain, kCountStep);
  if (!locate::readIndexed(element, "LNBGRP", box, count, status))
    return failAt(status, kCountChain, kCountRead);
  return 0;
}

// Works in two steps: tcgig4 turns the line and sub-text into a position and line form, and tcgig5
// turns these into the box kind and number. The caller's index is filled by the first step.
std::int32_t subTextBox(const std::int32_t* element, std::int32_t line, std::int32_t subText,
                        std::int32_t* kind, std::int32_t* number, std::int32_t* index,
                        std::int32_t* status) {
  *status = 0;
  if (gdtOnly(element, "LA ROUTINE NE CONVIENT PAS POUR LE TRAVAIL DEMANDE", kSubTextChain,
              kSubTextStep, kSubTextField, status) != 0)
    return 1;
  if (line < 1 || line > 2)
    return failAt(status, kRefused, 0, "LE NUMERO DE LIGNE PASSE NE CORRESPOND A RIEN,INULNG",
                  {kor::errSizedText(" VAL02", "LES BORNES DES LIGNES PERMISES SONT 1 ET 2")});
  std::int32_t position = 0, subTextElement = 0, lineForm = 0, box = 0;
  // The || keeps tcgig5 from running on an unset position when tcgig4 fails. subTextElement and
  // box only receive outputs that are not used further.
  if (calleeFailed(tcgig4(element, &line, &subText, index, &position, &subTextElement, &lineForm,
                          &box, status),
                   status) ||
      calleeFailed(tcgig5(nullptr, nullptr, &position, &lineForm, nullptr, kind, number, status),
                   status))
    return failAt(status, kSubTextChain, kSubTextStep);
  return 0;
}

// work is both the caller's choice and the mode given to tcgiwr: 1 reads the setting, 2 writes it.
std::int32_t linkSetting(const std::int32_t* element, std::int32_t work, std::int32_t* setting,
                         std::int32_t* status) {
  *status = 0;
  const std::int32_t notHeads = -3;
  std::int32_t elementClass = 0;
  if (calleeFailed(tcgict(element, &notHeads, &elementClass, status), status))
    return failAt(status, kLinkChain, 0);
  if (work < 1 || work > 2)
    return failAt(status, kRefused, 0, "ITRAVAIL DOIT ETRE ENTRE 1 ET 2 ET ICI ITRAVAIL=",
                  {kor::errInt(" VAL02", work)});
  // The incoming setting is checked only for a write; for a read it is pure output and may hold
  // anything.
  if (work == 2 && (*setting < 1 || *setting > 2))
    return failAt(status, kRefused, 0, "ILINK_FREE DOIT ETRE ENTRE 1 ET 2 ET ICI ILINK_FREE",
                  {kor::errInt(" VAL02", *setting)});
  const std::int32_t kind = 4, one = 1;
  // The exchange goes through a local copy, so a failed read leaves the caller's setting
  // unchanged.
  std::int32_t value = work == 2 ? *setting : 0;
  if (calleeFailed(tcgiwr(&work, element, "SECHVU", &kind, &one, &value, status, 6), status))
    return failAt(status, kLinkChain, 1);
  if (work == 1) *setting = value;
  return 0;
}

}  // namespace

extern "C" {

// kinds and numbers must point to at least one writable entry, and to gdt::kMostBoxes entries to
// hold any line.
KOR_API std::int32_t tcglbx(const std::int32_t* element, const std::int32_t* line,
                            std::int32_t* count, std::int32_t* kinds, std::int32_t* numbers,
                            std::int32_t* status) KOR_ENTRY {
  return lineBoxes(element, *line, count, kinds, numbers, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcglgn(const std::int32_t* element, const std::int32_t* line,
                            const std::int32_t* kind, const std::int32_t* number,
                            std::int32_t* count, std::int32_t* status) KOR_ENTRY {
  return boxSubTexts(element, *line, *kind, *number, count, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcglgt(const std::int32_t* element, const std::int32_t* line,
                            const std::int32_t* subText, std::int32_t* kind, std::int32_t* number,
                            std::int32_t* index, std::int32_t* status) KOR_ENTRY {
  return subTextBox(element, *line, *subText, kind, number, index, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcglgk(const std::int32_t* element, const std::int32_t* work,
                            std::int32_t* setting, std::int32_t* status) KOR_ENTRY {
  return linkSetting(element, *work, setting, status);
} KOR_ENTRY_END

}  // extern "C"
