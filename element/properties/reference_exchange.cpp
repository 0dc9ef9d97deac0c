// One group of reference and orientation settings (reference code,
// orientation mode, orientation angle) exchanged between an element's own
// standard parameters or the current set held in memory and the caller:
// tcgtrf writes the current set, tcgror reads it, tcgmrf writes the
// element, tcgltx reads it.
#include <cstdint>
#include <string>

#include "common/entry.h"
#include "context/current_set_restore.h"
#include "element/create/current_set_reads.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "element/create/label_locators.h"
#include "element/create/restore_guard.h"
#include "element/properties/element_properties.h"

namespace {

using kor::element::calleeFailed;
using kor::element::failAt;
namespace locate = kor::element::locate;

constexpr std::int32_t kInteger = 4, kReal = 8;
constexpr std::int32_t kRead = 1, kWrite = 2;
// Stands in the place of an element number as the holder. Being negative, it also lets valueKind
// tell the current set from an element, whose number is above 0.
constexpr std::int32_t kCurrentSet = -2;
constexpr std::int32_t kLineType = 2, kSlope = 7;

constexpr std::int32_t kArgumentChain[] = {1};
constexpr std::int32_t kExchangeChain[] = {91};

// The parameters of kinds 1 to 7: reference code, orientation mode, angle.
struct KindNames {
  const char* reference;
  const char* orientation;
  const char* angle;
};
// Indexed by kind - 1. Names must be exactly six characters long, since Exchange::value passes a
// fixed length of 6.
constexpr KindNames kKinds[7] = {
    {"SRFDI1", "SMODO1", "SVALO1"}, {"SRFDI2", "SMODO2", "SVALO2"}, {"SRFDI3", "SMODO3", "SVALO3"},
    {"SRFDI4", "SMODO4", "SVALO4"}, {"SRFDI5", "SMODO5", "SVALO5"}, {"SRFDI6", "SMODO6", "SVALO6"},
    {"SORTRF", "SMODOT", "SVORLT"}};
// The line-orientation parameters of kind 5 of a type-2 annotation, by sub-kind.
constexpr const char* kLineNames[3] = {"SORLIN", "SORCIR", "SORLRC"};

// The pointers lead straight to the caller's variables, which are input for a write and output for
// a read. The entries below fill this struct by position, so the order of the fields matters.
struct Settings {
  std::int32_t type, kind, subKind;
  std::int32_t* line;
  std::int32_t* reference;
  std::int32_t* orientation;
  double* angle;
};

// Binds direction, holder and status once, so that the functions below describe a read and a write
// with the same sequence of value calls. After each call the local variable holds the value in
// force, whichever way it went, and later decisions can rest on it.
class Exchange {
 public:
  Exchange(std::int32_t mode, std::int32_t holder, std::int32_t* status)
      : mode_(mode), holder_(holder), status_(status) {}

  // One value of NAME between VALUE and the holder; false, reported, when
  // the exchange fails.
  bool value(const char* name, std::int32_t type, void* value) {
    const std::int32_t one = 1;
    // The mode decides whether the value is filled or stored, so callers seed it before the call
    // even when reading.
    if (!calleeFailed(tcgiwr(&mode_, &holder_, name, &type, &one, value, status_, 6), status_))
      return true;
    failAt(status_, kExchangeChain, 0, std::string("ECHANGE AVEC LE MODELE : ").append(name, 6));
    return false;
  }
  bool reading() const { return mode_ == kRead; }
  std::int32_t holder() const { return holder_; }
  std::int32_t* status() const { return status_; }

