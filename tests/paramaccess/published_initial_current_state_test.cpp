// The initial current-state record against its published table: every
// U-name's occurrences hold the value the table gives (the table's text as
// published, parsed here), read at the U dictionary's offsets and types,
// and every U-name appears in the table once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "blockstore/blockstore.h"
#include "tests/support/published_text.h"
#include "common/bytes.h"
#include "paramaccess/paramaccess.h"
#include "paramaccess/standard_making_current.h"
#include "blockstore/dictionaries.h"

namespace {

// The published table of the initial current-state record.
constexpr char kInitialRecord[] = R"TXT(| value | U-names (every occurrence) |
|---|---|
| 1 | `UBASMD` `UBASML` `UBASMP` `UBASMQ` `UBASMR` `UBASMS` `UCUMDI` `UCUMEX` `UDILEL` `UDITDI` `UEXTDI` `UFDUAL` `UFNPRG` `UFRACO` `UFSOCO` `UFSTCO` `UFSTST` `UFSTTX` `UFTASS` `UFTOLE` `UGEFON` `UGRAPH` `UGRPRG` `UJEVER` `UJFRAC` `UJFSOC` `UJFTAS` `UJFTOL` `UJMODT` `UJNMDT` `UJNMEN` `UKECOP` `ULEADA` `ULEADB` `ULEADC` `ULEADD` `ULEADE` `ULEADF` `ULEADG` `ULEAEL` `UMDVIS` `UMIRUL` `UMODTO` `UMOFAU` `UMOFOR` `UMOFUN` `UMOLEA` `UNBSUB` `UNBWHO` `UNMCOO` `UNMDTE` `UNMFAF` `UNMGEC` `UNOBAL` `UNUFAC` `UNUPRG` `UPEGAZ` `UPRCFA` `UPSCDI` `URATUR` `URELEA` `URETXT` `USCSUB` `USCWHO` `USENEC` `USERMB` `USPHER` `USURLI` `USYPOS` `UTEXEL` `UTEXTE` `UTNFAC` `UTNFOR` `UTNTYP` `UTPPRG` `UTYCOP` `UTYLEA` `UVIBLA` `UVISUA` `UVUSLO` `UVUWTA` `UVUWTC` `UVUWTG` |
| 2 | `ULSLEA` `USOULI` `UTYCUR` `UTYMOD` |
| 3 | `UBASMA` `UBASMB` `UBASMC` `UBASME` `UBASMH` `UBASMI` `UBASMJ` `UBASMK` `UBASMO` `UDILVI` `UDITSC` `UDITVI` `UEXTVI` `ULEASC` `ULEAVI` `UNBSLN` `UPSCSC` `UPSCVI` `USERMA` `USERMO` `UTEXSC` `UTEXVI` `UVUTLF` |
| 5, 6, 8, 9, 50, −1 | `UDILFI` 5; `UTPTXT` 6; `UKRAIN` 8; `UBASMF` 9; `UPOUIC` 50; `UPOTEX` −1 |
| 1.0 | `UECBLA` `UECGEC` `UECHEL` `UECPRG` `UECTEX` `UGEHAU` `UVUWID` (4-byte real; the same bytes read as `UFUT03` give the integer 1065353216) |
| 0.1 | `UTNPRE` `UVAPRE` `UVAPRG` `UVOLTY` |
| other reals | `UVUWVP` 0.2 (also read as `UFUT06`); `UVUWSL` 0.25; `UHAULI` 3.5; `UPACLN` 1.4 as a 4-byte real; `UVALTY` 0.1745329201221466 (the 4-byte real nearest π/18, widened; not 0.17453292519943295) |
| texts | `UNMSTD` "ISO"; `UACTXT` "ALL"; `UCARSU` "$$$$"; `ULIBTY` "FAKE DIM"; `UFACO1` `UFACO3` `UFAPR1` `UFATX1` "   1"; `UFACO2` `UFACO4` `UFAPR2` `UFATX2` `ULAFIC` "   *" |
| per occurrence | `UCLIBE` 6, 5, 6, 5, 5, 4, 6, 5, 6, 5, 5, 4; `UJETYP` 1 eight times, then 8 four times; `UNMENC` 1, 1, 1, 4; `UTOLAL` "g6", "H7", "Min", "Max"; `UTOLNU` −0.1, 0.1, −0.008726646192371845, 0.008726646192371845; `UJTOLA` "g6", "H7", "g6", "H7", "Min", "Max", then "g6", "H7" four times; `UJTOLN` −0.1, 0.1, −0.1, 0.1, −0.008726646192371845, 0.008726646192371845, then −0.1, 0.1 four times; `ULIBEL` "Before", "After", "Insert", "Upper", "Lower", "TEXT", twice |
| blanks | `UNAMDS` `UNMFIL` `UNMMEM` `UNOMOD` `UNOPRG` |
| 0 | `UFUT01` `UFUT04` `UFUT05` `UFUT07` `UIEPAN` `UJECNV` `UJESET` `UJESOC` `ULINUM` `UNMATT` `UVUWVL` |)TXT";

