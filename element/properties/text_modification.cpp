// Replacing one sub-text of a text, GDT element or dimension value in place
// (tcgmli): new characters, origin and sub-text type at the place of the
// old one, the leaf given the kind the new form calls for and the item
// moved between the text and value blocks when the new type belongs to the
// other one. A GDT whose two lines come to share their symbol becomes a
// composite frame (tcgigd); a file text first becomes a line holding an
// ordinary text leaf (tcgif1); a datum target's or GDT's texts are scaled
// to the current set's programmed graphic afterwards (tcgied).
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "common/entry.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "element/create/annotation_work_record.h"
#include "element/create/current_set_reads.h"
#include "element/create/element_create.h"
#include "element/create/element_field_reads.h"
#include "element/create/failure_chain.h"
#include "element/create/label_locators.h"
#include "element/create/label_table.h"
#include "element/create/restore_guard.h"
#include "element/create/subtext_codes.h"
#include "element/properties/element_properties.h"
#include "paramaccess/paramaccess.h"
#include "paramaccess/text_line_record.h"
#include "visualisation/visualisation.h"

namespace {

using kor::element::AnnotationWorkRecord;
using kor::element::annotationWorkRecord;
using kor::element::calleeFailed;
using kor::element::failAt;
using kor::element::readItemField;
using kor::element::readLink;
using kor::element::writeIndexed;
using kor::element::writeLink;
using kor::element::writeMember;
using kor::element::writeItemField;
namespace locate = kor::element::locate;
namespace sub = kor::element::subtext;

constexpr std::int32_t kInteger = 4, kReal = 8;
constexpr std::int32_t kGdt = 11, kDatumTarget = 12;
constexpr std::int32_t kTextBlock = 1, kValueBlock = 2;
constexpr std::int32_t kFileOrigin = 5;
constexpr std::int32_t kTableLimit = 256;

// tcgmli's chain.
constexpr std::int32_t kChain[] = {82, 52, 51, 131, 72, 71, 11, 130};
// Index into kChain, position by position: kLabelWrite is 82 and kStep, the last, is 130. A number
// added to one list needs its name at the same place in the other.
enum Exit { kLabelWrite, kCountWrite, kCountRead, kRemoval, kTextWrite, kTextRead, kTypeRead, kStep };
// tcgigd's chain.
constexpr std::int32_t kGdtChain[] = {42, 41, 82, 130, 11, 131, 81};
enum GdtExit { kPointWrite, kPointRead, kGdtWrite, kGdtStep, kGdtStandard, kGdtService, kGdtRead };
// tcgif1's chain.
constexpr std::int32_t kFileChain[] = {131, 82, 81, 130};
enum FileExit { kFileLink, kFileWrite, kFileRead, kFileStep };
// tcgied's chain; a failed LNMSTD read hands 11 first.
constexpr std::int32_t kScaleChain[] = {131, 91, 52, 51, 72, 71, 82, 81};
enum ScaleExit { kScaleService, kScaleCurrent, kFormatWrite, kValueRead, kScaleWrite, kSymbolRead, kOffsetWrite, kScaleRead };
// The same sequence as kScaleChain with 11 put in front, so index 0 reports the LNMSTD read and
// the remaining numbers follow unchanged.
constexpr std::int32_t kStandardChain[] = {11, 131, 91, 52, 51, 72, 71, 82, 81};
constexpr std::int32_t kOwn1[] = {1}, kOwn2[] = {2}, kOwn130[] = {130}, kOwn131[] = {131},
                       kOwn133[] = {133}, kOwn137[] = {137};

// The block a sub-text type (1 to 4) belongs to: a value for type 2.
constexpr std::int32_t blockOf(std::int32_t subTextType) { return subTextType == 2 ? kValueBlock : kTextBlock; }

// The leaf kind a modification of kind 2 gives, by block, side and origin.
constexpr std::int32_t leafKind(std::int32_t block, bool firstSide, std::int32_t origin, std::int32_t kind) {
  // In the value block the origin selects the pair and the side selects within it: origin 1 gives
  // 45 or 46, any other origin 47 or 48. The kind argument plays no part here.
  if (block == kValueBlock) {
    if (origin == 1) return firstSide ? 45 : 46;
    return firstSide ? 47 : 48;
  }
  if (origin == 1) return firstSide ? 43 : 44;
  // Tested before the kind, so origin 2 keeps 5 or 24 even when the kind is kNoCharactersKind.
  if (origin == 2) return firstSide ? 5 : 24;
  // This kind gives 49 on both sides; rescale later relies on 49 to know that LDSCAR holds a
  // symbol number to be translated.
  if (kind == sub::kNoCharactersKind) return 49;
  return firstSide ? 5 : 24;
}

// The mode word goes back to 2 on every exit of tcgmli.
struct ModeWordBack {
  // Copying is ruled out because the destructor writes to the shared record: a copy would reset
  // the mode word a second time, possibly while modify still needs it at 1.
  ModeWordBack() = default;
  ModeWordBack(const ModeWordBack&) = delete;
  ModeWordBack& operator=(const ModeWordBack&) = delete;
  ~ModeWordBack() { annotationWorkRecord().modeWord = 2; }
};

// ---- The GDT composite frame ------------------------------------------------

std::int32_t compositeFrame(const std::int32_t* element, std::int32_t l, std::int32_t p, std::int32_t x,
                            std::int32_t* answer, std::int32_t* status) {
  *answer = 1;
  AnnotationWorkRecord& record = annotationWorkRecord();
  // The composite frame number depends on the element's standard, so LNMSTD is read before tcbuen
  // is asked.
  if (!locate::readField(element, "LNMSTD", &record.standardNumber, status))
    return failAt(status, kGdtChain, kGdtStandard);
  const std::int32_t composite = 5;
  // Receives the number of the composite frame, used twice: to recognise a frame that is already
  // composite and to write the new one.
  std::int32_t d = 0;
  double frameValue = 0;
  if (calleeFailed(tcbuen(&record.standardNumber, &composite, &d, &frameValue, status), status))
    return failAt(status, kGdtChain, kGdtService);
  // The symbol stands at position 1 of its line, so a change elsewhere, or on a line other than 1
  // or 2, leaves with answer 1 and nothing written.
  if (p != 1 || (l != 1 && l != 2)) return 0;

  // Whether line 2 starts with a box of its own symbol.
  const auto secondLineHasSymbol = [&](bool* has) {
    // The return value tells whether the call worked and has carries the finding; callers must
    // test the first before reading the second.
    const std::int32_t two = 2, one = 1;
    std::int32_t kind = 0, number = 0, index = 0;
    if (calleeFailed(tcglgt(element, &two, &one, &kind, &number, &index, status), status)) return false;
    *has = kind != 2;
    return true;
  };
  std::int32_t lines = 0;
  if (!locate::readIndexed(element, "LNBGRP", 1, &lines, status)) return failAt(status, kGdtChain, kGdtRead);
  if (l == 1) {
    std::int32_t frame = 0;
    if (lines != 2) return 0;
    if (!locate::readFrame(element, 3, &frame, status)) return failAt(status, kGdtChain, kGdtRead);
    // The frame is already composite, so the two lines share one symbol and there is nothing to
    // merge.
    if (frame == d) return 0;
    bool has = false;
    if (!secondLineHasSymbol(&has)) return failAt(status, kGdtChain, kGdtStep);
    if (!has) return 0;
    const std::int32_t zero = 0, two = 2, one = 1, value = 1;
    std::int32_t item = 0, block = 0, symbol = 0;
    if (calleeFailed(tcgitx(element, &value, &zero, &two, &one, &item, &block, status), status))
      return failAt(status, kGdtChain, kGdtStep);
    if (!locate::readIndexed(element, "LDSCAR", item, &symbol, status)) return failAt(status, kGdtChain, kGdtRead);
    if (symbol != x) return 0;
  } else {
    bool has = false;
    std::int32_t symbol = 0;
    if (!secondLineHasSymbol(&has)) return failAt(status, kGdtChain, kGdtStep);
    if (!has) return 0;
    if (!locate::readIndexed(element, "LDSCAR", 1, &symbol, status)) return failAt(status, kGdtChain, kGdtRead);
    if (symbol != x) return 0;
  }
  *answer = 2;

  // Line 2's symbol box goes; element 3 takes the composite frame.
  const std::int32_t zero = 0, two = 2, one = 1;
  std::int32_t gone = 0;
  if (calleeFailed(tcgdts(element, &zero, &two, &one, &one, &gone, status), status))
    return failAt(status, kGdtChain, kGdtStep);
  if (!writeIndexed(element, "LNOCAD", 3, d, status)) return failAt(status, kGdtChain, kGdtWrite);
  if (!locate::readIndexed(element, "LNBGRP", 1, &lines, status)) return failAt(status, kGdtChain, kGdtRead);
  if (lines == 2) {
    std::int32_t e2 = 0, e3 = 0;
    if (!locate::readMember(element, 2, 1, &e2, status) || !locate::readMember(element, 1, e2, &e3, status))
      return failAt(status, kGdtChain, kGdtRead);
    // The group of line 2 refers to the whole-label group, not to itself.
    kor::ElementLink link;
    // The first remaining box now refers to element 3, the one that has taken the composite frame.
    // The link is read here so that changing one flag keeps its other members.
    if (!writeIndexed(element, "LNOREX", e2, 1, status) || !writeIndexed(element, "LNOREX", e3, 3, status) ||
        !readLink(element, e3, &link, status))
      return failAt(status, kGdtChain, kGdtWrite);
    link.graphicFlag3 = 2;
    if (!writeLink(element, e3, link, status)) return failAt(status, kGdtChain, kGdtWrite);
  }
  if (l == 1 && !writeIndexed(element, "LDSCAR", 1, x, status)) return failAt(status, kGdtChain, kGdtWrite);

  // Attachment lines that end on the frame follow the removed box.
  std::int32_t m = 0, boxes = 0;
  if (!locate::readField(element, "LNBLAT", &m, status)) return failAt(status, kGdtChain, kPointRead);
  if (m < 1) return 0;
  if (!locate::readIndexed(element, "LNBGRP", 2, &boxes, status)) return failAt(status, kGdtChain, kGdtRead);
  std::vector<std::int32_t> number(static_cast<std::size_t>(m)), selected(static_cast<std::size_t>(m));
  if (!kor::element::readElementIntegers(element, "LDRNUM", m, number.data(), status) ||
      !kor::element::readElementIntegers(element, "LDRSEL", m, selected.data(), status))
    return failAt(status, kGdtChain, kPointRead);
  bool changed = false;
  for (std::int32_t i = 1; i <= m; ++i) {
    // Entries of LDRNUM that do not hold their own rank are passed over, and their selected point
    // stays as it was.
    if (number[static_cast<std::size_t>(i - 1)] != i) continue;
    std::int32_t& s = selected[static_cast<std::size_t>(i - 1)];
    const std::int32_t old = s;
    if (s == 2)
      s = 5;
    else if (s > 8 * boxes && s <= 8 * boxes + 8)
      s = (s - 1) % 8 + 1;
    else if (s > 8 * boxes + 8)
      s -= 8;
    changed = changed || s != old;
  }
  // LDRSEL is written back whole, and not at all when no point moved.
  if (changed && !kor::element::writeElementIntegers(element, "LDRSEL", m, selected.data(), status))
    return failAt(status, kGdtChain, kPointWrite);
  return 0;
}

// ---- A file text made an ordinary text leaf -------------------------------

std::int32_t fileLeaf(const std::int32_t* element, std::int32_t g, std::int32_t n, std::int32_t l,
                      std::int32_t side, std::int32_t* lineOut, std::int32_t* subTextOut, std::int32_t* status) {
  // Inserts a level: line element l held the file item directly and afterwards holds a new leaf,
  // which holds the item. The old link is read before anything changes, because its contents are
  // shared out between the two elements.
  kor::ElementLink old;
  if (!readLink(element, l, &old, status)) return failAt(status, kFileChain, kFileLink);
  // Starts as a full copy, so the leaf keeps the frame and graphics of the old link; its offsets
  // and attachments are then neutralised, since the line above it carries the placement.
  kor::ElementLink neutral = old;
  neutral.offsetX = neutral.offsetY = 0;
  neutral.graphicFlag3 = neutral.attachFlag = 1;
  neutral.attach[0] = 1;
  neutral.attach[1] = neutral.attach[2] = neutral.attach[3] = 3;
  std::int32_t m = 0;
  // The item must be fetched before member 1 of l is overwritten with the new leaf, or its number
  // would be lost.
  if (!locate::readMember(element, 1, l, &m, status)) return failAt(status, kFileChain, kFileRead);
  // The side fixes both kinds: 18 over 5 for side 1, 37 over 24 otherwise. The leaf numbers are
  // the ones leafKind gives for ordinary text, and rescale finds its lines by kind 18.
  const std::int32_t lineKind = side == 1 ? 18 : 37, leaf = side == 1 ? 5 : 24;
  std::int32_t created = 0;
  if (calleeFailed(tcgjil(element, &created, status), status)) return failAt(status, kFileChain, kFileStep);
  // The leaf is completed first, with item m as its single member and l as its reference, and then
  // l is turned into a line with the leaf as its single member. The first write that fails stops
  // the rest.
  if (!writeIndexed(element, "LTYELM", created, leaf, status) || !writeIndexed(element, "LNBGRP", created, 1, status) ||
      !writeMember(element, 1, created, m, status) || !writeIndexed(element, "LNOREX", created, l, status) ||
      !writeIndexed(element, "LTYELM", l, lineKind, status) || !writeIndexed(element, "LNBGRP", l, 1, status) ||
      !writeMember(element, 1, l, created, status))
    return failAt(status, kFileChain, kFileWrite);
  // The line keeps the old placement; the leaf takes the frame and graphics.
  kor::ElementLink line;
  // Read from the new element rather than from l, so the line does not inherit the old frame and
  // graphics; the placement is copied in member by member below.
  if (!readLink(element, created, &line, status)) return failAt(status, kFileChain, kFileLink);
  line.offsetX = old.offsetX;
  line.offsetY = old.offsetY;
  line.graphicFlag3 = old.graphicFlag3;
  line.attachFlag = old.attachFlag;
  std::copy(std::begin(old.attach), std::end(old.attach), std::begin(line.attach));
  // The links go out crosswise: l gets the new element's link with the old placement, and the new
  // leaf gets the old link with neutral placement.
  if (!writeLink(element, l, line, status) || !writeLink(element, created, neutral, status))
    return failAt(status, kFileChain, kFileLink);
  std::int32_t members = 0;
  if (!locate::readIndexed(element, "LNBGRP", g, &members, status)) return failAt(status, kFileChain, kFileWrite);
  // A framed file text followed by another line needs one more repair: the flags of the next line
  // go back to 1. With n = 1 and three members, member 2 is changed and member 3 is not.
  if (old.frameNumber != 0 && members > n) {
    std::int32_t next = 0;
    kor::ElementLink following;
    if (!locate::readMember(element, n + 1, g, &next, status)) return failAt(status, kFileChain, kFileWrite);
    if (!readLink(element, next, &following, status)) return failAt(status, kFileChain, kFileLink);
    following.graphicFlag3 = following.attachFlag = 1;
    if (!writeLink(element, next, following, status)) return failAt(status, kFileChain, kFileLink);
  }
  *lineOut = l;
  *subTextOut = created;
  return 0;
}

// ---- Texts scaled to the programmed graphic --------------------------------

std::int32_t rescale(const std::int32_t* element, std::int32_t typeWord, std::int32_t* status) {
  // Three entries are read from UGRPRG and UECPRG, but the first of each is what the scaling uses.
  std::int32_t graphics[3] = {};
  double scales[3] = {}, slant = 0, spacingRatio = 0;
  if (calleeFailed(kor::element::readCurrentSet("UGRPRG", kInteger, 3, graphics, status), status) ||
      calleeFailed(kor::element::readCurrentSet("UECPRG", kReal, 3, scales, status), status) ||
      calleeFailed(kor::element::readCurrentSet("UVUWVL", kReal, 1, &slant, status), status) ||
      calleeFailed(kor::element::readCurrentSet("UVUWVP", kReal, 1, &spacingRatio, status), status))
    return failAt(status, kScaleChain, kScaleCurrent);
  const std::int32_t g = graphics[0];
  const double s = scales[0];
  double hg = 0;
  if (calleeFailed(tcbuht(&g, &hg, status), status)) return failAt(status, kScaleChain, kScaleService);
  const std::int32_t one = 1, mode = 2;
  const char blank = ' ';
  // A single blank is measured with the current graphic and scale; the second extent is taken as
  // the text height h.
  double extent[2] = {}, spacing = 0;
  if (calleeFailed(tcvblc(&one, &blank, &g, &s, &mode, &spacingRatio, &slant, extent, &spacing, status, 1),
                   status))
    return failAt(status, kScaleChain, kScaleService);
  const double h = extent[1];
  // Lines of a datum target stand closer. With h = 5 its spacing is 3 and the line offset v is -8;
  // a GDT has spacing 5 and v = -10.
  const double lineSpacing = typeWord == kDatumTarget ? 0.6 * h : h;
  const double v = -(h + lineSpacing);
  {
    std::int32_t delivered = 0;
    // The element's own height and spacing are stored too, so they agree with the leaves scaled
    // below. The closing 6 is the length of the field name.
    if (calleeFailed(tcbmte(element, "LINPRP", &kReal, &one, &h, &delivered, status, 6), status) ||
        calleeFailed(tcbmte(element, "LININT", &kReal, &one, &lineSpacing, &delivered, status, 6), status))
      return failAt(status, kScaleChain, kScaleWrite);
  }
  std::int32_t rows = 0;
  // A negative count is refused here because it sizes the vector next; converted to std::size_t it
  // would become a huge number.
  if (!locate::readField(element, "LNLTAB", &rows, status) || rows < 0) return failAt(status, kScaleChain, kScaleRead);
  std::vector<std::int32_t> kinds(static_cast<std::size_t>(rows));
  if (!kor::element::readElementIntegers(element, "LTYELM", rows, kinds.data(), status))
    return failAt(status, kScaleChain, kScaleRead);
  AnnotationWorkRecord& record = annotationWorkRecord();
  // Remembers that LNMSTD has been read, so a label with several leaves of kind 49 reads it once
  // and a label without any does not read it.
  bool standardRead = false;
  // A description of no height cannot give the scale.
  const auto heightOf = [&](std::int32_t d, double* height) {
    // Refusing a height of zero or less also protects the divisions below; the callers then report
    // 131.
    return !calleeFailed(tcbuht(&d, height, status), status) && *height > 0;
  };
  for (std::int32_t j = 1; j <= rows; ++j) {
    const std::int32_t kind = kinds[static_cast<std::size_t>(j - 1)];
    // The kinds handled in this loop are the first-side leaves and lines. The second-side kinds
    // 24, 44, 46, 48 and 37 match no branch and keep their scale and offset.
    if (kind == 5 || kind == 43 || kind == 49) {
      std::int32_t item = 0, d = 0;
      if (!locate::readMember(element, 1, j, &item, status)) return failAt(status, kScaleChain, kScaleRead);
      if (!locate::readIndexed(element, "LDSCAR", item, &d, status)) return failAt(status, kScaleChain, kSymbolRead);
      if (kind == 49) {
        if (!standardRead && !locate::readField(element, "LNMSTD", &record.standardNumber, status))
          return failAt(status, kStandardChain, 0);
        standardRead = true;
        std::uint8_t character = 0;
        // Kept apart because d is both the symbol number going in and, after tcbsym, the
        // description number whose height is measured.
        const std::int32_t symbol = d;
        if (calleeFailed(tcbsym(&record.standardNumber, &symbol, &d, &character, status), status))
          return failAt(status, kScaleChain, kScaleService);
      }
      double hd = 0;
      if (!heightOf(d, &hd)) return failAt(status, kOwn131, 0);
      // Makes the leaf as high as the current graphic at its programmed scale: with hg = 3, s = 2
      // and hd = 4 the scale is 1.5, and 4 * 1.5 gives back the 6 of hg * s.
      const double scale = hg * s / hd;
      if (!writeItemField(element, "LECCAR", kReal, 1, &item, &scale, status))
        return failAt(status, kScaleChain, kScaleWrite);
    } else if (kind == 45 || kind == 47) {
      // Value leaves follow the same rule through other fields: the description number comes from
      // LFOGRA and the scale goes to LECFOR, not LECCAR.
      std::int32_t item = 0, f = 0;
      if (!locate::readMember(element, 1, j, &item, status) ||
          !locate::readIndexed(element, "LFOGRA", item, &f, status))
        return failAt(status, kScaleChain, kValueRead);
      double hf = 0;
      if (!heightOf(f, &hf)) return failAt(status, kOwn131, 0);
      const double scale = hg * s / hf;
      if (!writeItemField(element, "LECFOR", kReal, 1, &item, &scale, status))
        return failAt(status, kScaleChain, kFormatWrite);
    } else if (kind == 18) {
      // Line elements have no scale of their own but take the vertical offset, which is negative
      // because the lines follow downwards. Here j itself is the index, since the field belongs to
      // the label element and not to an item.
      if (!writeItemField(element, "LVADEY", kReal, 1, &j, &v, status))
        return failAt(status, kScaleChain, kOffsetWrite);
    }
  }
  return 0;
}

// ---- The modification -------------------------------------------------------

struct Request {
  // The numbers are copied from the caller's arguments, so modify can change its own copy without
  // touching them. The text is borrowed: it must stay valid during the call, and its extent is
  // given by textLength.
  std::int32_t textType, line, position, modification, origin, subTextType, count, value;
  const char* text;
  std::size_t textLength;
};

// Argument errors share number 1 and differ by their message.
std::int32_t refuse(std::int32_t* status, const char* message) { return failAt(status, kOwn1, 0, message); }

std::int32_t modify(const std::int32_t* element, Request q, std::int32_t* status) {
  AnnotationWorkRecord& record = annotationWorkRecord();
  // Stays at 1 while modify runs; ModeWordBack in tcgmli returns it to 2, so the exits below need
  // not do so.
  record.modeWord = 1;
  std::int32_t elementClass = 0;
  const std::int32_t anyButSystems = -3;
  if (calleeFailed(tcgict(element, &anyButSystems, &elementClass, status), status))
    return failAt(status, kChain, kStep);
  // Tested ahead of the general argument checks, so origin 4 gives error 2 whatever the other
  // arguments hold. It lies inside the range 1 to 6 and would pass the later test.
  if (q.origin == 4) {
    std::string message("ON NE TRAITE PAS LES FICHIERS DANS CETTE ROUTINE");
    // The message is padded with blanks to a fixed 80 characters before it is handed out as a
    // text.
    message.resize(80, ' ');
    return failAt(status, kOwn2, 0, {}, {kor::errText(" VAL02", message)});
  }
  if (elementClass == 1) {
    if (!locate::readField(element, "LTYPLM", &record.elementType, status)) return failAt(status, kChain, kTypeRead);
  } else {
    std::int32_t values = 0;
    if (calleeFailed(tcglnv(element, &values, status), status)) return failAt(status, kChain, kStep);
    // Value numbers start at 1, and the check precedes the store, so a refused number does not
    // reach the record.
    if (q.value < 1 || q.value > values) return refuse(status, "LE NUMERO DE VALEUR PASSE NE CORRESPOND A RIEN");
    record.valueNumber = q.value;
  }
  if (q.textType < 0 || q.textType > 19) return refuse(status, "LE PARAMETRE TYPE DE TEXTE NE CORRESPOND A RIEN");
  if (elementClass == 1 && q.textType != 0) return refuse(status, "LE TYPE DE TEXTE NE CONVIENT PAS,DEVRAIT ETRE 0 ");
  if (elementClass == 2 && q.textType == 0)
    return refuse(status, "LE TYPE DE TEXTE NE CONVIENT PAS,NE DEVRAIT PAS ETRE 0 ");
  if (q.origin < 1 || q.origin > 6) return refuse(status, "L ARGUMENT ORIGINE DU SOUS-TEXTE NE CONVIENT PAS");
  if (q.subTextType < 1 || q.subTextType > 4) return refuse(status, "L ARGUMENT TYPE DU SOUS-TEXTE NE CONVIENT PAS");
  // A count below 1 has to stop here: it is later converted to std::size_t, where a negative
  // number would turn into a huge length.
  if (q.count < 1) return refuse(status, "LE NOMBRE DE BYT NE CONVIENT PAS");
  if (q.modification < 1 || q.modification > 2)
    return refuse(status, "L ARGUMENT MODIFICATION NE CONVIENT PAS,I0MDIF");
  if (q.origin == 6 && q.subTextType == 2)
    return failAt(status, kOwn137, 0, "PAS DE TEXTE CLAVIER NUMERIQUE POUR MECA1");
  const std::int32_t kind = sub::kindOfSubTextType(q.subTextType);

  std::int32_t item = 0, block = 0;
  // Yields the item number and the block it now lies in. Both describe the old sub-text and are
  // needed until its move to another block is finished.
  if (calleeFailed(tcgitx(element, &q.value, &q.textType, &q.line, &q.position, &item, &block, status), status))
    return failAt(status, kChain, kStep);
  const std::int32_t t = q.textType;
  // Types 0 to 5, 11 and 13 give 1, the others 2, so type 4 gives 1 and type 12 gives 2. fileLeaf
  // receives this word as its side.
  record.dualMode = (t <= 5 || t == 11 || t == 13) ? 1 : 2;
  // Sub-text types 1 and 3 both belong to the text block, so texts of these two types cannot
  // become a value.
  if (t == 11 || t == 12) {
    if (q.subTextType != 1 && q.subTextType != 3)
      return refuse(status, "LE TYPE DE TEXTE ITYSTX NE CONVIENT PASPOUR CAS TEXTE DE FAUSSE COTE");
    if (q.origin == 5) return refuse(status, "L'ORIGINE IORSTX NE CONVIENT PASPOUR CAS TEXTE DE FAUSSE COTE");
  }
  // Must come before the leaf is touched, since the merge compares the symbols as they stand. The
  // count is handed over in the place of the symbol number.
  if (record.elementType == kGdt) {
    std::int32_t answer = 0;
    if (calleeFailed(tcgigd(element, &q.line, &q.position, &q.count, &answer, status), status))
      return failAt(status, kChain, kStep);
    if (answer == 2) return 0;
    // The first symbol of a GDT keeps its leaf kind and block; with modification 1 the
    // restructuring below is skipped and just the content is rewritten. The change stays in this
    // copy of the request.
    if (q.line == 1 && q.position == 1) q.modification = 1;
  }

  // Text type 13 goes straight to the rewriting, without a change of leaf or block.
  if (t != 13) {
    bool file = false;
    if (block == kTextBlock) {
      std::int32_t origin = 0;
      // LTPTXT is a field of the text block, so it is read for items of that block; a value item
      // leaves file at false.
      if (!locate::readIndexed(element, "LTPTXT", item, &origin, status)) return failAt(status, kChain, kTextRead);
      file = origin == kFileOrigin;
      // Turning a file text into a line adds one label element, so a table already at 256 is
      // refused before anything is written.
      if (file && record.tableSize >= kTableLimit) return failAt(status, kOwn133, 0, "ON A ATTEINT LA TAILLE MAXI ,DESOLE");
    }
    if (q.modification == 1 && file) return failAt(status, kOwn130, 0, "ON NE DEVRAIT PLUS ETRE LA");
    if (q.modification == 2) {
      const std::int32_t b = blockOf(q.subTextType);
      std::int32_t newItem = item;
      // The item moves by being appended to the other block and dropped from its own. A text that
      // becomes a value while LNBVAL is 2 raises it to 3 and becomes value item 3.
      if (b != block) {
        const bool toValue = b == kValueBlock;
        std::int32_t n = 0;
        if (!locate::readField(element, toValue ? "LNBVAL" : "LNBTXT", &n, status))
          return failAt(status, kChain, toValue ? kCountRead : kTextRead);
        ++n;
        std::int32_t delivered = 0;
        const std::int32_t one = 1;
        if (calleeFailed(tcbmte(element, toValue ? "LNBVAL" : "LNBTXT", &kInteger, &one, &n, &delivered, status, 6),
                         status))
          return failAt(status, kChain, toValue ? kCountWrite : kTextWrite);
        (toValue ? record.valueCount : record.subTextCount) = n;
        const std::int32_t indicator = toValue ? 5 : 2;
        // The old entry is removed after the new count is stored. The indicator picks the side of
        // the move, 5 towards the values and 2 towards the texts.
        if (calleeFailed(tcbdix(element, &indicator, &item, status), status))
          return toValue ? failAt(status, kOwn131, 0, "LA DESTRUCTION DE L'INDICE NON FAIT BLOC TEXTE")
                         : failAt(status, kChain, kRemoval);
        // Both calls take the old item number and the old block, which is why item and block are
        // not updated until the leaf has been written.
        if (calleeFailed(tcgibt(element, &item, &block, status), status) ||
            calleeFailed(tcgip1(element, &item, &block, status), status))
          return failAt(status, kChain, kStep);
        // These three steps belong to the move from value to text alone; they run in this order
        // and the first failure ends them.
        if (!toValue && (calleeFailed(tcgib1(element, &item, status), status) ||
                         calleeFailed(tcgib2(element, &item, status), status) ||
                         calleeFailed(tcgib3(element, &item, status), status)))
          return failAt(status, kChain, kStep);
        newItem = n;
      }
      if (file) {
        std::int32_t line = 0, subText = 0;
        // A file text has no leaf of its own yet, so one is created under its line before a leaf
        // kind can be written.
        if (calleeFailed(tcgif1(element, &record.locatedGroup, &q.line, &record.locatedLine, &record.dualMode,
                                &line, &subText, status),
                         status))
          return failAt(status, kChain, kStep);
        // The record must name the new line and leaf from here on, because the writes below
        // address the sub-text through locatedSubText. Without this they would overwrite the line
        // element.
        record.locatedLine = line;
        record.locatedSubText = subText;
      }
      const std::int32_t code = sub::textCodeOfType(t);
      // Codes below 12 and code 20 count as the first side; for example 11 gives a leaf kind such
      // as 5 or 43, and 12 gives 24 or 44.
      const bool firstSide = code < 12 || code == 20;
      const std::int32_t leaf = leafKind(b, firstSide, q.origin, kind);
      // The leaf gets its new kind and points to the item's new number together; after a block
      // change the old number would refer to the wrong block.
      if (!writeIndexed(element, "LTYELM", record.locatedSubText, leaf, status) ||
          !writeMember(element, 1, record.locatedSubText, newItem, status))
        return failAt(status, kChain, kLabelWrite);
      // Now that the leaf is in place, the rewriting below works on the new item in its new block.
      item = newItem;
      block = b;
    }
  }

  // The sub-text rewritten in place at its (new) number.
  record.subTextTypeWord = q.origin == 2 && kind == 3 ? 3 : sub::originCodeOfOrigin(q.origin);
  // The writers called below are handed little more than the text, so the description of the
  // sub-text travels in the record and has to be complete before either is called.
  record.subTextOrigin = sub::textCodeOfType(t);
  record.subTextKind = kind;
  record.subTextCharacters = q.count;
  record.requestedNumber = item;
  // Takes the shorter of the announced count and the string's length, so nothing is read past the
  // caller's text: a count of 12 with a string of 8 hands over 8 bytes. The record keeps the
  // announced 12.
  const std::size_t bytes = std::min(static_cast<std::size_t>(q.count), q.textLength);
  const std::int32_t written = block == kTextBlock ? tcgiyy(element, q.text, status, bytes)
                                                   : tcginn(element, &q.origin, q.text, status, bytes);
  if (calleeFailed(written, status)) return failAt(status, kChain, kStep);
  // Done last so that the leaf just rewritten is scaled along with the others; before the
  // rewriting, its description could still be the old one.
  if ((record.elementType == kGdt || record.elementType == kDatumTarget) &&
      calleeFailed(tcgied(element, &record.elementType, status), status))
    return failAt(status, kChain, kStep);
  return 0;
}

}  // namespace

