// Stand-in visualisation primitives: strings, the font catalogue and the
// deterministic text measuring model described in host/vizor.h.
#include "host/vizor.h"

#include <map>
#include <numbers>

#include "host/fixture_fonts.h"
#include "host/font_catalogue.h"

KorUnicodeString KorUnicodeString::FromLatin1(const char* bytes, std::size_t length) {
  std::u16string u;
  for (std::size_t i = 0; i < length; ++i) u.push_back(static_cast<unsigned char>(bytes[i]));
  return KorUnicodeString(std::move(u));
}

KorUnicodeString KorUnicodeString::FromUtf8(const char* bytes, std::size_t length) {
  std::u16string u;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes);
  std::size_t i = 0;
  while (i < length) {
    const unsigned c = p[i];
    int extra = 0;
    char32_t cp = 0;
    if (c < 0x80) { cp = c; }
    else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; extra = 1; }
    else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; extra = 2; }
    else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; extra = 3; }
    else { u.push_back(0xFFFD); ++i; continue; }
    bool ok = i + extra < length;
    for (int k = 1; ok && k <= extra; ++k) {
      if ((p[i + k] & 0xC0) != 0x80) ok = false;
      else cp = (cp << 6) | (p[i + k] & 0x3F);
    }
    if (!ok) { u.push_back(0xFFFD); ++i; continue; }
    i += 1 + extra;
    if (cp >= 0x10000) {
      cp -= 0x10000;
      u.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      u.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      u.push_back(static_cast<char16_t>(cp));
    }
  }
  return KorUnicodeString(std::move(u));
}

std::string KorUnicodeString::ToUtf8() const {
  std::string s;
  for (std::size_t i = 0; i < units_.size(); ++i) {
    char32_t cp = units_[i];
    if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < units_.size()) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (units_[++i] - 0xDC00);
    }
    if (cp < 0x80) {
      s.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      s.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      s.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      s.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      s.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      s.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      s.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return s;
}

KorFont::KorFont(std::string name, const std::int16_t metrics[5], double advance)
    : name_(std::move(name)), advance_(advance) {
  for (int i = 0; i < 5; ++i) metrics_[i] = metrics[i];
}

void KorFont::Get(std::int16_t metrics[5]) const {
  for (int i = 0; i < 5; ++i) metrics[i] = metrics_[i];
}

double KorFont::Advance() const {
  if (advance_ > 0) return advance_;
  const double p1 = metrics_[0] - metrics_[2];
  const double p2 = metrics_[3] - metrics_[4];
  return p1 > 0 ? p2 / p1 : 1.0;
}

std::string KorFont::sGetDefaultFont() { return host::fonts::kDefaultFontName; }

const KorFont* KorFont::sGetFont(std::string_view name) {
  return host::fonts::fontByName(name);
}

Kor2DGeometricTextGP::Kor2DGeometricTextGP(float x, float y, const KorUnicodeString& text,
                                           double height, int horizontalAlignment,
                                           int verticalAlignment, int boxMode,
                                           const KorFont* font, double r1, double r2,
                                           int versionCode)
    : version_(versionCode) {
  const std::size_t n = text.GetLength();
  const double advance = (font ? font->Advance() : 1.0) * height * r2;
  const double gap = r1 * height;
  const double t = n == 0 ? 0.0 : static_cast<double>(n) * advance + static_cast<double>(n - 1) * gap;
  box_.innerLength = t;
  box_.width = boxMode == 0 ? t : t + gap;
  box_.innerStart = boxMode == 0 ? 0.0 : gap / 2;
  box_.height = n == 0 ? 0.0 : height;
  box_.baselineAngle = 0;
  box_.upAngle = std::numbers::pi / 2;
  const double fx = horizontalAlignment == 1 ? 0.5 : horizontalAlignment == 2 ? 1.0 : 0.0;
  const double fy = verticalAlignment == 1 ? 0.5 : verticalAlignment == 2 ? 1.0 : 0.0;
  box_.originX = static_cast<double>(x) - fx * box_.width;
  box_.originY = static_cast<double>(y) - fy * box_.height;
}
