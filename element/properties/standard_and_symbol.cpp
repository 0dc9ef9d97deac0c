// The name of the current drafting standard, and whether a GDT symbol may
// be built for a standard.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "common/entry.h"
#include "element/create/failure_chain.h"
#include "element/properties/element_properties.h"
#include "paramaccess/paramaccess.h"

namespace {

using kor::element::calleeFailed;
using kor::element::failAt;

constexpr std::size_t kNameBytes = 16;
constexpr std::int32_t kStandardChain[] = {11};
constexpr std::int32_t kSearchChain[] = {131};
constexpr std::int32_t kArgumentChain[] = {1};

}  // namespace

extern "C" {

// NAME receives raw characters without a terminating null, at most 16 or NAMELENGTH, whichever is
// smaller. If the standard cannot be read, NAME is not touched.
KOR_API std::int32_t tcgrst(char* name, std::int32_t* status, std::size_t nameLength) KOR_ENTRY {
  *status = 0;
  const std::int32_t heldInMemory = 2, text = 26, one = 1;
  std::int32_t declared = 0, kind = 0;
  char current[kNameBytes];
  if (calleeFailed(tcbrtu(&heldInMemory, "UNMSTD", &text, &one, current, &declared, &kind, status,
                          6),
                   status))
    return failAt(status, kStandardChain, 0);
  std::memcpy(name, current, std::min(kNameBytes, nameLength));
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcgusy(const char* name, const std::int32_t* symbol, std::int32_t* permission,
                            std::int32_t* status, std::size_t nameLength) KOR_ENTRY {
  *status = 0;
  char wanted[kNameBytes];
  // The search gets a full 16-byte name: a four-character name is followed by twelve blanks, and
  // one longer than 16 is cut.
  std::memset(wanted, ' ', sizeof wanted);
  std::memcpy(wanted, name, std::min(kNameBytes, nameLength));
  std::int32_t found = 0, index = 0;
  if (calleeFailed(tcbxfs(wanted, &found, &index, status, sizeof wanted), status))
    return failAt(status, kSearchChain, 0);
  // Only 2 counts as found; any other answer is refused, and the message shows the padded name.
  if (found != 2)
    return failAt(status, kSearchChain, 0, "LE STANDARD N EXISTE PAS",
                  {kor::errSizedText("CNOSTD", std::string_view(wanted, sizeof wanted))});
  // Symbols 1 and 50 are accepted, 0 and 51 refused. PERMISSION is written only on success, so
  // after a refusal callers must go by the return code and status.
  if (*symbol < 1 || *symbol > 50)
    return failAt(status, kArgumentChain, 0, {}, {kor::errInt("NUMSYM", *symbol)});
  *permission = 2;
  return 0;
} KOR_ENTRY_END

}  // extern "C"
