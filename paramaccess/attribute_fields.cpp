/*
 * Reads or writes one occurrence of a named block field, and fetches one number of an S-parameter
 * as it applies to an element or from a standard given by number. A read or write first runs the
 * dictionary lookup, which leaves the path in the shared field path record; the path access then
 * takes it from there, so no other lookup may come between. PathOutcome carries the stopping point
 * to the matching report function, which the caller invokes itself. S-parameter values arrive in
 * their stored type and are widened to double.
 */
#include "paramaccess/attribute_fields.h"

#include <cstring>

#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "host/modbase.h"
#include "host/syrcom.h"
#include "paramaccess/paramaccess.h"
#include "blockstore/block_location.h"
#include "blockstore/dictionaries.h"
#include "paramaccess/field_dictionary.h"
#include "formats/dictionary_rows.h"

namespace kor::attr {

namespace {

constexpr std::int32_t kPathFailed = 152;

// Gives the caller-supplied levels of the looked-up path their index.
void supplyIndex(std::int32_t occurrence) {
  // path[0] holds the number of levels and the entries after it their indices, 0 standing for one
  // the caller supplies. With path 2, 0, 5 and occurrence 3 the record becomes 2, 3, 5. The index
  // is stored in 16 bits, so the occurrence must fit that range.
  FieldPathRecord& record = fieldPathRecord();
  const int levels = record.path[0];
  for (int j = 1; j <= levels && j <= kFieldPathNodes; ++j)
    if (record.path[j] == 0) record.path[j] = static_cast<std::int16_t>(occurrence);
}

std::int32_t lookup(std::string_view name, std::int32_t occurrence, std::int32_t* type,
                    char (&keyword)[8], PathOutcome& outcome, std::int32_t* status) {
  const std::string six = sixChars(name);
  std::int32_t count = 0;
  if (tcbdic(six.data(), type, &count, keyword, status, 6, sizeof keyword) != 0) {
    outcome.lookupFailed = true;
    return 1;
  }
  supplyIndex(occurrence);
  return 0;
}

// Keep this list in step with the cases of storedValue, whose default would turn an unlisted type
// into a plain 0.0.
bool isNumber(std::int32_t type) {
  return type == 1 || type == 2 || type == 4 || type == 5 || type == 8;
}

double storedValue(const unsigned char* at, std::int32_t type) {
  switch (type) {
    case 1: return at[0];
    case 2: return get<std::int16_t>(at, 0);
    case 4: return get<std::int32_t>(at, 0);
    case 5: return get<float>(at, 0);
    case 8: return get<double>(at, 0);
    default: return 0.0;
  }
}

}  // namespace

std::string sixChars(std::string_view name) {
  std::string s(6, ' ');
  // A longer name is cut to six characters and a shorter one keeps its trailing blanks, so the
  // copy does not read past the end of the name.
  std::memcpy(s.data(), name.data(), name.size() < 6 ? name.size() : 6);
  return s;
}

unsigned char* headerBlock(std::int32_t element, std::int32_t* bytes) {
  *bytes = 0;
  const std::int32_t code = kFirstBlockCode;
  std::int32_t address = 0, length = 0;
  if (adres1(&element, &code, &address, &length) != 0 || address == 0 || length < 1) return nullptr;
  const std::int64_t base = baseIndexOfAddress(address);
  // The host counts in 8-byte words: a base of 100 and a length of 10 give 80 bytes at byte offset
  // 800. BYTES is set after this check, so a null result goes with 0.
  if (base < 0 || base + length > static_cast<std::int64_t>(syrcom::kDataWords)) return nullptr;
  *bytes = length * 8;
  return syrcom::dataBytes() + base * 8;
}

std::int32_t fieldType(std::string_view name) {
  const std::string six = sixChars(name);
  const FieldRow* row = fieldRow(findFieldRow(six.data(), 6));
  return row != nullptr ? row->type : 0;
}

std::int32_t readField(std::int32_t element, std::string_view name, std::int32_t occurrence,
                       void* buf, std::int32_t size, PathOutcome& outcome, std::int32_t* status) {
  outcome = PathOutcome{};
  std::int32_t type = 0;
  char keyword[8];
  if (lookup(name, occurrence, &type, keyword, outcome, status) != 0) return 1;
  const std::string six = sixChars(name);
  FieldPathRecord& record = fieldPathRecord();
  std::int32_t nb = 1;
  // The three trailing lengths belong to the keyword, the node name and the field name, in that
  // order.
  return tctrpe(&element, keyword, record.nodes[0], record.path, six.data(), &type, buf, &size,
                &nb, &outcome.status, &outcome.status2, sizeof keyword, sizeof record.nodes[0],
                6);
}

std::int32_t writeField(std::int32_t element, std::string_view name, std::int32_t occurrence,
                        const void* buf, PathOutcome& outcome, std::int32_t* status) {
  outcome = PathOutcome{};
  std::int32_t type = 0;
  char keyword[8];
  if (lookup(name, occurrence, &type, keyword, outcome, status) != 0) return 1;
  const std::string six = sixChars(name);
  FieldPathRecord& record = fieldPathRecord();
  const std::int16_t storedType = static_cast<std::int16_t>(type);
  const std::int32_t nb = 1;
  std::int32_t resized = 0;
  return tctmpe(&element, keyword, record.nodes[0], record.path, six.data(), &storedType, buf,
                &nb, &resized, &outcome.status, &outcome.status2, sizeof keyword,
                sizeof record.nodes[0], 6);
}

std::int32_t reportRead(std::int32_t* status, const PathOutcome& outcome, std::string_view name) {
  const std::string six = sixChars(name);
  // After a failed lookup the path access did not run, so its two statuses carry nothing and are
  // left out of the report.
  if (outcome.lookupFailed)
    return reportFailure(status, kKeepStatus, "ERREUR TCBDIC SUR " + six, kFamilyBlockStore,
                         kCalleeFailed);
  return reportFailure(status, kKeepStatus, "ERREUR TCTRPE SUR LECTURE " + six,
                       kFamilyBlockStore, kPathFailed,
                       {errInt("IERTB", outcome.status), errInt("IER", outcome.status2)});
}

std::int32_t reportWrite(std::int32_t* status, const PathOutcome& outcome,
                         std::string_view name) {
  const std::string six = sixChars(name);
  if (outcome.lookupFailed)
    return reportFailure(status, kKeepStatus, "ERREUR TCBDIC SUR " + six, kFamilyBlockStore,
                         kCalleeFailed);
  return reportFailure(status, kKeepStatus, "ERREUR TCTMPE SUR MODIF " + six, kFamilyBlockStore,
                       kPathFailed,
                       {errInt("IERTB", outcome.status), errInt("IER", outcome.status2)});
}

std::int32_t appliedStandard(std::int32_t element, std::string_view name, std::int32_t index,
                             double* value, bool* outOfRange, std::int32_t* status) {
  *outOfRange = false;
  const std::string six = sixChars(name);
  const DictionaryRows rows = sDictionaryFind(six);
  if (!rows) return 1;
  // Checked before the read because INDEX is also the number of elements asked for, and so bounds
  // what lands in buf. The exits ahead of the tcbrto call leave status untouched.
  if (index < 1 || index > rows.count) {
    *outOfRange = true;
    return 1;
  }
  // The parameter's first INDEX elements, in the type the standard stores.
  std::int32_t type = sDictionaryType[rows.first - 1];
  if (!isNumber(type)) return 1;
  alignas(8) unsigned char buf[kSDictionaryMaxOccurrences * 8] = {};
  std::int32_t count = 0, kind = 0;
  if (tcbrto(&element, six.data(), &type, &index, buf, &count, &kind, status, 6) != 0) return 1;
  // The read can deliver fewer elements than the dictionary allows; an index past those delivered
  // counts as out of range too.
  if (index > count) {
    *outOfRange = true;
    return 1;
  }
  *value = storedValue(buf + (index - 1) * vtype::width(type), type);
  return 0;
}

std::int32_t numberedStandard(std::int32_t number, std::string_view name, std::int32_t index,
                              double* value, bool* outOfRange, std::int32_t* status) {
  *outOfRange = false;
  const std::string six = sixChars(name);
  // The whole parameter: at most its largest array of 16-character texts.
  alignas(8) unsigned char buf[kSDictionaryMaxOccurrences * 16 + 16] = {};
  char text8[8];
  std::int32_t type = 0, nb = 0;
  if (tcbrns(&number, six.data(), text8, &type, &nb, buf, status, 6, sizeof text8) != 0)
    return 1;
  if (!isNumber(type)) return 1;
  // The element count is known only after the read, which fetches the whole parameter, so the
  // index is checked here.
  if (index < 1 || index > nb) {
    *outOfRange = true;
    return 1;
  }
  const int width = vtype::width(type);
  // Keeps the element inside buf: with width 8, index 3 covers bytes 16 to 23.
  if (index * width > static_cast<int>(sizeof buf)) return 1;
  *value = storedValue(buf + (index - 1) * width, type);
  return 0;
}

}  // namespace kor::attr
