// Deleting a sub-text of a text, GDT element or dimension value, or a whole
// line of sub-texts (tcgdts): the locators find what is to go (tcgid1),
// then one sub-text leaves its line (tcgid2, which re-attaches and places
// again the sub-text that followed it), a whole line leaves its group
// (tcgid3), or the last line of a group takes the group with it; a text
// element that loses its last line is erased.
#include <cstdint>

#include "common/entry.h"
#include "common/failure_report.h"
#include "element/create/annotation_work_record.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "element/create/label_kinds.h"
#include "element/create/label_locators.h"
#include "element/create/label_table.h"
#include "element/create/label_working_copy.h"
#include "element/create/restore_guard.h"
#include "element/create/sub_text_replacement.h"
#include "element/properties/element_properties.h"
#include "host/modbase.h"
#include "host/syrend.h"
#include "paramaccess/paramaccess.h"
#include "paramaccess/text_line_record.h"

namespace {

using kor::element::AnnotationWorkRecord;
using kor::element::annotationWorkRecord;
using kor::element::calleeFailed;
using kor::element::failAt;
using kor::element::WorkingCopy;
namespace locate = kor::element::locate;
namespace replacement = kor::element::replacement;

constexpr std::int32_t kReal = 8;
constexpr std::size_t kNameLength = 6;
constexpr std::int32_t kTableIndicator = 4;
constexpr std::int32_t kFeatureType = 13;

enum Case : std::int32_t { kOneSubText = 1, kWholeLine = 2, kLastLine = 3 };

// tcgdts.
constexpr std::int32_t kDeleteChain[] = {81, 130, 2};
enum DeleteExit : std::size_t { kDeleteRead, kDeleteStep, kDeleteClass };
constexpr std::int32_t kRefused130[] = {130};
constexpr std::int32_t kRefused1[] = {1};
constexpr std::int32_t kRefused5[] = {5};
// tcgid1.
constexpr std::int32_t kCaseChain[] = {11, 81, 130};
enum CaseExit : std::size_t { kCaseType, kCaseRead, kCaseStep };
// tcgid2.
constexpr std::int32_t kSubTextChain[] = {2, 125, 82, 81, 138, 130, 131};
enum SubTextExit : std::size_t {
  kLinkRead, kArea, kWrite, kRead, kFont, kStep, kPlacement
};
constexpr std::int32_t kCopyRefused[] = {121};
constexpr std::int32_t kSpacingRead[] = {71, 2, 125, 82, 81, 138, 130, 131};

constexpr char kCopyFailed[] = "ERREUR DU CRCCOP";

// One blank of ITEM of BLOCK (1 a sub-text, 2 a value): its width and the
// character gap.
bool measureBlank(const std::int32_t* element, std::int32_t item, std::int32_t block,
                  double* width, double* gap, std::int32_t* status) {
  double extent[2] = {};
  if (calleeFailed(tcgex6(element, &item, &block, extent, gap, status), status)) return false;
  *width = extent[0];
  return true;
}

// The item and block that text-line element E shows, measured.
bool measureElement(const std::int32_t* element, std::int32_t e, double* width, double* gap,
                    bool* located, std::int32_t* status) {
  std::int32_t item = 0, block = 0;
  *located = !calleeFailed(tcget4(element, &e, &item, &block, status), status);
  return *located && measureBlank(element, item, block, width, gap, status);
}

}  // namespace

