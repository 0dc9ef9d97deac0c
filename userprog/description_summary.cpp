// Descriptions of the current standard for user programs: the write
// permission, the values of a description in three flat arrays with their
// sizes, the name of a description by number and the scan for the next one.
//
// The interface numbers its description types 1 frames, 2 graphics, 3
// number formats, 4 tolerances, 5 composite tolerances; the dictionary's
// families exchange 2 and 3 and keep composite tolerances under family 4.
#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "common/common.h"
#include "common/entry.h"
#include "context/context.h"
#include "userprog/host_message_record.h"
#include "userprog/parameter_engine.h"
#include "userprog/userprog.h"

namespace kor::userprog {
namespace {

// Status for a type or number argument out of range; badNumber stores it together with the message
// values.
constexpr std::int32_t kBadNumber = 5701;
// One status covers a name that is not found, a lookup that fails and a reserved name, so a caller
// can't tell these apart.
constexpr std::int32_t kUnknownName = 5736;
constexpr std::int32_t kGranted = 2;
constexpr std::int32_t kHidden = 3;     // display code of a description not shown to users
constexpr std::int32_t kShown = 2;      // display code of a description the scan stops at
// Names are blank-padded to this length without a terminating zero, so it also goes along as the
// length argument of the dictionary calls.
constexpr std::size_t kNameLength = 16;
constexpr std::size_t kTextLength = 8;  // a text of the value arrays

// The dictionary family of interface type 1 to 5; 0 outside.
constexpr std::int32_t kFamilyOfType[6] = {0, 1, 3, 2, 4, 4};
// Types 2 and 3 swap on the way: type 2 gives family 3, type 3 gives family 2, while types 4 and 5
// both give 4. The range test comes before the table access, so any other type gives 0, which
// callers treat as a bad type.
std::int32_t familyOfType(std::int32_t type) { return type >= 1 && type <= 5 ? kFamilyOfType[type] : 0; }

// Has to run first in an entry: badNumber and summarise set message values later, and clearing
// after them would drop what they set.
void enter(std::string_view routine) {
  hostmsg::setRoutineName(routine);
  hostmsg::clearCounts();
}

// A callee's failure given the program-wide translation.
std::int32_t translatedFailure(std::int32_t result, std::int32_t calleeStatus, std::int32_t* status) {
  // A callee may return 0 and still leave a status; 1 is passed then, so that calleeNumber is
  // given a failure in both cases.
  const std::int32_t number = calleeNumber(result == 0 ? 1 : result, calleeStatus);
  std::int32_t message = 0, level = 0;
  // A message of 0 means there is no translation, and the untranslated number becomes the status
  // instead.
  gyuerr(&number, &message, &level);
  *status = message != 0 ? message : number;
  return 1;
}

// Returns 1 so that a caller can write "return badNumber(...)". The value and the argument's name
// go into the message record, the status only carries the code.
std::int32_t badNumber(std::int32_t value, std::string_view what, std::int32_t* status) {
  hostmsg::setIntegers({value});
  hostmsg::setTexts({what});
  *status = kBadNumber;
  return 1;
}

// The standards library loaded; false (status translated) when it cannot be.
bool libraryLoaded(std::int32_t* status) {
  std::int32_t st = 0;
  // The return value is not looked at: the status alone decides, which is why translatedFailure
  // gets a fixed 1 as the result below.
  tcbxpr(&st);
  if (st == 0) return true;
  translatedFailure(1, st, status);
  return false;
}

// ---- The values of a description ------------------------------------------

// The three arrays and their sizes; positions count from 1.
struct Summary {
  // Each array has one element more than its highest position, as element 0 stays unused: 17
  // reals, 20 integers and 3 texts, all reached by number formats. The zeros set here matter,
  // because readers skip positions that don't apply to a kind and these are still reported as 0.
  std::array<double, 18> reals{};
  std::array<std::int32_t, 21> integers{};
  std::array<std::array<char, kTextLength>, 4> texts{};
  std::array<std::int32_t, 4> textLengths{};
  // Set by each reader at its end. A reader without texts leaves textCount at 0, and a position
  // beyond its count never reaches the caller.
  std::int32_t realCount = 0, integerCount = 0, textCount = 0;

