// Current-state (U) and standard (S) parameters by name: one read body and
// one write body behind the eight entries. Every call works either on the
// items of the current-state element (model mode) or on the saved images.
#include <cfloat>
#include <cmath>
#include <cstring>
#include <string_view>
#include <vector>

#include "common/entry.h"
#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "common/common.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "host/modbase.h"
#include "paramaccess/error_recording.h"
#include "paramaccess/paramaccess.h"
#include "blockstore/block_location.h"
#include "context/parameter_set.h"
#include "paramaccess/current_state_access.h"
#include "paramaccess/current_state_element.h"
#include "paramaccess/field_dictionary.h"
#include "formats/block_model.h"
#include "formats/dictionary_rows.h"

namespace kor {

namespace {

// Row lengths of the names that a pair of indices (i, j) addresses as
// occurrence i + length * (j - 1).
struct TwoIndexName {
  // A name to match in full; a listed name is found whatever its occurrence count in the
  // dictionary, which this table doesn't consult.
  std::string_view name;
  // Number of values the first index i runs over before j moves on by one. For UNMFAF with length
  // 3, (i=2, j=3) becomes 2 + 3 * 2 = occurrence 8.
  std::int32_t rowLength;
};
constexpr TwoIndexName kTwoIndexNames[] = {
    {"UTOLNU", 2}, {"UTOLAL", 2},
    {"UNMFAF", 3}, {"UECHEL", 3}, {"UPRCFA", 3}, {"UVAPRE", 3}, {"UNUFAC", 3},
    {"UTEXTE", 6}, {"ULIBEL", 6}, {"UGRAPH", 6}, {"UECTEX", 6},
};

}  // namespace

// Both indices count from 1. A name outside the table gives 0, and so can bad indices on a listed
// name, for example i=0, j=1. That is why occurrenceOf probes with (1, 1), which gives 1 for each
// listed name, before it trusts a 0 to mean "not listed".
std::int32_t twoIndexOccurrence(std::string_view name, std::int32_t i, std::int32_t j) {
  for (const TwoIndexName& t : kTwoIndexNames)
    if (t.name == name) return i + t.rowLength * (j - 1);
  // The name has no two-index layout.
  return 0;
}

}  // namespace kor

using namespace kor;

