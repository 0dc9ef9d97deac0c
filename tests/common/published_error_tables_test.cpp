// The three constant tables of the GDT family against their published
// lists: the error message table's codes grouped by the head of their line,
// the host message number table's stretches and the error kind table's
// kinds. Each is the published text as it stands, parsed here; the tables
// are read through their lookup routines.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/common.h"

namespace {

// The published codes of the error message table by the head of their line.
constexpr char kMessageCodesByHead[] = R"TXT(- Head "ANNOTATION;": 337 158 10 54 55 44 341 37 132 112 345 148 149.
- Head "COTE;": 249 16 306 296 335 28 13 103 262 92 339 105 39 101 137 136 278.
- Head "LIGNE D'ATTACHE;": 263 256 21 33 156 157 65 64 94 347 121 243 253 252 271 275.
- Head "LIGNE DE COTE;": 257 17 18 32 57 59 102 53 58 294 104 46 113 138 317 115 114 254.
- Head "LIGNE DE RAPPEL;": 270 19 20 118 338 159 61 62 43 301 63 48 52 116 117 119 120 346 255 246 250 269 260 264.
- Head "SYSTEME;": 351 314 265 315 267 304 266 303 268 320 313 128 143 324 326 325 152 3 81 45 106 86 107 139 126 151 308 307 298 297 87 302 311 83 82.
- Head "TEST SUR LE(S) ELEMENT(S) A COTER;": 309 321 299 312 289 290 277 291 286 285 287 288 280 282 284 283.
- Head "TEXTE;": 140 141 251 292 25 27 29 336 160 153 12 71 70 76 67 69 66 340 124 344.
- Head "LECTURE RELATIVES AU TCA;": 334 247 333 240; other lines beginning "LECTURE": 331 109 38 49 50 84 75 77 200 197 60 108 68 85 79 51 72 47 73 100 110 74.
- Lines beginning "CALCUL": 170 187 174 172 163 196 161 190 201 274 206 177 181 182 183 180 78 171 173 191 164 207 198 203 165 167 204 166 199.
- Lines beginning "INIT": 4 7 15 9 8 5. Lines beginning "TEST" (no head): 186 244 192 272.
- Other lines: 142 0 212 202 22 211 205 225 305 316 228 234 218 162 227 224 135 144 239 241 236 231 235 237 300 322 310 352 328 318 223 233 361 238 295 319 215 219 220 362.)TXT";

// The published lines quoted exactly.
constexpr char kQuotedLines[] = R"TXT(Telling rows, quoted exactly: 0 "BOUCHE TROU"; 362 "PROBLEME DANS LE SOFT DE RETRAITEMENT DES ERREURS."; 215, 219 and 220 all "UN ARGUMENT DE LA ROUTINE A UNE VALEUR INCORRECTE"; 236 and 231 both "PROBLEME DANS TCTACC"; 205 "DISTANCE SUPERIEURE A LA TOLERANCE VELMORA"; 100 "LECTURE DU TYPE VELMORA D'UN L'ELEMENT GEOMETRIQUE"; 164 "ALCUL DU DETERMINANT DE DEUX VECTEURS DODE", 328 "ECHERCHE DES SYMBOLES DONT LA LIGNE DE RAPPEL CORRESPOND A LA SELECTION" and 318 "OTATION D'UNE COTE"; 142 "AJOUT DE LA BOITE AU GDT IMPOSSIBLE"; 337 "ANNOTATION; CREATION DU POINTAGE GEOMETRIQUE (POSITION/ORIENTATION)"; 249 "COTE; CALCUL DE LA DIRECTION DE LA LIGNE DE COTE OU DE LA LIGNE DE RAPPEL"; 212 "ALLOCATION DYNAMIQUE IMPOSSIBLE"; 227 "LE GDT EST COMPLET, ON NE PEUT PLUS RAJOUTER DE BOITE".)TXT";

