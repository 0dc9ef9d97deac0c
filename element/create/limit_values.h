// The limit values of a value shown with its tolerance limits (value type
// 6 and its overridden forms 10 and 11): the first tolerance pair of the
// value, found among the value's tolerances.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace kor::element {

// Where a failure of the search leaves its caller's chain: a failed read at
// READ of CHAIN, a refused work area at AREA of AREACHAIN with AREAMESSAGE
// (none when null).
struct LimitPairExits {
  std::span<const std::int32_t> chain;
  std::size_t read;
  std::span<const std::int32_t> areaChain;
  std::size_t area;
  const char* areaMessage;
};

// FIRST := the number of the first tolerance of value V whose LTPTOL is 5,
// 6, 11 or 12, checked to have a second one after it. The tolerance owners
// go through the work record's value buffer, or a work area above 128
// tolerances (given back before it answers). Model errors fail at once
// with 130: no tolerance ("ERREUR MODELE,CAS NOMBRE"), no pair of V
// ("ERREUR MODELE CAS RECHERCHE NUMERO TOL"), no second tolerance ("ERREUR
// MODELE CAS INDICE RECUPERE"). Answers 0 or the failure's result 1.
std::int32_t findLimitPair(const std::int32_t* element, std::int32_t v, std::int32_t* first,
                           std::int32_t* status, const LimitPairExits& exits);

}  // namespace kor::element