extern "C" {

KOR_API std::int32_t tcgid1(const std::int32_t* element, const std::int32_t* textType,
                            const std::int32_t* line, const std::int32_t* position,
                            const std::int32_t* valueNumber, std::int32_t* block,
                            std::int32_t* caseWord, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  AnnotationWorkRecord& record = annotationWorkRecord();
  if (*textType == 0) {
    if (!locate::readField(element, "LTYPLM", &record.elementType, status))
      return failAt(status, kCaseChain, kCaseType);
    if (record.elementType == kFeatureType) {
      *caseWord = kLastLine;
      return 0;
    }
  }
  bool wholeLine = *position == -1;
  if (wholeLine) {
    std::int32_t group = -1, lineElement = -1;
    if (calleeFailed(tcgik1(element, textType, &group, status), status) || group < 1)
      return failAt(status, kCaseChain, kCaseStep);
    record.locatedGroup = group;
    if (calleeFailed(tcgit2(element, &group, line, &lineElement, status), status))
      return failAt(status, kCaseChain, kCaseStep);
  } else {
    std::int32_t item = -1;
    if (calleeFailed(tcgitx(element, valueNumber, textType, line, position, &item, block, status),
                     status))
      return failAt(status, kCaseChain, kCaseStep);
    record.requestedNumber = item;
  }
  if (!locate::readKind(element, record.locatedGroup, &record.textGroupKind, status))
    return failAt(status, kCaseChain, kCaseRead);
  std::int32_t n = 0;
  if (!wholeLine) {
    // A kind-40 leaf stands for its whole line: it is alone in it.
    n = 1;
    if (record.locatedSubText != record.locatedLine &&
        calleeFailed(tcgjlg(element, &record.locatedLine, &n, status), status))
      return failAt(status, kCaseChain, kCaseStep);
    if (n > 1) {
      *caseWord = kOneSubText;
      record.memberCount = n;
      return 0;
    }
    wholeLine = true;
  }
  if (calleeFailed(tcgjlg(element, &record.locatedGroup, &n, status), status))
    return failAt(status, kCaseChain, kCaseStep);
  *caseWord = n > 1 ? kWholeLine : kLastLine;
  record.memberCount = n;
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcgid2(const std::int32_t* element, const std::int32_t* /*group*/,
                            const std::int32_t* line, const std::int32_t* e,
                            const std::int32_t* item, const std::int32_t* block,
                            std::int32_t* status) KOR_ENTRY {
  *status = 0;
  AnnotationWorkRecord& record = annotationWorkRecord();
  const std::int32_t p = record.subTextPosition, n = record.memberCount;
  kor::ElementLink& link = kor::elementLink();

  // Check the table and the sub-text's place in its line before anything
  // is written.
  WorkingCopy copy;
  const WorkingCopy::Outcome built = copy.build(element, status);
  if (built == WorkingCopy::Outcome::kNoArea)
    return failAt(status, kSubTextChain, kArea, "L ALLOCATION DYAMIQUE NON FAITE,PROBLEME DE BASE");
  if (built != WorkingCopy::Outcome::kBuilt)
    return failAt(status, kSubTextChain, kRead,
                  built == WorkingCopy::Outcome::kMalformed ? "TABLE DES LIGNES INCOHERENTE"
                                                            : std::string_view{});
  if (!copy.holds(*line) || !copy.holds(*e) || p < 1 || p > n || n != copy.count(*line) ||
      copy.member(p, *line) != *e)
    return failAt(status, kSubTextChain, kRead, "TABLE DES LIGNES INCOHERENTE");

  if (p < n) {
    // The member that follows e is re-attached where e was.
    if (calleeFailed(tcbrli(element, e, &link, status), status))
      return failAt(status, kSubTextChain, kLinkRead);
    replacement::Measures m;
    m.xe = link.offsetX;
    m.ye = link.offsetY;
    m.ce = link.attach[2];
    const bool framed = link.frameNumber != 0;
    const std::int32_t reference = copy.reference(*e);
    std::int32_t prev = 0, prevFrame = 0;
    if (p > 1) {
      prev = copy.member(p - 1, *line);
      if (!locate::readFrame(element, prev, &prevFrame, status))
        return failAt(status, kSubTextChain, kPlacement);
    }
    std::int32_t next = copy.member(p + 1, *line);
    if (calleeFailed(tcbrli(element, &next, &link, status), status))
      return failAt(status, kSubTextChain, kLinkRead);
    m.xn = link.offsetX;
    m.yn = link.offsetY;
    m.nextFramed = link.frameNumber != 0;
    m.prevFramed = prevFrame != 0;
    double x = 0;
    if (p != 1 && link.attach[2] != 1) {
      bool located = true;
      if (!measureBlank(element, *item, *block, &m.be, &m.se, status))
        return failAt(status, kSubTextChain, kPlacement);
      if (framed) m.se = 0;
      if (!measureElement(element, prev, &m.bp, &m.sp, &located, status))
        return failAt(status, kSubTextChain, located ? kPlacement : kStep);
      if (!locate::readField(element, "LVERHE", &m.version, status))
        return failAt(status, kSubTextChain, kPlacement);
      if (replacement::rowOf(m) == 5 && !m.nextFramed) {
        double unused = 0;
        if (!measureElement(element, next, &unused, &m.sn, &located, status))
          return failAt(status, kSubTextChain, located ? kPlacement : kStep);
      }
      x = replacement::horizontalOffset(m);
      // The measurements use the program-wide record: read next again.
      if (calleeFailed(tcbrli(element, &next, &link, status), status))
        return failAt(status, kSubTextChain, kLinkRead);
    }
    link.offsetY = m.ye + m.yn;
    link.offsetX = x;
    if (p == 1) {
      link.graphicFlag3 = 1;
      link.attach[2] = 3;
    } else {
      link.graphicFlag3 = static_cast<std::int16_t>(prevFrame == 0 ? 1 : 2);
    }
    if (!kor::element::writeReference(element, next, reference, status))
      return failAt(status, kSubTextChain, kPlacement);
    if (calleeFailed(tcbmli(element, &next, &link, status), status))
      return failAt(status, kSubTextChain, kPlacement);
    // The stored reference of next is now e's: the copy follows.
    copy.reference(next) = reference;
  }

  // e leaves the line's list in the copy.
  std::int32_t bytes = (n - p) * 4;
  if (bytes != 0 &&
      (bytes < 0 || crccop(&copy.member(p + 1, *line), &bytes, &copy.member(p, *line)) != 0))
    return failAt(status, kCopyRefused, 0, kCopyFailed, {kor::errInt("I0LONG", bytes)});
  std::int32_t rows = copy.rows();
  tcgid66(element, e, &rows, copy.counts(), copy.firsts(), copy.references(), copy.members(),
          status);
  if (calleeFailed(tcgid55(element, item, block, &rows, copy.kinds(), copy.firsts(),
                           copy.members(), status),
                   status))
    return failAt(status, kSubTextChain, kStep);
  const std::int32_t lowered = n - 1;
  if (!copy.writeBack(element, status) ||
      calleeFailed(tcgjeg(element, line, &lowered, status), status) ||
      calleeFailed(tcbdix(element, &kTableIndicator, e, status), status))
    return failAt(status, kSubTextChain, kWrite);
  record.memberCount = lowered;

  std::int32_t spacing = 0;
  if (!locate::readField(element, "LZITAG", &spacing, status))
    return failAt(status, kSubTextChain, kRead);
  if (spacing == 2) {
    const std::int32_t l = *e < *line ? *line - 1 : *line;
    double height = 0, interline = 0;
    if (calleeFailed(tcgihl(element, &l, &height, status), status))
      return failAt(status, kSubTextChain, kRead);
    std::int32_t delivered = 0;
    const std::int32_t one = 1;
    if (calleeFailed(tcbrte(element, "LININT", &kReal, &one, &interline, &delivered, status,
                            kNameLength),
                     status))
      return failAt(status, kSpacingRead, 0);
    const double y = -(interline + height);
    if (calleeFailed(tcbmue(element, "LVADEY", &kReal, &one, &l, &y, status, kNameLength),
                     status))
      return failAt(status, kSubTextChain, kWrite);
  }
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcgdts(const std::int32_t* element, const std::int32_t* textType,
                            const std::int32_t* line, const std::int32_t* position,
                            const std::int32_t* valueNumber, std::int32_t* answer,
                            std::int32_t* status) KOR_ENTRY {
  *status = 0;
  *answer = 1;
  AnnotationWorkRecord& record = annotationWorkRecord();
  const std::int32_t anyButSystems = -3;
  if (calleeFailed(tcgict(element, &anyButSystems, &record.elementClass, status), status))
    return failAt(status, kDeleteChain, kDeleteClass);
  if (record.elementClass == 2) {
    std::int32_t values = 0;
    if (calleeFailed(tcglnv(element, &values, status), status))
      return failAt(status, kDeleteChain, kDeleteStep);
    if (*valueNumber < 1 || *valueNumber > values)
      return failAt(status, kRefused130, 0, "LE NUMERO DE LA VALEUR NE VAS PAS");
    record.valueNumber = *valueNumber;
  }
  const std::int32_t t = *textType;
  if (t < 0 || t > 19)
    return failAt(status, kRefused1, 0, "LE PARAMETRE TYPE DE TEXTE NE CORRESPOND A RIEN");
  if (record.elementClass == 1 && t != 0)
    return failAt(status, kRefused1, 0, "LE TYPE DE TEXTE NE CONVIENT PAS,DEVRAIT ETRE 0 ");
  if (record.elementClass != 1 && t == 0)
    return failAt(status, kRefused1, 0,
                  "LE TYPE DE TEXTE NE CONVIENT PAS,NE DEVRAIT   PAS ETRE 0 ");

  kor::element::RestoreGuard guard(*element);
  std::int32_t block = 1, caseWord = 0;
  if (calleeFailed(tcgid1(element, textType, line, position, valueNumber, &block, &caseWord,
                          status),
                   status))
    return failAt(status, kDeleteChain, kDeleteStep);
  if (caseWord == kOneSubText) {
    const std::int32_t located = record.locatedLine, sub = record.locatedSubText,
                       item = record.requestedNumber, group = record.locatedGroup;
    if (calleeFailed(tcgid2(element, &group, &located, &sub, &item, &block, status), status))
      return failAt(status, kDeleteChain, kDeleteStep);
    return guard.keep(0);
  }
  if (caseWord == kWholeLine) {
    const std::int32_t group = record.locatedGroup, member = record.locatedLine;
    if (calleeFailed(tcgid3(element, &group, &member, answer, status), status))
      return failAt(status, kDeleteChain, kDeleteStep);
    return guard.keep(0);
  }

  *answer = 2;
  if (t == 0) {
    std::int32_t erased = 0;
    if (mbueff(element, &erased) != 0 || erased != 0)
      return failAt(status, kRefused130, 0, "DESTRUCTION TEXTE NON FAITE");
    return guard.keep(0);
  }
  if (t > 10) return failAt(status, kRefused5, 0, "ON NE DETRUIT PAS UN TEXTE DE FAUSSE COTE");

  // Every line of the group goes, the last one first; tcgid3 removes the
  // group with its last line.
  std::int32_t more = 1, count = 0;
  const std::int32_t holder = record.locatedGroup;
  if (calleeFailed(tcgjlg(element, &holder, &count, status), status))
    return failAt(status, kDeleteChain, kDeleteStep);
  record.memberCount = count;
  while (more == 1) {
    if (record.memberCount < 1) return failAt(status, kDeleteChain, kDeleteStep);
    const std::int32_t group = record.locatedGroup;
    std::int32_t member = 0;
    if (!locate::readMember(element, record.memberCount, group, &member, status))
      return failAt(status, kDeleteChain, kDeleteRead);
    record.linePosition = record.memberCount;
    if (calleeFailed(tcgid3(element, &group, &member, &more, status), status))
      return failAt(status, kDeleteChain, kDeleteStep);
  }
  return guard.keep(0);
} KOR_ENTRY_END

}  // extern "C"
