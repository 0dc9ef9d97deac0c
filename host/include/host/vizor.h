// Stand-in for the host's visualisation primitives: Unicode strings, fonts,
// the 2D geometric text primitive and its bounding box.
//
// Fonts come from a small catalogue keyed by font name. The built-in fonts
// are the host fonts of the legacy fonts "QXUS", "QXFT", "QXIS", "KANJ" and
// "KANK" (names "SI-QXUS" ...) and the default font "SI-Default"; tests add
// more through host/fixture_fonts.h.
//
// Measuring model of the text primitive (n = number of UTF-16 units of the
// string, H = height, p1 = m1 - m3 and p2 = m4 - m5 of the font):
//   advance per unit  = adv * H * r2, adv = p2 / p1 (1 when p1 <= 0 or there
//                       is no font), unless the font sets its own advance
//   gap               = r1 * H
//   inner length t    = n * advance + (n - 1) * gap (0 when n = 0)
//   box mode 0: width w = t, inner start s = 0
//   box mode 1 (any other): w = t + gap, s = gap / 2
//   height h          = H, or 0 when n = 0
//   baseline angle a  = 0, up angle b = pi / 2
//   origin O          = position - (fx * w, fy * h), with horizontal alignment
//                       0, 1, 2 giving fx = 0, 1/2, 1 and vertical alignment
//                       0, 1, 2, 3 giving fy = 0, 1/2, 1, 0 (others 0)
// The version code is recorded only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A UTF-16 string that may be null (no string at all, unlike an empty one).
class KorUnicodeString {
 public:
  KorUnicodeString() = default;  // null
  explicit KorUnicodeString(std::u16string units) : units_(std::move(units)), null_(false) {}
  static KorUnicodeString FromUtf8(const char* bytes, std::size_t length);
  static KorUnicodeString FromLatin1(const char* bytes, std::size_t length);

  bool IsNull() const { return null_; }
  std::size_t GetLength() const { return units_.size(); }
  const std::u16string& Units() const { return units_; }
  // The string as UTF-8 (empty for a null string).
  std::string ToUtf8() const;

  bool operator==(const KorUnicodeString& other) const = default;

 private:
  std::u16string units_;
  bool null_ = true;
};

class KorFont {
 public:
  // The name of the default font; never fails.
  static std::string sGetDefaultFont();
  // The font of that name, or null when the catalogue has none.
  static const KorFont* sGetFont(std::string_view name);

  // The five characteristic metrics m1 to m5.
  void Get(std::int16_t metrics[5]) const;
  const std::string& GetName() const { return name_; }
  // Advance of one character in units of the height (before r2).
  double Advance() const;

  KorFont(std::string name, const std::int16_t metrics[5], double advance);

 private:
  std::string name_;
  std::int16_t metrics_[5];
  double advance_;  // 0: from the metrics
};

// What a text primitive reports of its extent.
struct Kor2DBoundingBox {
  double originX = 0, originY = 0;  // O
  double baselineAngle = 0;         // a
  double upAngle = 0;               // b
  double width = 0;                 // w
  double height = 0;                // h
  double innerStart = 0;            // s
  double innerLength = 0;           // t
};

class Kor2DGeometricTextGP {
 public:
  Kor2DGeometricTextGP(float x, float y, const KorUnicodeString& text, double height,
                       int horizontalAlignment, int verticalAlignment, int boxMode,
                       const KorFont* font, double r1, double r2, int versionCode);
  void GetBoundingBox(Kor2DBoundingBox& box) const { box = box_; }
  int GetVersionCode() const { return version_; }

 private:
  Kor2DBoundingBox box_;
  int version_;
};
