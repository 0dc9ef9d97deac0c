// The font type of a legacy font, "no font" included.
#include <gtest/gtest.h>

#include <cstdint>

#include "common/common.h"
#include "common/context_store.h"
#include "element/create/legacy_font_type.h"
#include "host/fixture_fonts.h"

namespace {

std::int32_t typeOf(const char* name8) {
  std::int32_t type = -1, status = -1;
  EXPECT_EQ(kor::element::legacyFontType(name8, &type, &status), 0);
  EXPECT_EQ(status, 0);
  return type;
}

TEST(LegacyFontType, SingleAndDoubleByteFonts) {
  ASSERT_EQ(SetCurrentAnndVisuContext(AnnOrvYagVisuContext::Orv), 0);
  EXPECT_EQ(typeOf("QXUS    "), 1);
  EXPECT_EQ(typeOf("KANJ    "), 2);
  EXPECT_EQ(typeOf("KANK    "), 2);
}

TEST(LegacyFontType, NoFontWhenTheServiceWritesNoKind) {
  // Take the default font away too: the service then finds nothing at all.
  host::fixture::FontSpec font;
  font.fontName = "SI-Default";
  host::fixture::setFont("GONE", font);
  host::fixture::removeFont("GONE");
  EXPECT_EQ(typeOf("NOSUCH  "), kor::element::kNoFont);
}

}  // namespace