 private:
  std::int32_t mode_, holder_;
  std::int32_t* status_;
};

// Exchanges one row of kKinds. Reference and orientation go through local copies, so on a read the
// caller gets them only after every exchange has succeeded.
std::int32_t general(Exchange& x, const Settings& s, std::int32_t kind) {
  const KindNames& names = kKinds[kind - 1];
  std::int32_t r = *s.reference, o = *s.orientation;
  if (!x.value(names.reference, kInteger, &r) || !x.value(names.orientation, kInteger, &o)) return 1;
  // Only orientation 5 carries an angle. On a read, o is the stored mode by now, so the
  // orientation must be exchanged before the angle; for any other mode the caller's angle is
  // untouched.
  if (o == 5 && !x.value(names.angle, kReal, s.angle)) return 1;
  if (x.reading()) {
    *s.reference = r;
    *s.orientation = o;
  }
  return 0;
}

// Sub-kind 2 has its own coding: the caller's 3 is stored as 2, and a stored 2 is handed back as
// 3. The other sub-kinds pass their code unchanged.
std::int32_t line(Exchange& x, const Settings& s) {
  std::int32_t l = *s.line;
  if (!x.reading() && s.subKind == 2 && l == 3) l = 2;
  if (!x.value(kLineNames[s.subKind - 1], kInteger, &l)) return 1;
  // Code 2 comes with an angle, except for sub-kind 2. The test follows the exchange because a
  // read only knows the code from then on.
  if (l == 2 && s.subKind != 2 && !x.value("SVALO5", kReal, s.angle)) return 1;
  if (x.reading()) *s.line = s.subKind == 2 && l == 2 ? 3 : l;
  return 0;
}

// Picks one of three parameter groups for kind 6: the cumulative one, the slope one, or the
// ordinary sixth row of kKinds. The cumulative test comes first, so it wins even for a slope.
std::int32_t valueKind(Exchange& x, const Settings& s) {
  // Cumulative: the element's LMOCUL 2, or the current set's base mode 6.
  bool cumulative = false;
  if (x.holder() > 0) {
    const std::int32_t element = x.holder();
    std::int32_t mode = 0;
    if (!locate::readField(&element, "LMOCUL", &mode, x.status()))
      return failAt(x.status(), kExchangeChain, 0, "ECHANGE AVEC LE MODELE : LMOCUL");
    cumulative = mode == 2;
  } else {
    std::int32_t base = 0;
    if (calleeFailed(kor::element::readCurrentSet("UBASMO", kInteger, 1, &base, x.status()), x.status()))
      return failAt(x.status(), kExchangeChain, 0, "ECHANGE AVEC LE MODELE : UBASMO");
    cumulative = base == 6;
  }
  if (cumulative) {
    // A write stores reference 1 whatever the caller passed; a read ignores the stored value and
    // answers 3.
    std::int32_t r = 1;
    // Modes 1 and 2 are kept and all others become 3, the mode with an angle. The caller's 5 is
    // thus stored as 3 and read back as 5.
    std::int32_t o = *s.orientation == 1 || *s.orientation == 2 ? *s.orientation : 3;
    if (!x.value("SREFDI", kInteger, &r) || !x.value("SMODCU", kInteger, &o)) return 1;
    if (o == 3 && !x.value("SORLIB", kReal, s.angle)) return 1;
    if (x.reading()) {
      *s.reference = 3;
      *s.orientation = o == 1 || o == 2 ? o : 5;
    }
    return 0;
  }
  if (s.type == kSlope) {
    // The slope has a single stored code, made from the reference alone: 1 becomes 2, 2 becomes 1,
    // anything else 3. Orientation and angle play no part in a write.
    std::int32_t o = *s.reference == 1 ? 2 : *s.reference == 2 ? 1 : 3;
    if (!x.value("SACRLI", kInteger, &o)) return 1;
    if (x.reading()) {
      *s.reference = o == 1 ? 2 : o == 2 ? 1 : 4;
      *s.orientation = o == 1 ? 1 : 3;
    }
    return 0;
  }
  return general(x, s, 6);
}

// Refuses a bad kind or sub-kind before the first exchange, so such a call changes nothing. The
// sub-kind matters only for type 2 with kind 5 and is not checked otherwise.
std::int32_t exchange(std::int32_t mode, std::int32_t holder, const Settings& s,
                      std::int32_t* status) {
  *status = 0;
  if (s.kind < 1 || s.kind > 7) return failAt(status, kArgumentChain, 0, "ARGUMENTS INCOMPATIBLES");
  Exchange x(mode, holder, status);
  if (s.type == kLineType && s.kind == 5) {
    if (s.subKind < 1 || s.subKind > 3)
      return failAt(status, kArgumentChain, 0, "ARGUMENTS INCOMPATIBLES");
    return line(x, s);
  }
  if (s.kind == 6) return valueKind(x, s);
  return general(x, s, s.kind);
}

}  // namespace

extern "C" KOR_API std::int32_t tcgtrf(const std::int32_t* type, const std::int32_t* kind,
                                       const std::int32_t* subKind, std::int32_t* line,
                                       std::int32_t* reference, std::int32_t* orientation,
                                       double* angle, std::int32_t* status) KOR_ENTRY {
  // Must be created before the exchange starts, because one call can write several parameters and
  // a later one may fail after earlier ones were stored; finish receives the outcome.
  kor::ctx::CurrentSetRestore restore;
  return restore.finish(exchange(kWrite, kCurrentSet,
                                 {*type, *kind, *subKind, line, reference, orientation, angle}, status));
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcgror(const std::int32_t* type, const std::int32_t* kind,
                                       const std::int32_t* subKind, std::int32_t* line,
                                       std::int32_t* reference, std::int32_t* orientation,
                                       double* angle, std::int32_t* status) KOR_ENTRY {
  // A read needs no restore object. The caller's line, reference and orientation still have to be
  // readable, as they seed the local copies.
  return exchange(kRead, kCurrentSet, {*type, *kind, *subKind, line, reference, orientation, angle},
                  status);
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcgmrf(const std::int32_t* element, const std::int32_t* type,
                                       const std::int32_t* kind, const std::int32_t* subKind,
                                       std::int32_t* line, std::int32_t* reference,
                                       std::int32_t* orientation, double* angle,
                                       std::int32_t* status) KOR_ENTRY {
  // Covers the element before its first parameter is written, so a failure partway, such as at the
  // angle, does not leave a new reference with an old angle.
  kor::element::RestoreGuard guard(*element);
  return guard.finish(exchange(kWrite, *element,
                               {*type, *kind, *subKind, line, reference, orientation, angle}, status));
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcgltx(const std::int32_t* element, const std::int32_t* type,
                                       const std::int32_t* kind, const std::int32_t* subKind,
                                       std::int32_t* line, std::int32_t* reference,
                                       std::int32_t* orientation, double* angle,
                                       std::int32_t* status) KOR_ENTRY {
  return exchange(kRead, *element, {*type, *kind, *subKind, line, reference, orientation, angle},
                  status);
} KOR_ENTRY_END
