// Fields of frame, graphic and tolerance descriptions; the reserved GDT
// frames of a standard; the simple tolerance of a composite; text sizes and
// font flags of graphic descriptions.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <cstring>
#include <string>
#include <string_view>

#include "common/entry.h"
#include "common/bytes.h"
#include "common/common.h"
#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "context/context.h"
#include "context/open_annotation.h"
#include "host/syrend.h"
#include "paramaccess/paramaccess.h"
#include "context/descriptions.h"
#include "context/standards_table.h"
#include "paramaccess/field_dictionary.h"

namespace {

using kor::ctx::DescriptionTable;
constexpr std::int32_t kFamily = kor::kFamilyBlockStore;

// These offsets must agree with those that checkComposite reads when a composite is added, or the
// two sides would take different simple tolerances from one entry.
constexpr std::size_t kFirstSimple = 244;
constexpr std::size_t kSecondSimple = 292;

// The entry of a family named by a 16-character field, or the report.
const unsigned char* entryNamed(std::int32_t family, const char* name, std::size_t nameLength,
                                std::int32_t* status) {
  // findDescription compares the full width, so the caller's name is first padded or cut to 16
  // characters.
  char key[16];
  kor::copyFixed(key, 16, std::string_view(name, nameLength));
  const std::int32_t k = kor::ctx::findDescription(family, key);
  if (k == 0) {
    std::string message = "DESCRIPTION ";
    message.append(key, 16);
    message += " NON TROUVEE";
    kor::reportFailure(status, kor::kKeepStatus, message, kFamily, 153);
    // The failure has already been reported, so callers just return 1 on a null result.
    return nullptr;
  }
  // Points into the table in memory, not to a copy. Adding a description can move the tables, so
  // the pointer must not be held across an add.
  return kor::ctx::descriptionTable(family).entry(k);
}

// Code of a simple tolerance from its type and variant; 0 when the pair
// has none.
std::int32_t simpleCode(std::int32_t type, std::int32_t variant) {
  // Type 3 gives 5 for both of its variants, which is why type 4 goes on with 6 and 7. For
  // example, type 2 variant 2 gives 4, and type 1 variant 3 gives 0.
  if (type == 1 && variant == 1) return 1;
  if (type == 1 && variant == 2) return 2;
  if (type == 2 && variant == 1) return 3;
  if (type == 2 && variant == 2) return 4;
  if (type == 3 && (variant == 1 || variant == 2)) return 5;
  if (type == 4 && variant == 1) return 6;
  if (type == 4 && variant == 2) return 7;
  return 0;
}

// Whether an earlier tolerance record of type c makes a composite for a
// record of type b use its second simple tolerance.
bool triggers(std::int32_t b, std::int32_t c) {
  // Above 14 the earlier record's type triggers whatever b is.
  if (c > 14) return true;
  auto in = [c](std::initializer_list<int> set) {
    for (int v : set)
      if (v == c) return true;
    return false;
  };
  // The two lists split the triggering types between two groups of b. With b = 5 an earlier type 4
  // triggers and 8 does not; with b = 9 it is the other way round. Type 13 belongs to the first
  // group although it lies among the numbers of the second.
  if (b < 7 || b == 13) return in({2, 4, 6, 13});
  if (b <= 12 || b == 14) return in({8, 10, 12, 14});
  // Any b above 14 accepts both lists together.
  return in({2, 4, 6, 8, 10, 12, 13, 14});
}

// Finds the reserved frame for a kind under a given standard. The outputs are set to 0 first, so a
// failure leaves no frame number from an earlier call. A null ansiSwitch lets the base standard
// decide between the two name sets.
std::int32_t reservedFrame(std::int32_t standard, std::int32_t kind, const std::int32_t* ansiSwitch,
                           std::int32_t* frame, double* value, std::int32_t* status) {
  *status = 0;
  *frame = 0;
  *value = 0;
  char name[16], base[16];
  std::int32_t found = 0;
  if (tcbsnm(&standard, name, base, &found, 16, 16) != 0 || found != 0)
    return kor::reportFailure(status, kor::kKeepStatus, "ERREUR TCBSNM", kFamily, kor::kCalleeFailed,
                              {kor::errInt("NUM.", standard)});
  const bool ansi = kor::equalsPadded(base, 16, "ANSI");
  // Each reserved name is exactly 16 characters long. The search and the report below both read 16
  // bytes, so a new name must keep that length.
  const char* wanted = nullptr;
  switch (kind) {
    case 1: wanted = ansi ? "*ANS-DATUMTARGET" : "*ISO-DATUMTARGET"; break;
    case 2:
      // A given switch replaces the base standard's choice for this kind only: 2 takes the ANS
      // name and any other value the ISO name, even when the base is ANSI.
      wanted = (ansiSwitch != nullptr ? *ansiSwitch == 2 : ansi) ? "*ANS-DATUMFEATUR" : "*ISO-DATUMFEATUR";
      break;
    // Kinds 4 and 5 have a single name, used for ANSI standards too; kind 3 falls to the refusal
    // below.
    case 4: wanted = "*ISO-FEATURECTRL"; break;
    case 5: wanted = "*ISO-COMPOSIFEAT"; break;
    default:
      return kor::reportFailure(status, kor::kKeepStatus, "TYPE DE DESCRIPTION INCORRECT", kFamily, 97,
                                {kor::errInt("TYPENC", kind)});
  }
  const std::int32_t k = kor::ctx::findDescription(1, wanted);
  if (k == 0)
    return kor::reportFailure(status, kor::kKeepStatus, "DESCRIPTION NON TROUVEE DANS LE PRJ", kFamily, 20,
                              {kor::errText("NOM", std::string_view(wanted, 16))});
  *frame = k;
  // Only the datum target frame has a value, stored as a float and widened here. For the other
  // kinds it stays 0.
  if (kind == 1) *value = kor::get<float>(kor::ctx::descriptionTable(1).entry(k), 44);
  return 0;
}

}  // namespace