  // Copies a full 8 bytes whatever the length says, so the source must have 8 readable bytes.
  // Position k runs from 1 to 3.
  void text(int k, const void* bytes, std::int32_t length) {
    std::memcpy(texts[static_cast<std::size_t>(k)].data(), bytes, kTextLength);
    textLengths[static_cast<std::size_t>(k)] = length;
  }
};

// Takes the 8 bytes as the bit pattern of a double, without any conversion; the copy avoids
// reading a char array through a double pointer.
double realOf(const std::array<char, 8>& bytes) {
  double r;
  std::memcpy(&r, bytes.data(), sizeof r);
  return r;
}

// Each reader called with the first eight characters of the name.
std::int32_t frameSummary(char* name, Summary& s, std::int32_t* status) {
  std::int32_t a2 = 0, a3 = 0, a11 = 0, a14 = 0;
  double a4 = 0, a5 = 0, a6 = 0, a7 = 0, a8 = 0, a9 = 0, a10 = 0, a12 = 0, a13 = 0, a15 = 0, a16 = 0;
  if (tculse(name, &a2, &a3, &a4, &a5, &a6, &a7, &a8, &a9, &a10, &a11, &a12, &a13, &a14, &a15, &a16, status,
             kTextLength) != 0)
    return 1;
  const std::int32_t sub = a2;
  s.integers[1] = sub;
  // Above 3, a11 picks the second real: 1 takes a12, 2 takes a13, 3 takes a10, anything else gives
  // 0. The first real stays 0 except for 7.
  if (sub > 3) {
    s.integers[2] = a11;
    if (sub == 7) s.reals[1] = a15;
    s.reals[2] = a11 == 1 ? a12 : a11 == 2 ? a13 : a11 == 3 ? a10 : 0;
  } else {
    s.integers[2] = a3;
    s.integers[3] = a3;
    if (sub != 1) s.integers[4] = a14;
    // a3 picks one pair out of three for the first two reals: with a3 = 2 they are a5 and a7. A
    // code outside 1 to 3 gives 0 for both.
    s.reals[1] = a3 == 1 ? a4 : a3 == 2 ? a5 : a3 == 3 ? a8 : 0;
    s.reals[2] = a3 == 1 ? a6 : a3 == 2 ? a7 : a3 == 3 ? a9 : 0;
    if (sub == 2) s.reals[3] = a16;
  }
  // The counts must follow the branches above: 2 reports 3 reals and 4 integers, 3 reports 2 and
  // 4, 1 reports 2 and 3, and a value above 3 reports 2 of each.
  s.realCount = sub == 2 ? 3 : 2;
  s.integerCount = sub == 1 ? 3 : sub == 2 || sub == 3 ? 4 : 2;
  return 0;
}

std::int32_t graphicSummary(char* name, Summary& s, std::int32_t* status) {
  // a2 is a double only as an 8-byte carrier: its bytes are passed on as text below and never used
  // as a number.
  double a2 = 0, a3 = 0, a4 = 0, a5 = 0, a6 = 0, a8 = 0, a9 = 0;
  std::int32_t a7 = 0, a10 = 0, a11 = 0, a12 = 0;
  if (tculsg(name, &a2, &a3, &a4, &a5, &a6, &a7, &a8, &a9, &a10, &a11, &a12, status, kTextLength) != 0)
    return 1;
  s.integers[1] = a10;
  // For another kind, position 2 stays 0 but is still counted, so the later positions don't move.
  if (a10 == 1) s.integers[2] = a7;
  const bool slant = a11 == 'Y', spacing = a12 == 'Y';
  // Folds two flags into one code from 1 to 4: neither gives 1, spacing alone 2, slant alone 3,
  // both 4.
  s.integers[3] = slant ? (spacing ? 4 : 3) : (spacing ? 2 : 1);
  s.reals[1] = a5;
  s.reals[2] = a6;
  s.reals[3] = a3;
  // Real 4 comes from a8 or a9 depending on the kind; real 5 is filled for kind 1 only and is
  // otherwise reported as 0.
  if (a10 == 1) {
    s.reals[4] = a8;
    s.reals[5] = a4;
  } else {
    s.reals[4] = a9;
  }
  s.text(1, &a2, static_cast<std::int32_t>(kTextLength));
  s.realCount = 5;
  s.integerCount = 3;
  s.textCount = 1;
  return 0;
}

std::int32_t numberFormatSummary(char* name, Summary& s, std::int32_t* status) {
  std::int32_t a2 = 0, a3 = 0, a6 = 0, a7 = 0, a15 = 0, a16 = 0, a17 = 0, a18 = 0, a20 = 0, a21 = 0, a23 = 0;
  std::int32_t a5[3] = {}, a11[3] = {}, a24[3] = {};
  double a8[3] = {}, a9[3] = {}, a12[3] = {}, a13[3] = {}, a14 = 0, a25 = 0;
  std::array<char, 8> a4{}, a19{}, a22{};
  // Left unset on purpose of the loop below: only the first n lines are read from it.
  char a10[3][kTextLength];
  if (tculsf(name, &a2, &a3, a4.data(), a5, &a6, &a7, a8, a9, &a10[0][0], a11, a12, a13, &a14, &a15, &a16, &a17,
             &a18, a19.data(), &a20, &a21, a22.data(), &a23, a24, &a25, status, kTextLength, kTextLength) != 0)
    return 1;
  const int n = a23;
  s.integers[1] = a2;
  s.integers[2] = a3;
  s.integers[3] = n;
  s.integers[4] = a6;
  // Each per-line value owns three consecutive positions, whatever the number of lines in use.
  // With n = 2, the a8 values go to reals 2 and 3 and real 4 is 0; a9 starts at 5, a13 at 8 and
  // a12 at 11.
  for (int k = 0; k < 3; ++k) {
    const bool used = k < n;
    const std::size_t at = static_cast<std::size_t>(k);
    s.integers[at + 5] = used ? a11[k] : 0;
    s.integers[at + 8] = used ? a5[k] : 0;
    s.integers[at + 11] = used ? a24[k] : 0;
    s.reals[at + 2] = used ? a8[k] : 0;
    s.reals[at + 5] = used ? a9[k] : 0;
    s.reals[at + 8] = used ? a13[k] : 0;
    s.reals[at + 11] = used ? a12[k] : 0;
    if (used) {
      s.text(k + 1, a10[k], static_cast<std::int32_t>(kTextLength));
    } else {
      // An unused line still counts as a text: it is blank with length 0, which tells it from a
      // used line of length 8.
      s.texts[at + 1].fill(' ');
      s.textLengths[at + 1] = 0;
    }
  }
  s.integers[14] = a20;
  s.integers[15] = a18;
  s.integers[16] = a21;
  s.integers[17] = a17;
  s.integers[18] = a15;
  s.integers[19] = a16;
  // For another kind integer 20 stays 0, yet the count below includes it.
  if (a6 == 2) s.integers[20] = a7;
  // a4, a22 and a19 arrive as 8 characters but are reported among the reals, so their bytes are
  // reinterpreted.
  s.reals[1] = realOf(a4);
  s.reals[14] = realOf(a22);
  s.reals[15] = a14;
  s.reals[16] = a25;
  s.reals[17] = realOf(a19);
  s.realCount = 17;
  s.integerCount = 20;
  s.textCount = 3;
  return 0;
}

std::int32_t toleranceSummary(char* name, Summary& s, std::int32_t* status) {
  std::int32_t a2 = 0, a3[2] = {}, a5[3] = {}, a6 = 0, a7 = 0, a8 = 0, a10 = 0, a11 = 0, a12 = 0, a13 = 0;
  std::int32_t a18 = 0, a19 = 0, a20 = 0;
  double a9 = 0, a14 = 0, a15 = 0, a16 = 0, a17 = 0;
  std::array<char, 8> a4{}, a21{};
  if (tculst(name, &a2, a3, a4.data(), a5, &a6, &a7, &a8, &a9, &a10, &a11, &a12, &a13, &a14, &a15, &a16, &a17,
             &a18, &a19, &a20, a21.data(), status, kTextLength) != 0)
    return 1;
  const std::int32_t kind = a2;
  s.integers[1] = kind;
  s.integers[2] = a12;
  s.integers[3] = a13;
  s.integers[4] = a3[0];
  s.integers[5] = a3[1];
  // Positions 6 to 8 depend on the kind: these four take the three a5 values, the others put a11
  // in position 6 and leave 7 and 8 at 0.
  if (kind == 1 || kind == 3 || kind == 5 || kind == 6) {
    s.integers[6] = a5[0];
    s.integers[7] = a5[1];
    s.integers[8] = a5[2];
  } else {
    s.integers[6] = a11;
  }
  // Must agree with the integer count below: kinds up to 4 report 11 integers, higher ones stop at
  // 8 and so lack these three.
  if (kind < 5) {
    s.integers[9] = a6;
    s.integers[10] = a18;
    s.integers[11] = a19;
  }
  s.reals[1] = a14;
  s.reals[2] = a15;
  s.reals[3] = a16;
  s.reals[4] = a17;
  s.reals[5] = realOf(a4);
  s.reals[6] = realOf(a21);
  s.realCount = 6;
  s.integerCount = kind > 4 ? 8 : 11;
  return 0;
}

std::int32_t family5Summary(char* name, Summary& s, std::int32_t* status) {
  std::int32_t a2[2] = {}, a3[2] = {}, a5[2] = {}, a6[2] = {}, a9 = 0;
  double a4[2] = {}, a7[2] = {}, a8[2] = {};
  // The record holds pairs; both elements of a2 are reported, but only the first of each other
  // pair.
  if (tculsm(name, a2, a3, a4, a5, a6, a7, a8, &a9, status, kTextLength) != 0) return 1;
  s.integers[1] = a5[0];
  s.integers[2] = a6[0];
  s.integers[3] = a2[0];
  s.integers[4] = a2[1];
  s.integers[5] = a3[0];
  s.reals[1] = a7[0];
  s.reals[2] = a8[0];
  s.reals[3] = a4[0];
  s.realCount = 3;
  s.integerCount = 5;
  return 0;
}

// The summary of description NAME of interface TYPE: the library loaded, the
// type checked, the name found and not reserved, its record read.
std::int32_t summarise(const char* name, std::size_t nameLength, std::int32_t type, Summary& s,
                       std::int32_t* status) {
  *status = 0;
  if (!libraryLoaded(status)) return 1;
  const std::int32_t family = familyOfType(type);
  // Checked before the name, so a bad type is reported even if the name is unknown too.
  if (family == 0) return badNumber(type, "ITYDSC", status);
  char full[kNameLength];
  std::memset(full, ' ', sizeof full);
  // A shorter name keeps the blanks set above; a longer one is cut at 16 characters.
  std::memcpy(full, name, std::min(nameLength, kNameLength));
  std::int32_t found = 0, number = 0, st = 0;
  const std::int32_t result = tcbxfd(full, &family, &found, &number, &st, sizeof full);
  // Reserved means a leading asterisk and a nonblank 16th character. A shorter name such as "*ABC"
  // is padded with blanks and passes.
  const bool reserved = full[0] == '*' && full[kNameLength - 1] != ' ';
  if (result != 0 || st != 0 || found != 2 || reserved) {
    hostmsg::setTexts({std::string_view(full, sizeof full), "DSCNAM"});
    *status = kUnknownName;
    return 1;
  }
  char eight[kTextLength];
  // The lookup uses all 16 characters, the record readers only the first 8.
  std::memcpy(eight, full, sizeof eight);
  std::int32_t read = 0;
  switch (type) {
    case 1: read = frameSummary(eight, s, &st); break;
    case 2: read = graphicSummary(eight, s, &st); break;
    case 3: read = numberFormatSummary(eight, s, &st); break;
    case 4: read = toleranceSummary(eight, s, &st); break;
    default: read = family5Summary(eight, s, &st); break;
  }
  // The reader's status is handed on as it is, without the translation that library failures get.
  if (read != 0) {
    *status = st;
    return 1;
  }
  return 0;
}

// The name (and display code) of description NUMBER of FAMILY; 5 is read as 4.
std::int32_t nameByNumber(std::int32_t family, std::int32_t number, char* name, std::size_t nameLength,
                          std::int32_t* code, std::int32_t* status) {
  *status = 0;
  if (!libraryLoaded(status)) return 1;
  // Zero passes this test and is left to the dictionary to judge.
  if (number < 0) return badNumber(number, "NUMDSC", status);
  const std::int32_t f = family == 5 ? 4 : family;
  char found[kNameLength];
  std::int32_t display = 0, st = 0;
  const std::int32_t result = tcbvue(&f, &number, found, &display, &st, sizeof found);
  if (result != 0 || st != 0) return translatedFailure(result, st, status);
  // Blanks and display code are stored before the hidden test, so a hidden description fails with
  // a blank name and code 3. After a dictionary failure both are untouched.
  std::memset(name, ' ', nameLength);
  *code = display;
  if (display == kHidden) return badNumber(number, "NUMDSC", status);
  std::memcpy(name, found, std::min(nameLength, kNameLength));
  return 0;
}

// The description after NUMBER; with DISPLAYED only those of display code 2.
std::int32_t nextDescription(std::int32_t family, std::int32_t number, bool displayed, std::int32_t* next,
                             std::int32_t* end, std::int32_t* status) {
  *status = 0;
  if (!libraryLoaded(status)) return 1;
  if (number < 0) return badNumber(number, "NUMDSP", status);
  std::int32_t from = number;
  for (;;) {
    std::int32_t st = 0;
    // Writes straight into the caller's variables, so next also passes through the descriptions
    // that the scan skips.
    const std::int32_t result = tcbpee(&family, &from, next, end, &st);
    if (result != 0 || st != 0) return translatedFailure(result, st, status);
    // Without the display filter the first answer is final, and its display code isn't read.
    if (*end != 0 || !displayed) return 0;
    char name[kNameLength];
    std::int32_t code = 0;
    const std::int32_t seen = tcbvue(&family, next, name, &code, &st, sizeof name);
    if (seen != 0 || st != 0) return translatedFailure(seen, st, status);
    if (code == kShown) return 0;
    // The scan moves forward or ends: a dictionary answering the same
    // description again would never let it go.
    if (*next <= from) {
      *end = 1;
      return 0;
    }
    // Continues after the skipped description: from 4, if 5 has code 3 and 6 has code 2, the
    // second pass returns 6.
    from = *next;
  }
}

}  // namespace
}  // namespace kor::userprog

