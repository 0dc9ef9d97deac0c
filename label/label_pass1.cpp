// Label pass 1: the text-line elements of the open annotation, in their
// stored order, become the stored groups of the label group table.
#include <algorithm>
#include <array>

#include "common/entry.h"
#include "common/bytes.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "label/builder_support.h"
#include "label/label.h"
#include "label/label_group_table.h"
#include "label/open_annotation_reads.h"
#include "label/pass_one_builders.h"
#include "label/value_format_state.h"

namespace kor::label {
PassOneBuilders& passOneBuilders() {
  static PassOneBuilders b;
  return b;
}
}  // namespace kor::label

namespace {

using namespace kor::label;

constexpr std::int32_t kFamily = kor::kFamilyBlockStore;
constexpr std::size_t kElementBytes = 8;
constexpr std::size_t kTextRecordBytes = 16;
constexpr std::int16_t kBlankLineReference = -1;  // 65535 in the 16-bit column
constexpr int kChamferType = 6;
constexpr int kSlopeType = 7;

enum class Dispatch : std::uint8_t { kOther, kDirect, kText, kValue, kTolerance, kSymbol };

constexpr std::array<Dispatch, 256> dispatchTable() {
  std::array<Dispatch, 256> d{};
  for (int t : {3, 22, 41, 42}) d[t] = Dispatch::kDirect;
  for (int t = 8; t <= 19; ++t) d[t] = Dispatch::kDirect;
  for (int t = 27; t <= 39; ++t) d[t] = Dispatch::kDirect;
  for (int t : {5, 6, 7, 24, 25, 26, 40, 43, 44}) d[t] = Dispatch::kText;
  for (int t : {1, 2, 20, 21, 45, 46, 47, 48}) d[t] = Dispatch::kValue;
  for (int t = 50; t <= 255; ++t) d[t] = Dispatch::kValue;
  d[4] = d[23] = Dispatch::kTolerance;
  d[49] = Dispatch::kSymbol;
  return d;
}
constexpr std::array<Dispatch, 256> kDispatch = dispatchTable();

std::int32_t builderFailure(std::int32_t* status, std::string_view name, const std::int32_t* element) {
  char message[20] = "ERREUR DANS ";
  std::size_t n = 12;
  for (char c : name) message[n++] = c;
  return kor::reportFailure(status, kor::kKeepStatus, std::string_view(message, n), kFamily,
                            kor::kCalleeFailed, {kor::errInt("IGRA", *element)});
}

// Runs a builder of the table; an absent one is a failed one.
template <typename F, typename... A>
std::int32_t run(F builder, std::string_view name, const std::int32_t* element, std::int32_t* status,
                 A... args) {
  if (builder == nullptr || builder(element, args..., status) != 0) return builderFailure(status, name, element);
  return 0;
}

std::int16_t i16(std::int32_t v) { return static_cast<std::int16_t>(v); }

// Types 9 and 28: the member count of the nearest direct group among the
// three newest, or a role slot.
void patchDirectGroup(std::int32_t type, std::int32_t k, std::int32_t memberCount) {
  LabelGroupTable& t = labelGroupTable();
  const int chamferPart = type == 9 ? 1 : 2;
  if (standardInteger("SMECHA", chamferPart) == 1) {
    for (std::int32_t g = t.count; g >= 1 && g > t.count - 3; --g) {
      if (t.kind[g] == kKindDirect) {
        t.firstRef[g] = i16(memberCount);
        t.memberSlots[g] = i16(memberCount);
        break;
      }
    }
  } else {
    t.role[type == 9 ? 42 : 43] = i16(k);
  }
  t.role[roleSlotOfType(type)] = i16(t.count);
}

std::int32_t symbolGroup(const std::int32_t* element, std::int32_t symbol, std::int16_t firstRef,
                         std::string_view symbolFailure, std::string_view refused, std::int32_t* status) {
  const std::int32_t standard = annotationStandard();
  std::int32_t graphic = 0, symStatus = 0;
  std::uint8_t character = 0;
  if (tcbsym(&standard, &symbol, &graphic, &character, &symStatus) != 0 || symStatus > 0)
    return lineFailure(status, symbolFailure, kor::kCalleeFailed);
  (void)element;
  NewGroup g;
  g.kind = kKindSymbol;
  g.component = i16(passOneWork().component);
  g.firstRef = firstRef;
  g.secondRef = i16(graphic);
  g.textLength = 1;
  const char c = static_cast<char>(character);
  if (createGroup(g, std::string_view(&c, 1)) == 0) return lineFailure(status, refused, kGroupRefused);
  return 0;
}

std::int32_t directGroup(const std::int32_t* element, std::int32_t type, std::int32_t k,
                         const unsigned char* record, std::int32_t* status) {
  LabelGroupTable& t = labelGroupTable();
  PassOneWork& work = passOneWork();
  const PassOneBuilders& b = passOneBuilders();
  const std::int32_t memberCount = record[5];
  if (type == 3 || type == 22) {
    std::int32_t decorations = 0;
    if (run(b.falseDimension, "TCBGLQ", element, status, &type, &decorations) != 0) return 1;
    if (annotationType() == kChamferType) {
      if (type == 3 && standardInteger("SMECHA", 1) > 1) t.role[50] = i16(t.count + 1);
      if (type == 22 && standardInteger("SMECHA", 2) > 1) t.role[41] = i16(t.count + 1);
    }
  }
  if (type == 9 || type == 28) {
    patchDirectGroup(type, k, memberCount);
    return 0;
  }
  if (type == 41) {
    if (displayMode() == 6)
      return symbolGroup(element, blankLineSymbol(), kBlankLineReference,
                         "ERREUR TCBSYM SUR SYMBOLE BLANK LINE", "ERREUR SUR CREATION GROUPE STOCKE",
                         status);
    NewGroup g;
    g.kind = kKindSymbol;
    g.component = i16(k);
    g.firstRef = kBlankLineReference;
    g.secondRef = 1;
    g.textLength = 1;
    if (createGroup(g, " ") == 0) return lineFailure(status, "ERREUR SUR CREATION GROUPE STOCKE", kGroupRefused);
    return 0;
  }
  NewGroup g;
  g.kind = kKindDirect;
  g.component = i16(k);
  g.firstRef = i16(memberCount);
  g.secondRef = i16(type);
  g.memberSlots = i16(work.decorationGroups + memberCount);
  g.secondValue = (type == 22 || (type >= 27 && type <= 38)) ? 255 : 0;
  const std::int32_t made = createGroup(g, {});
  if (made == 0) return lineFailure(status, "ERREUR SUR CREATION GROUPE STOCKE", kGroupRefused);
  if (const std::int32_t slot = roleSlotOfType(type)) t.role[slot] = i16(made);
  if (type == 38) return run(b.dualSeparators, "TCBGLW", element, status);
  return 0;
}

std::int32_t textElement(const std::int32_t* element, std::int32_t type, std::int32_t number,
                         std::int32_t* status) {
  LabelGroupTable& t = labelGroupTable();
  PassOneWork& work = passOneWork();
  const PassOneBuilders& b = passOneBuilders();
  work.textNumber = number;
  const unsigned char* text = textRecord(number, kTextRecordBytes);
  if (text == nullptr) return lineFailure(status, "NUMERO DE TEXTE INEXISTANT", 69);
  const std::int32_t textType = text[12];
  const std::int32_t textFormat = text[14];
  if (annotationType() == kChamferType) {
    if (textType == 1 && standardInteger("SMECHA", 1) > 1) t.role[50] = i16(t.count);
    if (textType == 12 && standardInteger("SMECHA", 2) > 1) t.role[41] = i16(t.count);
  }
  std::int32_t built = 0;
  if (textFormat == 1) {
    built = run(b.infiniteText, "TCBGLZ", element, status, &textType);
  } else if (textFormat >= 2 && textFormat <= 4) {
    const std::int32_t mode = textFormat - 1;
    built = run(b.truncatedText, "TCBGLY", element, status, &textType, &mode);
  } else if (textFormat == 5) {
    built = run(b.freeText, "TCBGLX", element, status, &textType);
  } else {
    return kor::reportFailure(status, kor::kKeepStatus, "TYPE DE TEXTE LU INCOHERENT", kFamily, 155,
                              {kor::errInt("LIGNE", work.component), kor::errInt("TYPE", textFormat)});
  }
  if (built != 0) return 1;
  if (const std::int32_t slot = roleSlotOfType(type)) t.role[slot] = i16(t.count);
  if (type >= 20 && type <= 39 && t.holds(t.count)) t.secondValue[t.count] = 255;
  return 0;
}

std::int32_t valueElement(const std::int32_t* element, std::int32_t type, std::int32_t number,
                          std::int32_t* status) {
  PassOneWork& work = passOneWork();
  const PassOneBuilders& b = passOneBuilders();
  work.valueNumber = number;
  work.valueNumberKept = number;
  work.secondValue = (type == 20 || type == 21 || type == 46 || type == 48 || type == 51) ? 255 : 0;
  work.context = (type == 2 || type == 21) ? 4 : 1;
  const bool slope = annotationType() == kSlopeType && type < 45;
  if (slope ? run(b.slopeValue, "TCBGLR", element, status) != 0
            : run(b.value, "TCBGLA", element, status) != 0)
    return 1;
  if (type == 2 || type == 21) {
    work.valueNumber = 0;
    std::int32_t decorations = 0;
    return run(b.falseDimension, "TCBGLQ", element, status, &type, &decorations);
  }
  return 0;
}

std::int32_t roundUp(std::int32_t v, std::int32_t m) { return (std::max(v, 0) + m - 1) / m * m; }

}  // namespace

