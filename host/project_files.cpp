// Compiles the text members of a project into the standards table and the
// description dictionary that the standard library lays into `data`.
#include "host/project_files.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <sstream>

#include "formats/block_model.h"
#include "formats/bytes.h"
#include "formats/s_dictionary.h"
#include "formats/value_constraint_table.h"
#include "host/syrcom.h"

namespace host::project {

namespace {

constexpr std::size_t kRecordBytes = kor::kStandardRecordBytes;
// The image is laid out in 8-byte words, so a record must fill whole words or the next would start
// inside it.
constexpr std::size_t kRecordWords = kRecordBytes / 8;

// A piece of a line echoed in a message is cut to this many characters.
constexpr std::size_t kEchoLimit = 80;

std::string shown(const std::string& s) {
  // A longer piece becomes its first 77 characters plus three dots, 80 in all.
  if (s.size() <= kEchoLimit) return s;
  return s.substr(0, kEchoLimit - 3) + "...";
}

// "path:line: what: why", with the echoed pieces cut.
std::string located(const std::string& path, int line, const std::string& what,
                    const std::string& why) {
  return path + ":" + std::to_string(line) + ": " + (what.empty() ? "" : shown(what) + ": ") + why;
}

std::string trim(std::string s) {
  // The carriage return is included because files are read in binary, where lines ending in CR LF
  // keep it.
  const auto a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  const auto b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// The line without its comment ('#' outside double quotes).
std::string stripComment(const std::string& line) {
  // Each double quote flips the state and there is no escape, so "a#b" # note keeps the quoted
  // text whole and drops only the note.
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') quoted = !quoted;
    if (line[i] == '#' && !quoted) return line.substr(0, i);
  }
  return line;
}

// A value as written: a quoted text or a bare number.
struct Value {
  // Tells "12" from 12: store takes quoted values only for text types and bare ones only for
  // numbers.
  bool text = false;
  std::string raw;
};

// Splits the right-hand side at commas outside quotes; false when a quote is
// left open or a value is empty.
bool splitValues(const std::string& rhs, std::vector<Value>& out, std::string& why) {
  out.clear();
  std::string cur;
  // quoted is true between the quotes; wasQuoted stays true from the opening quote to the next
  // comma, so the end of the value is still known to be a text.
  bool quoted = false, wasQuoted = false;
  auto finish = [&]() {
    // Quoted text keeps its blanks and may be empty, while a bare value is trimmed and must have
    // something left. Thus "a,b", 3 gives the text a,b and the number 3.
    std::string t = wasQuoted ? cur : trim(cur);
    if (!wasQuoted && t.empty()) return false;
    out.push_back({wasQuoted, t});
    cur.clear();
    wasQuoted = false;
    return true;
  };
  for (char c : rhs) {
    if (c == '"') {
      // A quote may only open a value, so both 12"a" and "a""b" stop here.
      if (!quoted && (wasQuoted || !trim(cur).empty())) {
        why = "misplaced quote";
        return false;
      }
      // Drops the blanks gathered between the comma and the opening quote, which would otherwise
      // become part of the text.
      if (!quoted) cur.clear();
      quoted = !quoted;
      wasQuoted = true;
      continue;
    }
    if (c == ',' && !quoted) {
      if (!finish()) {
        why = "empty value";
        return false;
      }
      continue;
    }
    // After the closing quote only blanks may come before the comma, and they are skipped, not
    // added to the text.
    if (!quoted && wasQuoted) {
      if (c != ' ' && c != '\t') {
        why = "text after a quoted value";
        return false;
      }
      continue;
    }
    cur += c;
  }
  if (quoted) {
    why = "unterminated text";
    return false;
  }
  // The last value has no comma to end it. This call also catches an empty right-hand side and a
  // trailing comma, as in 1, with nothing after it.
  if (!finish()) {
    why = "empty value";
    return false;
  }
  return true;
}

std::optional<long long> toInteger(const std::string& s) {
  if (s.empty()) return std::nullopt;
  // strtoll reports overflow only through errno and does not clear it on success, so an old error
  // would spoil the test below.
  errno = 0;
  char* end = nullptr;
  const long long v = std::strtoll(s.c_str(), &end, 10);
  // The end test refuses anything left over, such as 12x or 1.5.
  if (errno != 0 || *end != '\0') return std::nullopt;
  return v;
}

std::optional<double> toReal(const std::string& s) {
  if (s.empty()) return std::nullopt;
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  // strtod also reads words such as inf and nan, hence the finite test.
  if (errno != 0 || *end != '\0' || !std::isfinite(v)) return std::nullopt;
  return v;
}

// Writes one value of the given type code at byte `at` of `bytes`; false
// with the reason when it does not suit the type.
bool store(unsigned char* bytes, std::size_t at, int type, const Value& v, std::string& why) {
  using namespace kor;
  // The type code of a text carries its width, and that many bytes are always written.
  if (vtype::isText(type)) {
    const auto width = static_cast<std::size_t>(vtype::width(type));
    if (!v.text) {
      why = "a text in double quotes is expected";
      return false;
    }
    // Too long a text is an error, not cut, so nothing is lost silently.
    if (v.raw.size() > width) {
      why = "text longer than " + std::to_string(width) + " characters";
      return false;
    }
    // Filling with blanks first matters when a default is overridden: AB over ABCDEF must not
    // leave CDEF behind.
    std::memset(bytes + at, ' ', width);
    std::memcpy(bytes + at, v.raw.data(), v.raw.size());
    return true;
  }
  if (v.text) {
    why = "a number is expected";
    return false;
  }
  if (type == vtype::kReal32 || type == vtype::kReal64) {
    const auto x = toReal(v.raw);
    if (!x) {
      why = "not a number: " + shown(v.raw);
      return false;
    }
    if (type == vtype::kReal32) {
      // Compared while still a double, since converting a value beyond float's range is undefined.
      if (std::fabs(*x) > std::numeric_limits<float>::max()) {
        why = "out of range of a 32-bit real";
        return false;
      }
      kor::put<float>(bytes, static_cast<std::ptrdiff_t>(at), static_cast<float>(*x));
    } else {
      kor::put<double>(bytes, static_cast<std::ptrdiff_t>(at), *x);
    }
    return true;
  }
  const auto n = toInteger(v.raw);
  if (!n) {
    why = "not an integer: " + shown(v.raw);
    return false;
  }
  // The limits are tested on the long long before it is narrowed, so 300 for a byte is refused and
  // never wraps to 44. Bytes are unsigned here, the other two signed.
  long long lo = 0, hi = 0;
  switch (type) {
    case vtype::kByte: lo = 0; hi = 255; break;
    case vtype::kInt16: lo = INT16_MIN; hi = INT16_MAX; break;
    case vtype::kInt32: lo = INT32_MIN; hi = INT32_MAX; break;
    default: why = "unsupported type"; return false;
  }
  if (*n < lo || *n > hi) {
    why = "outside " + std::to_string(lo) + ".." + std::to_string(hi);
    return false;
  }
  if (type == vtype::kByte) bytes[at] = static_cast<unsigned char>(*n);
  if (type == vtype::kInt16) kor::put<std::int16_t>(bytes, static_cast<std::ptrdiff_t>(at), static_cast<std::int16_t>(*n));
  if (type == vtype::kInt32) kor::put<std::int32_t>(bytes, static_cast<std::ptrdiff_t>(at), static_cast<std::int32_t>(*n));
  return true;
}

// A parameter reference: NAME or NAME(k).
struct Reference {
  std::string name;
  int occurrence = 0;      // 0 = every occurrence
  std::string written;     // the occurrence as written, when one is given
};

// An occurrence is a whole number; one outside 1..count is refused by the
// lookup, which knows the count.
bool parseReference(const std::string& s, Reference& ref) {
  const auto open = s.find('(');
  // Without a parenthesis open is npos, and substr then takes the whole string as the name.
  ref.name = trim(s.substr(0, open));
  ref.occurrence = 0;
  ref.written.clear();
  if (open != std::string::npos) {
    const auto close = s.find(')', open);
    // Only blanks may follow the closing parenthesis.
    if (close == std::string::npos || !trim(s.substr(close + 1)).empty()) return false;
    ref.written = trim(s.substr(open + 1, close - open - 1));
    // One leading minus is let through so that NAME(-1) counts as well formed and gets the range
    // message from lookUp; empty parentheses or a lone minus do not.
    std::size_t digits = ref.written.rfind('-', 0) == 0 ? 1 : 0;
    if (digits == ref.written.size()) return false;
    for (std::size_t i = digits; i < ref.written.size(); ++i)
      if (!std::isdigit(static_cast<unsigned char>(ref.written[i]))) return false;
    // A written 0 also becomes -1, because occurrence 0 already means every occurrence: NAME(0) is
    // refused rather than read as NAME.
    const auto k = toInteger(ref.written);
    // Beyond any count: kept as -1, which no count reaches.
    ref.occurrence = k && *k >= 1 && *k <= 100000 ? static_cast<int>(*k) : -1;
  }
  if (ref.name.empty()) return false;
  for (char c : ref.name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

// Uses the occurrence as typed, since the number itself may have been replaced by -1.
std::string describe(const Reference& r) {
  return r.written.empty() ? r.name : r.name + "(" + r.written + ")";
}

// Reads the file's lines (a UTF-8 byte-order mark before the first is
// skipped); false with "path: reason" when it cannot be read.
bool readLines(const std::string& path, std::vector<std::string>& lines, std::string& message) {
  // The error_code form does not throw, so a bad path ends up as a message like other failures.
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (!std::filesystem::exists(status)) {
    message = path + ": no such file";
    return false;
  }
  if (!std::filesystem::is_regular_file(status)) {
    message = path + ": not a file";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  std::string line;
  while (in && std::getline(in, line)) lines.push_back(line);
  // Reading must have stopped at the end of the file. A stream that never opened has not reached
  // it either, so this one test covers both cases.
  if (!in.eof() || in.bad()) {
    message = path + ": cannot be read";
    return false;
  }
  if (!lines.empty() && lines[0].rfind("\xEF\xBB\xBF", 0) == 0) lines[0].erase(0, 3);
  return true;
}

// The reason to refuse a line holding a NUL byte, empty when it has none.
std::string nulByte(const std::string& line) {
  // Must be tested before parsing: strtoll and strtod stop at a NUL, so the digits before it would
  // pass as a complete number. The column reported counts from 1.
  const auto at = line.find('\0');
  if (at == std::string::npos) return {};
  return "a NUL byte at column " + std::to_string(at + 1);
}

// Checks a stored value against the constraint code of its dictionary row:
// the bounds are those the library's value check reports, for values in a
// unit of UNIT millimetres. Integer rows of code 0 carry no constraint.
bool withinConstraint(const unsigned char* bytes, std::size_t at, int row, double unit,
                      std::string& why) {
  using namespace kor::constraint;
  // Rows are numbered from 1, the array from 0.
  const int type = kor::formats::kSDictionary[row - 1].type;
  const int code = kor::formats::kSDictionary[row - 1].constraint;
  char text[96];
  if (type == kor::vtype::kByte || type == kor::vtype::kInt16 || type == kor::vtype::kInt32) {
    const IntConstraint* c = code == 0 ? nullptr : intConstraint(code);
    if (c == nullptr) return true;
    // The value is read back from the record, so store must have run first. For a 32-bit real this
    // also means the rounded value is the one checked.
    const std::int32_t v = type == kor::vtype::kByte    ? bytes[at]
                           : type == kor::vtype::kInt16 ? kor::get<std::int16_t>(bytes, static_cast<std::ptrdiff_t>(at))
                                                        : kor::get<std::int32_t>(bytes, static_cast<std::ptrdiff_t>(at));
    if (intAccepted(*c, v)) return true;
    if (c->kind == kNotInSet) {
      std::string set;
      for (std::int32_t i = 0; i < c->memberCount; ++i)
        set += (i == 0 ? "" : ", ") + std::to_string(c->members[static_cast<std::size_t>(i)]);
      why = std::to_string(v) + " is not one of " + set + " (bounds " + std::to_string(c->low) +
            ".." + std::to_string(c->high) + ")";
    } else {
      why = std::to_string(v) + " is outside " + std::to_string(c->low) + ".." + std::to_string(c->high);
    }
    return false;
  }
  // Text rows have no bounds to check.
  if (type != kor::vtype::kReal32 && type != kor::vtype::kReal64) return true;
  const double x = type == kor::vtype::kReal32
                       ? static_cast<double>(kor::get<float>(bytes, static_cast<std::ptrdiff_t>(at)))
                       : kor::get<double>(bytes, static_cast<std::ptrdiff_t>(at));
  // The unit affects the bounds, which is why the file must state it before any value is stored.
  const RealBounds b = realBounds(code, syrcom::tolerance(2), unit);
  if (!b.known || realAccepted(b, x)) return true;
  std::snprintf(text, sizeof text, "%g is outside %g..%g", x, b.low, b.high);
  why = text;
  return false;
}

// ---- Standards -------------------------------------------------------------

class StandardsCompiler {
 public:
  // Only references are kept for the path, image and message, so all three must outlive the
  // compiler object.
  StandardsCompiler(const std::string& path, StandardsImage& out, std::string& message)
      : path_(path), out_(out), message_(message) {}

  // Builds the blank template, feeds each line to statement, then packs the records into the
  // image. The first bad line ends the run, with its number in the message.
  bool run() {
    std::vector<std::string> lines;
    if (!readLines(path_, lines, message_)) return false;
    out_ = StandardsImage{};
    // Texts start blank, everything else zero.
    defaults_.assign(kRecordBytes, 0);
    for (int r = 1; r <= kor::kSDictionaryRows; ++r) {
      const int type = kor::formats::kSDictionary[r - 1].type;
      if (kor::vtype::isText(type))
        std::memset(defaults_.data() + kor::formats::kSDictionary[r - 1].position - kor::kStandardPositionBias,
                    ' ', static_cast<std::size_t>(kor::vtype::width(type)));
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // Kept in a member so that every method below can name the line without being passed it.
      line_ = static_cast<int>(i + 1);
      if (const std::string nul = nulByte(lines[i]); !nul.empty()) return fail(line_, "", nul);
      const std::string text = trim(stripComment(lines[i]));
      if (text.empty()) continue;
      if (!statement(text)) return false;
    }
    const std::size_t count = records_.size();
    // The first word holds the count and the records follow without gaps: the third starts at word
    // 1 + 2 * kRecordWords.
    out_.words.assign(1 + count * kRecordWords, 0);
    // The count fits 16 bits because header refuses a standard once INT16_MAX are held.
    kor::put<std::int16_t>(out_.words.data(), 0, static_cast<std::int16_t>(count));
    for (std::size_t k = 0; k < count; ++k)
      std::memcpy(out_.words.data() + 1 + k * kRecordWords, records_[k].data(), kRecordBytes);
    return true;
  }

 private:
  // Always returns false, so callers can set the message and leave in one statement.
  bool fail(int line, const std::string& what, const std::string& why) {
    message_ = located(path_, line, what, why);
    return false;
  }

  // The record that assignments now go to, or null before the first section. It is fetched anew
  // for each statement because adding a standard may move the records.
  std::vector<unsigned char>* current() {
    if (section_ == Section::Defaults) return &defaults_;
    if (section_ == Section::Standard) return &records_.back();
    return nullptr;
  }

  // The tests run from most to least specific: section header, element, unit, then any other name
  // as a parameter assignment.
  bool statement(const std::string& text) {
    if (text.front() == '[') return header(text);
    // The blank after the word is required, so a name that merely starts with element is still
    // read as an assignment. The 8 skips the word and that blank.
    if (text.rfind("element ", 0) == 0 || text.rfind("element\t", 0) == 0)
      return element(trim(text.substr(8)));
    // Splits at the first equals sign, so a quoted value may contain more of them.
    const auto eq = text.find('=');
    if (eq == std::string::npos) return fail(line_, text, "'=' expected");
    const std::string lhs = trim(text.substr(0, eq));
    const std::string rhs = trim(text.substr(eq + 1));
    if (lhs == "unit") {
      // Values are checked against bounds in this unit as they are stored, so a later change would
      // leave earlier checks made with another unit.
      if (section_ != Section::None) return fail(line_, "unit", "must come before every section");
      const auto u = toReal(rhs);
      if (!u || *u <= 0) return fail(line_, "unit", "a positive number is expected");
      out_.unit = *u;
      return true;
    }
    return assign(lhs, rhs);
  }

  bool header(const std::string& text) {
    // This also stops a lone [, which keeps size() - 2 below from wrapping.
    if (text.back() != ']') return fail(line_, text, "']' expected");
    const std::string inner = trim(text.substr(1, text.size() - 2));
    if (inner == "defaults") {
      // Each standard copies the defaults when it opens, so defaults given later would miss it.
      // The same test refuses a second defaults section.
      if (section_ != Section::None) return fail(line_, inner, "defaults must come first");
      section_ = Section::Defaults;
      return true;
    }
    // The bare word is matched too, so that it gets the message about the missing name and not the
    // one for an unknown section.
    if (inner == "standard" || inner.rfind("standard ", 0) == 0 || inner.rfind("standard\t", 0) == 0) {
      const std::string name = trim(inner.substr(8));
      if (name.empty()) return fail(line_, "standard", "a name is expected");
      if (name.size() > 16) return fail(line_, "SNMSTD", "name longer than 16 characters");
      if (const auto earlier = names_.find(name); earlier != names_.end())
        return fail(line_, name, "a second [standard " + name + "], the first at line " +
                                     std::to_string(earlier->second));
      if (records_.size() == static_cast<std::size_t>(INT16_MAX))
        return fail(line_, name, "more than " + std::to_string(INT16_MAX) + " standards");
      names_.emplace(name, line_);
      // A full copy: what follows in this section changes this standard and leaves the defaults
      // alone.
      records_.push_back(defaults_);
      section_ = Section::Standard;
      // The name fills the first 16 bytes, padded with blanks. Clearing all 16 first removes any
      // name the defaults may have set.
      std::memset(records_.back().data(), ' ', 16);
      std::memcpy(records_.back().data(), name.data(), name.size());
      return true;
    }
    return fail(line_, inner, "unknown section");
  }

  // Looks the reference up: first row and count; false with a message.
  bool lookUp(const Reference& ref, kor::DictionaryRows& rows) {
    rows = kor::formats::sDictionaryRows(ref.name);
    if (!rows) return fail(line_, describe(ref), "unknown parameter");
    // Occurrence 0 passes, as it means all; the -1 from parseReference is caught by the second
    // half.
    if (ref.occurrence > rows.count || ref.occurrence < 0)
      return fail(line_, describe(ref),
                  "occurrence outside 1.." + std::to_string(rows.count));
    return true;
  }

  // Writes either one named occurrence or all of them, each value being stored and then checked. A
  // failure part way leaves the record half written, which does no harm because compileStandards
  // then drops the image.
  bool assign(const std::string& lhs, const std::string& rhs) {
    Reference ref;
    if (!parseReference(lhs, ref)) return fail(line_, lhs, "malformed parameter name");
    std::vector<unsigned char>* record = current();
    if (record == nullptr) return fail(line_, describe(ref), "outside a section");
    kor::DictionaryRows rows;
    if (!lookUp(ref, rows)) return false;
    std::vector<Value> values;
    std::string why;
    if (!splitValues(rhs, values, why)) return fail(line_, describe(ref), why);
    const int first = ref.occurrence == 0 ? 1 : ref.occurrence;
    const int count = ref.occurrence == 0 ? rows.count : 1;
    // One value is spread over all occurrences; otherwise there must be one for each. For a
    // parameter of four, P = 1 sets all four and P = 1, 2 is refused.
    if (values.size() != 1 && static_cast<int>(values.size()) != count)
      return fail(line_, describe(ref),
                  "1 or " + std::to_string(count) + " values expected, " +
                      std::to_string(values.size()) + " given");
    for (int k = 0; k < count; ++k) {
      // With rows.first 20 and occurrence 3, the row is 20 + 3 - 1 + 0 = 22.
      const int row = rows.first + first - 1 + k;
      const std::size_t at = kor::formats::kSDictionary[row - 1].position - kor::kStandardPositionBias;
      const Value& v = values.size() == 1 ? values[0] : values[k];
      if (!store(record->data(), at, kor::formats::kSDictionary[row - 1].type, v, why) ||
          !withinConstraint(record->data(), at, row, out_.unit, why))
        return fail(line_, describe(ref), why);
    }
    return true;
  }

  // Sets the element-parameter flag of a parameter in the current record. Nothing here clears one,
  // so a flag set in the defaults stays set in each standard.
  bool element(const std::string& text) {
    Reference ref;
    if (!parseReference(text, ref)) return fail(line_, text, "malformed parameter name");
    std::vector<unsigned char>* record = current();
    if (record == nullptr) return fail(line_, describe(ref), "outside a section");
    kor::DictionaryRows rows;
    if (!lookUp(ref, rows)) return false;
    // The flag position comes from the parameter's first row, and 0 there means it has none.
    const int flag = kor::formats::kSDictionary[rows.first - 1].flagPosition;
    if (flag == 0) return fail(line_, describe(ref), "has no element-parameter flag");
    const int m = kor::formats::sFlagFamilySize(ref.name);
    const std::size_t at = static_cast<std::size_t>(flag - kor::kStandardPositionBias);
    // Family size 0 means a single flag for all occurrences, so naming one would be misleading and
    // is refused.
    if (m == 0) {
      if (!ref.written.empty())
        return fail(line_, describe(ref), "one flag for the whole parameter: give no occurrence");
      (*record)[at] = 1;
      return true;
    }
    // Otherwise the flags of successive occurrences are m bytes apart: with m = 2, occurrence 3
    // has its flag at at + 4.
    for (int k = 1; k <= rows.count; ++k)
      if (ref.occurrence == 0 || ref.occurrence == k)
        (*record)[at + static_cast<std::size_t>(m * (k - 1))] = 1;
    return true;
  }

  // The state only moves forward, from None to Defaults or Standard, and never back.
  enum class Section { None, Defaults, Standard };
  const std::string& path_;
  StandardsImage& out_;
  std::string& message_;
  Section section_ = Section::None;
  int line_ = 0;
  // Template copied into each new standard; a defaults section writes to it directly.
  std::vector<unsigned char> defaults_;
  std::vector<std::vector<unsigned char>> records_;
  std::map<std::string, int> names_;  // each standard's name and its line
};

// ---- Descriptions ------------------------------------------------------------

struct Field {
  const char* name;
  // In bytes from the start of the entry, whose first 16 bytes hold the name.
  int offset;
  int type;  // value type code
};

struct FamilyLayout {
  const char* keyword;
  int entryBytes;
  // Byte in the image header where the number of this family's entries is written.
  int headerCountByte;
  std::vector<Field> fields;
};

// The order here is also the order of the entries in the image, so it must not change. Some fields
// share bytes, such as rule and second of a graphic at 56 or type and value of a tolerance at 22;
// the one given later in the file wins.
const std::vector<FamilyLayout>& families() {
  using namespace kor::vtype;
  // In the order of the dictionary's tables.
  static const std::vector<FamilyLayout> f = {
      {"graphic", 80, 4,
       {{"font", 16, text(8)}, {"a", 24, kReal64}, {"b", 32, kReal64},
        {"switch1", 40, text(1)}, {"switch2", 41, text(1)}, {"status", 46, kByte},
        {"mode", 47, kByte}, {"height", 48, kReal64}, {"rule", 56, kByte},
        {"second", 56, kReal64}, {"factor", 64, kReal64}, {"third", 64, kReal64},
        {"width", 72, kReal64}}},
      {"number", 328, 12, {{"status", 24, kByte}, {"convert", 25, kByte}}},
      {"frame", 64, 20,
       {{"status", 16, kByte}, {"kind", 17, kByte}, {"type", 22, kByte},
        {"second", 34, kByte}, {"value", 44, kReal32}}},
      {"tolerance", 312, 28,
       {{"status", 16, kByte}, {"kind", 17, kByte}, {"type", 22, kByte},
        {"variant", 23, kByte}, {"value", 22, kInt16}, {"first", 244, kInt32},
        {"second", 292, kInt32}}},
  };
  return f;
}

// Accepts a field given by type and byte offset, so real64(24) means a 64-bit real at byte 24.
// Type 0 for text tells the caller to take the width from the value.
bool rawField(const std::string& lhs, int& offset, int& type) {
  struct Raw {
    const char* name;
    int type;
  };
  using namespace kor::vtype;
  static const Raw raws[] = {{"byte", kByte},     {"int16", kInt16},   {"int32", kInt32},
                             {"real32", kReal32}, {"real64", kReal64}, {"text", 0}};
  const auto open = lhs.find('(');
  const auto close = lhs.find(')');
  if (open == std::string::npos || close == std::string::npos || close < open ||
      close + 1 != lhs.size())
    return false;
  const std::string name = trim(lhs.substr(0, open));
  const auto at = toInteger(trim(lhs.substr(open + 1, close - open - 1)));
  // Only keeps the offset small enough for an int; whether it fits the entry is tested by the
  // caller, which knows the layout.
  if (!at || *at < 0 || *at > 100000) return false;
  for (const Raw& r : raws)
    if (name == r.name) {
      offset = static_cast<int>(*at);
      type = r.type;
      return true;
    }
  return false;
}

// Works in two passes: the lines are first gathered into entries by family, then the image is
// sized and packed. Headers of different families may therefore be mixed in the file.
bool compileDescriptionLines(const std::string& path, const std::vector<std::string>& lines,
                             DescriptionsImage& out, std::string& message) {
  const auto& fams = families();
  std::vector<std::vector<std::vector<unsigned char>>> entries(fams.size());
  // Stays -1 until the first header, which is how a field outside any description is noticed.
  int family = -1;
  std::string entryName;
  // Each family's names and the lines they were given on.
  std::vector<std::map<std::string, int>> names(fams.size());
  auto fail = [&](int line, const std::string& what, const std::string& why) {
    message = located(path, line, what, why);
    return false;
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int line = static_cast<int>(i + 1);
    if (const std::string nul = nulByte(lines[i]); !nul.empty()) return fail(line, "", nul);
    const std::string text = trim(stripComment(lines[i]));
    if (text.empty()) continue;
    if (text.front() == '[') {
      if (text.back() != ']') return fail(line, text, "']' expected");
      const std::string inner = trim(text.substr(1, text.size() - 2));
      const auto space = inner.find_first_of(" \t");
      const std::string keyword = inner.substr(0, space);
      const std::string name = space == std::string::npos ? "" : trim(inner.substr(space));
      family = -1;
      for (std::size_t f = 0; f < fams.size(); ++f)
        if (keyword == fams[f].keyword) family = static_cast<int>(f);
      if (family < 0) return fail(line, keyword, "unknown description family");
      if (name.empty()) return fail(line, keyword, "a name is expected");
      if (name.size() > 16) return fail(line, name, "name longer than 16 characters");
      // Names need to differ only within a family: a graphic and a frame may share one.
      if (const auto earlier = names[family].find(name); earlier != names[family].end())
        return fail(line, name, "a second [" + keyword + " " + name + "], the first at line " +
                                    std::to_string(earlier->second));
      names[family].emplace(name, line);
      // Apart from the name everything starts as zero, text fields included, unlike the blank
      // texts of a standard.
      std::vector<unsigned char> entry(static_cast<std::size_t>(fams[family].entryBytes), 0);
      std::memset(entry.data(), ' ', 16);
      std::memcpy(entry.data(), name.data(), name.size());
      entries[family].push_back(std::move(entry));
      entryName = name;
      continue;
    }
    const auto eq = text.find('=');
    if (eq == std::string::npos) return fail(line, text, "'=' expected");
    const std::string lhs = trim(text.substr(0, eq));
    if (family < 0) return fail(line, lhs, "outside a description");
    const FamilyLayout& layout = fams[family];
    int offset = -1, type = 0;
    for (const Field& f : layout.fields)
      if (lhs == f.name) {
        offset = f.offset;
        type = f.type;
      }
    std::vector<Value> values;
    std::string why;
    if (!splitValues(trim(text.substr(eq + 1)), values, why)) return fail(line, lhs, why);
    if (values.size() != 1) return fail(line, lhs, "one value expected");
    // Named fields are tried first; the raw form is only for names the layout does not know.
    if (offset < 0) {
      if (!rawField(lhs, offset, type)) return fail(line, lhs, "unknown field of a " + std::string(layout.keyword));
      // A raw text is exactly as wide as its value, so text(24) = "ABC" touches three bytes and
      // adds no blanks.
      if (type == 0) type = kor::vtype::text(static_cast<int>(values[0].raw.size()));
    }
    const int width = kor::vtype::width(type);
    // Protects the name at the front and the next entry behind. In an 80-byte graphic, real64(72)
    // just fits and real64(73) is refused.
    if (offset < 16 || width <= 0 || offset + width > layout.entryBytes)
      return fail(line, lhs, "outside the entry (bytes 16.." + std::to_string(layout.entryBytes - 1) + ")");
    if (!store(entries[family].back().data(), static_cast<std::size_t>(offset), type, values[0], why))
      return fail(line, lhs, why);
  }

  // The header takes 48 bytes. One graphic and one frame make 48 + 80 + 64 = 192 bytes, or 24
  // words; the entry sizes are all multiples of 8, so the division loses nothing.
  std::size_t bytes = 48;
  for (std::size_t f = 0; f < fams.size(); ++f)
    bytes += entries[f].size() * static_cast<std::size_t>(fams[f].entryBytes);
  out.words.assign(bytes / 8, 0);
  unsigned char* image = reinterpret_cast<unsigned char*>(out.words.data());
  kor::put<std::int32_t>(image, 0, 1);
  std::size_t at = 48;
  for (std::size_t f = 0; f < fams.size(); ++f) {
    // No offsets are stored, so a reader can find a family only from the counts and entry sizes of
    // those before it. An empty family still gets its count of 0.
    kor::put<std::int32_t>(image, fams[f].headerCountByte, static_cast<std::int32_t>(entries[f].size()));
    for (const auto& e : entries[f]) {
      std::memcpy(image + at, e.data(), e.size());
      at += e.size();
    }
  }
  return true;
}

}  // namespace

// Compiles into a local image and moves it out only on success, so a failed run leaves the
// caller's image as it was and sets only message.
bool compileStandards(const std::string& path, StandardsImage& out, std::string& message) {
  StandardsImage image;
  if (!StandardsCompiler(path, image, message).run()) return false;
  out = std::move(image);
  return true;
}

// Keeps the same promise as compileStandards: out changes only when the whole file has compiled.
bool compileDescriptions(const std::string& path, DescriptionsImage& out, std::string& message) {
  std::vector<std::string> lines;
  if (!readLines(path, lines, message)) return false;
  DescriptionsImage image;
  if (!compileDescriptionLines(path, lines, image, message)) return false;
  out = std::move(image);
  return true;
}

std::string shippedProject(const std::string& name) {
  // The folder comes from the path this source had when it was built, so the result is of use only
  // where that tree is present. Nothing here checks that the project exists.
  return (std::filesystem::path(__FILE__).parent_path() / "projects" / name).string();
}

}  // namespace host::project