using Value = std::variant<double, std::string>;  // a number or a text

constexpr auto trim = kor::test::trimBlanks;

using kor::test::split;

// The text without its parenthesised remarks, with the minus sign as '-'.
std::string plain(const std::string& text) {
  // A '(' raises depth before the test and a ')' lowers it after, so the brackets go with the
  // remark. This must run before the cell is split: the remark on `UVALTY` holds a "; " of its
  // own, and the one on `UVUWID` names `UFUT03`, which would otherwise be listed.
  std::string out;
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // U+2212 takes three bytes in UTF-8, so the loop's own step plus 2 passes it. strtod does not
    // read that sign, and without the swap a value of minus 0.1 would become 0.
    if (text.compare(i, 3, "\u2212") == 0) {
      out += '-';
      i += 2;
      continue;
    }
    if (text[i] == '(') ++depth;
    if (depth == 0) out += text[i];
    if (text[i] == ')') --depth;
  }
  return out;
}

std::vector<std::string> namesIn(const std::string& text) {
  // Names are six characters between backquotes: with the opening one at 0 the name is 1 to 6 and
  // the closing one 7, so the search resumes at 8. Resuming sooner would take the closing
  // backquote for an opening one.
  std::vector<std::string> names;
  for (std::size_t at = text.find('`'); at != std::string::npos; at = text.find('`', at + 8))
    names.push_back(text.substr(at + 1, 6));
  return names;
}

// One value: a quoted text or a number.
Value valueOf(const std::string& token) {
  const std::string t = trim(token);
  const std::size_t q = t.find('"');
  // Blanks inside the quotes are part of the value, so "   1" stays four characters long.
  if (q != std::string::npos) return t.substr(q + 1, t.rfind('"') - q - 1);
  // strtod stops at the first character that does not fit, so "1.4 as a 4-byte real" gives 1.4.
  return std::strtod(t.c_str(), nullptr);
}

// "a, b, c" values; a segment ending in "N times" or ", twice" repeats,
// segments joined by ", then ".
std::vector<Value> occurrenceValues(const std::string& list) {
  static const std::map<std::string, int> kTimes = {{"twice", 2}, {"four times", 4}, {"eight times", 8}};
  std::vector<Value> out;
  for (std::string segment : split(list, ", then ")) {
    int times = 1;
    for (const auto& [words, n] : kTimes) {
      const std::size_t at = segment.rfind(words);
      // The right-hand side comes to segment.size(), so the words must stand at the very end. For
      // `UJETYP`, "1 eight times" and "8 four times" give eight 1s and four 8s, twelve values in
      // all.
      if (at != std::string::npos && at + words.size() == trim(segment).size() + (segment.size() - trim(segment).size())) {
        times = n;
        segment = segment.substr(0, at);
        break;
      }
    }
    std::vector<Value> once;
    // Cutting off "twice" leaves a trailing ", " and may yield an empty piece, which is skipped so
    // that it does not become a 0.
    for (const std::string& v : split(segment, ", "))
      if (!trim(v).empty()) once.push_back(valueOf(v));
    for (int k = 0; k < times; ++k) out.insert(out.end(), once.begin(), once.end());
  }
  return out;
}