// The published host message number table.
constexpr char kHostMessageNumbers[] = R"TXT(Host message number table: 144 rows of (error code, host message number), codes 363 to 506 once each: 363-403 give code + 5387 (5750-5790); 404-457 give code + 5389 (5793-5846), except 440, which gives 5828 like 439, not 5829; 458-463 give code + 5403; 464-467 code + 5405; 468-469 code + 5407; 470-471 code + 5410; 472 gives code + 5411; 473-476 code + 5413 (5886-5889); 477-506 code + 4944 (5421-5450).)TXT";

// The published error kind table.
constexpr char kErrorKinds[] = R"TXT(Error kind table: 507 rows of (error code, kind). Kind 3 for every code of the error message table except 0; kind 1 for every code of the host message number table; kind 2 for code 188; kind −1 for 1 2 6 11 14 23 24 26 30 31 34 35 36 40 41 42 56 80 88 89 90 91 93 95 96 97 98 99 111 122 123 125 127 129 130 131 133 134 145 146 147 150 154 155 168 169 175 176 178 179 184 185 189 193 194 195 208 209 210 213 214 216 217 221 222 226 229 230 232 242 245 248 258 259 261 273 276 279 281 293 323 327 329 330 332 342 343 348 349 350 353 354 356 357 358 359 360 999999. Any other code (0, 355, negative values, 507 and above except 999999) is not in the table.)TXT";

// Collects the runs of decimal digits in the order they stand. Signs are not read, so "363-403"
// gives 363 and 403, and any other character merely separates. A run too large for int makes
// std::stoi throw.
std::vector<int> numbersIn(const std::string& text) {
  std::vector<int> out;
  std::string n;
  // The added blank closes a number that stands at the very end of the text; without it that
  // number would stay in n and be lost.
  for (char c : text + " ") {
    // Bytes of non-ASCII characters can be negative as plain char, which std::isdigit does not
    // accept, hence the cast.
    if (std::isdigit(static_cast<unsigned char>(c))) {
      n += c;
    } else if (!n.empty()) {
      out.push_back(std::stoi(n));
      n.clear();
    }
  }
  return out;
}

std::string line80(std::int32_t code, std::int32_t* status) {
  // Filled with x, so blanks behind the message pass a comparison only if the routine wrote them.
  std::string line(80, 'x');
  tcaelr(&code, line.data(), status, line.size());
  return line;
}

// Each group: the start its lines must have ("" for the other lines) and
// its codes.
struct Group {
  std::string start;
  std::vector<int> codes;
};

// Turns a line of the list into one or two groups. In each part the label before the first ": "
// supplies the start and the numbers behind it the codes.
std::vector<Group> messageGroups() {
  std::vector<Group> groups;
  std::istringstream in(kMessageCodesByHead);
  std::string item;
  while (std::getline(in, item)) {
    // One item may hold two groups separated by "; ".
    for (std::size_t from = 0; from < item.size();) {
      // The "LECTURE" line divides at "; other lines", the "INIT" line at ". Lines beginning". If
      // neither is found, the rest of the line is one part.
      std::size_t end = item.find("; other lines", from);
      if (end == std::string::npos) end = item.find(". Lines beginning", from);
      const std::string part = item.substr(from, end == std::string::npos ? std::string::npos : end - from);
      // Steps over the separator's two characters, so the next part opens at its label and the
      // same separator is not found again.
      from = end == std::string::npos ? item.size() : end + 2;
      const std::size_t colon = part.find(": ");
      if (colon == std::string::npos) continue;
      const std::string label = part.substr(0, colon);
      Group g;
      g.codes = numbersIn(part.substr(colon + 2));
      const std::size_t q1 = label.find('"');
      // The capital in "Other lines" matters: the part labelled other lines beginning "LECTURE" is
      // in lower case and so keeps its quoted start.
      if (label.find("Other lines") != std::string::npos || q1 == std::string::npos) {
        g.start = "";
      } else {
        const std::size_t q2 = label.find('"', q1 + 1);
        g.start = label.substr(q1 + 1, q2 - q1 - 1);
        // A head is followed by a blank in the table's line. The blank also marks the group as a
        // head for the cross-check in EveryMessageCodeStandsUnderItsHead. The label with "(no
        // head)" is in lower case and does not match.
        if (label.find("Head") != std::string::npos) g.start += " ";
      }
      groups.push_back(g);
    }
  }
  return groups;
}

