// Family-7 rules: the replication of a parameter over more stored
// occurrences than the interface shows, and the parameters that carry a
// value into companion parameters or are derived from them. Companions are
// read and written in stored units through the named parameter access.
#include "userprog/single_parameter_rules.h"

#include <cstring>

#include "common/bytes.h"
#include "paramaccess/paramaccess.h"
#include "userprog/companion_access.h"
#include "userprog/userprog.h"

namespace kor::userprog {
namespace {

constexpr std::int32_t kMaxStored = 22;

// A replicated code: stored position j takes interface occurrence from[j].
struct Replication {
  std::int32_t code;
  std::int32_t stored;
  std::int8_t from[kMaxStored];
};
// clang-format off
constexpr Replication kReplications[] = {
    { 11,  2, {1, 1}},                                   // SMECHA
    {151,  2, {1, 1}},                                   // STYLIB
    {202,  2, {1, 1}},                                   // SDPASY
    {206,  2, {1, 1}},                                   // SOULEA
    {275,  2, {1, 1}},                                   // SDAVST
    {276,  2, {1, 1}},                                   // SDARST
    {277,  2, {1, 1}},                                   // SSTLSO
    {287,  2, {1, 1}},                                   // UNMDTE
    { 30,  3, {1, 1, 1}},                                // SCHOD2
    { 31,  3, {1, 1, 1}},                                // SECHE4
    {204,  8, {1, 1, 1, 1, 1, 1, 1, 1}},                 // SCHOE2
    {205,  8, {1, 1, 1, 1, 1, 1, 1, 1}},                 // SECHE5
    {282,  8, {1, 1, 1, 1, 1, 1, 1, 1}},                 // SEXSIN
    {283,  8, {1, 1, 1, 1, 1, 1, 1, 1}},                 // SCHOB2
    {284,  8, {1, 1, 1, 1, 1, 1, 1, 1}},                 // SECHE2
    {  1, 12, {1, 2, 3, 4, 5, 1, 1, 2, 3, 4, 5, 1}},     // SRDCAS
    {  2, 12, {1, 2, 3, 4, 5, 1, 1, 2, 3, 4, 5, 1}},     // SDECRX
    {  3, 12, {1, 2, 3, 4, 5, 1, 1, 2, 3, 4, 5, 1}},     // SDECRY
    { 49,  6, {1, 2, 1, 4, 5, 4}},                       // UNMFAF
    { 55,  4, {1, 2, 1, 2}},                             // SOULIB
    { 56,  6, {3, 4, 3, 4, 3, 3}},                       // SLONLC (the sixth is c)
    { 62, 20, {1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2}},  // SEXILI
    { 96,  6, {1, 2, 1, 2, 5, 6}},                       // SREFLC
    {236, 22, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},  // SPOPRX
};
// clang-format on

const Replication* replicationOf(std::int32_t code) {
  for (const Replication& r : kReplications)
    if (r.code == code) return &r;
  return nullptr;
}

// Every stored occurrence is read first, so that the occurrences the caller
// does not name are copied from what is stored, never from an unread table
// slot; the named ones are then spread over the stored positions.
std::int32_t replicate(ParameterCall& call, std::int32_t* status) {
  if (!call.writing) return 0;
  const Replication& r = *replicationOf(call.code);
  const std::int32_t w = call.width;
  unsigned char stored[kOccurrenceTableBytes] = {};
  std::int32_t count = 0;
  if (readStored(call, call.row->internal, call.row->type, r.stored, stored, &count, status) != 0) return 1;
  unsigned char given[kOccurrenceTableBytes] = {};
  for (std::int32_t k = 1; k <= r.stored; ++k) {
    const unsigned char* from = isListed(call, k) && k <= call.m ? call.table : stored;
    std::memcpy(given + (k - 1) * w, from + (k - 1) * w, static_cast<std::size_t>(w));
  }
  for (std::int32_t j = 0; j < r.stored; ++j)
    std::memcpy(call.table + j * w, given + (r.from[j] - 1) * w, static_cast<std::size_t>(w));
  call.m = r.stored;
  return 0;
}

// SDIMIN: half the value into SDILIS and SMAJOR as well.
std::int32_t minorDimension(ParameterCall& call, std::int32_t* status) {
  if (!call.writing) return 0;
  const double half = get<double>(call.table, 0) / 2;
  if (writeStored(call, "SDILIS", 8, 1, &half, status) != 0) return 1;
  return writeStored(call, "SMAJOR", 8, 1, &half, status);
}

// SPELRB into SGAPCU, SECRIT into SECRIC.
std::int32_t alsoWritten(ParameterCall& call, std::int32_t* status) {
  if (!call.writing) return 0;
  const char* other = call.code == 125 ? "SGAPCU" : "SECRIC";
  return writeStored(call, other, call.row->type, 1, call.table, status);
}

// ISTDIS: SSTLSO read; written to SSTLSO and SSTLSU.
std::int32_t distanceStyle(ParameterCall& call, std::int32_t* status) {
  if (!call.writing) {
    std::int32_t count = 0;
    return readStored(call, "SSTLSO", 8, 1, call.table, &count, status, call.state);
  }
  if (writeStored(call, "SSTLSO", 8, 1, call.table, status) != 0) return 1;
  return writeStored(call, "SSTLSU", 8, 1, call.table, status);
}

// ISLOVA from SREPPE, SPOURC and SEPAPE.
std::int32_t slopeValues(ParameterCall& call, std::int32_t* status) {
  if (!call.writing) {
    std::int32_t reppe = 0, pourc = 0, epape = 0, count = 0;
    if (readStored(call, "SREPPE", 4, 1, &reppe, &count, status, call.state) != 0) return 1;
    if (readStored(call, "SPOURC", 4, 1, &pourc, &count, status) != 0) return 1;
    if (readStored(call, "SEPAPE", 4, 1, &epape, &count, status) != 0) return 1;
    std::int32_t v = 0;
    if (reppe == 1) v = pourc == 1 ? 1 : 2;  // SPOURC not 1: read as 2 (written as 2 or 3)
    else if (reppe == 2 && epape == 1) v = 5;
    else if (reppe == 2 && epape == 2) v = 4;
    else if (reppe == 3) v = 6;
    else
      return failCall(call, status, 0, 5, "VALEURS NON PREVUES",
                      {errInt("SREPPE", reppe), errInt("SEPAPE", epape), errInt("SPOURC", pourc)});
    put<std::int32_t>(call.table, 0, v);
    return 0;
  }
  struct Row {
    std::int32_t reppe, epape, pourc;
  };
  constexpr Row kWritten[7] = {{0, 0, 0}, {1, 0, 1}, {1, 0, 0}, {1, 0, 0}, {2, 2, 0}, {2, 1, 0}, {3, 0, 0}};
  const std::int32_t v = get<std::int32_t>(call.table, 0);
  const Row r = v >= 1 && v <= 6 ? kWritten[v] : kWritten[0];
  if (writeStored(call, "SREPPE", 4, 1, &r.reppe, status) != 0) return 1;
  if (writeStored(call, "SPOURC", 4, 1, &r.pourc, status) != 0) return 1;
  if (r.epape > 0) return writeStored(call, "SEPAPE", 4, 1, &r.epape, status);
  return 0;
}

// UMOBAS, UPARTI, ULIPOS: components of the packed display-mode word.
std::int32_t displayModeComponent(ParameterCall& call, std::int32_t* status) {
  std::int32_t packed = 0, count = 0;
  if (readStored(call, "UBASMO", 4, 1, &packed, &count, status, call.writing ? nullptr : call.state) != 0)
    return 1;
  std::int32_t parts[3] = {};
  gybsmo("D", &packed, &parts[0], &parts[1], &parts[2], 1);
  const std::int32_t which = call.code - 242;
  if (!call.writing) {
    put<std::int32_t>(call.table, 0, parts[which]);
    return 0;
  }
  parts[which] = get<std::int32_t>(call.table, 0);
  gybsmo("C", &packed, &parts[0], &parts[1], &parts[2], 1);
  return writeStored(call, "UBASMO", 4, 1, &packed, status);
}

// IEPSYM, ICOSYM: the first occurrence of SSYEP1 (SSYCO1); written as 13
// occurrences into each of the six.
std::int32_t symbolValues(ParameterCall& call, std::int32_t* status) {
  const bool thickness = call.code == 182;
  char name[7] = {'S', 'S', 'Y', thickness ? 'E' : 'C', thickness ? 'P' : 'O', '1', 0};
  const std::int32_t type = call.row->type, w = call.width;
  if (!call.writing) {
    std::int32_t count = 0;
    return readStored(call, name, type, 1, call.table, &count, status, call.state);
  }
  unsigned char values[13 * 8];
  for (std::int32_t k = 0; k < 13; ++k) std::memcpy(values + k * w, call.table, static_cast<std::size_t>(w));
  for (char n = '1'; n <= '6'; ++n) {
    name[5] = n;
    std::int32_t count = 0, calleeStatus = 0, first = 0;
    unsigned char low[8], high[8];
    const std::int32_t thirteen = 13;
    clearLastErrorNumber();
    const std::int32_t result = tcbmgu(&call.accessMode, name, &type, &thirteen, values, &count, low, high,
                                       &first, &calleeStatus, 6);
    if (reexamine(call, result, calleeStatus, status) != 0) return 1;
  }
  return 0;
}

// SLDACA: the value fills five occurrences, written to SLDCLA as well.
std::int32_t leaderValues(ParameterCall& call, std::int32_t* status) {
  if (nothingGiven(call)) return 0;
  if (!call.writing) return 0;
  constexpr std::int32_t kFive = 5;
  for (std::int32_t k = 1; k < kFive; ++k)
    std::memcpy(call.table + k * call.width, call.table, static_cast<std::size_t>(call.width));
  call.m = kFive;
  return writeStored(call, "SLDCLA", call.row->type, kFive, call.table, status);
}

// SSYLO1 (SSYAN1): the values written to each of the symbol arrays. The
// angles keep their first four occurrences and write 0 to 5..13; the
// occurrences up to 4 that the caller does not name are taken as stored.
std::int32_t symbolArrays(ParameterCall& call, std::int32_t* status) {
  if (nothingGiven(call)) return 0;
  if (!call.writing) return 0;
  const bool angles = call.code == 108;
  char name[7] = {'S', 'S', 'Y', angles ? 'A' : 'L', angles ? 'N' : 'O', '1', 0};
  std::int32_t n = call.m;
  if (angles) {
    constexpr std::int32_t kKept = 4, kAll = 13;
    if (call.m < kKept) {
      double stored[kKept] = {};
      std::int32_t count = 0;
      if (readStored(call, name, 8, kKept, stored, &count, status) != 0) return 1;
      for (std::int32_t k = call.m + 1; k <= kKept && k <= count; ++k)
        put<double>(call.table, 8 * (k - 1), stored[k - 1]);
    }
    std::memset(call.table + 8 * kKept, 0, 8 * (kAll - kKept));
    n = kAll;
  }
  // The standard record holds SSYAN6 as a 16-bit integer, which cannot
  // take an angle in radians: the angles go to the first five arrays.
  const char last = angles ? '5' : '6';
  for (char digit = '1'; digit <= last; ++digit) {
    name[5] = digit;
    if (writeStored(call, name, 8, n, call.table, status) != 0) return 1;
  }
  return 0;
}

// UFTOLE: the tolerance pair UMODTO follows (1, 1) for 1, (2, 1) for 2; any
// other value leaves the pair as stored.
std::int32_t toleranceKind(ParameterCall& call, std::int32_t* status) {
  if (nothingGiven(call)) return 0;
  if (!call.writing) return 0;
  const std::int32_t v = get<std::int32_t>(call.table, 0);
  if (v != 1 && v != 2) return 0;
  const std::int32_t pair[2] = {v, 1};
  return writeStored(call, "UMODTO", 4, 2, pair, status);
}

// UMODTO2: UFTOLE becomes 1 for the pair (1, 1), else 2.
std::int32_t tolerancePair(ParameterCall& call, std::int32_t* status) {
  if (nothingGiven(call)) return 0;
  if (!call.writing) return 0;
  const std::int32_t kind =
      get<std::int32_t>(call.table, 0) == 1 && get<std::int32_t>(call.table, 4) == 1 ? 1 : 2;
  return writeStored(call, "UFTOLE", 4, 1, &kind, status);
}

// UMODTO, occurrence 2 alone: the tolerance mode. Read from the pair (1, 2)
// as 3, else the pair's second value; written into the pair by UFTOLE.
std::int32_t toleranceMode(ParameterCall& call, std::int32_t* status) {
  if (nothingGiven(call)) return 0;
  std::int32_t first = get<std::int32_t>(call.table, 0), second = get<std::int32_t>(call.table, 4);
  if (!call.writing) {
    put<std::int32_t>(call.table, 4, first == 1 && second == 2 ? 3 : second);
    return 0;
  }
  std::int32_t kind = 0, count = 0;
  if (readStored(call, "UFTOLE", 4, 1, &kind, &count, status) != 0) return 1;
  const std::int32_t mode = second;
  if (kind == 1) {
    first = 1, second = 1;
  } else if (kind == 2 && mode >= 1 && mode <= 3) {
    constexpr std::int32_t kPairs[3][2] = {{2, 1}, {2, 2}, {1, 2}};
    first = kPairs[mode - 1][0], second = kPairs[mode - 1][1];
  }
  put<std::int32_t>(call.table, 0, first);
  put<std::int32_t>(call.table, 4, second);
  call.m = 2;
  return 0;
}

// UFDUAL 1 turns a second SCORED occurrence of 1 into 2.
std::int32_t dualUnits(ParameterCall& call, std::int32_t* status) {
  if (nothingGiven(call)) return 0;
  if (!call.writing || get<std::int32_t>(call.table, 0) != 1) return 0;
  std::int32_t scored[2] = {}, count = 0;
  if (readStored(call, "SCORED", 4, 2, scored, &count, status) != 0) return 1;
  if (count < 2 || scored[1] != 1) return 0;
  scored[1] = 2;
  return writeStored(call, "SCORED", 4, 2, scored, status);
}

// SCORED: a first occurrence 1 is refused with UFDUAL 1 or a second
// occurrence 1; an occurrence the caller does not name counts as stored.
std::int32_t scoredValues(ParameterCall& call, std::int32_t* status) {
  if (nothingGiven(call)) return 0;
  if (!call.writing) return 0;
  std::int32_t stored[2] = {}, count = 0, dual = 0;
  if (readStored(call, "SCORED", 4, 2, stored, &count, status) != 0) return 1;
  if (readStored(call, "UFDUAL", 4, 1, &dual, &count, status) != 0) return 1;
  const std::int32_t first = isListed(call, 1) ? get<std::int32_t>(call.table, 0) : stored[0];
  const std::int32_t second = isListed(call, 2) ? get<std::int32_t>(call.table, 4) : stored[1];
  if (first == 1 && (dual == 1 || second == 1))
    return failCall(call, status, 0, 4, "PROTECTION CAS ABERRANTS",
                    {errInt("SCORED(1)", first), errInt("SCORED(2)", second), errInt("UFDUAL", dual)});
  return 0;
}

}  // namespace

FamilyRule singleParameterRuleOf(std::int32_t code) {
  if (replicationOf(code) != nullptr) return replicate;
  switch (code) {
    case 285: return minorDimension;
    case 125: case 190: return alsoWritten;
    case 279: return distanceStyle;
    case 263: return slopeValues;
    case 242: case 243: case 244: return displayModeComponent;
    case 182: case 183: return symbolValues;
    case 58: return leaderValues;
    case 107: case 108: return symbolArrays;
    case 161: return toleranceKind;
    case 289: return tolerancePair;
    case 290: return toleranceMode;
    case 167: return dualUnits;
    case 278: return scoredValues;
    case 235: case 237: return prefixRule;
    case 271: return labelRule;
    case 294: return alphaToleranceRule;
    default: return nullptr;
  }
}

}  // namespace kor::userprog
