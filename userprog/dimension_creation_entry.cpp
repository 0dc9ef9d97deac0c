// Creation of a dimension from user programs (tczcot): the caller's type,
// positioning, value, geometry and leader records (their layout in
// userprog/dimension_records.h) become the arguments of the element
// interface's dimension creation; the orientation references go into the
// current set first, and a slope gets its taper direction, value position
// and value references after the creation.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "common/entry.h"
#include "context/current_set_restore.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "element/properties/element_properties.h"
#include "host/modbase.h"
#include "paramaccess/paramaccess.h"
#include "userprog/dimension_records.h"
#include "userprog/userprog.h"

namespace {

namespace dim = kor::userprog::dimension;
using kor::element::calleeFailed;

constexpr std::int32_t kSlope = 7;
constexpr std::int32_t kHeldInMemory = 2, kInteger = 4;
constexpr std::int32_t kVersion = 62140;

const char kReferencesLine[] = "references d\"orientation de la ldc";
const char kReferencesSecondary[] = "references d\"orientation de la partie secondaire ldc";
const char kReferencesLeader[] = "references d\"orientation de la partie sec leader";
const char kCreation[] = "creation de la cote";

// The entry's working area: the tcgcot arguments gathered from the records.
struct Creation {
  std::int32_t typeTriple[3] = {};
  std::int32_t representation = 0, geometryKind = 0;
  std::int32_t pair[2] = {};
  double points[6] = {};
  std::int32_t shape = 0, lineCount = 0;
  std::int32_t words[2] = {1, 2};
  double triples[12] = {};
  std::int32_t choice[3] = {};
  std::int32_t kindPairs[4] = {};
  std::int32_t measuring = 0, valueCount = 1;
  double value = 0;
  // Orientation references.
  std::int32_t reference = 0, orientation = 0;
  double angle = 0;
};

// A code of the leader record as a whole number in FIRST..LAST.
bool code(double v, std::int32_t first, std::int32_t last, std::int32_t* out) {
  if (!(v >= first && v <= last) || v != std::floor(v)) return false;
  *out = static_cast<std::int32_t>(v);
  return true;
}

void lineGeometry(std::int32_t mode, std::int32_t layout, const double* g, Creation* c);

// Gathers the tcgcot arguments; false when the leader record names a line
// count or a line kind that no line can take.
bool gather(const std::int32_t* t, const std::int32_t* p, const unsigned char* v, const double* g,
            const double* leader, const double* points1, const double* points2, const double* points3,
            Creation* c) {
  const std::int32_t mode = t[4], layout = t[5];
  c->typeTriple[0] = t[0];
  c->typeTriple[1] = t[1];
  c->typeTriple[2] = t[6];
  c->pair[0] = p[0];
  c->pair[1] = p[1];
  c->representation = p[2];
  c->geometryKind = p[3];
  c->choice[0] = p[4];
  c->choice[1] = p[5];
  c->choice[2] = dim::valueSideWord(t);
  std::memcpy(&c->value, v, sizeof c->value);
  std::memcpy(&c->measuring, v + 12, sizeof c->measuring);
  std::memcpy(&c->reference, v + 16, sizeof c->reference);
  std::memcpy(&c->orientation, v + 20, sizeof c->orientation);
  std::memcpy(&c->angle, v + 24, sizeof c->angle);
  if (!code(leader[8], 1, 2, &c->lineCount)) return false;
  for (int k = 0; k < c->lineCount; ++k) {
    std::int32_t first = 0, second = 0;
    if (!code(leader[4 * k], 1, 3, &first) || !code(leader[4 * k + 2], 1, 85, &second)) return false;
    c->kindPairs[2 * k] = 1;
    c->kindPairs[2 * k + 1] = 3 * (second - 1) + first;
  }
  if (!code(g[dim::kShapeWord], -2147483647.0, 2147483647.0, &c->shape)) return false;
  if (t[0] == kSlope) return true;  // a slope takes no geometry
  if (mode == 3) {
    std::memcpy(c->points, points1, sizeof c->points);
    std::memcpy(c->triples, points2, 6 * sizeof(double));
    std::memcpy(c->triples + 6, points3, 6 * sizeof(double));
  } else {
    lineGeometry(mode, layout, g, c);
  }
  // The creation takes a single line from the second entries of the
  // per-line arrays: line 1 of the records goes there. It reaches the
  // dimension-line end named by the pair's second entry.
  if (c->lineCount == 1) {
    c->choice[1] = c->choice[0];
    std::memcpy(c->triples + 6, c->triples, 6 * sizeof(double));
    c->kindPairs[2] = c->kindPairs[0];
    c->kindPairs[3] = c->kindPairs[1];
  }
  return true;
}

// The point table and the lines' point triples from the geometry.
void lineGeometry(std::int32_t mode, std::int32_t layout, const double* g, Creation* c) {
  std::memcpy(c->points, g + dim::kPointTable, sizeof c->points);
  const bool extension = mode != 1;  // the third points: 0 in modes 1 and 3
  for (int k = 0; k < 2; ++k) {
    double* triple = c->triples + 6 * k;
    if (layout == 1) {
      const double* line = g + dim::kLayoutOneLines + 6 * k;
      std::memcpy(triple, line, 4 * sizeof(double));
      if (extension) std::memcpy(triple + 4, line + 4, 2 * sizeof(double));
    } else {
      std::memcpy(triple, g + dim::kLayoutTwoStored + 2 * k, 2 * sizeof(double));
      std::memcpy(triple + 2, g + dim::kLayoutTwoEnds + 2 * k, 2 * sizeof(double));
      if (extension) std::memcpy(triple + 4, g + dim::kLayoutTwoThird + 2 * k, 2 * sizeof(double));
    }
  }
}

// The orientation references of the dimension line (kind 1; in creation
// mode 1 also its second part, kind 3) into the current set, then those of
// the secondary part (2) and of the secondary leader (4) read back.
std::int32_t references(const Creation& c, std::int32_t mode, std::int32_t* status) {
  const std::int32_t type = c.typeTriple[0], one = 1;
  auto write = [&](std::int32_t kind) {
    std::int32_t line = 1, reference = c.reference, orientation = c.orientation;
    double angle = c.angle;
    return calleeFailed(tcgtrf(&type, &kind, &one, &line, &reference, &orientation, &angle, status), status);
  };
  if (write(1) || (mode == 1 && write(3))) return dim::entryFailure(status, 10, kReferencesLine);
  auto read = [&](std::int32_t kind) {
    std::int32_t line = 1, reference = 0, orientation = 0;
    double angle = 0;
    return calleeFailed(tcgror(&type, &kind, &one, &line, &reference, &orientation, &angle, status), status);
  };
  if (read(2)) return dim::entryFailure(status, 44, kReferencesSecondary);
  if (read(4)) return dim::entryFailure(status, 44, kReferencesLeader);
  return 0;
}

// A slope's taper direction, value position and value references.
std::int32_t slopeValue(const Creation& c, std::int32_t taper, const double* at, std::int32_t element,
                        std::int32_t* status) {
  std::int32_t flag = taper;
  if (calleeFailed(tcgmdc(&element, &flag, status), status))
    return dim::entryFailure(status, 123, "ecriture du sens de conicite valeur impossible");
  if (calleeFailed(tcgmta(&element, at, &c.angle, status), status))
    return dim::entryFailure(status, 123, "positionnement de la valeur");
  const std::int32_t kind = 6, one = 1;
  std::int32_t line = 1, reference = c.reference, orientation = c.orientation;
  double angle = c.angle;
  if (calleeFailed(tcgmrf(&element, &c.typeTriple[0], &kind, &one, &line, &reference, &orientation, &angle,
                          status),
                   status))
    return dim::entryFailure(status, 112, "references d\"orientation de la valeur");
  return 0;
}

std::int32_t create(const std::int32_t* t, const std::int32_t* p, const unsigned char* v, const double* g,
                    const double* leader, const double* points1, const double* points2,
                    const double* points3, std::int32_t* status, std::int32_t* identifier) {
  Creation c;
  if (!gather(t, p, v, g, leader, points1, points2, points3, &c)) return dim::entryFailure(status, 498, kCreation);
  const std::int32_t mode = t[4];
  const bool slope = t[0] == kSlope;

  // SORTIE 4 stays in the current set once the entry has run, whatever the
  // outcome: later placements of the user program's dimensions take it.
  const std::int32_t sortie = 4, one = 1;
  std::int32_t answer = 0;
  if (calleeFailed(tcbmtu(&kHeldInMemory, "SORTIE", &kInteger, &one, &sortie, &answer, status, 6), status))
    return dim::entryFailure(status, 209, "ECRITURE LIBPOS");
  // Anything else this call writes into the current set goes back on a
  // failure; SORTIE keeps 4.
  kor::ctx::CurrentSetRestore restore;

  if (!slope && mode != 3 && references(c, mode, status) != 0) return 1;
  std::int32_t element = -1;
  const std::int32_t curveLength = 0;
  const double writerWord = 0;
  if (calleeFailed(tcgcot(c.typeTriple, &c.representation, &c.geometryKind, c.pair, c.points, &curveLength,
                          nullptr, nullptr, &c.shape, &writerWord, &c.lineCount, c.words, c.triples, c.choice,
                          c.kindPairs, &c.measuring, &c.valueCount, &c.value, &kVersion, &element, status),
                   status)) {
    if (element > 0) {  // tcgcot erases what it made; make sure
      std::int32_t erased = 0;
      mbueff(&element, &erased);
    }
    return dim::entryFailure(status, 498, kCreation);
  }
  // From here a failure erases the new dimension.
  auto erase = [&](std::int32_t result) {
    std::int32_t erased = 0;
    mbueff(&element, &erased);
    return result;
  };
  if (slope && slopeValue(c, t[2], g + dim::kPointTable, element, status) != 0) return erase(1);
  std::int32_t record = 0;
  if (calleeFailed(giurec(&element, &record, status), status)) return erase(dim::entryFailure(status, 498, kCreation));
  *identifier = record;
  restore.keep();
  return 0;
}

}  // namespace

extern "C" KOR_API std::int32_t tczcot(const std::int32_t* typeRecord, const std::int32_t* positioning,
                                       const void* valueRecord, const double* geometry, const double* leader,
                                       const double* points1, const double* points2, const double* points3,
                                       std::int32_t* status, std::int32_t* identifier) KOR_ENTRY {
  *status = 0;
  *identifier = 0;
  const std::int32_t result = create(typeRecord, positioning, static_cast<const unsigned char*>(valueRecord),
                                     geometry, leader, points1, points2, points3, status, identifier);
  if (result != 0) *identifier = 0;
  return result;
} KOR_ENTRY_END