extern "C" {

KOR_API std::int32_t tcgmli(const std::int32_t* element, const std::int32_t* textType, const std::int32_t* line,
                            const std::int32_t* position, const std::int32_t* modification,
                            const std::int32_t* origin, const std::int32_t* subTextType,
                            const std::int32_t* count, const char* text, const std::int32_t* valueNumber,
                            std::int32_t* status, std::size_t textLength) KOR_ENTRY {
  *status = 0;
  // Declared before the guard and therefore destroyed after it, so the mode word is still 1 while
  // the guard is torn down, even when an exception leaves the function.
  const ModeWordBack back;
  kor::element::RestoreGuard guard(*element);
  const Request q{*textType, *line, *position, *modification, *origin, *subTextType, *count, *valueNumber,
                  text, textLength};
  // The result of modify passes through the guard, which makes finish the normal way out; a plain
  // return would bypass it.
  return guard.finish(modify(element, q, status));
} KOR_ENTRY_END

KOR_API std::int32_t tcgigd(const std::int32_t* element, const std::int32_t* line, const std::int32_t* position,
                            const std::int32_t* symbol, std::int32_t* answer, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  // modify also reaches this routine through tcgmli, so its guard can be nested inside another one
  // on the same element.
  kor::element::RestoreGuard guard(*element);
  return guard.finish(compositeFrame(element, *line, *position, *symbol, answer, status));
} KOR_ENTRY_END

KOR_API std::int32_t tcgif1(const std::int32_t* element, const std::int32_t* group, const std::int32_t* line,
                            const std::int32_t* lineElement, const std::int32_t* side, std::int32_t* lineOut,
                            std::int32_t* subTextOut, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  kor::element::RestoreGuard guard(*element);
  // The line argument is the rank of the line in its group, while lineElement is its number in the
  // label table; the two must not be exchanged.
  return guard.finish(fileLeaf(element, *group, *line, *lineElement, *side, lineOut, subTextOut, status));
} KOR_ENTRY_END

KOR_API std::int32_t tcgied(const std::int32_t* element, const std::int32_t* typeWord,
                            std::int32_t* status) KOR_ENTRY {
  *status = 0;
  kor::element::RestoreGuard guard(*element);
  // The type word matters for the line spacing alone: the datum target's value gives 0.6 of the
  // height, and any other gives the full height.
  return guard.finish(rescale(element, *typeWord, status));
} KOR_ENTRY_END

}  // extern "C"
