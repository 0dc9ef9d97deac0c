// The colour, line type and thickness of a new text-line element from the
// current set's standard: the text style (STEXEP, STEXTE, STEXCO) or the
// value style (SVALEP, SVALTE, SVALCO).
#include <cstdint>

#include "common/entry.h"
#include "paramaccess/text_line_record.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "paramaccess/paramaccess.h"

namespace {

constexpr std::int32_t kChain[] = {91};
constexpr std::size_t kNameLength = 6;

struct StyleNames {
  const char* thickness;
  const char* lineType;
  const char* colour;
};
// Row k is style kind k.
constexpr StyleNames kStyles[] = {
    {nullptr, nullptr, nullptr},
    /* 1 text  */ {"STEXEP", "STEXTE", "STEXCO"},
    /* 2 value */ {"SVALEP", "SVALTE", "SVALCO"},
};

}  // namespace

extern "C" KOR_API std::int32_t tcgite(const std::int32_t* /*element*/, const std::int32_t* styleKind,
                               std::int32_t* status) KOR_ENTRY {
  *status = 0;
  if (*styleKind != 1 && *styleKind != 2)
    return kor::element::failAt(status, kChain, 0, "TYPE DE STYLE INCORRECT",
                                {kor::errInt(" VAL02", *styleKind)});
  const StyleNames& names = kStyles[*styleKind];
  const std::int32_t mode = 2, one = 1, real = 8, integer = 4;
  std::int32_t declared = 0, elementParameter = 0;
  double thickness = 0;
  std::int32_t lineType = 0, colour = 0;
  const auto read = [&](const char* name, const std::int32_t* kind, void* value) {
    return kor::element::calleeFailed(tcbrtu(&mode, name, kind, &one, value, &declared,
                                             &elementParameter, status, kNameLength),
                                      status);
  };
  if (read(names.thickness, &real, &thickness) || read(names.lineType, &integer, &lineType) ||
      read(names.colour, &integer, &colour))
    return kor::element::failAt(status, kChain, 0);
  kor::ElementLink& link = kor::elementLink();
  link.elementThickness = static_cast<float>(thickness);
  link.elementLineType = static_cast<std::int16_t>(lineType);
  link.elementColour = static_cast<std::int16_t>(colour);
  return 0;
} KOR_ENTRY_END