namespace {

// Which entry called a shared body. kRuu, kMuu and kMuv handle one occurrence, the others a run
// starting at the first. kRtj and kMtj bring a graphics array for double-byte texts, kMuv skips
// the dictionary constraint, and kMgu examines all its values before it reports a refusal.
enum class Entry { kRtu, kRtj, kRuu, kMtu, kMtj, kMuu, kMuv, kMgu };

// Text types form a contiguous range of codes, which lets readable and writable accept a pair of
// texts of different widths.
bool isTextType(std::int32_t code) { return code >= vtype::kTextFirst && code <= vtype::kTextLast; }
// Integers: code 1 is read as an unsigned byte, 2 as a signed 16-bit and 4 as a signed 32-bit
// value.
bool isIntegerType(std::int32_t code) { return code == 1 || code == 2 || code == 4; }
// Reals: code 5 is handled as a float and code 8 as a double.
bool isRealType(std::int32_t code) { return code == 5 || code == 8; }
// Width of a value of a type the bodies handle, 0 for any other code.
int widthOf(std::int32_t code) {
  // The 0 returned for other codes is what readable and writable use to refuse an unsupported
  // type, so a new type must be added to one of the three tests above as well as to the
  // conversions.
  if (isIntegerType(code) || isRealType(code) || isTextType(code)) return vtype::width(code);
  return 0;
}

// Cuts a name to at most six characters for the table comparisons and the error texts. A shorter
// name keeps its length, and trailing blanks aren't removed. The view points into the caller's
// buffer, so it is valid just for the duration of the call.
std::string_view nameView(const char* name, std::size_t length) {
  return {name, length < 6 ? length : 6};
}

// The two names whose texts convertTexts handles for the entries with a graphics array, and leaves
// alone for the others.
bool isDoubleByteName(std::string_view name) { return name == "ULIBEL" || name == "SLIPRF"; }

// A name looked up in its dictionary: byte positions of the occurrences in
// their record, the stored type and constraint, and the flag's position.
struct Parameter {
  // Selects the dictionary, the item code, the record size and the saved image together, so it
  // must be set before any of them is used.
  bool standard = false;  // an S-name
  std::int32_t code = 0;  // data code of its item
  // Upper bound that lookUp checks the positions against.
  std::int32_t recordBytes = 0;
  std::int16_t type = 0;
  // Constraint code from the dictionary; checkValue treats zero and below as "no constraint".
  std::int32_t constraint = 0;
  std::int32_t row = 0;     // dictionary row of the first occurrence looked up
  // For a lookup of one occurrence this is 1, not the number the dictionary holds.
  std::int32_t count = 0;   // the name's number of occurrences
  std::int32_t first = 1;   // occurrence of positions[0]
  // Zero-based byte offsets in the record, with the dictionary's bias already removed. Entry k
  // belongs to occurrence first + k and to value k of the caller's array.
  std::vector<int> positions;
  int flagAt = -1;          // record byte of the element-parameter flag, -1 none
};

// Looks NAME up: every occurrence (occurrence 0) or one. Reports error 154
// when the dictionary refuses.
std::int32_t lookUp(const char* name, std::size_t nameLength, std::int32_t occurrence,
                    Parameter& p, std::int32_t* status) {
  // The first letter alone decides: S goes to the standard dictionary, anything else, an empty
  // name included, to the current-state one. P must be fresh, because the positions are appended
  // to it.
  p.standard = nameLength > 0 && name[0] == 'S';
  p.code = p.standard ? kStandardCode : kCurrentStateCode;
  p.recordBytes = p.standard ? kStandardRecordBytes : kCurrentStateRecordBytes;
  // One buffer size serves both dictionaries; the dictionary routine fills it, and just the
  // entries it reports are read back.
  std::uint16_t positions[kUDictionaryMaxOccurrences] = {};
  std::uint16_t flag = 0;
  // Passed in and out: in mode 1 it comes back as the number of occurrences, in mode 0 it names
  // the one that is wanted.
  std::int32_t occ = occurrence == 0 ? 0 : occurrence;
  const std::int32_t mode = occurrence == 0 ? 1 : 0;
  std::int32_t dictStatus = 0;
  const std::int32_t result =
      p.standard ? tctdik(&mode, name, &occ, &p.type, positions, &flag, &p.constraint, &p.row,
                          &dictStatus, nameLength)
                 : tctdic(&mode, name, &occ, &p.type, positions, &flag, &p.constraint, &p.row,
                          &dictStatus, nameLength);
  // Either the return value or the separate status can signal a refusal, so both have to be zero
  // before the outputs are used.
  if (result != 0 || dictStatus != 0)
    return recordFailure(status, 154, "ERREUR TCTDIC",
                         {errInt("IER", dictStatus), errText("PARAM", nameView(name, nameLength))});
  // S-positions carry a constant bias that must come off before they can index the record;
  // U-positions are used as they are.
  const int bias = p.standard ? kStandardPositionBias : 0;
  if (occurrence == 0) {
    p.count = occ;
    p.first = 1;
    for (int k = 0; k < occ; ++k) p.positions.push_back(positions[k] - bias);
  } else {
    // The dictionary puts the position of a single occurrence in slot 0, whatever the occurrence's
    // number.
    p.count = 1;
    p.first = occurrence;
    p.positions.push_back(positions[0] - bias);
  }
  // Zero means "no flag" and has to be tested before the bias is subtracted, since afterwards it
  // would look like a position. A U-parameter keeps the default -1.
  if (p.standard) p.flagAt = flag == 0 ? -1 : flag - bias;
  // Every position the dictionary gives must lie inside its record.
  const int w = widthOf(p.type);
  // This check lets the bodies copy to and from record + position without further tests. The end
  // counts too: a value of width 8 at recordBytes - 4 is refused although it starts inside. An
  // unsupported type has width 0 here and is refused later by readable or writable.
  for (int at : p.positions)
    if (at < 0 || at + w > p.recordBytes)
      return recordFailure(status, 154, "ERREUR TCTDIC",
                           {errText("PARAM", nameView(name, nameLength))});
  // A flag beyond the record is treated like a missing one instead of failing the lookup.
  if (p.flagAt >= p.recordBytes) p.flagAt = -1;
  return 0;
}

// The element-parameter flag of an S-parameter in a record, copied into the
// field path record; a parameter without a flag counts as an element
// parameter. U-parameters have none.
std::uint8_t takeFlag(const Parameter& p, const unsigned char* record) {
  // 0xFF stands for "no flag". The callers compare with 0 alone, so such a parameter reads as kind
  // 2 and may be written, while a flag of 0 reads as kind 1 and blocks writing.
  if (!p.standard) return 0xFF;
  if (p.flagAt < 0) return 0xFF;
  const std::uint8_t flag = record[p.flagAt];
  // Shared state that outlives the call: the bodies reset it at their start, and it then holds the
  // flag of the record looked at last. A write to both model and image therefore leaves the
  // image's flag here.
  fieldPathRecord().elementParameter = flag;
  return flag;
}

// The occurrence that a one-occurrence entry names: the first index, or two
// indices mapped through the name's row length. False for two indices and a
// name without a two-index layout. An occurrence below 1 becomes -1, which
// the dictionary refuses.
bool occurrenceOf(std::string_view name, const std::int32_t* nindices,
                  const std::int32_t* indices, std::int32_t* occurrence) {
  *occurrence = indices[0];
  // Any count other than 2 uses the first index alone, so indices[1] is read just in the two-index
  // case.
  if (*nindices == 2) {
    // A probe with (1, 1) is nonzero for each listed name, so the test depends on the name and not
    // on the caller's indices.
    if (twoIndexOccurrence(name, 1, 1) == 0) return false;
    *occurrence = twoIndexOccurrence(name, indices[0], indices[1]);
  }
  // lookUp takes occurrence 0 as a request for all occurrences. Without this step an index of 0
  // would fetch the whole parameter in an entry meant for one value.
  if (*occurrence < 1) *occurrence = -1;
  return true;
}

// Working copies of the saved images.
unsigned char gStandardCopy[kStandardRecordBytes];
// Each copy is reused from call to call. The pointer that fetchImage hands out refers to it, so
// its contents last until the next fetch for the same kind of parameter.
unsigned char gStateCopy[kCurrentStateRecordBytes];

// Fetches the saved image of the parameter's record into its working copy,
// establishing the current state first when it was never saved.
std::int32_t fetchImage(const Parameter& p, unsigned char** record, std::int32_t* status) {
  // Codes 4 and 5 fetch the S- and U-image; storeImage uses the matching pair 2 and 1.
  const std::int32_t op = p.standard ? 4 : 5;
  unsigned char* copy = p.standard ? gStandardCopy : gStateCopy;
  std::int32_t own = 0;
  // A first failure is taken as "not saved yet": tcbuce establishes the state and the fetch is
  // tried once more. If tcbuce fails, its own status goes back to the caller; a second failed
  // fetch becomes error 154.
  if (tcbic2(&op, copy, &own) != 0) {
    if (tcbuce(status) != 0) return 1;
    if (tcbic2(&op, copy, &own) != 0) return recordFailure(status, 154);
  }
  *record = copy;
  return 0;
}

// Writes back the complete record, not just the changed bytes. The record must therefore come from
// fetchImage in the same call, or the other parameters in the image would be overwritten with old
// contents.
void storeImage(const Parameter& p, unsigned char* record) {
  const std::int32_t op = p.standard ? 2 : 1;
  std::int32_t own = 0;
  tcbic2(&op, record, &own);
}

// The item of the current-state element that holds the parameter.
std::int32_t modelItem(const Parameter& p, std::int32_t* element, unsigned char** record,
                       std::int32_t* words, std::int32_t* status) {
  *element = currentStateElement();
  // Element 0 means there is no current-state element; this and a missing item both end in error
  // 80.
  if (*element == 0) return recordFailure(status, 80);
  // The two kinds of item have different sizes. The length handed back through WORDS is what
  // writeBody uses to copy the item as a whole.
  const std::int32_t need = p.standard ? kStandardItemWords : kCurrentStateWords;
  *record = currentStateItem(*element, p.code, need, words);
  // The message carries the item code, which tells a missing S-item from a missing U-item.
  if (*record == nullptr)
    return reportFailure(status, kKeepStatus, "ETAT COURANT INEXISTANT", kFamilyBlockStore, 80,
                         {errInt("NO.DES", p.code)});
  return 0;
}

// Double-byte conversion of a text in place through the codec (kjstko on
// reading, kjstki on writing) with the indicator set or clear.
std::int32_t passThroughCodec(bool reading, char* text, std::int32_t width, bool doubleByte,
                              std::string_view name, std::int32_t* status) {
  // The codec writes into a separate buffer, so a failed conversion leaves the text as it was. The
  // buffer is as wide as the text, which bounds the converted result.
  std::vector<char> out(static_cast<std::size_t>(width), ' ');
  const std::int32_t test = doubleByte ? 1 : 0;
  std::int32_t outCount = 0, flag1 = 0, flag2 = 0, flag3 = 0;
  const std::int32_t result =
      reading ? kjstko(text, &width, &test, nullptr, nullptr, out.data(), &outCount, &flag1,
                       &flag2, &flag3, static_cast<std::size_t>(width), out.size())
              : kjstki(text, &width, &test, nullptr, out.data(), &outCount, &flag1, &flag2,
                       &flag3, static_cast<std::size_t>(width), out.size());
  // The text is accepted when the call succeeds and flag2 is 0 or 4; 4 is the truncation case,
  // which is reported below as a warning.
  if (result != 0 || (flag2 != 0 && flag2 != 4)) {
    // The reported IER is flag2 unless that is 0. A result of 1 with flag2 = 3 reports 3; a result
    // of 1 with flag2 = 0 reports 1.
    const std::int32_t ier = result != 0 && flag2 == 0 ? result : flag2;
    // On failure, flag1 and the output count are passed on as details for the message.
    const std::int32_t codana = flag1, codlng = outCount;
    if (reading)
      return reportFailure(status, kKeepStatus, "ERREUR DECODAGE CHAINE KANJI : KJSTKO",
                           kFamilyBlockStore, 82,
                           {errText("NOM", name), errInt("IER", ier), errInt("CODANA", codana),
                            errInt("CODLNG", codlng)});
    return reportFailure(status, kKeepStatus, "ERREUR CODAGE KANJI : KJSTKI", kFamilyBlockStore,
                         133,
                         {errInt("IER", ier), errText("NOM", name), errInt("CODANA", codana),
                          errInt("CODLNG", codlng)});
  }
  if (flag2 == 4) {
    // The warning gets a status of its own, so a truncated text is reported but the caller's
    // status stays 0 and the call goes on.
    std::int32_t warned = 0;
    reportFailure(&warned, kKeepStatus,
                  reading ? "WARNING TRONCATURE DE CHAINE : KJSTKO" : "WARNING TRONCATURE KANJI : KJSTKI",
                  kFamilyBlockStore, reading ? 82 : 133, {errText("NOM", name)});
  }
  // With the indicator clear the converted text is dropped: the codec then serves to detect
  // errors, and the original bytes stay in place.
  if (doubleByte) {
    // The count is held within 0 to width before it is used as a copy length. With width 20 and a
    // count of 14, 14 bytes are copied and 6 blanks follow, so nothing of the old text remains.
    const std::int32_t n = outCount < 0 ? 0 : (outCount > width ? width : outCount);
    std::memcpy(text, out.data(), static_cast<std::size_t>(n));
    std::memset(text + n, ' ', static_cast<std::size_t>(width - n));
  }
  return 0;
}

// Double-byte handling of N texts of `width` bytes each, `stride` apart.
std::int32_t convertTexts(bool reading, bool withGraphics, std::string_view name, char* texts,
                          std::int32_t n, std::int32_t width, const std::int32_t* graphics,
                          std::int32_t* status) {
  // Two of the four combinations do work. A double-byte name through an entry with graphics is
  // converted text by text; any other name through an entry without graphics passes the codec with
  // the indicator clear. The other two return success with the texts untouched.
  const bool special = isDoubleByteName(name);
  if (withGraphics != special) return 0;  // no conversion for this pair
  // The texts lie end to end, so text i starts at i * width. A failure ends the loop at once;
  // texts before it have already been converted in place.
  for (std::int32_t i = 0; i < n; ++i) {
    bool doubleByte = false;
    if (withGraphics) {
      std::uint8_t kanji = 0;
      std::int32_t fontStatus = 0;
      // The graphics array must hold one entry per text, since text i is judged by graphics[i].
      const std::int32_t result = tcbpkj(&graphics[i], &kanji, &fontStatus);
      if (result != 0 || fontStatus != 0)
        return recordFailure(status, 152, "ERREUR TCBPKJ", {errInt("NUMGRA", graphics[i])});
      // Just the lowest bit decides: a value of 3 counts as double-byte, 2 doesn't.
      doubleByte = (kanji & 1) != 0;
      // A text whose font isn't double-byte skips the codec altogether.
      if (!doubleByte) continue;
    }
    if (passThroughCodec(reading, texts + static_cast<std::size_t>(i) * width, width, doubleByte,
                         name, status) != 0)
      return 1;
  }
  return 0;
}

// Fixed-width text copy without a terminator: 8 bytes into a field of 12 are followed by 4 blanks,
// while 12 bytes into a field of 8 lose the last 4 without an error.
void copyText(unsigned char* to, int toWidth, const unsigned char* from, int fromWidth) {
  const int n = toWidth < fromWidth ? toWidth : fromWidth;
  std::memcpy(to, from, static_cast<std::size_t>(n));
  if (toWidth > n) std::memset(to + n, ' ', static_cast<std::size_t>(toWidth - n));
}

// ---- Reading ---------------------------------------------------------------

// Whether a stored value of type `stored` can be delivered as `caller`.
bool readable(std::int32_t stored, std::int32_t caller) {
  // An unsupported type on either side is refused first, so even two equal codes fail when the
  // type isn't handled.
  if (widthOf(stored) == 0 || widthOf(caller) == 0) return false;
  if (stored == caller) return true;
  // Numbers may be delivered in the same type or a wider one of the same sort. A 32-bit integer
  // isn't delivered as 16 bits, and integers and reals are never mixed.
  if (stored == 1 && (caller == 4 || caller == 2)) return true;
  if (stored == 2 && caller == 4) return true;
  if (stored == 5 && caller == 8) return true;
  // Texts of any two widths go together, because copyText cuts or pads.
  return isTextType(stored) && isTextType(caller);
}

// Relies on readable having accepted the pair: the last branch takes whatever is left to be text.
// A pair added there needs its own branch here.
void readValue(std::int32_t stored, const unsigned char* from, std::int32_t caller,
               unsigned char* to) {
  if (stored == caller) {
    std::memcpy(to, from, static_cast<std::size_t>(widthOf(stored)));
  } else if (stored == 1 && caller == 4) {
    // The byte is widened without a sign, so 0xFF arrives as 255. A -1 that was written into a
    // byte therefore doesn't read back as -1.
    put<std::int32_t>(to, 0, from[0]);
  } else if (stored == 1 && caller == 2) {
    put<std::int16_t>(to, 0, from[0]);
  } else if (stored == 2 && caller == 4) {
    // Here the sign is kept: 0xFFFF arrives as -1.
    put<std::int32_t>(to, 0, get<std::int16_t>(from, 0));
  } else if (stored == 5 && caller == 8) {
    put<double>(to, 0, static_cast<double>(get<float>(from, 0)));
  } else {
    copyText(to, widthOf(caller), from, widthOf(stored));
  }
}

// The arguments of one read, as the entries pass them (null where an entry
// has no such argument).
struct ReadRequest {
  Entry entry;
  // 1 reads the item in the model, 2 the saved image.
  const std::int32_t* mode = nullptr;
  const char* name = nullptr;
  std::size_t nameLength = 0;
  const std::int32_t* type = nullptr;
  // Number of values the caller has room for, used by the entries that read a run.
  const std::int32_t* wanted = nullptr;
  const std::int32_t* nindices = nullptr;
  const std::int32_t* indices = nullptr;
  // One entry per text, needed by kRtj alone.
  const std::int32_t* graphics = nullptr;
  void* values = nullptr;
  // Receives the parameter's full number of occurrences, which may exceed the number of values
  // delivered.
  std::int32_t* count = nullptr;
  // Receives 1 when the S-parameter's flag is 0, otherwise 2.
  std::int32_t* kind = nullptr;
  std::int32_t* status = nullptr;
};

// Settles the arguments and the dictionary row first, then picks the record, and copies values
// last. A refusal before the copy loop leaves the caller's values untouched; a failure in the text
// conversion at the end comes after they have been filled.
std::int32_t readBody(const ReadRequest& q) {
  const Entry entry = q.entry;
  const std::int32_t* mode = q.mode;
  const char* name = q.name;
  const std::size_t nameLength = q.nameLength;
  const std::int32_t* type = q.type;
  const std::int32_t* wanted = q.wanted;
  const std::int32_t* nindices = q.nindices;
  const std::int32_t* indices = q.indices;
  const std::int32_t* graphics = q.graphics;
  void* values = q.values;
  std::int32_t* count = q.count;
  std::int32_t* kind = q.kind;
  std::int32_t* status = q.status;
  const bool whole = entry != Entry::kRuu;
  const std::string_view shortName = nameView(name, nameLength);
  // Clears what an earlier call left in the field path before anything can fail, so its flag can't
  // be mistaken for this parameter's.
  resetFieldPath();
  *status = 0;
  *kind = 2;
  if (whole) *count = 0;

  // Stays 0 for the entries that read a run, which makes lookUp return all occurrences.
  std::int32_t occurrence = 0;
  if (!whole) {
    if (!occurrenceOf(shortName, nindices, indices, &occurrence))
      return reportFailure(status, kKeepStatus, "CE PARAMETRE N'EST PAS BIDIMENSIONNE",
                           kFamilyBlockStore, 133, {errText("PARAM", shortName)});
  }
  Parameter p;
  if (lookUp(name, nameLength, occurrence, p, status) != 0) return 1;

  std::int32_t n = 1;
  if (whole) {
    *count = p.count;
    // The count is already set at this point, so a caller who passes 0 gets error 23 but still
    // learns how many occurrences there are.
    if (*wanted <= 0)
      return reportFailure(status, kKeepStatus, "DIMENSION EN ENTREE INCORRECTE",
                           kFamilyBlockStore, 23,
                           {errText("NOM", shortName), errInt("DIMZZZ", *wanted)});
    // With 4 occurrences, a caller who asks for 10 gets 4 values; one who asks for 2 gets 2, while
    // the count still says 4.
    n = *wanted < p.count ? *wanted : p.count;
  }
  // Type 0 gets its own message, ahead of the general conversion check.
  if (*type == 0)
    return reportFailure(status, kKeepStatus, "ARGUMENT D'ENTREE TYPE INCORRECT",
                         kFamilyBlockStore, 23, {errText("NOM", shortName), errInt("TYPE", *type)});
  const std::int32_t stored = p.type;
  if (!readable(stored, *type))
    return reportFailure(status, kKeepStatus, "CONVERSION INCORRECTE DEMANDEE", kFamilyBlockStore,
                         23,
                         {errText("NOM", shortName), errInt("TYPE", *type), errInt("NBOCT", stored)});
  // Unlike writing, reading accepts no negative mode.
  if (*mode != 1 && *mode != 2)
    return reportFailure(status, kKeepStatus, "TYPE DE L'ETAT COURANT INCORRECT",
                         kFamilyBlockStore, 82, {errInt("TYPE", *mode)});

  unsigned char* record = nullptr;
  // Both branches yield a record with the same layout, so the positions from lookUp apply to
  // either.
  if (*mode == 1) {
    std::int32_t element = 0, words = 0;
    if (modelItem(p, &element, &record, &words, status) != 0) return 1;
  } else if (fetchImage(p, &record, status) != 0) {
    return 1;
  }

  // The call to takeFlag also records the flag in the field path. For a U-parameter the kind keeps
  // its default of 2.
  if (p.standard && takeFlag(p, record) == 0) *kind = 1;

  const int callerWidth = widthOf(*type);
  auto* out = static_cast<unsigned char*>(values);
  // Values are packed at the caller's width, so the output needs n * callerWidth bytes.
  // Occurrences are taken in order from the first.
  for (std::int32_t i = 0; i < n; ++i)
    readValue(stored, record + p.positions[i], *type,
              out + static_cast<std::size_t>(i) * callerWidth);

  // The conversion runs on the caller's buffer at the caller's width, after texts have been cut or
  // padded to it.
  if (isTextType(*type))
    return convertTexts(true, entry == Entry::kRtj, shortName, static_cast<char*>(values), n,
                        callerWidth, graphics, status);
  return 0;
}

// ---- Writing ---------------------------------------------------------------

bool writable(std::int32_t caller, std::int32_t stored) {
  // Mirror image of readable: the caller may pass the stored type or a wider one of the same sort.
  // Whether a wider value really fits is decided per value by fits.
  if (widthOf(stored) == 0 || widthOf(caller) == 0) return false;
  if (caller == stored) return true;
  if ((caller == 4 || caller == 2) && stored == 1) return true;
  if (caller == 4 && stored == 2) return true;
  if (caller == 8 && stored == 5) return true;
  return isTextType(caller) && isTextType(stored);
}

// The caller's value as an integer or a real, for the width and value checks.
std::int64_t integerOf(std::int32_t caller, const unsigned char* v) {
  // Real and text values don't belong here; the default branch would read their first four bytes
  // as an integer.
  switch (caller) {
    case 1: return v[0];
    case 2: return get<std::int16_t>(v, 0);
    default: return get<std::int32_t>(v, 0);
  }
}

// Whether the caller's value keeps its meaning at the stored width: a byte
// holds -128 to 255, a 16-bit integer -32768 to 65535 (either reading of
// the stored bits), a 32-bit real any value up to its largest finite one.
bool fits(std::int32_t caller, const unsigned char* v, std::int32_t stored, double* low,
          double* high) {
  // Equal types and texts can't lose range, so they pass and leave the two bounds unset.
  if (caller == stored || isTextType(stored)) return true;
  // Accepting either reading means 200 and -56 both pass for a byte and store the same bits; 300
  // is refused with the bounds -128 and 255.
  if (stored == 1 || stored == 2) {
    *low = stored == 1 ? -128 : -32768;
    *high = stored == 1 ? 255 : 65535;
    const std::int64_t x = integerOf(caller, v);
    return x >= *low && x <= *high;
  }
  *low = -FLT_MAX;
  *high = FLT_MAX;
  // What is left after the earlier tests is a double going into a float. Infinities and NaN pass,
  // because a float can represent them too.
  const double x = get<double>(v, 0);
  return !std::isfinite(x) || std::fabs(x) <= FLT_MAX;
}

// To be called after writable and fits have accepted the pair and the value; it narrows without
// checking.
void writeValue(std::int32_t caller, const unsigned char* from, std::int32_t stored,
                unsigned char* to) {
  if (caller == stored) {
    std::memcpy(to, from, static_cast<std::size_t>(widthOf(stored)));
  } else if (stored == 1) {
    // The low-order byte comes first in the caller's integer on a little-endian host. For -1 it is
    // 0xFF.
    to[0] = from[0];  // the low-order byte
  } else if (stored == 2) {
    // 40000 passes fits and is stored as 0x9C40, which reads back as -25536 through the signed
    // 16-bit type.
    std::memcpy(to, from, 2);  // the low-order two bytes
  } else if (stored == 5) {
    // Range was checked beforehand, but precision still drops to that of a float.
    put<float>(to, 0, static_cast<float>(get<double>(from, 0)));
  } else {
    copyText(to, widthOf(stored), from, widthOf(caller));
  }
}

// Why one value was refused, filled by checkValue and turned into an error by reportRefusal.
struct Refusal {
  std::int32_t number = 0;  // 103 real, 104 integer, 105 other, 999 checker failed
  // 1 means outside a range, and then the bounds are meaningful; other nonzero values come from
  // the constraint checker.
  std::int32_t violation = 0;
  // Bounds for a real stored type; integers use the pair below.
  double low = 0, high = 0;
  std::int32_t lowInt = 0, highInt = 0;
};

// Checks one caller value against the stored width and the constraint.
// Returns false when it is refused.
bool checkValue(const Parameter& p, std::string_view name, std::int32_t caller,
                const unsigned char* v, bool constraints, Refusal& r) {
  const std::int32_t stored = p.type;
  const bool real = isRealType(stored);
  double low = 0, high = 0;
  // A value too large for the stored type is presented as a range violation, so it travels the
  // same path as a broken constraint: same numbers 103 and 104, and bounds that kMgu can hand to
  // the caller.
  if (!fits(caller, v, stored, &low, &high)) {
    r.number = real ? 103 : 104;
    r.violation = 1;
    r.low = low;
    r.high = high;
    r.lowInt = static_cast<std::int32_t>(low);
    r.highInt = static_cast<std::int32_t>(high);
    return false;
  }
  // Texts are never checked against a constraint, and neither are values from an entry that
  // switches constraints off.
  if (!constraints || p.constraint <= 0 || !(isIntegerType(stored) || real)) return true;
  // The caller's own value is checked, before any narrowing.
  const std::int16_t checkedType = static_cast<std::int16_t>(caller);
  std::int32_t violation = 0, checkStatus = 0;
  // Eight bytes hold either a double or a 32-bit integer bound; how they are read depends on the
  // stored type below.
  unsigned char lowBytes[8] = {}, highBytes[8] = {};
  tcbver(name.data(), &checkedType, &p.constraint, v, &p.row, &violation, lowBytes, highBytes,
         &checkStatus, name.size());
  // The checker itself failed, so nothing is known about the value. writeBody stops on 999 even
  // for kMgu.
  if (checkStatus != 0) {
    r.number = 999;
    return false;
  }
  if (violation == 0) return true;
  r.violation = violation;
  // Violation 1 on an integer gives 104 and on a real 103; any other violation gives 105, which is
  // reported without bounds.
  r.number = violation == 1 ? (real ? 103 : 104) : 105;
  if (real) {
    r.low = get<double>(lowBytes, 0);
    r.high = get<double>(highBytes, 0);
  } else {
    r.lowInt = get<std::int32_t>(lowBytes, 0);
    r.highInt = get<std::int32_t>(highBytes, 0);
  }
  return false;
}

// N is the value's place in the caller's array, counted from 1. For an entry that writes one
// occurrence it is 1, whichever occurrence was addressed.
std::int32_t reportRefusal(const Refusal& r, const Parameter& p, std::string_view name,
                           std::int32_t caller, std::int32_t n, const unsigned char* v,
                           std::int32_t* status) {
  if (r.number == 999)
    return reportFailure(status, kKeepStatus, "ERREUR ROUTINE DE VERIFICATION VALEUR TCBVER",
                         kFamilyBlockStore, 999, {errText("PARAM.", name)});
  const std::int32_t code = p.constraint, type = p.type;
  // The message carries whole numbers, so a real value is shown as 0.
  const std::int32_t value = isRealType(caller) ? 0 : static_cast<std::int32_t>(integerOf(caller, v));
  if (r.number == 105)
    return reportFailure(status, kKeepStatus, "VALEUR FOURNIE INCORRECTE", kFamilyBlockStore, 105,
                         {errInt("CODE", r.violation), errText("PARAM.", name), errInt("TYPE", type),
                          errInt("DIMENS", n), errInt("CONTR.", code), errInt("VALEUR", value)});
  const std::int32_t low = isRealType(p.type) ? static_cast<std::int32_t>(r.low) : r.lowInt;
  const std::int32_t high = isRealType(p.type) ? static_cast<std::int32_t>(r.high) : r.highInt;
  return reportFailure(status, kKeepStatus, "VALEUR FOURNIE INCORRECTE", kFamilyBlockStore,
                       r.number,
                       {errInt("CODE", r.violation), errText("PARAM.", name), errInt("TYPE", type),
                        errInt("DIMENS", n), errInt("CONTR.", code), errInt("BORNE1", low),
                        errInt("BORNE2", high), errInt("VALEUR", value)});
}

// The arguments of one write, as the entries pass them (null where an
// entry has no such argument).
struct WriteRequest {
  Entry entry;
  // 1 writes the model item and the saved image, -1 the model item alone, 2 and -2 the image
  // alone.
  const std::int32_t* mode = nullptr;
  const char* name = nullptr;
  std::size_t nameLength = 0;
  const std::int32_t* type = nullptr;
  // Number of values the caller supplies, for the entries that write a run.
  const std::int32_t* given = nullptr;
  const std::int32_t* nindices = nullptr;
  const std::int32_t* indices = nullptr;
  const void* values = nullptr;
  const std::int32_t* graphics = nullptr;
  std::int32_t* count = nullptr;
  // The two bounds are written by kMgu as doubles when the stored type is real and as 32-bit
  // integers otherwise, so the caller must provide room for a double.
  void* low = nullptr;
  void* high = nullptr;
  // Place of the first refused value, counted from 1; 0 when none was refused.
  std::int32_t* firstRefused = nullptr;
  std::int32_t* status = nullptr;
};

// Checks all values, converts them in a staging buffer, obtains the targets, and then changes the
// model before the image. Keep this order: a refused value or a refusing model must not leave part
// of the parameter changed.
std::int32_t writeBody(const WriteRequest& q) {
  const Entry entry = q.entry;
  const std::int32_t* mode = q.mode;
  const char* name = q.name;
  const std::size_t nameLength = q.nameLength;
  const std::int32_t* type = q.type;
  const std::int32_t* given = q.given;
  const std::int32_t* nindices = q.nindices;
  const std::int32_t* indices = q.indices;
  const void* values = q.values;
  const std::int32_t* graphics = q.graphics;
  std::int32_t* count = q.count;
  void* low = q.low;
  void* high = q.high;
  std::int32_t* firstRefused = q.firstRefused;
  std::int32_t* status = q.status;
  const bool whole = entry == Entry::kMtu || entry == Entry::kMtj || entry == Entry::kMgu;
  const std::string_view shortName = nameView(name, nameLength);
  std::int32_t occurrence = 0;
  // The indices are judged before the common reset below, so this branch has to clear the status
  // itself.
  if (!whole) {
    if (!occurrenceOf(shortName, nindices, indices, &occurrence)) {
      *status = 0;
      return reportFailure(status, kKeepStatus, "CE PARAMETRE N'EST PAS BIDIMENSIONNE",
                           kFamilyBlockStore, 133, {errText("PARAM", shortName)});
    }
  }
  resetFieldPath();
  *status = 0;
  if (entry == Entry::kMgu) *firstRefused = 0;
  // The sign matters once more further down, where -1 keeps the saved image out of the write.
  const std::int32_t absMode = *mode < 0 ? -*mode : *mode;
  if (absMode != 1 && absMode != 2)
    return reportFailure(status, kKeepStatus, "TYPE DE L'ETAT COURANT INCORRECT",
                         kFamilyBlockStore, 82, {errInt("TYPE", *mode)});

  Parameter p;
  if (lookUp(name, nameLength, occurrence, p, status) != 0) return 1;
  std::int32_t n = 1;
  if (whole) {
    *count = p.count;
    // With 4 occurrences, 10 given values use the first 4, and a negative number counts as 0. With
    // n = 0 the value loops do nothing, but the flag checks and the hand-over to the model still
    // take place.
    n = *given < 0 ? 0 : (*given < p.count ? *given : p.count);
  }

  const std::int32_t stored = p.type;
  if (!writable(*type, stored))
    return recordFailure(status, 133, "TYPE INCORRECT",
                         {errText("NOM", shortName), errInt("TYPE", *type), errInt("ITYP", stored)});

  // Value checks on the caller's values, then the conversion into the
  // stored type.
  const int callerWidth = widthOf(*type);
  const int storedWidth = widthOf(stored);
  const auto* in = static_cast<const unsigned char*>(values);
  // kMuv is spared the dictionary constraint, not the width check: 300 for a byte is still
  // refused.
  const bool constraints = entry != Entry::kMuv;
  Refusal last;
  std::int32_t refused = 0;
  for (std::int32_t i = 0; i < n; ++i) {
    const unsigned char* v = in + static_cast<std::size_t>(i) * callerWidth;
    Refusal r;
    if (checkValue(p, shortName, *type, v, constraints, r)) continue;
    // The other entries end at the first refused value; kMgu goes on to look at the rest.
    if (entry != Entry::kMgu || r.number == 999)
      return reportRefusal(r, p, shortName, *type, i + 1, v, status);
    // First and last are kept apart: if values 2 and 4 are refused, firstRefused is 2, while the
    // error raised after the loop describes value 4.
    if (refused == 0) *firstRefused = i + 1;
    refused = i + 1;
    last = r;
    // Bounds exist for range violations alone. Each later one overwrites the earlier, so the
    // caller ends up with those of the last range violation.
    if (r.violation == 1) {
      if (isRealType(stored)) {
        put<double>(low, 0, r.low);
        put<double>(high, 0, r.high);
      } else {
        put<std::int32_t>(low, 0, r.lowInt);
        put<std::int32_t>(high, 0, r.highInt);
      }
    }
  }
  // One refused value stops the whole write, including the values that passed.
  if (refused != 0)
    return reportRefusal(last, p, shortName, *type, refused,
                         in + static_cast<std::size_t>(refused - 1) * callerWidth, status);

  // The stored form is built apart from any record, so a failed text conversion below has touched
  // neither model nor image.
  std::vector<unsigned char> staged(static_cast<std::size_t>(n) * storedWidth);
  for (std::int32_t i = 0; i < n; ++i)
    writeValue(*type, in + static_cast<std::size_t>(i) * callerWidth, stored,
               staged.data() + static_cast<std::size_t>(i) * storedWidth);
  // Runs at the stored width, after cutting and padding, so the codec sees exactly the field that
  // will be saved.
  if (isTextType(stored) &&
      convertTexts(false, entry == Entry::kMtj, shortName, reinterpret_cast<char*>(staged.data()),
                   n, storedWidth, graphics, status) != 0)
    return 1;

  // Everything that may refuse comes before the first change: the model
  // item and its flag, the saved image and its flag.
  std::int32_t element = 0, words = 0;
  unsigned char* item = nullptr;
  if (absMode == 1) {
    if (modelItem(p, &element, &item, &words, status) != 0) return 1;
    // The flag is read from the target record itself, so model and image are each asked, and
    // either can refuse.
    if (takeFlag(p, item) == 0)
      return reportFailure(status, kKeepStatus, "PARAMETRE GENERAL NON MODIFIABLE",
                           kFamilyBlockStore, 4, {errText("NOM", shortName)});
  }
  unsigned char* image = nullptr;
  // The image stays null for mode -1, and that null is the signal later on to skip storing.
  if (*mode != -1) {
    if (fetchImage(p, &image, status) != 0) return 1;
    if (takeFlag(p, image) == 0)
      return reportFailure(status, kKeepStatus, "PARAMETRE GENERAL NON MODIFIABLE",
                           kFamilyBlockStore, 4, {errText("NOM", shortName)});
  }

  // Patches just this parameter's bytes; the rest of the record keeps its contents. Value i goes
  // to positions[i], and n never exceeds the number of positions.
  auto storeInto = [&](unsigned char* record) {
    for (std::int32_t i = 0; i < n; ++i)
      std::memcpy(record + p.positions[i], staged.data() + static_cast<std::size_t>(i) * storedWidth,
                  static_cast<std::size_t>(storedWidth));
  };

  if (absMode == 1) {
    // The model takes the changed item over as a whole; when it refuses,
    // the item and the image stay as they were.
    std::vector<std::uint64_t> changed(static_cast<std::size_t>(words));
    // Item lengths are counted in 8-byte words, hence the factor. The change is made in this copy,
    // not through the item pointer.
    std::memcpy(changed.data(), item, changed.size() * 8);
    storeInto(reinterpret_cast<unsigned char*>(changed.data()));
    const std::uint8_t flag = 0;
    std::int32_t address = 0, hostStatus = 0;
    // The return value and the host status are both tested. Returning here comes before the image
    // is stored, so the saved image can't run ahead of the model.
    if (moddat(&element, &p.code, &words, changed.data(), &flag, &address, &hostStatus) != 0 ||
        hostStatus != 0)
      return recordFailure(status, 154, "ERREUR MODDAT",
                           {errInt("IER", hostStatus), errText("PARAM", shortName)});
  }
  // In mode 1 this is reached after the model has accepted the change, which keeps the two in
  // step.
  if (image != nullptr) {
    storeInto(image);
    storeImage(p, image);
  }
  return 0;
}

}  // namespace