// Per name, the values of its occurrences (one value: every occurrence).
std::map<std::string, std::vector<Value>> expectedValues() {
  std::map<std::string, std::vector<Value>> out;
  auto every = [&](const std::vector<std::string>& names, Value v) {
    // A single stored value stands for each occurrence of the name. A name listed twice fails the
    // test but does not stop it, and the later value replaces the earlier.
    for (const std::string& n : names) {
      EXPECT_EQ(out.count(n), 0u) << n << " listed twice";
      out[n] = {v};
    }
  };
  std::istringstream in(kInitialRecord);
  std::string line;
  std::getline(in, line);  // head
  std::getline(in, line);  // rule
  while (std::getline(in, line)) {
    // The closing bar has no blank after it, so it is no separator: a row splits into "| 1" and
    // "`UBASMD` ... |", and the two substr calls take off the outer bars.
    const std::vector<std::string> cells = split(line, " | ");
    const std::string label = trim(cells[0].substr(1));
    const std::string names = plain(trim(cells[1].substr(0, cells[1].rfind('|'))));
    // The comma test catches the row labelled 5, 6, 8, 9, 50, −1, whose values stand beside the
    // names instead of in the label.
    if (label == "texts" || label == "other reals" || label.find(',') != std::string::npos) {
      // "`A` `B` value; `C` value; ..."
      for (const std::string& group : split(names, "; ")) {
        const std::size_t last = group.rfind('`');
        every(namesIn(group), valueOf(group.substr(last + 1)));
      }
    } else if (label == "per occurrence") {
      for (const std::string& group : split(names, "; ")) {
        const std::string name = namesIn(group).at(0);
        // Searching from 1 skips the opening backquote and stops at the closing one; the list
        // starts right after it.
        out[name] = occurrenceValues(group.substr(group.find('`', 1) + 1));
      }
    } else if (label == "blanks") {
      // The empty text is padded with blanks to the field's width in the test, so the field must
      // be blank throughout.
      every(namesIn(names), std::string());
    } else {
      every(namesIn(names), std::strtod(label.c_str(), nullptr));
    }
  }
  return out;
}

TEST(PublishedInitialCurrentState, EveryNameHoldsItsPublishedValue) {
  const std::map<std::string, std::vector<Value>> expected = expectedValues();
  const unsigned char* record = kor::initialCurrentStateRecord();
  std::set<std::string> seen;
  for (int row = 1; row <= kor::kUDictionaryRows; ++row) {
    const std::string name(kor::uDictionaryName[row - 1].data(), 6);
    const int occ = kor::uDictionaryOccurrence[row - 1];
    SCOPED_TRACE(name + "(" + std::to_string(occ) + ")");
    seen.insert(name);
    const auto it = expected.find(name);
    if (it == expected.end()) {
      // A reserved name that shares its bytes with a later parameter is
      // read through that one (its remark in the table).
      bool shared = false;
      for (int other = 1; other <= kor::kUDictionaryRows; ++other)
        shared = shared || (other != row && kor::uDictionaryOffset[other - 1] == kor::uDictionaryOffset[row - 1] &&
                            expected.count(std::string(kor::uDictionaryName[other - 1].data(), 6)) != 0);
      EXPECT_TRUE(shared) << "not in the published table";
      continue;
    }
    const std::vector<Value>& values = it->second;
    if (values.size() != 1) {
      // ASSERT, not EXPECT: with fewer values than occurrences, values[occ - 1] below would run
      // past the end.
      ASSERT_EQ(static_cast<int>(values.size()), kor::uDictionaryFind(name).count);
    }
    const Value& v = values.size() == 1 ? values[0] : values[occ - 1];
    const int type = kor::uDictionaryType[row - 1];
    const int width = kor::vtype::width(type);
    const int at = kor::uDictionaryOffset[row - 1];
    if (const std::string* text = std::get_if<std::string>(&v)) {
      std::string want = *text;
      want.resize(static_cast<std::size_t>(width), ' ');
      EXPECT_EQ(std::string(reinterpret_cast<const char*>(record) + at, width), want);
      continue;
    }
    const double number = std::get<double>(v);
    switch (type) {
      // Going through int keeps a negative number defined: -1 becomes 255, whereas converting an
      // out-of-range double straight to unsigned char is undefined.
      case 1: EXPECT_EQ(record[at], static_cast<unsigned char>(static_cast<int>(number))); break;
      case 2: EXPECT_EQ(kor::get<std::int16_t>(record, at), static_cast<std::int16_t>(number)); break;
      case 4: EXPECT_EQ(kor::get<std::int32_t>(record, at), static_cast<std::int32_t>(number)); break;
      // The table's decimal is rounded to float before the exact comparison; compared as a double,
      // 0.1 would differ from the float nearest to it.
      case 5: EXPECT_EQ(kor::get<float>(record, at), static_cast<float>(number)); break;
      case 8: EXPECT_EQ(kor::get<double>(record, at), number); break;
      default: ADD_FAILURE() << "type " << type << " holds a number";
    }
  }
  // The loop walks the dictionary, so a table name that the dictionary lacks would never be looked
  // up; the two sizes together guard against that.
  EXPECT_EQ(seen.size(), 171u);
  EXPECT_EQ(expected.size(), 169u);  // UFUT03 and UFUT06 only in remarks
}

}  // namespace
