// The stand-in's font catalogue: built-in legacy fonts, their host fonts and
// font library information, and what tests add.
#include "host/font_catalogue.h"

#include <map>
#include <memory>

#include "host/fixture.h"

namespace host::fonts {
namespace {

struct Catalogue {
  std::map<std::string, host::fixture::FontSpec, std::less<>> legacy;
  std::map<std::string, std::unique_ptr<KorFont>, std::less<>> fonts;

  // The font found last by name, with that name: a name asked again (the
  // texts of a label, label after label) is answered without the search.
  // Every change of the fonts forgets it.
  std::string lastName;
  const KorFont* lastFont = nullptr;

  void add(std::string_view word, const host::fixture::FontSpec& font) {
    lastFont = nullptr;
    legacy[std::string(word)] = font;
    fonts[font.fontName] = std::make_unique<KorFont>(font.fontName, font.metrics, font.advance);
  }

  Catalogue() { addDefaults(); }

  void addDefaults() {
    lastFont = nullptr;
    legacy.clear();
    fonts.clear();
    auto fontOf = [](const char* name, std::int16_t m4, const char* first, const char* second,
                   bool doubleByte = false) {
      host::fixture::FontSpec s;
      s.doubleByte = doubleByte;
      s.fontName = name;
      s.metrics[3] = m4;
      s.fontlibFirst = first;
      s.fontlibSecond = second;
      return s;
    };
    // Text and symbol fonts: p1 = 60, p2 = 44. Double-byte fonts: square cells.
    add("QXUS", fontOf("SI-QXUS", 44, "QXUS.FNT", "FCQXUS.FNT"));
    add("QXFT", fontOf("SI-QXFT", 44, "QXFT.FNT", "FCQXFT.FNT"));
    add("QXIS", fontOf("SI-QXIS", 44, "QXIS.FNT", "FCQXIS.FNT"));
    add("ISO1", fontOf("SI-ISO1", 44, "ISO1.FNT", "CPXI1.FNT"));
    add("KANJ", fontOf("SI-KANJ", 60, "KANJ.FNT", "CPIA932.FNT", true));
    add("KANK", fontOf("SI-KANK", 60, "KANK.FNT", "CPIA932.FNT", true));
    const std::int16_t m[5] = {60, 50, 0, 44, 0};
    fonts[kDefaultFontName] = std::make_unique<KorFont>(kDefaultFontName, m, 0.0);
  }
};

Catalogue& catalogue() {
  static Catalogue c;
  // A reset of the host brings the built-in fonts back.
  static const bool hooked =
      (host::fixture::onReset([] { catalogue().addDefaults(); }), true);
  (void)hooked;
  return c;
}

}  // namespace

const KorFont* fontByName(std::string_view name) {
  auto& c = catalogue();
  if (c.lastFont != nullptr && name == c.lastName) return c.lastFont;
  auto it = c.fonts.find(name);
  if (it == c.fonts.end()) return nullptr;
  c.lastName.assign(name);
  c.lastFont = it->second.get();
  return c.lastFont;
}

const host::fixture::FontSpec* legacyFont(std::string_view legacyWord) {
  auto& c = catalogue();
  auto it = c.legacy.find(legacyWord);
  return it == c.legacy.end() ? nullptr : &it->second;
}

}  // namespace host::fonts

namespace host::fixture {

void setFont(std::string_view legacyWord, const FontSpec& font) {
  host::fonts::catalogue().add(legacyWord, font);
}

void removeFont(std::string_view legacyWord) {
  auto& c = host::fonts::catalogue();
  auto it = c.legacy.find(legacyWord);
  if (it == c.legacy.end()) return;
  c.lastFont = nullptr;
  c.fonts.erase(it->second.fontName);
  c.legacy.erase(it);
}

}  // namespace host::fixture