extern "C" {

// Reads a run of occurrences into packed values. It has no graphics argument, so texts of ULIBEL
// and SLIPRF are delivered without passing the codec.
KOR_API std::int32_t tcbrtu(const std::int32_t* mode, const char* name, const std::int32_t* type,
                            const std::int32_t* wanted, void* values, std::int32_t* count,
                            std::int32_t* kind, std::int32_t* status,
                            std::size_t nameLength) KOR_ENTRY {
  // Designated initialisers must follow the member order of the request struct, and members left
  // out keep their null default. A new argument therefore needs its place in both lists.
  return readBody({.entry = Entry::kRtu,
                   .mode = mode,
                   .name = name,
                   .nameLength = nameLength,
                   .type = type,
                   .wanted = wanted,
                   .values = values,
                   .count = count,
                   .kind = kind,
                   .status = status});
}
KOR_ENTRY_END

KOR_API std::int32_t tcbrtj(const std::int32_t* mode, const char* name, const std::int32_t* type,
                            const std::int32_t* wanted, const std::int32_t* graphics, void* values,
                            std::int32_t* count, std::int32_t* kind, std::int32_t* status,
                            std::size_t nameLength) KOR_ENTRY {
  // Reads like tcbrtu, with graphics[i] deciding whether text i is converted. For names other than
  // ULIBEL and SLIPRF the array isn't looked at and the texts come back as stored.
  return readBody({.entry = Entry::kRtj,
                   .mode = mode,
                   .name = name,
                   .nameLength = nameLength,
                   .type = type,
                   .wanted = wanted,
                   .graphics = graphics,
                   .values = values,
                   .count = count,
                   .kind = kind,
                   .status = status});
}
KOR_ENTRY_END

KOR_API std::int32_t tcbruu(const std::int32_t* mode, const char* name, const std::int32_t* type,
                            const std::int32_t* nindices, const std::int32_t* indices, void* value,
                            std::int32_t* kind, std::int32_t* status,
                            std::size_t nameLength) KOR_ENTRY {
  // Fills the request's count member; readBody doesn't write it for an entry that reads one
  // occurrence.
  std::int32_t count = 0;
  // Reads one occurrence by one or two indices: UTOLNU with the pair (1, 2) is occurrence 1 + 2 *
  // 1 = 3.
  return readBody({.entry = Entry::kRuu,
                   .mode = mode,
                   .name = name,
                   .nameLength = nameLength,
                   .type = type,
                   .nindices = nindices,
                   .indices = indices,
                   .values = value,
                   .count = &count,
                   .kind = kind,
                   .status = status});
}
KOR_ENTRY_END

KOR_API std::int32_t tcbmtu(const std::int32_t* mode, const char* name, const std::int32_t* type,
                            const std::int32_t* given, const void* values, std::int32_t* count,
                            std::int32_t* status, std::size_t nameLength) KOR_ENTRY {
  // Writes a run from the first occurrence on. The first refused value ends the call with nothing
  // stored.
  return writeBody({.entry = Entry::kMtu,
                    .mode = mode,
                    .name = name,
                    .nameLength = nameLength,
                    .type = type,
                    .given = given,
                    .values = values,
                    .count = count,
                    .status = status});
}
KOR_ENTRY_END

KOR_API std::int32_t tcbmtj(const std::int32_t* mode, const char* name, const std::int32_t* type,
                            const std::int32_t* given, const void* values,
                            const std::int32_t* graphics, std::int32_t* count, std::int32_t* status,
                            std::size_t nameLength) KOR_ENTRY {
  // Writes like tcbmtu, but encodes the texts of ULIBEL and SLIPRF whose graphics entry has a
  // double-byte font.
  return writeBody({.entry = Entry::kMtj,
                    .mode = mode,
                    .name = name,
                    .nameLength = nameLength,
                    .type = type,
                    .given = given,
                    .values = values,
                    .graphics = graphics,
                    .count = count,
                    .status = status});
}
KOR_ENTRY_END

KOR_API std::int32_t tcbmuu(const std::int32_t* mode, const char* name, const std::int32_t* type,
                            const std::int32_t* nindices, const std::int32_t* indices,
                            const void* value, std::int32_t* status,
                            std::size_t nameLength) KOR_ENTRY {
  // As in tcbruu, a placeholder the body doesn't set for a single occurrence.
  std::int32_t count = 0;
  // Writes one occurrence with both the width check and the dictionary constraint applied.
  return writeBody({.entry = Entry::kMuu,
                    .mode = mode,
                    .name = name,
                    .nameLength = nameLength,
                    .type = type,
                    .nindices = nindices,
                    .indices = indices,
                    .values = value,
                    .count = &count,
                    .status = status});
}
KOR_ENTRY_END

KOR_API std::int32_t tcbmuv(const std::int32_t* mode, const char* name, const std::int32_t* type,
                            const std::int32_t* nindices, const std::int32_t* indices,
                            const void* value, std::int32_t* status,
                            std::size_t nameLength) KOR_ENTRY {
  std::int32_t count = 0;
  // Differs from tcbmuu in the entry code alone, which turns the constraint check off; type, width
  // and flag checks still apply.
  return writeBody({.entry = Entry::kMuv,
                    .mode = mode,
                    .name = name,
                    .nameLength = nameLength,
                    .type = type,
                    .nindices = nindices,
                    .indices = indices,
                    .values = value,
                    .count = &count,
                    .status = status});
}
KOR_ENTRY_END

KOR_API std::int32_t tcbmgu(const std::int32_t* mode, const char* name, const std::int32_t* type,
                            const std::int32_t* given, const void* values, std::int32_t* count,
                            void* low, void* high, std::int32_t* first, std::int32_t* status,
                            std::size_t nameLength) KOR_ENTRY {
  // Writes a run like tcbmtu, but goes through all values before refusing, and hands back the
  // first refused place and the bounds. These are left unset when no range violation occurs.
  return writeBody({.entry = Entry::kMgu,
                    .mode = mode,
                    .name = name,
                    .nameLength = nameLength,
                    .type = type,
                    .given = given,
                    .values = values,
                    .count = count,
                    .low = low,
                    .high = high,
                    .firstRefused = first,
                    .status = status});
}
KOR_ENTRY_END

}  // extern "C"
