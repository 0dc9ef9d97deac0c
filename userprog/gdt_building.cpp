// GDT frames built box by box from user programs: addbox prepares the
// current parameters the box creation takes and hands the request to the
// builder of the symbol box (tcaag1), a tolerance box (tcaag2) or a datum
// reference box (tcaag3). A builder that fails writes its message into the
// message area and answers 1.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/common.h"
#include "common/entry.h"
#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "element/properties/element_properties.h"
#include "host/modbase.h"
#include "userprog/userprog.h"

namespace {

constexpr std::int32_t kBoxOrigin = 6;  // the fixed value the box creation takes
constexpr std::int32_t kTextSubText = 3, kSymbolSubText = 4;
constexpr std::int32_t kDiameterSign = 40;
constexpr std::int32_t kMaxBoxes = 5;

using kor::element::calleeFailed;

// A builder's failure: MESSAGE into the message area and the error KIND
// looked up; the status word keeps what the failing callee set.
std::int32_t fail(std::int32_t* status, std::int32_t kind, std::string_view message) {
  kor::copyFixed(kor::messageArea(), kor::kMessageLength, message);
  tczier(status, &kind);
  return 1;
}

bool admissibleSymbol(std::int32_t s) {
  return (s >= 1 && s <= 6) || (s >= 10 && s <= 15) || s == 20 || s == 21;
}
bool admissibleModifier(std::int32_t s) { return s >= 30 && s <= 35; }

// The GDT may take a further box only while it has no attachment line.
std::int32_t noAttachmentLines(const std::int32_t* element, std::int32_t* status) {
  std::int32_t lines = 0;
  if (calleeFailed(tcglda(element, &lines, status), status))
    return fail(status, 64, "lecture du nombre de ligne d'attache");
  if (lines > 0)
    return fail(status, 438, "on ne peut pas ajouter une boitea un GDT qui possede des lignes d'attaches");
  return 0;
}

// Whether the current standard allows SYMBOL (its name read first).
std::int32_t symbolAllowed(std::int32_t symbol, std::int32_t* status) {
  char standard[16];
  if (calleeFailed(tcgrst(standard, status, sizeof standard), status))
    return fail(status, 51, "lecture de la norme en cours impossible");
  std::int32_t permission = 0;
  if (calleeFailed(tcgusy(standard, &symbol, &permission, status, sizeof standard), status))
    return fail(status, 272, " verification validite du symbole impossible");
  return 0;
}

struct SubText {
  std::int32_t type;   // 3 a text, 4 a symbol
  std::int32_t count;  // the text's length, or the symbol number
  std::string text;
};

// The boxes of LINE: their count and how many are of KIND.
std::int32_t lineBoxes(const std::int32_t* element, std::int32_t line, std::int32_t* count,
                       std::int32_t* ofKind, std::int32_t kind, std::int32_t* status) {
  std::int32_t kinds[kMaxBoxes] = {}, numbers[kMaxBoxes] = {};
  if (calleeFailed(tcglbx(element, &line, count, kinds, numbers, status), status))
    return fail(status, 68, "erreur en lecture d'une ligne de GDT");
  *ofKind = 0;
  for (std::int32_t k = 0; k < *count && k < kMaxBoxes; ++k)
    if (kinds[k] == kind) ++*ofKind;
  return 0;
}

// The box of KIND and NUMBER at POSITION of LINE with its sub-texts: the
// first with the box, each further one after the line's last sub-text.
std::int32_t addBox(const std::int32_t* element, std::int32_t line, std::int32_t position,
                    std::int32_t kind, std::int32_t number, const std::vector<SubText>& texts,
                    std::int32_t* status) {
  const std::int32_t unused = 0;
  const SubText& first = texts.front();
  if (calleeFailed(tcgatg(element, &unused, &line, &position, &kind, &number, &kBoxOrigin, &first.type,
                    &first.count, first.text.data(), status, first.text.size()),
             status))
    return fail(status, 142, "ajout de boite, au GDT, impossible");
  if (texts.size() < 2) return 0;
  const std::int32_t textType = 0, value = 1;
  std::int32_t last = 0;
  if (calleeFailed(tcglts(element, &textType, &line, &value, &last, status), status))
    return fail(status, 69, "lecture du nombre de sous textes impossible ");
  for (std::size_t n = 1; n < texts.size(); ++n, ++last) {
    const SubText& t = texts[n];
    std::int32_t place = last, after = 2, skip = 0, nextLine = 0, nextPosition = 0;
    if (calleeFailed(tcgatx(element, &textType, &line, &place, &after, &skip, &kBoxOrigin, &t.type, &t.count,
                      t.text.data(), &value, &nextLine, &nextPosition, status, t.text.size()),
               status))
      return fail(status, 140, "ajout du n_stx-ieme sous-texte au GDT impossible ");
  }
  return 0;
}

std::int32_t symbolBox(const std::int32_t* element, std::int32_t symbol, std::int32_t line,
                       std::int32_t* status) {
  if (noAttachmentLines(element, status) != 0 || symbolAllowed(symbol, status) != 0) return 1;
  if (!admissibleSymbol(symbol))
    return fail(status, 439,
                "le numero de symbole ne correspond pas a un symbole admissible dans la boite symbole du GDT");
  const char blank = ' ';
  if (calleeFailed(tcgcgt(element, &line, &kBoxOrigin, &kSymbolSubText, &symbol, &blank, status, 1), status))
    return fail(status, 25, "texte non cree, erreur crea_txt_gdt ");
  return 0;
}

std::int32_t toleranceBox(const std::int32_t* element, std::int32_t line, std::int32_t diameter,
                          std::int32_t length, std::string_view text, std::int32_t modifierFlag,
                          std::int32_t modifier, std::int32_t* status) {
  std::int32_t boxes = 0, tolerances = 0;
  if (lineBoxes(element, line, &boxes, &tolerances, 2, status) != 0) return 1;
  if (noAttachmentLines(element, status) != 0) return 1;
  std::vector<SubText> texts;
  if (diameter == 2) texts.push_back({kSymbolSubText, kDiameterSign, " "});
  texts.push_back({kTextSubText, length, std::string(text)});
  if (modifierFlag == 2) {
    if (symbolAllowed(modifier, status) != 0) return 1;
    if (!admissibleModifier(modifier))
      return fail(status, 442, "ce symbole n'est pas autorise dans la boite de tolerance du GDT");
    texts.push_back({kSymbolSubText, modifier, " "});
  }
  return addBox(element, line, boxes + 1, 2, tolerances + 1, texts, status);
}

std::int32_t datumBox(const std::int32_t* element, std::int32_t line, std::int32_t length,
                      std::string_view text, std::int32_t modifierFlag, std::int32_t modifier,
                      std::int32_t* status) {
  if (length == 0 && modifierFlag == 1) return fail(status, 229, "rien a faire");
  std::int32_t boxes = 0, datums = 0;
  if (lineBoxes(element, line, &boxes, &datums, 3, status) != 0) return 1;
  std::vector<SubText> texts;
  if (length != 0) texts.push_back({kTextSubText, length, std::string(text)});
  if (modifierFlag == 2) {
    if (symbolAllowed(modifier, status) != 0) return 1;
    if (!admissibleModifier(modifier)) return fail(status, 444, "ce symbole n'est pas autorise");
    texts.push_back({kSymbolSubText, modifier, " "});
  }
  const std::int32_t textType = 0, value = 1;
  std::int32_t subTexts = 0;
  if (calleeFailed(tcglts(element, &textType, &line, &value, &subTexts, status), status))
    return fail(status, 69, "lecture du nombre de sous textes impossible ");
  return addBox(element, line, boxes + 1, 3, datums + 1, texts, status);
}

// The text of LENGTH characters (none below 1), at most the 132 a sub-text holds.
std::string_view textOf(const char* text, std::int32_t length, std::size_t textLength) {
  if (length < 1) return {};
  const std::size_t n = std::min<std::size_t>({static_cast<std::size_t>(length), textLength, 132});
  return std::string_view(text, n);
}

}  // namespace