// Each quoted text with the codes written before it (since the previous one).
std::map<int, std::string> quotedLines() {
  std::map<int, std::string> out;
  const std::string text = kQuotedLines;
  // Skips the introduction, so the first search begins at the first code.
  std::size_t from = text.find(": ") + 2;
  for (;;) {
    const std::size_t open = text.find('"', from);
    if (open == std::string::npos) return out;
    const std::size_t close = text.find('"', open + 1);
    const std::string line = text.substr(open + 1, close - open - 1);
    // Codes may share a text: "215, 219 and 220 all" files the same line under three keys, which
    // is why the map is larger than the number of quotations.
    for (int code : numbersIn(text.substr(from, open - from))) out[code] = line;
    from = close + 1;
  }
}

TEST(PublishedErrorTables, QuotedLinesAreVerbatim) {
  const std::map<int, std::string> quoted = quotedLines();
  EXPECT_EQ(quoted.size(), 17u);
  for (const auto& [code, text] : quoted) {
    std::int32_t status = 77;
    // The subtraction is unsigned, so a quoted text must not exceed 80 characters. "BOUCHE TROU"
    // has 11 and is followed by 69 blanks.
    EXPECT_EQ(line80(code, &status), text + std::string(80 - text.size(), ' ')) << code;
    EXPECT_EQ(status, 0);
  }
}

// Works in both directions: listed codes must be found with status 0 under the right start, and
// unlisted ones must give a blank line with status 9999. The set filled by the first loop tells
// the last loop which codes to skip, so the order of the loops matters.
TEST(PublishedErrorTables, EveryMessageCodeStandsUnderItsHead) {
  const std::vector<Group> groups = messageGroups();
  const std::map<int, std::string> quoted = quotedLines();
  std::set<int> all;
  for (const Group& g : groups) {
    for (int code : g.codes) {
      SCOPED_TRACE(code);
      EXPECT_TRUE(all.insert(code).second) << "listed twice";
      std::int32_t status = 77;
      const std::string line = line80(code, &status);
      EXPECT_EQ(status, 0);
      // Quoted lines are compared in full by QuotedLinesAreVerbatim, and some do not begin with
      // their group's start: 164 is listed under "CALCUL" but reads "ALCUL DU DETERMINANT ...".
      if (!g.start.empty() && quoted.count(code) == 0) {
        // With position 0, rfind can match at the beginning and nowhere else, which makes this a
        // prefix test.
        EXPECT_EQ(line.rfind(g.start, 0), 0u) << line;
      }
    }
  }
  // The total fits the kind table: 0 to 362 are 363 codes, less 97 of kind -1 (98 without 999999),
  // less 188 and 355, leaves 264.
  EXPECT_EQ(all.size(), 264u);
  // The heads of the grouped lines begin no line of another group.
  for (const Group& g : groups) {
    // Plain starts are left out because they are not exclusive: "LECTURE" also begins the lines
    // headed "LECTURE RELATIVES AU TCA;".
    if (g.start.empty() || g.start.back() != ' ') continue;
    for (const Group& other : groups) {
      // Both references point into the same vector, so equal addresses mean the same group.
      if (&other == &g) continue;
      for (int code : other.codes) {
        std::int32_t status = 0;
        EXPECT_NE(line80(code, &status).rfind(g.start, 0), 0u) << code << " under " << g.start;
      }
    }
  }
  for (std::int32_t code = -5; code <= 1000; ++code) {
    if (all.count(code)) continue;
    std::int32_t status = 0;
    EXPECT_EQ(line80(code, &status), std::string(80, ' ')) << code;
    EXPECT_EQ(status, 9999) << code;
  }
}

