// Finding graphic descriptions by name and the font of the open
// annotation's first value.
#include "context/graphic_lookups.h"

#include <cstring>

#include "common/bytes.h"
#include "common/fixed_text.h"
#include "context/context.h"
#include "context/descriptions.h"
#include "context/open_annotation.h"
#include "context/standards_table.h"

namespace kor::ctx {

namespace {
constexpr std::int32_t kGraphicFamily = 3;
constexpr std::size_t kNameBytes = 16;
constexpr std::size_t kFontOffset = 16;
constexpr std::size_t kValueGraphicOffset = 22;  // LFOGRA, 16-bit
}  // namespace

std::int32_t firstGraphicNamed(std::string_view name) {
  // The name blank-padded to the entries' 16 characters, compared whole (a
  // name of 16 characters is that field already).
  char key[kNameBytes];
  if (name.size() == kNameBytes) {
    std::memcpy(key, name.data(), kNameBytes);
  } else {
    const std::string_view used = trimmed(name.data(), name.size());
    if (used.size() > kNameBytes) return 0;
    std::memset(key, ' ', kNameBytes);
    if (!used.empty()) std::memcpy(key, used.data(), used.size());
  }
  const DescriptionTable graphics = descriptionTable(kGraphicFamily);
  for (std::int32_t k = 1; k <= graphics.count; ++k)
    if (std::memcmp(graphics.entry(k), key, kNameBytes) == 0) return k;
  return 0;
}

bool valueFont(char font[8]) {
  const MapSpan record = openRecord(OpenRecord::value, 1);
  std::int32_t g = 0;
  if (!record.present() || !record.i16(kValueGraphicOffset, g)) return false;
  char name[kNameBytes];
  std::int32_t status = 0;
  DescriptionTable graphics;
  if (graphicName(g, name, graphics, &status) != 0 || status != 0) return false;
  // The first graphic description of that name: graphic g is in this
  // table and its whole name was answered, so g itself is the one when no
  // graphic before it has the name.
  std::int32_t k = 1;
  while (k < g && std::memcmp(graphics.entry(k), name, kNameBytes) != 0) ++k;
  std::memcpy(font, graphics.entry(k) + kFontOffset, 8);
  return true;
}

}  // namespace kor::ctx