extern "C" KOR_API std::int32_t tcbgl1(const std::int32_t* element, std::int32_t* groupCount,
                               std::int32_t* textWords, std::int32_t* memberSlots,
                               std::int32_t* status) KOR_ENTRY {
  *status = 0;
  clearLabelGroupTable();
  PassOneWork& work = passOneWork();
  work = PassOneWork{};
  PassOneAnswers& answers = passOneAnswers();
  answers = PassOneAnswers{};
  answers.version = versionLevel();
  answers.running = true;
  struct EndOfRun {
    PassOneAnswers& answers;
    ~EndOfRun() { answers.running = false; }
  } endOfRun{answers};
  LabelGroupTable& t = labelGroupTable();
  const std::int32_t count = textLineCount();

  for (std::int32_t k = 1; k <= count; ++k) {
    work.component = k;
    const unsigned char* record = textLine(k, kElementBytes);
    if (record == nullptr) return lineFailure(status, "INCOHERENCE SUR VALEUR TYPSST", 69);
    const std::int32_t type = record[2];
    const std::int32_t reference = kor::get<std::int16_t>(record, 6);
    std::int32_t failed = 0;
    switch (kDispatch[static_cast<std::size_t>(type)]) {
      case Dispatch::kDirect:
        failed = directGroup(element, type, k, record, status);
        break;
      case Dispatch::kText:
        failed = textElement(element, type, reference, status);
        break;
      case Dispatch::kValue:
        failed = valueElement(element, type, reference, status);
        break;
      case Dispatch::kTolerance:
        work.valueNumber = reference;
        work.valueNumberKept = reference;
        failed = run(passOneBuilders().tolerance, "TCBGLB", element, status);
        break;
      case Dispatch::kSymbol: {
        work.textNumber = reference;
        const unsigned char* text = textRecord(reference, kTextRecordBytes);
        if (text == nullptr) return lineFailure(status, "NUMERO DE TEXTE INEXISTANT", 69);
        failed = symbolGroup(element, text[10], kor::get<std::int16_t>(record, 6),
                             "ERREUR TCBSYM SUR SYMBOLE DE GDT", "ERREUR SUR CREATION SYMBOLE GDT", status);
        break;
      }
      case Dispatch::kOther:
        return lineFailure(status, "INCOHERENCE SUR VALEUR TYPSST", 69);
    }
    if (failed != 0) return 1;
  }

  if (passOneBuilders().category != nullptr) {
    if (passOneBuilders().category(element, status) != 0)
      return kor::reportFailure(status, kor::kKeepStatus, "ERREUR TCBGAG", kFamily, kor::kCalleeFailed,
                                {kor::errInt("IGRA", *element)});
  }

  // The category modes: one or two records, their rows sized from the
  // texts of the category groups (4 words while they fit in 16 characters).
  const auto categoryRows = [&](std::int32_t records, std::int32_t width) {
    t.textWidth = width;
    t.memberSlotWidth = 2;
    t.memberSlotWidth4 = 8;
    *groupCount = records, *textWords = width / 4, *memberSlots = 2;
    return 0;
  };
  const auto fitted = [](std::int32_t longest) { return longest <= 16 ? 16 : roundUp(longest, 8); };
  switch (t.role[35]) {
    case 1:
      return categoryRows(1, fitted(t.textLength[2]));
    case 2:
      return categoryRows(1, roundUp(t.textLength[3], 8));
    case 3:
    case 4:
    case 5:
      return categoryRows(2, fitted(std::max(t.textLength[2], t.textLength[5])));
    default:
      break;
  }
  std::int32_t longest = 0, slots = 0;
  const std::int32_t rows = std::min(t.count, kGroupRows);
  for (std::int32_t g = 1; g <= rows; ++g) {
    longest = std::max<std::int32_t>(longest, t.textLength[g]);
    slots = std::max<std::int32_t>(slots, t.memberSlots[g]);
  }
  if (t.role[42] != 0 || t.role[43] != 0) slots = std::max(slots, 8);
  t.textWidth = roundUp(longest, 8);
  t.memberSlotWidth = roundUp(slots, 2);
  t.memberSlotWidth4 = 4 * t.memberSlotWidth;
  *groupCount = t.count;
  *textWords = t.textWidth / 4;
  *memberSlots = t.memberSlotWidth;
  return 0;
} KOR_ENTRY_END