TEST(PublishedErrorTables, HostMessageNumbersByStretch) {
  // "a-b give code + n" stretches, single codes "c gives code + n", and the
  // one exception "440, which gives 5828".
  const std::string text = kHostMessageNumbers;
  // 11 is the length of "once each: ". The introduction has numbers of its own, such as 144, that
  // must not be read as codes.
  const std::string body = text.substr(text.find("once each: ") + 11);
  std::map<int, int> expected;
  std::istringstream parts(body);
  std::string part;
  while (std::getline(parts, part, ';')) {
    const std::size_t plus = part.find("code + ");
    if (plus == std::string::npos) continue;
    // " give" matches "give" and "gives". Where neither occurs the whole part is read, and its
    // first two numbers are still the ends: "477-506 code + 4944" begins 477, 506. A single code
    // therefore needs its "gives", or the addend would pass for the end of a stretch.
    const std::vector<int> range = numbersIn(part.substr(0, part.find(" give")));
    // The addend comes first after the plus sign; the bracketed results behind it are ignored.
    const int add = numbersIn(part.substr(plus))[0];
    const int first = range[0], last = range.size() > 1 ? range[1] : range[0];
    for (int c = first; c <= last; ++c) expected[c] = c + add;
    // The exception has to come after the stretch is filled: 440 first gets 440 + 5389 = 5829 and
    // is then overwritten with 5828.
    const std::size_t except = part.find("except ");
    if (except != std::string::npos) {
      const std::vector<int> e = numbersIn(part.substr(except));
      expected[e[0]] = e[1];  // "except 440, which gives 5828"
    }
  }
  EXPECT_EQ(expected.size(), 144u);
  EXPECT_EQ(expected[440], 5828);
  // The range runs past 363 to 506 on both sides. An unlisted code must answer number 0 and status
  // 9999.
  for (std::int32_t code = 300; code <= 600; ++code) {
    std::int32_t number = -1, status = 0;
    tcaelc(&code, &number, &status);
    const auto it = expected.find(code);
    EXPECT_EQ(number, it == expected.end() ? 0 : it->second) << code;
    EXPECT_EQ(status, it == expected.end() ? 9999 : 0) << code;
  }
}

TEST(PublishedErrorTables, ErrorKindsByCode) {
  const std::string text = kErrorKinds;
  const std::size_t minus = text.find("kind −1 for ");
  ASSERT_NE(minus, std::string::npos);
  // Cut before the closing sentence, which names codes outside the table, such as 0 and 355, that
  // would otherwise be collected too.
  const std::string list = text.substr(minus, text.find(". Any other") - minus);
  std::set<int> negative;
  // The prefix is dropped so that the 1 of the kind itself is not read as a code.
  for (int c : numbersIn(list.substr(std::string("kind −1 for ").size()))) negative.insert(c);
  EXPECT_EQ(negative.size(), 98u);
  std::set<int> messages;
  for (const Group& g : messageGroups())
    for (int c : g.codes) messages.insert(c);
  for (std::int32_t code = -3; code <= 1000; ++code) {
    // 0 doubles as the answer expected for an unlisted code and as the switch to status 9999
    // below.
    int kind = 0;  // not in the table
    if (code == 188) {
      kind = 2;
    } else if (code >= 363 && code <= 506) {
      kind = 1;
    } else if (negative.count(code)) {
      kind = -1;
    } else if (messages.count(code) && code != 0) {
      // Code 0 has a message line but no kind, so it is kept out here and must answer 9999.
      kind = 3;
    }
    std::int32_t c = code, got = 77, status = 0;
    tcaety(&c, &got, &status);
    EXPECT_EQ(got, kind) << code;
    EXPECT_EQ(status, kind == 0 ? 9999 : 0) << code;
  }
  // This listed code lies far beyond the loop's range and needs a call of its own.
  std::int32_t c = 999999, got = 0, status = 0;
  tcaety(&c, &got, &status);
  EXPECT_EQ(got, -1);
}

}  // namespace
