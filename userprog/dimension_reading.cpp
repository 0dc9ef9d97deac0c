// Reading a dimension back into the records user programs create one from
// (tczrdi; the layouts in userprog/dimension_records.h): its type words,
// its attachment lines' points and graphic characters, its dimension line's
// points and its value. Nothing is written into the caller's records unless
// every read succeeded.
#include <cstdint>

#include "common/entry.h"
#include "element/create/failure_chain.h"
#include "element/properties/element_properties.h"
#include "host/modbase.h"
#include "userprog/dimension_records.h"
#include "userprog/userprog.h"

namespace {

namespace dim = kor::userprog::dimension;
using kor::element::calleeFailed;

constexpr char kHeader[] = "entete de la cote non lu";
constexpr char kGraphics[] = "caracteres graphiques de ldr de la cote non lus";

std::int32_t readAll(const std::int32_t* number, dim::DimensionReads* r, std::int32_t* status) {
  std::int32_t element = 0;
  if (calleeFailed(giucnz(number, &element, status), status)) return dim::entryFailure(status, 54, kHeader);
  if (calleeFailed(tcglty(&element, &r->type, &r->subtype, &r->representation, &r->typeCode, &r->sixth, status),
                   status))
    return dim::entryFailure(status, 54, kHeader);
  if (calleeFailed(tcglgg(&element, &r->segmentType, &r->count, r->endNumbers, r->endPoints, r->start, r->end,
                          r->arcs, r->directions, status),
                   status))
    return dim::entryFailure(status, 61, "pts caracteristiques de ldr de la cote non lus");
  std::int32_t cases[2] = {}, flags[2] = {};
  if (calleeFailed(tcglgv(&element, &r->graphicCount, r->graphicNumbers, cases, r->firstCodes, r->firstLengths,
                          r->secondCodes, r->secondLengths, flags, status),
                   status))
    return dim::entryFailure(status, 62, kGraphics);
  if (calleeFailed(tcglct(&element, &r->lineType, r->first, r->second, r->centre, status), status))
    return dim::entryFailure(status, 57, kGraphics);
  const std::int32_t first = 1;
  if (calleeFailed(tcglvr(&element, &first, &r->measuring, &r->value, status), status))
    return dim::entryFailure(status, 54, "valeur de la cote non lue");
  return 0;
}

}  // namespace

extern "C" KOR_API std::int32_t tczrdi(const std::int32_t* number, std::int32_t* typeRecord,
                                       std::int32_t* positioning, void* valueRecord, double* geometry,
                                       double* leader, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  dim::DimensionReads reads;
  if (readAll(number, &reads, status) != 0) return 1;
  dim::fillRecords(reads, typeRecord, positioning, valueRecord, geometry, leader);
  return 0;
} KOR_ENTRY_END
