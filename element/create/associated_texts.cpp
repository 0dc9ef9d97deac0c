// The texts that go with one representation of a dimension's value
// (tcgias): the prefix or suffix that the standard holds for the element's
// kind and the user's texts of the current set, each made through text
// creation. tcgeas answers only the standard's prefix setting and its index.
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

#include "common/entry.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "element/create/annotation_work_record.h"
#include "element/create/current_set_reads.h"
#include "element/create/element_create.h"
#include "element/create/element_field_reads.h"
#include "element/create/failure_chain.h"
#include "element/create/legacy_font_type.h"
#include "element/create/restore_guard.h"
#include "element/create/value_creation_steps.h"
#include "host/syrend.h"
#include "paramaccess/paramaccess.h"

namespace {

using kor::element::AnnotationWorkRecord;
using kor::element::annotationWorkRecord;
using kor::element::calleeFailed;
using kor::element::failAt;

constexpr std::int32_t kInteger = 4;
constexpr std::int32_t kText8 = 18;
constexpr std::int32_t kText16 = 26;
// Eleven indices for each of the two representations, so 11 + 11 = 22.
constexpr std::int32_t kEntries = 22;      // per prefix index
// The arrays hold six positions per representation but the loops visit five, so entries 5 and 11,
// counted from 0, are not used.
constexpr std::int32_t kUserEntries = 12;  // six positions per representation
constexpr std::int32_t kUserPositions = 5;
constexpr std::int32_t kUserLength = 16;
constexpr std::int32_t kPrefixLength = 8;

// Exits in chain order.
constexpr std::int32_t kChain[] = {130, 91, 11};
// The enumerators are positions in kChain: kStep picks 130, kParameter 91 and kElementRead 11.
// Reordering one list without the other changes the exit numbers.
enum Exit : std::size_t { kStep, kParameter, kElementRead };
// The one-entry chains below are always used with position 0.
constexpr std::int32_t kOnly130[] = {130};
constexpr std::int32_t kOnly91[] = {91};
constexpr std::int32_t kNoPrefix[] = {136};
constexpr std::int32_t kArgument[] = {1};

constexpr char kNotMade[] = "CREATION TEXTES ASSOCIES NON FAITE";

// Answers true on success, the reverse of calleeFailed, so that several reads can be joined with
// || and stop at the first one that fails.
bool readList(const char* name, std::int32_t type, std::int32_t count, void* values,
              std::int32_t* status) {
  return !calleeFailed(kor::element::readCurrentSet(name, type, count, values, status), status);
}

// The prefix index of the element (1..11, plus 11 for representation 2).
std::int32_t prefixIndex(const std::int32_t* element, std::int32_t representation,
                         std::int32_t* index, std::int32_t* status) {
  AnnotationWorkRecord& record = annotationWorkRecord();
  std::int32_t type = 0;
  if (!kor::element::readElementInteger(element, "LTYPLM", &type, status))
    return failAt(status, kChain, kElementRead);
  // The type stays in the shared work record after the call, also when only tcgeas asked for the
  // index.
  record.elementType = type;
  std::int32_t sphere = 0, subtype = 0;
  switch (type) {
    case 1: case 2: case 3: case 6:
      *index = type;
      break;
    case 4:
      // For type 4 a sphere mode of 2 moves the index from 4 to 8; any other mode keeps 4.
      if (!kor::element::readElementInteger(element, "LMOSPH", &sphere, status))
        return failAt(status, kChain, kElementRead);
      *index = sphere == 2 ? 8 : 4;
      break;
    case 5:
      if (!kor::element::readElementInteger(element, "LMOSPH", &sphere, status))
        return failAt(status, kChain, kElementRead);
      // The sphere mode wins over the subtype: with mode 2 the index is 9 and LTYSLM is not read
      // at all. Otherwise subtype 6 gives 10 and the rest give 5.
      if (sphere == 2) {
        *index = 9;
        break;
      }
      if (!kor::element::readElementInteger(element, "LTYSLM", &subtype, status))
        return failAt(status, kChain, kElementRead);
      *index = subtype == 6 ? 10 : 5;
      break;
    case 7:
      // Subtype 1 has an entry of its own, 11, the highest index before the shift for the
      // representation.
      if (!kor::element::readElementInteger(element, "LTYSLM", &subtype, status))
        return failAt(status, kChain, kElementRead);
      *index = subtype == 1 ? 11 : 7;
      break;
    default:
      return failAt(status, kOnly130, 0, "LE TYPE D'ELEMENT EST INCORRECTE",
                    {kor::errInt("I2TYLM", type)});
  }
  // Type 7 with subtype 1 in representation 2 gives 11 + 11 = 22, the last entry of the kEntries
  // arrays. The index is 1-based, so readers subtract 1.
  if (representation == 2) *index += 11;
  return 0;
}

// Must run before the representation is used in arithmetic: the index shift and the start of the
// user texts are right only for 1 and 2.
std::int32_t checkRepresentation(std::int32_t representation, std::int32_t* status) {
  if (representation == 1 || representation == 2) return 0;
  return failAt(status, kArgument, 0, "L ARGUMENT : REPRESENTATION NE CONVIENT PAS",
                {kor::errInt("I0REPR", representation)});
}

// Converts COUNT characters from the font of GRAPHIC and creates the text.
// Answers 0, or 1 with STEPFAILED telling whether the conversion (false)
// or the creation (true) failed; nothing is reported.
std::int32_t convertAndCreate(const std::int32_t* element, std::int32_t textType,
                              std::int32_t graphic, std::int32_t count, const char* characters,
                              std::int32_t valueNumber, bool* creationFailed,
                              std::int32_t* status) {
  // COUNT may be at most kUserLength. Prefixes bring up to 8 characters, and user texts are
  // checked against 16 before they get here.
  char converted[kUserLength];
  const std::int32_t code = 3;
  std::int32_t outCount = 0, flag = 0;
  *creationFailed = false;
  // GRAPHIC is passed in both graphic arguments. The count that comes back in outCount, not COUNT,
  // gives the length of the text to create.
  if (calleeFailed(tcgitc(&code, &count, characters, &graphic, &graphic, &outCount, converted,
                          &flag, status, static_cast<std::size_t>(count), sizeof converted),
                   status))
    return 1;
  // These two codes are the same for prefixes and user texts; only the text type tells them apart.
  const std::int32_t origin = 6, subTextType = 3;
  *creationFailed = true;
  return calleeFailed(tcgctx(element, &textType, &origin, &subTextType, &outCount, converted,
                             &valueNumber, status, static_cast<std::size_t>(outCount)),
                      status)
             ? 1
             : 0;
}

// The prefix or suffix of SETTING (2 or 3) at INDEX. Answers 0 when it was
// made or could not be made with 136 only handed on.
std::int32_t createPrefix(const std::int32_t* element, std::int32_t valueNumber,
                          std::int32_t representation, std::int32_t setting, std::int32_t index,
                          std::int32_t* status) {
  // Setting 2 gives text type 15 and setting 3 gives 16 for representation 1; for representation 2
  // they give 17 and 18. User texts take types 1 to 10, so the two groups do not collide.
  const std::int32_t textType = (representation == 1 ? 15 : 17) + (setting - 2);
  // The entries are eight characters each with no terminator, so their length has to be worked out
  // below.
  char texts[kEntries][kPrefixLength];
  std::int32_t graphics[kEntries] = {};
  if (!readList("SLIPRF", kText8, kEntries, texts, status) ||
      !readList("SPGPRF", kInteger, kEntries, graphics, status))
    return failAt(status, kChain, kParameter);
  // The text and its graphic are parallel lists and must be taken at the same index.
  std::int32_t graphic = graphics[index - 1];

  const std::int32_t graphicFamily = 3;
  char name[16], font[8];
  // A chain of lookups starts here: the graphic number gives a name, the name gives a font, and
  // the font gives the type that decides how the text is measured. A failure in any of them exits
  // with 136.
  if (calleeFailed(tcbunn(&graphicFamily, &graphic, name, status, sizeof name), status))
    return failAt(status, kNoPrefix, 0, "ERREUR RECUPERATION DU NOM DU GRAPHISME",
                  {kor::errInt("IGRAPHISME", graphic)});
  double b = 0, a = 0, m2a = 0, m2b = 0, height = 0, factor = 0, width = 0, m2c = 0;
  std::int32_t mode = 0, rule = 0;
  // Of these outputs only the font is used further on; the others are there to fill the argument
  // list.
  if (calleeFailed(tcbrgp(name, font, &b, &a, &mode, &m2a, &m2b, &height, &rule, &factor, &width,
                          &m2c, status, sizeof name, sizeof font),
                   status))
    return failAt(status, kNoPrefix, 0, "ERREUR RECUPERATION DU GRAPHISME",
                  {kor::errInt("IGRAPHISME", graphic),
                   kor::errSizedText("FONT", std::string_view(font, 8))});
  std::int32_t fontType = 0;
  if (calleeFailed(kor::element::legacyFontType(font, &fontType, status), status))
    return failAt(status, kNoPrefix, 0, "RECUPERATION SI KANJI VIA LA FONTE",
                  {kor::errSizedText("FONT", std::string_view(font, 8))});

  char text[kPrefixLength];
  std::int32_t length = 0;
  const std::int32_t eight = kPrefixLength;
  if (fontType == 1) {
    // The text is copied first so that crcsup works on the local buffer and not on the list just
    // read.
    std::memcpy(text, texts[index - 1], kPrefixLength);
    const std::int32_t unused = 0;
    // A failure here counts as an empty text and takes the 136 path below, whereas a failure of
    // crksup in the other branch exits with 130.
    if (crcsup(text, &eight, &length, &unused, kPrefixLength) != 0) length = 0;
  } else if (fontType == 2) {
    const std::int32_t copy = 3;
    std::int32_t further = 0;
    if (crksup(&copy, texts[index - 1], &eight, text, &length, &further, kPrefixLength,
               kPrefixLength) != 0)
      return failAt(status, kChain, kStep, "ERREUR AU NIVEAU DU CRKSUP");
  } else {
    return failAt(status, kNoPrefix, 0, "CAS NON PREVU ,TYP DOIT ETRE 1 OU 2",
                  {kor::errInt("TYP", fontType)});
  }
  // Only lengths 1 to 8 go on to the conversion; this also bounds the number of characters read
  // from the local buffer.
  if (length <= 0 || length > kPrefixLength) {
    // A blank prefix cannot be made: 136 is handed on and the value goes on
    // without it.
    failAt(status, kNoPrefix, 0);
    // The result of failAt is ignored on purpose of this test: a negative status stops the whole
    // creation, any other lets the user's texts follow. The status is not cleared here.
    return *status < 0 ? 1 : 0;
  }
  bool creationFailed = false;
  // A failed creation goes through the chain without a new message, while a failed conversion,
  // which nobody has reported yet, gets its message here.
  if (convertAndCreate(element, textType, graphic, length, text, valueNumber, &creationFailed,
                       status) != 0)
    return creationFailed ? failAt(status, kChain, kStep)
                          : failAt(status, kOnly130, 0, "LA CONVERSION SE PASSE MAL");
  return 0;
}

// The user's texts at positions 1..5 of REPRESENTATION. Every used
// position's character count is checked before the first text is made.
std::int32_t createUserTexts(const std::int32_t* element, std::int32_t valueNumber,
                             std::int32_t representation, std::int32_t* status) {
  std::int32_t wanted = 0;
  // This switch is read first: unless it is 2, the call succeeds without reading the lists or
  // making a text.
  if (!readList("UFTASS", kInteger, 1, &wanted, status)) return failAt(status, kOnly91, 0);
  if (wanted != 2) return 0;
  std::int32_t used[kUserEntries] = {}, counts[kUserEntries] = {}, graphics[kUserEntries] = {};
  char texts[kUserEntries][kUserLength];
  if (!readList("UTEXTE", kInteger, kUserEntries, used, status)) return failAt(status, kOnly91, 0);
  AnnotationWorkRecord& record = annotationWorkRecord();
  // Set before the ULIBEL read, whose entries are 16 characters long.
  record.subTextCharacters = kUserLength;
  if (!readList("ULIBEL", kText16, kUserEntries, texts, status) ||
      !readList("UCLIBE", kInteger, kUserEntries, counts, status) ||
      !readList("UGRAPH", kInteger, kUserEntries, graphics, status))
    return failAt(status, kChain, kParameter);

  // Representation 1 starts at entry 0 and representation 2 at entry 6, so position 3 of
  // representation 2 is entry 6 + 3 - 1 = 8.
  const std::int32_t first = 6 * (representation - 1);
  for (std::int32_t u = 1; u <= kUserPositions; ++u) {
    const std::int32_t k = first + u - 1;
    // Counts of unused positions are not looked at. The upper bound also keeps the conversion
    // inside the 16-character row of the text. The message gives the position 1 to 5, not the
    // array entry.
    if (used[k] == 2 && (counts[k] < 1 || counts[k] > kUserLength))
      return failAt(status, kOnly130, 0, kNotMade, {kor::errInt("I0COMT", u)});
  }
  for (std::int32_t u = 1; u <= kUserPositions; ++u) {
    const std::int32_t k = first + u - 1;
    if (used[k] != 2) continue;
    // Positions 1 to 5 become text types 1 to 5 for representation 1 and 6 to 10 for
    // representation 2.
    const std::int32_t textType = representation == 1 ? u : u + 5;
    bool creationFailed = false;
    // The first failure ends the loop; texts made in earlier rounds are left to the guard in
    // associatedTexts.
    if (convertAndCreate(element, textType, graphics[k], counts[k], texts[k], valueNumber,
                         &creationFailed, status) != 0)
      return creationFailed ? failAt(status, kOnly130, 0, kNotMade, {kor::errInt("I0COMT", u)})
                            : failAt(status, kOnly130, 0, "LA CONVERSION SE PASSE MAL");
  }
  return 0;
}

}  // namespace

