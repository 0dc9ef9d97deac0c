// The parameter groups: 56 entries on one body, each reading a fixed list
// of interface parameters through the group read engine and handing back
// the state of each state member (1 general value of the standard, 2 the
// element's own value).
#include <cstring>
#include <string_view>

#include "common/entry.h"
#include "common/failure_report.h"
#include "userprog/parameter_dictionary.h"
#include "userprog/parameter_group_table.h"
#include "userprog/userprog.h"

namespace kor::userprog {
namespace {

// Reads a fixed group of interface parameters for one element in a single call. Each exported
// entry packs its separate value and state pointers into two local arrays and passes them, with a
// one-based group number, to groupEntry, which takes the member codes from kParameterGroups.
// groupEntry builds one address table for the group read engine tculxh and then copies the states
// that the caller asked for out of shared slots. The address table and the slots are static, so
// what they hold lasts only until the next group is read. Failures are reported through
// reportFailure or dropped, and the entries answer 0 whatever happened.
constexpr std::int32_t kFamily = kFamilyUserProgram;
// Sizes the address table, the state slots and the local arrays of groupEntry alike, so a longer
// group needs only this number raised. The widest entry here, tcuxcu, has 22 members and stays
// below it.
constexpr std::int32_t kBodyMembersMax = 25;

// The address table and the state-word slots of the group being read.
void* gAddresses[2 * kBodyMembersMax];
// Indexed by the member's position in the group, not by its rank among the state members.
// groupEntry translates from one to the other when it hands the states back.
std::int32_t gStateSlots[kBodyMembersMax];

// A state member: a standard parameter (internal name S...) or one of
// IEPSYM, ICOSYM and USENEC.
bool isStateMember(std::int32_t code) {
  // The row is looked up afresh from the code, so the answer depends on the dictionary alone and a
  // group carries no marks of its own for state members.
  const InterfaceParameterRow* row = interfaceParameter(code);
  // A code outside 1 to 382 has no row and so no name to test. groupEntry has already sorted such
  // codes out before it asks, and this keeps the function usable without that check.
  if (row == nullptr) return false;
  // The length is given explicitly, so exactly six characters are compared and no terminator is
  // looked for.
  const std::string_view name(row->internal, kNameLength);
  // The first letter alone decides for the S names, while the three others must match in full. A
  // change of an internal name in the dictionary can therefore change how many state words a group
  // hands back, and the entry's parameter list would have to follow.
  return name[0] == 'S' || name == "IEPSYM" || name == "ICOSYM" || name == "USENEC";
}

// Counts the parameters of an entry at compile time from its function type; the pointer itself is
// never called. The noexcept in the pattern means that only a function declared noexcept is
// accepted, so the entries depend on KOR_ENTRY for that.
template <class R, class... A>
constexpr std::int32_t arity(R (*)(A...) noexcept) {
  // The pack holds every parameter, the mode included. An entry with a mode, three values and
  // three states gives 1 + 3 + 3 = 7, which is what the table's arguments column has to say for
  // it.
  return static_cast<std::int32_t>(sizeof...(A));
}

// The body: the group's members read into VALUES, the state of the k-th
// state member into STATES[k].
std::int32_t groupEntry(std::int32_t group, const std::int32_t* mode, void* const* values,
                        std::int32_t* const* states) {
  // Group numbers start at 1 and rows at 0, so group 2 is row 1. The number is not checked here:
  // each caller passes a literal, and the static_assert after each entry names the matching row by
  // hand.
  const ParameterGroup& g = kParameterGroups[group - 1];
  // The member count comes from the table and not from the caller's array, whose length is lost
  // once it is passed as a pointer. The array must therefore hold at least this many value
  // pointers.
  const std::int32_t n = g.members;
  // Takes the status that reportFailure sets. It is never read, since the entries have no status
  // argument through which to pass it on.
  std::int32_t ignored = 0;
  // This has to come before the first loop, because the local arrays and the static tables have
  // room for 25 members and a longer group would be written past their ends. The caller's buffers
  // and state words are left untouched on this path.
  if (n > kBodyMembersMax) {
    reportFailure(&ignored, 3, "TROP DE PARAMETRES", kFamily, 3);
    return 0;
  }
  // An empty group is refused together with a negative count, so tculxh is never called with
  // nothing to read.
  if (n < 1) {
    reportFailure(&ignored, 1, "NBPARAMETRE NEGATIF", kFamily, 1);
    return 0;
  }
  // stateMembers lists the positions of the state members in group order, and stateCount says how
  // many entries of it are in use. If members 0 and 2 are state members, it begins 0, 2 and
  // stateCount is 2.
  std::int32_t codes[kBodyMembersMax] = {}, stateMembers[kBodyMembersMax] = {}, stateCount = 0;
  for (std::int32_t i = 0; i < n; ++i) {
    codes[i] = g.codes[static_cast<std::size_t>(i)];
    // An unknown code is reported but does not stop the group: it stays in codes, the loop goes
    // on, and the read is still made. It is not counted as a state member, so it takes up no state
    // word.
    if (interfaceParameter(codes[i]) == nullptr) {
      // The report counts members from 1, so the first code of the group is shown as number 1.
      const std::int32_t number = i + 1;
      reportFailure(&ignored, 4, "PARAMETRE -NUMPAR- DE CODE -CODPAR- INCONNU", kFamily, 4,
                    {errInt("NUMPAR", number), errInt("CODPAR", codes[i])});
    } else if (isStateMember(codes[i])) {
      // Stores the position and not the code, because the position is what finds the slot after
      // the read. The list stays in ascending order, and that order fixes which state argument
      // belongs to which member.
      stateMembers[stateCount++] = i;
    }
  }
  // Lays out the table as n value addresses followed directly by n state addresses. With n = 3,
  // entries 0 to 2 are the caller's buffers and entries 3 to 5 point at slots 0 to 2. The second
  // half starts at n and not at 25, so the layout moves with the size of the group. At most 2 * 25
  // = 50 entries are used.
  for (std::int32_t i = 0; i < n; ++i) {
    gAddresses[i] = values[i];
    // Every member gets a slot, whether or not it is a state member, so the second half of the
    // table has no gaps. The slots of the other members are simply not copied out afterwards.
    gAddresses[n + i] = &gStateSlots[i];
  }
  // Receives the engine's status. It is not examined, and the states are copied out whatever it
  // holds.
  std::int32_t status = 0;
  // Values go straight into the caller's buffers through the first half of the table, while states
  // land in the static slots. That is why only the states need a copying step afterwards.
  tculxh(mode, &n, codes, gAddresses, &status);
  // Closes the gaps left by members without a state. With state members at positions 0 and 2,
  // states[0] receives slot 0 and states[1] receives slot 2. When the group has no state member
  // the loop does not run, and this is what lets an entry pass nullptr for states; otherwise the
  // array must hold stateCount valid pointers.
  for (std::int32_t k = 0; k < stateCount; ++k) *states[k] = gStateSlots[stateMembers[k]];
  // The same answer as on the refused paths, so a caller cannot tell from it whether anything was
  // read.
  return 0;
}

}  // namespace
}  // namespace kor::userprog

