#include "element/create/limit_values.h"


#include "common/work_area.h"
#include "element/create/annotation_work_record.h"
#include "element/create/element_field_reads.h"
#include "element/create/failure_chain.h"
#include "paramaccess/paramaccess.h"

namespace kor::element {

namespace {
constexpr std::int32_t kInteger = 4;
constexpr std::int32_t kModel[] = {130};
}  // namespace

std::int32_t findLimitPair(const std::int32_t* element, std::int32_t v, std::int32_t* first,
                           std::int32_t* status, const LimitPairExits& exits) {
  AnnotationWorkRecord& record = annotationWorkRecord();
  std::int32_t count = 0, delivered = 0;
  const std::int32_t one = 1;
  if (calleeFailed(tcbrte(element, "LNBTOL", &kInteger, &one, &count, &delivered, status, 6), status))
    return failAt(status, exits.chain, exits.read);
  if (count < 1) return failAt(status, kModel, 0, "ERREUR MODELE,CAS NOMBRE");
  kor::WorkArea values(record.valueBuffer, kValueBufferWords, kor::WorkArea::kWords32);
  if (!values.reserve(count))
    return exits.areaMessage != nullptr
               ? failAt(status, exits.areaChain, exits.area, exits.areaMessage)
               : failAt(status, exits.areaChain, exits.area);
  std::int32_t* owner = values.as<std::int32_t>();
  if (calleeFailed(tcbrte(element, "LNMVAL", &kInteger, &count, owner, &delivered, status, 6), status))
    return failAt(status, exits.chain, exits.read);
  for (std::int32_t i = 1; i <= count && i <= delivered; ++i) {
    if (owner[i - 1] != v) continue;
    std::int32_t type = 0;
    if (!readItemField(element, "LTPTOL", kInteger, 1, &i, &type, status))
      return failAt(status, exits.chain, exits.read);
    if (type != 5 && type != 6 && type != 11 && type != 12) continue;
    if (i + 1 > count) return failAt(status, kModel, 0, "ERREUR MODELE CAS INDICE RECUPERE");
    *first = i;
    return 0;
  }
  return failAt(status, kModel, 0, "ERREUR MODELE CAS RECHERCHE NUMERO TOL");
}

}  // namespace kor::element
