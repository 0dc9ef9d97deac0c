// The group builders that label pass 1 hands its elements to; each entry
// starts as the library's own builder, and a test may put another in its
// place. An entry left empty makes pass 1 refuse the elements that need it
// ("ERREUR DANS " and the builder's name); without a category step no
// category is set.
#pragma once

#include <cstdint>

#include "label/label.h"

namespace kor::label {

using Builder = std::int32_t (*)(const std::int32_t* element, std::int32_t* status);
using FalseDimensionBuilder = std::int32_t (*)(const std::int32_t* element,
                                               const std::int32_t* elementType,
                                               std::int32_t* decorationCount, std::int32_t* status);
using TextBuilder = std::int32_t (*)(const std::int32_t* element, const std::int32_t* textType,
                                     std::int32_t* status);
using TruncatedTextBuilder = std::int32_t (*)(const std::int32_t* element,
                                              const std::int32_t* textType,
                                              const std::int32_t* mode, std::int32_t* status);

struct PassOneBuilders {
  Builder value = tcbgla;
  Builder slopeValue = tcbglr;
  FalseDimensionBuilder falseDimension = tcbglq;  // sets PassOneWork::decorationGroups
  Builder dualSeparators = tcbglw;
  Builder tolerance = tcbglb;
  TextBuilder freeText = tcbglx;
  TruncatedTextBuilder truncatedText = tcbgly;
  TextBuilder infiniteText = tcbglz;
  Builder category = tcbgag;
};

PassOneBuilders& passOneBuilders();

}  // namespace kor::label