extern "C" {

KOR_API std::int32_t tcbren(const char* name, std::int32_t* type, std::int32_t* second, std::int32_t* status,
                    std::size_t nameLength) KOR_ENTRY {
  *status = 0;
  const unsigned char* entry = entryNamed(1, name, nameLength, status);
  if (entry == nullptr) return 1;
  // Byte 17 must be 1 for the type at byte 22 to be returned. The second value, at byte 34, is
  // read only for types 2 and 3 and is 0 otherwise.
  if (entry[17] != 1)
    return kor::reportFailure(status, kor::kKeepStatus, "MAUVAIS TYPE DE GRAPH. D ENCADREMENT", kFamily, 23,
                              {kor::errInt("TYPE", static_cast<std::int32_t>(entry[17]))});
  *type = entry[22];
  *second = *type == 2 || *type == 3 ? entry[34] : 0;
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcbrgp(const char* name, char* font, double* b, double* a, std::int32_t* mode, double* m2a,
                    double* m2b, double* height, std::int32_t* rule, double* factor, double* width,
                    double* m2c, std::int32_t* status, std::size_t nameLength, std::size_t fontLength) KOR_ENTRY {
  kor::resetFieldPath();
  *status = 0;
  const unsigned char* entry = entryNamed(3, name, nameLength, status);
  if (entry == nullptr) return 1;
  kor::copyFixed(font, fontLength, std::string_view(reinterpret_cast<const char*>(entry) + 16, 8));
  *a = kor::get<double>(entry, 24);
  *b = kor::get<double>(entry, 32);
  *mode = entry[47];
  // The bytes from 48 on have two layouts, and the mode in byte 47 tells which. Only the outputs
  // of the layout found are written, so a caller must give the others a starting value, as tcbulr
  // does.
  if (*mode == 1) {
    *height = kor::get<double>(entry, 48);
    *rule = entry[56];
    *factor = kor::get<double>(entry, 64);
    *width = kor::get<double>(entry, 72);
  } else {
    *m2a = kor::get<double>(entry, 48);
    *m2b = kor::get<double>(entry, 56);
    *m2c = kor::get<double>(entry, 64);
  }
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcbegp(const char* name, const void*, std::int32_t* switch1, std::int32_t* switch2, double* a,
                    double* b, std::int32_t* status, std::size_t nameLength) KOR_ENTRY {
  kor::resetFieldPath();
  *status = 0;
  // In the entry found, bytes 40 and 41 are flags: 'Y' gives 2 and any other byte gives 1.
  const unsigned char* entry = entryNamed(3, name, nameLength, status);
  if (entry == nullptr) return 1;
  *switch1 = entry[40] == 'Y' ? 2 : 1;
  *switch2 = entry[41] == 'Y' ? 2 : 1;
  *a = kor::get<double>(entry, 24);
  *b = kor::get<double>(entry, 32);
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcbrtl(const char* name, std::int32_t* simpleType, std::int32_t* kind,
                    std::int32_t* compositeValue, std::int32_t* pair, std::int32_t* status,
                    std::size_t nameLength) KOR_ENTRY {
  kor::resetFieldPath();
  *status = 0;
  // Cleared before the lookup, so the pair is 0, 0 for a simple tolerance and also when the name
  // is not found.
  pair[0] = pair[1] = 0;
  const unsigned char* entry = entryNamed(4, name, nameLength, status);
  if (entry == nullptr) return 1;
  *kind = entry[kor::ctx::kToleranceKindOffset];
  // Offset 22 holds a 16-bit value in a composite but a one-byte type in a simple tolerance. Only
  // the matching output is written; the other keeps what the caller had in it.
  if (*kind == 2) {
    *compositeValue = kor::get<std::int16_t>(entry, 22);
    pair[0] = kor::get<std::int32_t>(entry, kFirstSimple);
    pair[1] = kor::get<std::int32_t>(entry, kSecondSimple);
  } else {
    *simpleType = entry[22];
  }
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcbtdt(const std::int32_t* number, char* name, std::int32_t* pair, std::int32_t* status,
                    std::size_t nameLength) KOR_ENTRY {
  kor::resetFieldPath();
  *status = 0;
  const DescriptionTable table = kor::ctx::descriptionTable(4);
  if (*number < 1 || *number > table.count)
    return kor::reportFailure(status, kor::kKeepStatus, "DESCRIPTION INEXISTANTE TCBTDT", kFamily, 20,
                              {kor::errInt("NUM", *number)});
  const unsigned char* entry = table.entry(*number);
  kor::copyFixed(name, nameLength, std::string_view(reinterpret_cast<const char*>(entry), 16));
  // The pair changes its meaning with the kind. A composite gives the entry numbers of its two
  // simple tolerances; a simple one gives a code and 0, so type 4 variant 2 returns 7, 0.
  if (entry[kor::ctx::kToleranceKindOffset] == 2) {
    pair[0] = kor::get<std::int32_t>(entry, kFirstSimple);
    pair[1] = kor::get<std::int32_t>(entry, kSecondSimple);
  } else {
    // A type and variant without a code give 0, never a value left over.
    pair[0] = simpleCode(entry[22], entry[23]);
    pair[1] = 0;
  }
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcbude(const void*, const std::int16_t* a, const std::int16_t* b, const std::int32_t* number,
                    std::int32_t* simple, std::int32_t* choice, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  const DescriptionTable table = kor::ctx::descriptionTable(4);
  const std::int32_t n = *number;
  if (n < 1 || n > table.count)
    return kor::reportFailure(status, kor::kKeepStatus, "DESCRIPTION INEXISTANTE", kFamily, 20,
                              {kor::errInt("NUM", n)});
  const unsigned char* entry = table.entry(n);
  // A simple tolerance stands for itself: choice 0 and its own number.
  if (entry[kor::ctx::kToleranceKindOffset] != 2) {
    *choice = 0;
    *simple = n;
    return 0;
  }
  std::int32_t c = 1;
  const kor::ctx::BlockOffsetMap& map = kor::ctx::blockOffsetMap();
  // Only records before number *a count, and no more than the annotation has. With *a = 4 and 2
  // records, records 1 and 2 are examined; with *a = 1 the loop does not run and the first simple
  // tolerance is taken.
  const std::int32_t earlier = std::min<std::int32_t>(*a - 1, map.toleranceCount);
  for (std::int32_t j = 1; j <= earlier && c == 1; ++j) {
    std::uint32_t kind = 0;
    // A record whose type cannot be read is passed over. The first one that triggers settles the
    // choice and ends the loop.
    if (kor::ctx::openRecord(kor::ctx::OpenRecord::tolerance, j).u8(4, kind) && triggers(*b, kind))
      c = 2;
  }
  *choice = c;
  const std::int32_t s = kor::get<std::int32_t>(entry, c == 1 ? kFirstSimple : kSecondSimple);
  *simple = s;
  // The number comes from the stored entry, so it is checked against the table too. The output
  // already holds it when this report is made.
  if (s < 1 || s > table.count)
    return kor::reportFailure(status, kor::kKeepStatus, "DESCRIPTION INEXISTANTE", kFamily, 20,
                              {kor::errInt("NUM", s)});
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcbuen(const std::int32_t* standard, const std::int32_t* kind, std::int32_t* frame,
                    double* value, std::int32_t* status) KOR_ENTRY {
  // Without a switch, the base of the standard decides between the ANS and ISO names.
  return reservedFrame(*standard, *kind, nullptr, frame, value, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcbuef(const std::int32_t* standard, const std::int32_t* kind, const std::int32_t* ansi,
                    std::int32_t* frame, double* value, std::int32_t* status) KOR_ENTRY {
  return reservedFrame(*standard, *kind, ansi, frame, value, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcbulr(const std::int32_t* number, std::int32_t* mode, double* height, double* width,
                    std::int32_t* rule, double* ratio, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  const std::int32_t graphics = 3;
  char name[16];
  std::int32_t st = 0;
  // The number is turned into a name first, because tcbrgp finds its entry by name.
  if (tcbunn(&graphics, number, name, &st, 16) != 0 || st != 0)
    return kor::reportFailure(status, kor::kKeepStatus, "ERREUR TCBUNN", kFamily, kor::kCalleeFailed,
                              {kor::errInt("NUM", *number)});
  char font[8];
  double a = 0, b = 0, m2a = 0, m2b = 0, m2c = 0, h = 0, factor = 0, w = 0;
  std::int32_t r = 0;
  // tcbrgp fills only the fields of the entry's mode, so the locals start at 0.
  if (tcbrgp(name, font, &b, &a, mode, &m2a, &m2b, &h, &r, &factor, &w, &m2c, &st, 16, 8) != 0 || st != 0)
    return kor::reportFailure(status, kor::kKeepStatus, "ERREUR TCBRGP", kFamily, kor::kCalleeFailed,
                              {kor::errInt("NUM", *number)});
  const double u = kor::ctx::modelUnit();
  // Sizes are divided by the unit below. Written this way round, the test refuses NaN as well as
  // 0, negative and infinite values.
  if (!(std::isfinite(u) && u > 0))
    return kor::reportFailure(status, kor::kKeepStatus, "UNITE DU MODELE NULLE OU INVALIDE", kFamily, 69);
  // Mode 2 gives a height only; rule, ratio and width stay untouched.
  if (*mode == 2) {
    *height = m2a / u;
    return 0;
  }
  // Any other mode succeeds with nothing but the mode returned.
  if (*mode != 1) return 0;
  *rule = r;
  if (r == 3) {
    // w is the stored width
  } else if (r == 1) {
    // The width follows from the height: with h = 5 and factor 0.8, w is 4 and the ratio returned
    // is 5 / 4 = 1.25.
    w = factor * h;
  } else {
    // Every other rule takes the proportion of the font itself. With h = 10 and sizes 4 and 3, w
    // is 10 * 3 / 4 = 7.5.
    const std::int32_t request = 1;
    char nameOut[8], field[80];
    std::int32_t one = 0, two = 0, kind = 0, metrics[7] = {}, fontStatus = 0;
    double sizes[2] = {};
    if (cgqcfo(&request, font, nameOut, &one, &two, &kind, field, metrics, sizes, &fontStatus, 8, 8, 80) != 0)
      return 1;
    // sizes[0] is the divisor below, so 0 is refused first.
    if (sizes[0] == 0)
      return kor::reportFailure(status, kor::kKeepStatus, "LARGEUR DE TEXTE NULLE", kFamily, 69,
                                {kor::errInt("NUM", *number)});
    w = h * sizes[1] / sizes[0];
  }
  // A width of 0 gives no ratio: refused rather than divided by.
  if (!(std::isfinite(w) && w != 0))
    return kor::reportFailure(status, kor::kKeepStatus, "LARGEUR DE TEXTE NULLE", kFamily, 69,
                              {kor::errInt("NUM", *number)});
  *ratio = h / w;
  *height = h / u;
  *width = w / u;
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcbkix(const std::int32_t* mode, std::int32_t* count, std::int32_t* flags, char* fonts,
                    std::int32_t* status, std::size_t) KOR_ENTRY {
  kor::resetFieldPath();
  *status = 0;
  const std::int32_t graphics = 3;
  std::int32_t st = 0;
  // tcblfd also loads the standards if needed, so it must run before the table is taken.
  if (tcblfd(&graphics, count, &st) != 0 || st != 0) {
    *status = 1;
    return 1;
  }
  // Mode 1 asks for the count alone, so a caller can size the arrays before a second call. They
  // need two flags and 8 characters per entry.
  if (*mode == 1) return 0;
  const DescriptionTable table = kor::ctx::descriptionTable(3);
  const std::int32_t eight = 8;
  for (std::int32_t k = 1; k <= *count && k <= table.count; ++k) {
    char f[8];
    if (crccop(table.entry(k) + 16, &eight, f) != 0) {
      *status = 2;
      return 1;
    }
    // Stands in for the font queries when they fail: it holds for the font KANK while the lowest
    // bit of the mntpl result is clear.
    const bool kank = kor::equalsPadded(f, 8, "KANK") && (mntpl("FA      ", 8) & 1) == 0;
    std::int32_t* pair = flags + 2 * (k - 1);
    std::int32_t kind = 0, flag = 0, value = 0;
    // The first flag is 1 when esrfic returns a flag of 0. The second is 0 only for code set 1.
    if (esrfic(f, &kind, &flag, &value, 8) == 0) {
      pair[0] = flag != 0 ? 0 : 1;
      const std::int32_t request = 1;
      char nameOut[8], field[80];
      std::int32_t one = 0, two = 0, codeSet = 0, metrics[7] = {}, fontStatus = 0;
      double sizes[2] = {};
      if (cgqcfo(&request, f, nameOut, &one, &two, &codeSet, field, metrics, sizes, &fontStatus, 8, 8, 80) == 0) {
        pair[1] = codeSet == 1 ? 0 : 1;
      } else if (kank) {
        pair[1] = 1;
      } else {
        *status = 4;
        return 1;
      }
    } else if (kank) {
      pair[0] = 0;
      pair[1] = 1;
    } else {
      *status = 3;
      return 1;
    }
    // Fonts are packed 8 characters apart without terminators: entry 3 fills bytes 16 to 23 and
    // flags 4 and 5. After a failure the earlier entries remain filled.
    std::memcpy(fonts + 8 * (k - 1), f, 8);
  }
  return 0;
} KOR_ENTRY_END

}  // extern "C"