namespace kor::element {

// Runs the argument check, the index, the standard's prefix and then the user's texts, in that
// order. On failure failedNumber receives the last error number; on success it stays 0.
std::int32_t associatedTexts(const std::int32_t* element, std::int32_t valueNumber,
                             std::int32_t representation, std::int32_t* failedNumber,
                             std::int32_t* status) {
  *status = 0;
  *failedNumber = 0;
  // Cleared so that the number read after a failure cannot come from an earlier call.
  clearLastErrorNumber();
  // The steps sit in a lambda so that every early return still passes through the guard's finish
  // below.
  auto body = [&]() -> std::int32_t {
    if (checkRepresentation(representation, status) != 0) return 1;
    std::int32_t index = 0;
    if (prefixIndex(element, representation, &index, status) != 0) return 1;
    std::int32_t settings[kEntries] = {};
    if (!readList("SPROSU", kInteger, kEntries, settings, status))
      return failAt(status, kChain, kParameter);
    // Settings up to 1 mean no prefix, 2 and 3 make one, and anything higher is refused before a
    // text is created.
    const std::int32_t setting = settings[index - 1];
    if (setting > 3)
      return failAt(status, kOnly91, 0,
                    "LA VALEUR DE SPROSU RECUPEREE NON VALIDE LES BORNES SONT 1 ET 3 ",
                    {kor::errInt("SPROSU", setting), kor::errInt("I0INDS", index)});
    if (setting >= 2 &&
        createPrefix(element, valueNumber, representation, setting, index, status) != 0)
      return 1;
    // Reached also when a prefix was skipped as blank, so the user's texts do not depend on it.
    return createUserTexts(element, valueNumber, representation, status);
  };
  // Texts already made are taken back when a later one fails.
  RestoreGuard guard(*element);
  // The guard is already in place when the first text is made. The error number is then taken
  // before finish runs, so nothing done there can change it.
  const std::int32_t result = body();
  if (result != 0) *failedNumber = lastErrorNumber();
  return guard.finish(result);
}

}  // namespace kor::element