using namespace kor::userprog;

extern "C" {

KOR_API std::int32_t gybpwd(const std::int32_t* /*reserved*/, std::int32_t* permission,
                            std::int32_t* status) KOR_ENTRY {
  enter("GYBPWD");
  *status = 0;
  // On failure the permission is left unwritten; the status carries the reason.
  if (!libraryLoaded(status)) return 1;
  *permission = kGranted;
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t gyrpin(const char* name, const std::int32_t* type, std::int32_t* reals,
                            std::int32_t* integers, std::int32_t* texts, std::int32_t* status,
                            std::size_t nameLength) KOR_ENTRY {
  enter("GYRPIN");
  Summary s;
  // Reads the whole description just for its counts, with the same checks as gyrpds, so a caller
  // can size its arrays first.
  if (summarise(name, nameLength, *type, s, status) != 0) return 1;
  *reals = s.realCount;
  *integers = s.integerCount;
  *texts = s.textCount;
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t gyrpds(const char* name, const std::int32_t* type, double* reals, std::int32_t* integers,
                            char* texts, std::int32_t* textLengths, std::int32_t* status, std::size_t nameLength,
                            std::size_t textLength) KOR_ENTRY {
  enter("GYRPDS");
  Summary s;
  if (summarise(name, nameLength, *type, s, status) != 0) return 1;
  // Shifts from positions counted from 1 to the caller's elements from 0. The caller's arrays must
  // hold the counts gyrpin gives for this description.
  for (std::int32_t k = 1; k <= s.realCount; ++k) reals[k - 1] = s.reals[static_cast<std::size_t>(k)];
  for (std::int32_t k = 1; k <= s.integerCount; ++k) integers[k - 1] = s.integers[static_cast<std::size_t>(k)];
  for (std::int32_t k = 1; k <= s.textCount; ++k) {
    const std::size_t at = static_cast<std::size_t>(k);
    // Texts lie back to back, textLength characters each; a longer element than 8 is filled up
    // with blanks.
    char* to = texts + (at - 1) * textLength;
    std::memset(to, ' ', textLength);
    std::memcpy(to, s.texts[at].data(), std::min(textLength, kTextLength));
    textLengths[k - 1] = s.textLengths[at];
  }
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t gyrpn1(const std::int32_t* family, const std::int32_t* number, char* name,
                            std::int32_t* status, std::size_t nameLength) KOR_ENTRY {
  enter("GYRPN1");
  std::int32_t code = 0;
  // Takes the dictionary's family, not the interface type: 2 means number formats here but
  // graphics in gyrpnm. The display code is dropped.
  return nameByNumber(*family, *number, name, nameLength, &code, status);
} KOR_ENTRY_END

KOR_API std::int32_t gyrpn2(const std::int32_t* family, const std::int32_t* number, char* name,
                            std::int32_t* code, std::int32_t* status, std::size_t nameLength) KOR_ENTRY {
  enter("GYRPN1");
  return nameByNumber(*family, *number, name, nameLength, code, status);
} KOR_ENTRY_END

KOR_API std::int32_t gyrpnm(const std::int32_t* type, const std::int32_t* number, char* name,
                            std::int32_t* status, std::size_t nameLength) KOR_ENTRY {
  enter("GYRPNM");
  // The type is converted and checked before the library is loaded, so a bad type fails without
  // loading it.
  const std::int32_t family = familyOfType(*type);
  if (family == 0) return badNumber(*type, "ITYDSC", status);
  std::int32_t code = 0;
  return nameByNumber(family, *number, name, nameLength, &code, status);
} KOR_ENTRY_END

KOR_API std::int32_t gyrpnn(const std::int32_t* type, const std::int32_t* number, char* name,
                            std::int32_t* code, std::int32_t* status, std::size_t nameLength) KOR_ENTRY {
  enter("GYRPNM");
  const std::int32_t family = familyOfType(*type);
  if (family == 0) return badNumber(*type, "ITYDSC", status);
  return nameByNumber(family, *number, name, nameLength, code, status);
} KOR_ENTRY_END

KOR_API std::int32_t gyspn1(const std::int32_t* family, const std::int32_t* number, std::int32_t* next,
                            std::int32_t* end, std::int32_t* status) KOR_ENTRY {
  enter("GYSPN1");
  // Stops only at descriptions of display code 2, or at the end.
  return nextDescription(*family, *number, true, next, end, status);
} KOR_ENTRY_END

KOR_API std::int32_t gyspn2(const std::int32_t* family, const std::int32_t* number, std::int32_t* next,
                            std::int32_t* end, std::int32_t* status) KOR_ENTRY {
  enter("GYSPN1");
  // Takes every description, whatever its display code.
  return nextDescription(*family, *number, false, next, end, status);
} KOR_ENTRY_END

}  // extern "C"