extern "C" {

KOR_API std::int32_t tcaag1(const std::int32_t* element, const std::int32_t* symbol, const std::int32_t* line,
                            std::int32_t* status) KOR_ENTRY {
  *status = 0;
  return symbolBox(element, *symbol, *line, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcaag2(const std::int32_t* element, const std::int32_t* line, const std::int32_t* diameter,
                            const std::int32_t* length, const char* text, const std::int32_t* modifierFlag,
                            const std::int32_t* modifier, std::int32_t* status, std::size_t textLength) KOR_ENTRY {
  *status = 0;
  return toleranceBox(element, *line, *diameter, *length, textOf(text, *length, textLength), *modifierFlag,
                      *modifier, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcaag3(const std::int32_t* element, const std::int32_t* line, const std::int32_t* length,
                            const char* text, const std::int32_t* modifierFlag, const std::int32_t* modifier,
                            std::int32_t* status, std::size_t textLength) KOR_ENTRY {
  *status = 0;
  return datumBox(element, *line, *length, textOf(text, *length, textLength), *modifierFlag, *modifier,
                  status);
} KOR_ENTRY_END

KOR_API std::int32_t addbox(const std::int32_t* element, const std::int32_t* kind, const std::int32_t* line,
                            const std::int32_t* diameter, const std::int32_t* modifierFlag,
                            const std::int32_t* modifier, const std::int32_t* length, const char* text,
                            std::size_t textLength) KOR_ENTRY {
  std::int32_t internal = 0, status = 0;
  if (calleeFailed(giucnz(element, &internal, &status), &status)) return 1;
  // The frame and mark settings a new box takes, all occurrences.
  struct Setting {
    const char* name;
    std::int32_t value;
  };
  static constexpr Setting kSettings[] = {
      {"USCWHO", 1}, {"UNBWHO", 1}, {"USCSUB", 1}, {"UNBSUB", 1}, {"ULINUM", 0}};
  for (const Setting& s : kSettings) {
    const std::int32_t all = 1, one = 1, index = 1;
    std::int32_t writeStatus = 0;
    if (calleeFailed(gyumep(nullptr, s.name, &all, &one, &index, &s.value, &writeStatus, 6), &writeStatus))
      return 1;  // a refused write ends the request as a failure
  }
  std::int32_t r = 0;
  switch (*kind) {
    case 1: r = tcaag1(&internal, modifier, line, &status); break;  // the symbol in the modifier argument
    case 2: r = tcaag2(&internal, line, diameter, length, text, modifierFlag, modifier, &status, textLength); break;
    case 3: r = tcaag3(&internal, line, length, text, modifierFlag, modifier, &status, textLength); break;
    default: return 0;
  }
  // A failed builder is a failure, whatever its status word says.
  return r != 0 || ierabd(&status, kor::errorContext()) != 0 ? 1 : 0;
} KOR_ENTRY_END

}  // extern "C"