extern "C" {

KOR_API std::int32_t tcgias(const std::int32_t* element, const std::int32_t* valueNumber,
                            const std::int32_t* representation, std::int32_t* status) KOR_ENTRY {
  // Needed only to satisfy the call: the failed number is dropped and callers of this entry see
  // the result and the status.
  std::int32_t failed = 0;
  return kor::element::associatedTexts(element, *valueNumber, *representation, &failed, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcgeas(const std::int32_t* element, const void* unused,
                            const std::int32_t* representation, std::int32_t* prefixSetting,
                            std::int32_t* index, std::int32_t* status) KOR_ENTRY {
  (void)unused;
  *status = 0;
  // Shares the check and the index with associatedTexts, so both entries agree on the index.
  // Nothing is created, hence no guard, and the two outputs are written only after all reads have
  // succeeded.
  if (checkRepresentation(*representation, status) != 0) return 1;
  std::int32_t i = 0;
  if (prefixIndex(element, *representation, &i, status) != 0) return 1;
  std::int32_t settings[kEntries] = {};
  if (!readList("SPROSU", kInteger, kEntries, settings, status))
    return failAt(status, kChain, kParameter);
  *prefixSetting = settings[i - 1];
  *index = i;
  return 0;
} KOR_ENTRY_END

}  // extern "C"