using kor::userprog::arity;
using kor::userprog::groupEntry;
using kor::userprog::kParameterGroups;

extern "C" {

// Called under its own name the body is given three arguments where the
// group's value buffers are expected: it reads nothing and reports so.
KOR_API std::int32_t tcuall(void* /*a1*/, void* /*a2*/, void* /*a3*/) KOR_ENTRY {
  std::int32_t ignored = 0;
  // groupEntry is not called, because none of the three arguments is known to be a mode or a value
  // buffer. Group 1 still has a row in the table, whose argument count of 3 is checked against
  // this signature.
  kor::reportFailure(&ignored, 1, "TCUALL APPELE SANS LISTE DE PARAMETRES", kor::kFamilyUserProgram, 1);
  return 0;
} KOR_ENTRY_END
static_assert(arity(tcuall) == kParameterGroups[0].arguments);

// The pattern for the entries that follow: the mode, then one pointer per member in the order of
// the group's codes, then one pointer per state member in the same order. The value pointers are
// untyped, so the type and the number of occurrences that each buffer must hold come from the
// dictionary row of its code and are not checked by the compiler.
KOR_API std::int32_t tcuxas(const std::int32_t* mode, void* v1, void* v2, void* v3, std::int32_t* s1, std::int32_t* s2, std::int32_t* s3) KOR_ENTRY {
  void* const values[] = {v1, v2, v3};
  std::int32_t* const states[] = {s1, s2, s3};
  return groupEntry(2, mode, values, states);
} KOR_ENTRY_END
static_assert(arity(tcuxas) == kParameterGroups[1].arguments);

KOR_API std::int32_t tcuxay(const std::int32_t* mode, void* v1, void* v2, void* v3, void* v4, void* v5, void* v6, void* v7, std::int32_t* s1, std::int32_t* s2, std::int32_t* s3, std::int32_t* s4, std::int32_t* s5, std::int32_t* s6, std::int32_t* s7) KOR_ENTRY {
  void* const values[] = {v1, v2, v3, v4, v5, v6, v7};
  std::int32_t* const states[] = {s1, s2, s3, s4, s5, s6, s7};
  return groupEntry(3, mode, values, states);
} KOR_ENTRY_END
static_assert(arity(tcuxay) == kParameterGroups[2].arguments);

// Five values but four states, so one member is not a state member. From that member on, the state
// numbers no longer match the value numbers; which member it is follows from the codes in the
// table.
KOR_API std::int32_t tcuxch(const std::int32_t* mode, void* v1, void* v2, void* v3, void* v4, void* v5, std::int32_t* s1, std::int32_t* s2, std::int32_t* s3, std::int32_t* s4) KOR_ENTRY {
  void* const values[] = {v1, v2, v3, v4, v5};
  std::int32_t* const states[] = {s1, s2, s3, s4};
  return groupEntry(4, mode, values, states);
} KOR_ENTRY_END
static_assert(arity(tcuxch) == kParameterGroups[3].arguments);

KOR_API std::int32_t tcuxct(const std::int32_t* mode, void* v1, void* v2, void* v3, void* v4, void* v5, void* v6, void* v7, void* v8, void* v9, void* v10) KOR_ENTRY {
  void* const values[] = {v1, v2, v3, v4, v5, v6, v7, v8, v9, v10};
  // The group has no state member, so there is no array to pass. Should one of its codes become a
  // state member, groupEntry would write through this null pointer, so the signature has to change
  // along with the table.
  return groupEntry(5, mode, values, nullptr);
} KOR_ENTRY_END
static_assert(arity(tcuxct) == kParameterGroups[4].arguments);

// The widest entry: 1 + 22 + 22 = 45 arguments, filling 44 of the 50 places in the address table.
// Each member is a state member here, so value and state numbers run in parallel.
KOR_API std::int32_t tcuxcu(const std::int32_t* mode, void* v1, void* v2, void* v3, void* v4, void* v5, void* v6, void* v7, void* v8, void* v9, void* v10, void* v11, void* v12, void* v13, void* v14, void* v15, void* v16, void* v17, void* v18, void* v19, void* v20, void* v21, void* v22, std::int32_t* s1, std::int32_t* s2, std::int32_t* s3, std::int32_t* s4, std::int32_t* s5, std::int32_t* s6, std::int32_t* s7, std::int32_t* s8, std::int32_t* s9, std::int32_t* s10, std::int32_t* s11, std::int32_t* s12, std::int32_t* s13, std::int32_t* s14, std::int32_t* s15, std::int32_t* s16, std::int32_t* s17, std::int32_t* s18, std::int32_t* s19, std::int32_t* s20, std::int32_t* s21, std::int32_t* s22) KOR_ENTRY {
  void* const values[] = {v1, v2, v3, v4, v5, v6, v7, v8, v9, v10, v11, v12, v13, v14, v15, v16, v17, v18, v19, v20, v21, v22};
  std::int32_t* const states[] = {s1, s2, s3, s4, s5, s6, s7, s8, s9, s10, s11, s12, s13, s14, s15, s16, s17, s18, s19, s20, s21, s22};
  return groupEntry(6, mode, values, states);
} KOR_ENTRY_END
static_assert(arity(tcuxcu) == kParameterGroups[5].arguments);

KOR_API std::int32_t tcuxdf(const std::int32_t* mode, void* v1, void* v2, void* v3, void* v4, void* v5, void* v6) KOR_ENTRY {
  void* const values[] = {v1, v2, v3, v4, v5, v6};
  return groupEntry(7, mode, values, nullptr);
} KOR_ENTRY_END
static_assert(arity(tcuxdf) == kParameterGroups[6].arguments);

KOR_API std::int32_t tcuxdl(const std::int32_t* mode, void* v1, void* v2, void* v3, void* v4, void* v5, void* v6, void* v7, void* v8, void* v9, void* v10, void* v11, std::int32_t* s1, std::int32_t* s2, std::int32_t* s3, std::int32_t* s4, std::int32_t* s5, std::int32_t* s6, std::int32_t* s7, std::int32_t* s8, std::int32_t* s9, std::int32_t* s10, std::int32_t* s11) KOR_ENTRY {
  void* const values[] = {v1, v2, v3, v4, v5, v6, v7, v8, v9, v10, v11};
  std::int32_t* const states[] = {s1, s2, s3, s4, s5, s6, s7, s8, s9, s10, s11};
  return groupEntry(8, mode, values, states);
} KOR_ENTRY_END
static_assert(arity(tcuxdl) == kParameterGroups[7].arguments);

KOR_API std::int32_t tcuxdm(const std::int32_t* mode, void* v1, void* v2, void* v3, void* v4, void* v5, void* v6, void* v7, void* v8, void* v9, void* v10, void* v11, void* v12, void* v13, void* v14, void* v15, void* v16, void* v17) KOR_ENTRY {
  void* const values[] = {v1, v2, v3, v4, v5, v6, v7, v8, v9, v10, v11, v12, v13, v14, v15, v16, v17};
  return groupEntry(9, mode, values, nullptr);
} KOR_ENTRY_END
static_assert(arity(tcuxdm) == kParameterGroups[8].arguments);

KOR_API std::int32_t tcuxdo(const std::int32_t* mode, void* v1, void* v2, void* v3, std::int32_t* s1, std::int32_t* s2, std::int32_t* s3) KOR_ENTRY {
  void* const values[] = {v1, v2, v3};
  std::int32_t* const states[] = {s1, s2, s3};
  return groupEntry(10, mode, values, states);
} KOR_ENTRY_END
static_assert(arity(tcuxdo) == kParameterGroups[9].arguments);

KOR_API std::int32_t tcuxdp(const std::int32_t* mode, void* v1, void* v2, void* v3, void* v4, void* v5, void* v6, void* v7, void* v8, void* v9, void* v10, std::int32_t* s1, std::int32_t* s2, std::int32_t* s3, std::int32_t* s4, std::int32_t* s5, std::int32_t* s6, std::int32_t* s7, std::int32_t* s8, std::int32_t* s9, std::int32_t* s10) KOR_ENTRY {
  void* const values[] = {v1, v2, v3, v4, v5, v6, v7, v8, v9, v10};
  std::int32_t* const states[] = {s1, s2, s3, s4, s5, s6, s7, s8, s9, s10};
  return groupEntry(11, mode, values, states);
} KOR_ENTRY_END
static_assert(arity(tcuxdp) == kParameterGroups[10].arguments);

// Eight values and seven states give 16 arguments with the mode. The single member without a state
// shifts the state numbers behind it down by one.
KOR_API std::int32_t tcuxdu(const std::int32_t* mode, void* v1, void* v2, void* v3, void* v4, void* v5, void* v6, void* v7, void* v8, std::int32_t* s1, std::int32_t* s2, std::int32_t* s3, std::int32_t* s4, std::int32_t* s5, std::int32_t* s6, std::int32_t* s7) KOR_ENTRY {
  void* const values[] = {v1, v2, v3, v4, v5, v6, v7, v8};
  std::int32_t* const states[] = {s1, s2, s3, s4, s5, s6, s7};
  return groupEntry(12, mode, values, states);
} KOR_ENTRY_END
static_assert(arity(tcuxdu) == kParameterGroups[11].arguments);

KOR_API std::int32_t tcuxdy(const std::int32_t* mode, void* v1, void* v2, void* v3, void* v4, void* v5, void* v6, void* v7, std::int32_t* s1, std::int32_t* s2, std::int32_t* s3, std::int32_t* s4, std::int32_t* s5, std::int32_t* s6, std::int32_t* s7) KOR_ENTRY {
  void* const values[] = {v1, v2, v3, v4, v5, v6, v7};
  std::int32_t* const states[] = {s1, s2, s3, s4, s5, s6, s7};
  return groupEntry(13, mode, values, states);
} KOR_ENTRY_END
static_assert(arity(tcuxdy) == kParameterGroups[12].arguments);

KOR_API std::int32_t tcuxeo(const std::int32_t* mode, void* v1, void* v2, void* v3, void* v4, void* v5, void* v6, void* v7, void* v8, std::int32_t* s1, std::int32_t* s2, std::int32_t* s3, std::int32_t* s4, std::int32_t* s5, std::int32_t* s6, std::int32_t* s7, std::int32_t* s8) KOR_ENTRY {
  void* const values[] = {v1, v2, v3, v4, v5, v6, v7, v8};
  std::int32_t* const states[] = {s1, s2, s3, s4, s5, s6, s7, s8};
  return groupEntry(14, mode, values, states);
} KOR_ENTRY_END
static_assert(arity(tcuxeo) == kParameterGroups[13].arguments);

KOR_API std::int32_t tcuxex(const std::int32_t* mode, void* v1, void* v2, void* v3, void* v4, void* v5, void* v6, std::int32_t* s1, std::int32_t* s2, std::int32_t* s3, std::int32_t* s4, std::int32_t* s5, std::int32_t* s6) KOR_ENTRY {
  void* const values[] = {v1, v2, v3, v4, v5, v6};
  std::int32_t* const states[] = {s1, s2, s3, s4, s5, s6};
  return groupEntry(15, mode, values, states);
} KOR_ENTRY_END
static_assert(arity(tcuxex) == kParameterGroups[14].arguments);

KOR_API std::int32_t tcuxfd(const std::int32_t* mode, void* v1, void* v2, void* v3, void* v4, void* v5, void* v6, std::int32_t* s1, std::int32_t* s2, std::int32_t* s3, std::int32_t* s4, std::int32_t* s5, std::int32_t* s6) KOR_ENTRY {
  void* const values[] = {v1, v2, v3, v4, v5, v6};
  std::int32_t* const states[] = {s1, s2, s3, s4, s5, s6};
  return groupEntry(16, mode, values, states);
} KOR_ENTRY_END
static_assert(arity(tcuxfd) == kParameterGroups[15].arguments);

KOR_API std::int32_t tcuxfk(const std::int32_t* mode, void* v1, void* v2, void* v3, void* v4, void* v5, std::int32_t* s1, std::int32_t* s2, std::int32_t* s3, std::int32_t* s4) KOR_ENTRY {
  void* const values[] = {v1, v2, v3, v4, v5};
  std::int32_t* const states[] = {s1, s2, s3, s4};
  return groupEntry(17, mode, values, states);
} KOR_ENTRY_END
static_assert(arity(tcuxfk) == kParameterGroups[16].arguments);

// Five values and no state make 6 arguments, the same total as the four values and one state of
// tcuxrm. The static_assert compares totals only, so the division between values and states has to
// be kept in step with the table by hand.
KOR_API std::int32_t tcuxfm(const std::int32_t* mode, void* v1, void* v2, void* v3, void* v4, void* v5) KOR_ENTRY {
  void* const values[] = {v1, v2, v3, v4, v5};
  return groupEntry(18, mode, values, nullptr);
} KOR_ENTRY_END
static_assert(arity(tcuxfm) == kParameterGroups[17].arguments);

KOR_API std::int32_t tcuxfr(const std::int32_t* mode, void* v1, void* v2, std::int32_t* s1, std::int32_t* s2) KOR_ENTRY {
  void* const values[] = {v1, v2};
  std::int32_t* const states[] = {s1, s2};
  return groupEntry(19, mode, values, states);
} KOR_ENTRY_END
static_assert(arity(tcuxfr) == kParameterGroups[18].arguments);

KOR_API std::int32_t tcuxfu(const std::int32_t* mode, void* v1, void* v2, void* v3, std::int32_t* s1, std::int32_t* s2, std::int32_t* s3) KOR_ENTRY {
  void* const values[] = {v1, v2, v3};
  std::int32_t* const states[] = {s1, s2, s3};
  return groupEntry(20, mode, values, states);
} KOR_ENTRY_END
static_assert(arity(tcuxfu) == kParameterGroups[19].arguments);

// Only one of the seven members hands back a state. s1 belongs to whichever member isStateMember
// accepts, which need not be the first.
KOR_API std::int32_t tcuxfv(const std::int32_t* mode, void* v1, void* v2, void* v3, void* v4, void* v5, void* v6, void* v7, std::int32_t* s1) KOR_ENTRY {
  void* const values[] = {v1, v2, v3, v4, v5, v6, v7};
  std::int32_t* const states[] = {s1};
  return groupEntry(21, mode, values, states);
} KOR_ENTRY_END
static_assert(arity(tcuxfv) == kParameterGroups[20].arguments);

// The parameter list is identical to that of tcuxfv, and only the group number sets the two apart.
// Both come to 9 arguments, so the static_assert would not notice if the numbers were exchanged.
KOR_API std::int32_t tcuxgc(const std::int32_t* mode, void* v1, void* v2, void* v3, void* v4, void* v5, void* v6, void* v7, std::int32_t* s1) KOR_ENTRY {
  void* const values[] = {v1, v2, v3, v4, v5, v6, v7};
  std::int32_t* const states[] = {s1};
  return groupEntry(22, mode, values, states);
} KOR_ENTRY_END
static_assert(arity(tcuxgc) == kParameterGroups[21].arguments);

KOR_API std::int32_t tcuxgr(const std::int32_t* mode, void* v1, void* v2, void* v3, void* v4, void* v5, void* v6, void* v7, void* v8, void* v9, void* v10, void* v11, void* v12, void* v13, void* v14, void* v15, void* v16, std::int32_t* s1, std::int32_t* s2, std::int32_t* s3, std::int32_t* s4, std::int32_t* s5, std::int32_t* s6, std::int32_t* s7, std::int32_t* s8, std::int32_t* s9, std::int32_t* s10, std::int32_t* s11, std::int32_t* s12, std::int32_t* s13, std::int32_t* s14, std::int32_t* s15) KOR_ENTRY {
  void* const values[] = {v1, v2, v3, v4, v5, v6, v7, v8, v9, v10, v11, v12, v13, v14, v15, v16};
  std::int32_t* const states[] = {s1, s2, s3, s4, s5, s6, s7, s8, s9, s10, s11, s12, s13, s14, s15};
  return groupEntry(23, mode, values, states);
} KOR_ENTRY_END
static_assert(arity(tcuxgr) == kParameterGroups[22].arguments);

// Group 24 stands between tcuxgr and tcuxgx, out of alphabetical order. The numbers follow the
// rows of the table, so sorting the entries by name must not renumber them.
KOR_API std::int32_t tcuxoh(const std::int32_t* mode, void* v1, void* v2, void* v3, void* v4, void* v5, void* v6, void* v7, void* v8, void* v9, void* v10, void* v11, void* v12, void* v13, void* v14, std::int32_t* s1, std::int32_t* s2, std::int32_t* s3, std::int32_t* s4, std::int32_t* s5, std::int32_t* s6, std::int32_t* s7, std::int32_t* s8, std::int32_t* s9, std::int32_t* s10, std::int32_t* s11, std::int32_t* s12, std::int32_t* s13) KOR_ENTRY {
  void* const values[] = {v1, v2, v3, v4, v5, v6, v7, v8, v9, v10, v11, v12, v13, v14};
  std::int32_t* const states[] = {s1, s2, s3, s4, s5, s6, s7, s8, s9, s10, s11, s12, s13};
  return groupEntry(24, mode, values, states);
} KOR_ENTRY_END
static_assert(arity(tcuxoh) == kParameterGroups[23].arguments);

KOR_API std::int32_t tcuxgx(const std::int32_t* mode, void* v1, void* v2, void* v3, void* v4, void* v5, void* v6, void* v7, void* v8, void* v9, void* v10, std::int32_t* s1) KOR_ENTRY {
  void* const values[] = {v1, v2, v3, v4, v5, v6, v7, v8, v9, v10};
  std::int32_t* const states[] = {s1};
  return groupEntry(25, mode, values, states);
} KOR_ENTRY_END
static_assert(arity(tcuxgx) == kParameterGroups[24].arguments);

KOR_API std::int32_t tcuxhd(const std::int32_t* mode, void* v1, void* v2, void* v3, std::int32_t* s1, std::int32_t* s2, std::int32_t* s3) KOR_ENTRY {
  void* const values[] = {v1, v2, v3};
  std::int32_t* const states[] = {s1, s2, s3};
  return groupEntry(26, mode, values, states);
} KOR_ENTRY_END
static_assert(arity(tcuxhd) == kParameterGroups[25].arguments);

KOR_API std::int32_t tcuxld(const std::int32_t* mode, void* v1, void* v2, void* v3, void* v4, void* v5, void* v6, void* v7, void* v8, void* v9, void* v10, void* v11, std::int32_t* s1, std::int32_t* s2, std::int32_t* s3, std::int32_t* s4, std::int32_t* s5, std::int32_t* s6, std::int32_t* s7, std::int32_t* s8, std::int32_t* s9, std::int32_t* s10, std::int32_t* s11) KOR_ENTRY {
  void* const values[] = {v1, v2, v3, v4, v5, v6, v7, v8, v9, v10, v11};
  std::int32_t* const states[] = {s1, s2, s3, s4, s5, s6, s7, s8, s9, s10, s11};
  return groupEntry(27, mode, values, states);
} KOR_ENTRY_END
static_assert(arity(tcuxld) == kParameterGroups[26].arguments);

KOR_API std::int32_t tcuxli(const std::int32_t* mode, void* v1, void* v2, void* v3) KOR_ENTRY {
  void* const values[] = {v1, v2, v3};
  return groupEntry(28, mode, values, nullptr);
} KOR_ENTRY_END
static_assert(arity(tcuxli) == kParameterGroups[27].arguments);

KOR_API std::int32_t tcuxlr(const std::int32_t* mode, void* v1, void* v2, void* v3, void* v4, void* v5, std::int32_t* s1, std::int32_t* s2, std::int32_t* s3, std::int32_t* s4, std::int32_t* s5) KOR_ENTRY {
  void* const values[] = {v1, v2, v3, v4, v5};
  std::int32_t* const states[] = {s1, s2, s3, s4, s5};
  return groupEntry(29, mode, values, states);
} KOR_ENTRY_END
static_assert(arity(tcuxlr) == kParameterGroups[28].arguments);

// Has the same shape as tcuxli, three values without states, and differs from it only in the group
// whose codes are read.
KOR_API std::int32_t tcuxop(const std::int32_t* mode, void* v1, void* v2, void* v3) KOR_ENTRY {
  void* const values[] = {v1, v2, v3};
  return groupEntry(30, mode, values, nullptr);
} KOR_ENTRY_END
static_assert(arity(tcuxop) == kParameterGroups[29].arguments);

// The smallest shape in which not every member has a state: two values and one state word. tcuxpd,
// tcuxpx and tcuxyo share it, so the group number is all that tells these four apart.
KOR_API std::int32_t tcuxpc(const std::int32_t* mode, void* v1, void* v2, std::int32_t* s1) KOR_ENTRY {
  void* const values[] = {v1, v2};
  std::int32_t* const states[] = {s1};
  return groupEntry(31, mode, values, states);
} KOR_ENTRY_END
static_assert(arity(tcuxpc) == kParameterGroups[30].arguments);

KOR_API std::int32_t tcuxpd(const std::int32_t* mode, void* v1, void* v2, std::int32_t* s1) KOR_ENTRY {
  void* const values[] = {v1, v2};
  std::int32_t* const states[] = {s1};
  return groupEntry(32, mode, values, states);
} KOR_ENTRY_END
static_assert(arity(tcuxpd) == kParameterGroups[31].arguments);

KOR_API std::int32_t tcuxpr(const std::int32_t* mode, void* v1, void* v2, void* v3, void* v4, std::int32_t* s1, std::int32_t* s2, std::int32_t* s3, std::int32_t* s4) KOR_ENTRY {
  void* const values[] = {v1, v2, v3, v4};
  std::int32_t* const states[] = {s1, s2, s3, s4};
  return groupEntry(33, mode, values, states);
} KOR_ENTRY_END
static_assert(arity(tcuxpr) == kParameterGroups[32].arguments);

KOR_API std::int32_t tcuxpx(const std::int32_t* mode, void* v1, void* v2, std::int32_t* s1) KOR_ENTRY {
  void* const values[] = {v1, v2};
  std::int32_t* const states[] = {s1};
  return groupEntry(34, mode, values, states);
} KOR_ENTRY_END
static_assert(arity(tcuxpx) == kParameterGroups[33].arguments);

KOR_API std::int32_t tcuxrm(const std::int32_t* mode, void* v1, void* v2, void* v3, void* v4, std::int32_t* s1) KOR_ENTRY {
  void* const values[] = {v1, v2, v3, v4};
  std::int32_t* const states[] = {s1};
  return groupEntry(35, mode, values, states);
} KOR_ENTRY_END
static_assert(arity(tcuxrm) == kParameterGroups[34].arguments);

KOR_API std::int32_t tcuxsb(const std::int32_t* mode, void* v1, void* v2, void* v3, void* v4, void* v5, void* v6, void* v7, void* v8, void* v9, void* v10, std::int32_t* s1, std::int32_t* s2, std::int32_t* s3, std::int32_t* s4, std::int32_t* s5, std::int32_t* s6, std::int32_t* s7, std::int32_t* s8, std::int32_t* s9, std::int32_t* s10) KOR_ENTRY {
  void* const values[] = {v1, v2, v3, v4, v5, v6, v7, v8, v9, v10};
  std::int32_t* const states[] = {s1, s2, s3, s4, s5, s6, s7, s8, s9, s10};
  return groupEntry(36, mode, values, states);
} KOR_ENTRY_END
static_assert(arity(tcuxsb) == kParameterGroups[35].arguments);

// Seven values and six states, 14 arguments with the mode. As in every group with fewer states
// than values, s1 to s6 are filled in member order with the stateless member left out.
KOR_API std::int32_t tcuxsl(const std::int32_t* mode, void* v1, void* v2, void* v3, void* v4, void* v5, void* v6, void* v7, std::int32_t* s1, std::int32_t* s2, std::int32_t* s3, std::int32_t* s4, std::int32_t* s5, std::int32_t* s6) KOR_ENTRY {
  void* const values[] = {v1, v2, v3, v4, v5, v6, v7};
  std::int32_t* const states[] = {s1, s2, s3, s4, s5, s6};
  return groupEntry(37, mode, values, states);
} KOR_ENTRY_END
static_assert(arity(tcuxsl) == kParameterGroups[36].arguments);

KOR_API std::int32_t tcuxso(const std::int32_t* mode, void* v1, void* v2, void* v3, void* v4) KOR_ENTRY {
  void* const values[] = {v1, v2, v3, v4};
  return groupEntry(38, mode, values, nullptr);
} KOR_ENTRY_END
static_assert(arity(tcuxso) == kParameterGroups[37].arguments);

KOR_API std::int32_t tcuxsr(const std::int32_t* mode, void* v1, void* v2, void* v3, void* v4, std::int32_t* s1, std::int32_t* s2, std::int32_t* s3, std::int32_t* s4) KOR_ENTRY {
  void* const values[] = {v1, v2, v3, v4};
  std::int32_t* const states[] = {s1, s2, s3, s4};
  return groupEntry(39, mode, values, states);
} KOR_ENTRY_END
static_assert(arity(tcuxsr) == kParameterGroups[38].arguments);

KOR_API std::int32_t tcuxss(const std::int32_t* mode, void* v1, void* v2, void* v3, std::int32_t* s1, std::int32_t* s2) KOR_ENTRY {
  void* const values[] = {v1, v2, v3};
  std::int32_t* const states[] = {s1, s2};
  return groupEntry(40, mode, values, states);
} KOR_ENTRY_END
static_assert(arity(tcuxss) == kParameterGroups[39].arguments);

KOR_API std::int32_t tcuxsy(const std::int32_t* mode, void* v1, void* v2, void* v3, void* v4, void* v5, void* v6, std::int32_t* s1, std::int32_t* s2, std::int32_t* s3, std::int32_t* s4, std::int32_t* s5, std::int32_t* s6) KOR_ENTRY {
  void* const values[] = {v1, v2, v3, v4, v5, v6};
  std::int32_t* const states[] = {s1, s2, s3, s4, s5, s6};
  return groupEntry(41, mode, values, states);
} KOR_ENTRY_END
static_assert(arity(tcuxsy) == kParameterGroups[40].arguments);

KOR_API std::int32_t tcuxtl(const std::int32_t* mode, void* v1, void* v2, void* v3, void* v4) KOR_ENTRY {
  void* const values[] = {v1, v2, v3, v4};
  return groupEntry(42, mode, values, nullptr);
} KOR_ENTRY_END
static_assert(arity(tcuxtl) == kParameterGroups[41].arguments);

KOR_API std::int32_t tcuxto(const std::int32_t* mode, void* v1, void* v2, void* v3, void* v4, std::int32_t* s1, std::int32_t* s2, std::int32_t* s3, std::int32_t* s4) KOR_ENTRY {
  void* const values[] = {v1, v2, v3, v4};
  std::int32_t* const states[] = {s1, s2, s3, s4};
  return groupEntry(43, mode, values, states);
} KOR_ENTRY_END
static_assert(arity(tcuxto) == kParameterGroups[42].arguments);

KOR_API std::int32_t tcuxtx(const std::int32_t* mode, void* v1, void* v2, void* v3, void* v4, std::int32_t* s1, std::int32_t* s2, std::int32_t* s3, std::int32_t* s4) KOR_ENTRY {
  void* const values[] = {v1, v2, v3, v4};
  std::int32_t* const states[] = {s1, s2, s3, s4};
  return groupEntry(44, mode, values, states);
} KOR_ENTRY_END
static_assert(arity(tcuxtx) == kParameterGroups[43].arguments);

KOR_API std::int32_t tcuxul(const std::int32_t* mode, void* v1, void* v2, void* v3) KOR_ENTRY {
  void* const values[] = {v1, v2, v3};
  return groupEntry(45, mode, values, nullptr);
} KOR_ENTRY_END
static_assert(arity(tcuxul) == kParameterGroups[44].arguments);

KOR_API std::int32_t tcuxyo(const std::int32_t* mode, void* v1, void* v2, std::int32_t* s1) KOR_ENTRY {
  void* const values[] = {v1, v2};
  std::int32_t* const states[] = {s1};
  return groupEntry(46, mode, values, states);
} KOR_ENTRY_END
static_assert(arity(tcuxyo) == kParameterGroups[45].arguments);

// From here to the end each group has a single member. They still go through groupEntry, with a
// table of two addresses: the buffer and slot 0.
KOR_API std::int32_t tcuxcm(const std::int32_t* mode, void* v1) KOR_ENTRY {
  void* const values[] = {v1};
  return groupEntry(47, mode, values, nullptr);
} KOR_ENTRY_END
static_assert(arity(tcuxcm) == kParameterGroups[46].arguments);

// The only one of the single-member groups that hands back a state. Its member has to be a state
// member, or stateCount would be 0 and s1 would keep what the caller had in it.
KOR_API std::int32_t tcuxdt(const std::int32_t* mode, void* v1, std::int32_t* s1) KOR_ENTRY {
  void* const values[] = {v1};
  std::int32_t* const states[] = {s1};
  return groupEntry(48, mode, values, states);
} KOR_ENTRY_END
static_assert(arity(tcuxdt) == kParameterGroups[47].arguments);

KOR_API std::int32_t tcuxec(const std::int32_t* mode, void* v1) KOR_ENTRY {
  void* const values[] = {v1};
  return groupEntry(49, mode, values, nullptr);
} KOR_ENTRY_END
static_assert(arity(tcuxec) == kParameterGroups[48].arguments);

KOR_API std::int32_t tcuxsu(const std::int32_t* mode, void* v1) KOR_ENTRY {
  void* const values[] = {v1};
  return groupEntry(50, mode, values, nullptr);
} KOR_ENTRY_END
static_assert(arity(tcuxsu) == kParameterGroups[49].arguments);

KOR_API std::int32_t tcuxod(const std::int32_t* mode, void* v1) KOR_ENTRY {
  void* const values[] = {v1};
  return groupEntry(51, mode, values, nullptr);
} KOR_ENTRY_END
static_assert(arity(tcuxod) == kParameterGroups[50].arguments);

KOR_API std::int32_t tcuxpo(const std::int32_t* mode, void* v1) KOR_ENTRY {
  void* const values[] = {v1};
  return groupEntry(52, mode, values, nullptr);
} KOR_ENTRY_END
static_assert(arity(tcuxpo) == kParameterGroups[51].arguments);

KOR_API std::int32_t tcuxpt(const std::int32_t* mode, void* v1) KOR_ENTRY {
  void* const values[] = {v1};
  return groupEntry(53, mode, values, nullptr);
} KOR_ENTRY_END
static_assert(arity(tcuxpt) == kParameterGroups[52].arguments);

KOR_API std::int32_t tcuxru(const std::int32_t* mode, void* v1) KOR_ENTRY {
  void* const values[] = {v1};
  return groupEntry(54, mode, values, nullptr);
} KOR_ENTRY_END
static_assert(arity(tcuxru) == kParameterGroups[53].arguments);

KOR_API std::int32_t tcuxsm(const std::int32_t* mode, void* v1) KOR_ENTRY {
  void* const values[] = {v1};
  return groupEntry(55, mode, values, nullptr);
} KOR_ENTRY_END
static_assert(arity(tcuxsm) == kParameterGroups[54].arguments);

// The last group, row 55 of the table. A further entry needs its own row, the number one above
// that row's index, and a static_assert that names the same row.
KOR_API std::int32_t tcuxvw(const std::int32_t* mode, void* v1) KOR_ENTRY {
  void* const values[] = {v1};
  return groupEntry(56, mode, values, nullptr);
} KOR_ENTRY_END
static_assert(arity(tcuxvw) == kParameterGroups[55].arguments);

}  // extern "C"
