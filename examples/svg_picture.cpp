// The SVG page of a finished output primitive list, read through the
// accessors.
#include "examples/svg_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "visualisation/visualisation.h"

namespace kor::example {

namespace {

// Draws the output primitive list that the library currently holds as SVG text. appendList asks
// the library for its texts, polylines and contours through the tcvco* calls, adds one line of
// markup per element, and widens a Bounds with every point it writes. Only when all lines are
// collected does pageOf turn those bounds into the view box and wrap the lines. listPicture does
// this once for a single list, while a Page keeps lines and bounds across several addList calls.
// Bounds stay in model coordinates; the y axis is negated only as text is written.
constexpr double kPi = 3.14159265358979323846;
constexpr std::int32_t kTexts = 1, kPolylines = 2, kOutlines = 3, kFills = 5;

std::string fixed(double v) {
  char buf[48];
  // Values that would round to zero are set to zero first, since -0.0004 would otherwise print as
  // "-0.000".
  std::snprintf(buf, sizeof buf, "%.3f", std::abs(v) < 0.0005 ? 0.0 : v);
  return buf;
}

// Bounds of everything drawn, for the view box.
struct Bounds {
  // The box starts inverted, so the first add sets all four sides and minX > maxX means that
  // nothing was added. A NaN coordinate fails both comparisons and leaves the box as it was.
  double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
  void add(double x, double y) {
    minX = std::min(minX, x), maxX = std::max(maxX, x);
    minY = std::min(minY, y), maxY = std::max(maxY, y);
  }
};

std::string point(double x, double y, Bounds& b) {
  b.add(x, y);
  // The box gets the model's y and the text gets its negative: (10, 20) is recorded as is and
  // returned as "10.000,-20.000".
  return fixed(x) + "," + fixed(-y);
}

std::string hex(unsigned v) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02X", v);
  return buf;
}

std::string escaped(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '&') out += "&amp;";
    else if (c == '"') out += "&quot;";
    else if (static_cast<unsigned char>(c) >= 0x80 || static_cast<unsigned char>(c) < 0x20)
      out += "&#x" + hex(static_cast<unsigned char>(c)) + ";";  // the font's byte as a character
    else out += c;
  }
  return out;
}

struct Style {
  float width = 0;
  std::int32_t colour = 0;
};
Style styleOf(std::int32_t kind, std::int32_t item) {
  Style s;
  std::int32_t word = 0, f1 = 0, f2 = 0, f3 = 0;
  // Every argument goes by address, so even constants need a named variable. The four words
  // between width and colour are received only to fill their places.
  tcvcob(&kind, &item, &s.width, &word, &f1, &f2, &f3, &s.colour);
  return s;
}

std::vector<double> valuesOf(std::int32_t kind, std::int32_t item, std::int32_t run,
                             std::int32_t count) {
  // The extra element keeps data() a real address even when the count is zero or negative; the
  // length is then cut to the number the call reports.
  std::vector<double> v(static_cast<std::size_t>(std::max(count, 0)) + 1);
  std::int32_t n = 0;
  tcvcoi(&kind, &item, &run, &n, v.data());
  v.resize(static_cast<std::size_t>(std::max(n, 0)));
  return v;
}

// Path commands of an arc (centre, radius, start and end angle), starting
// with MOVE or a line to its start.
std::string arcCommands(const std::vector<double>& a, const char* first, Bounds& b) {
  // Five values are needed: centre x and y, radius, start and end angle in radians. With fewer,
  // the commands are empty and the bounds untouched.
  if (a.size() < 5) return "";
  const double cx = a[0], cy = a[1], r = a[2];
  // The arc runs in the direction of growing angle, so a sweep of zero or less gains full turns:
  // 3π/2 to π/2 gives -π and becomes π, and equal angles give a full circle.
  double sweep = a[4] - a[3];
  while (sweep <= 0) sweep += 2 * kPi;
  auto at = [&](double t) { return point(cx + r * std::cos(t), cy + r * std::sin(t), b); };
  auto xy = [](std::string p) {
    std::replace(p.begin(), p.end(), ',', ' ');
    return p;
  };
  // A full circle is drawn as two halves; y is flipped, so the sweep turns.
  std::string d = std::string(first) + " " + xy(at(a[3]));
  // Any sweep above π is split, so no piece exceeds a half turn and the large-arc flag can stay 0;
  // 3π/2 becomes two pieces of 3π/4. A full circle must be split because SVG draws nothing for an
  // arc whose ends coincide.
  const int halves = sweep > kPi ? 2 : 1;
  for (int h = 1; h <= halves; ++h) {
    const double t = a[3] + sweep * h / halves;
    d += " A " + fixed(r) + " " + fixed(r) + " 0 0 0 " + xy(at(t));
  }
  // The box takes in the whole circle even for a short arc, which avoids working out which
  // extremes the arc passes.
  b.add(cx - r, cy - r);
  b.add(cx + r, cy + r);
  return d;
}

std::string curvePoints(std::int32_t item, std::int32_t run, std::int32_t count, Bounds& b) {
  std::vector<double> v = valuesOf(kPolylines, item, run, count);
  if (v.size() < 4) return "";
  // The run's values: the span (three values), then the curve itself.
  const std::int32_t mode = 1, samples = 8;
  std::int32_t n = 0;
  float box[4];
  // The first call, with no point array, obtains the number of points so that the array can be
  // sized; the second fills it with x, y pairs.
  tcvcos(&mode, v.data() + 3, v.data(), &samples, &n, nullptr, box);
  std::vector<float> pts(2 * static_cast<std::size_t>(std::max(n, 0)) + 2);
  const std::int32_t draw = 2;
  tcvcos(&draw, v.data() + 3, v.data(), &samples, &n, pts.data(), box);
  std::string out;
  for (std::int32_t k = 0; k < n; ++k) {
    if (!out.empty()) out += " ";
    out += point(pts[2 * k], pts[2 * k + 1], b);
  }
  return out;
}

// Appends the elements of the list that the library holds now to LINES,
// widening B.
void appendList(std::vector<std::string>& lines, Bounds& b) {
  std::int32_t texts = 0, polylines = 0, contours = 0;
  tcvcod(&kTexts, &texts);
  tcvcod(&kPolylines, &polylines);
  tcvcod(&kOutlines, &contours);

  for (std::int32_t t = 1; t <= texts; ++t) {
    char font[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    char chars[512] = {};
    std::int32_t n = 0;
    // The two buffer sizes follow by value after the address arguments.
    tcvcof(&t, font, &n, chars, sizeof font, sizeof chars);
    float anchor[2] = {}, height = 0, angle = 0, m1 = 0, m2 = 0, slant = 0;
    std::int32_t w1 = 0, w2 = 0, kind = 0, w3 = 0;
    tcvcoz(&t, anchor, &height, &w1, &w2, &kind, &w3, &angle, &m1, &m2, &slant);
    const Style s = styleOf(kTexts, t);
    // The angles arrive in degrees. The up direction is a quarter turn from the baseline less the
    // slant: angle 0 and slant 15 give 75 degrees, written as "0.259 0.966" in model axes.
    const double a = angle * kPi / 180, up = a + (90 - slant) * kPi / 180;
    std::string name(font, 8);
    // For an all-blank name the search returns npos, and npos + 1 wraps to 0, so the whole name is
    // erased.
    name.erase(name.find_last_not_of(' ') + 1);
    const std::string at = point(anchor[0], anchor[1], b);
    const std::string x = fixed(anchor[0]), y = fixed(-anchor[1]);
    // The rotation is negated because SVG's positive angles turn clockwise on a page whose y
    // points down.
    lines.push_back("<text item=\"" + std::to_string(t) + "\" x=\"" + x + "\" y=\"" + y +
                    "\" font=\"" + escaped(name) + "\" height=\"" + fixed(height) + "\" up=\"" +
                    fixed(std::cos(up)) + " " + fixed(std::sin(up)) + "\" baseline=\"" +
                    fixed(std::cos(a)) + " " + fixed(std::sin(a)) + "\" fill=\"" +
                    paletteColour(s.colour) + "\" transform=\"rotate(" + fixed(-angle) + " " + x +
                    " " + y + ")\">" + escaped(std::string(chars, static_cast<std::size_t>(std::max(n, 0)))) +
                    "</text>");
    // The text's real extent is not measured; one height to the right of and above the anchor
    // stands for it.
    b.add(anchor[0] + height, anchor[1] + height);
  }

  for (std::int32_t p = 1; p <= polylines; ++p) {
    const Style s = styleOf(kPolylines, p);
    // This tail begins with the quote that closes the d or points attribute, so it must directly
    // follow that value.
    const std::string stroke =
        "\" stroke=\"" + paletteColour(s.colour) + "\" stroke-width=\"" + fixed(s.width) + "\" fill=\"none\"/>";
    std::int32_t runs = 0;
    tcvcoh(&kPolylines, &p, &runs);
    for (std::int32_t r = 1; r <= runs; ++r) {
      std::int32_t code = 0, count = 0;
      tcvcog(&kPolylines, &p, &r, &code, &count);
      const std::string head = "item=\"" + std::to_string(p) + "\" run=\"" + std::to_string(r) + "\"";
      if (code == 2) {
        lines.push_back("<path " + head + " kind=\"arc\" d=\"" +
                        arcCommands(valuesOf(kPolylines, p, r, count), "M", b) + stroke);
        continue;
      }
      std::string points;
      if (code == 4) {
        points = curvePoints(p, r, count, b);
      } else {
        const std::vector<double> v = valuesOf(kPolylines, p, r, count);
        // Values are taken in pairs, and an odd one at the end is dropped: five values give two
        // points.
        for (std::size_t k = 0; k + 1 < v.size(); k += 2) {
          if (!points.empty()) points += " ";
          points += point(v[k], v[k + 1], b);
        }
      }
      lines.push_back("<polyline " + head + " points=\"" + points + stroke);
    }
  }

  for (std::int32_t c = 1; c <= contours; ++c) {
    const Style outline = styleOf(kOutlines, c), fill = styleOf(kFills, c);
    std::int32_t kind2 = 0, filled = 0;
    tcvcov(&kOutlines, &c, &kind2, &filled);
    std::int32_t runs = 0;
    tcvcoh(&kOutlines, &c, &runs);
    std::string d;
    for (std::int32_t r = 1; r <= runs; ++r) {
      std::int32_t code = 0, count = 0;
      tcvcog(&kOutlines, &c, &r, &code, &count);
      const std::vector<double> v = valuesOf(kOutlines, c, r, count);
      if (code == 2) {
        const bool first = d.empty();
        if (!first) d += ' ';
        // Only the first run opens the path with M. A later arc is joined by a line to its start,
        // so that all runs form one outline that the final Z closes.
        d += arcCommands(v, first ? "M" : "L", b);
        continue;
      }
      for (std::size_t k = 0; k + 1 < v.size(); k += 2) {
        std::string p = point(v[k], v[k + 1], b);
        std::replace(p.begin(), p.end(), ',', ' ');
        d += d.empty() ? "M " : " L ";
        d += p;
      }
    }
    // A nonzero kind2 takes the fill colour whatever the indicator says; otherwise an indicator of
    // 0 gives white and any other value no fill.
    const std::string fillColour =
        kind2 != 0 ? paletteColour(fill.colour) : filled == 0 ? "#ffffff" : "none";
    lines.push_back("<path item=\"" + std::to_string(c) + "\" kind=\"contour\" d=\"" + d +
                    " Z\" stroke=\"" + paletteColour(outline.colour) + "\" stroke-width=\"" +
                    fixed(outline.width) + "\" fill=\"" + fillColour + "\"/>");
  }
}

std::string pageOf(const std::vector<std::string>& lines, Bounds b) {
  // An empty page falls back to a box of 100 by 100, which with the margin gives the view box "-5
  // -105 110 110". The box is a copy, so a Page's own bounds stay inverted and a later addList
  // starts clean.
  if (b.minX > b.maxX) b = Bounds{0, 0, 100, 100};
  const double margin = 5;
  std::string page = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" +
                     fixed(b.minX - margin) + " " + fixed(-b.maxY - margin) + " " +
                     fixed(b.maxX - b.minX + 2 * margin) + " " +
                     fixed(b.maxY - b.minY + 2 * margin) + "\">\n";
  for (const std::string& l : lines) page += l + "\n";
  page += "</svg>\n";
  return page;
}

bool writePage(const std::string& path, const std::string& page) {
  // Binary mode keeps the line ends as plain "\n" on every platform.
  std::ofstream out(path, std::ios::binary);
  if (!out) return false;
  out << page;
  return static_cast<bool>(out);
}

}  // namespace

std::string paletteColour(int colour) {
  static const char* const kPalette[] = {"#000000", "#000000", "#d62728", "#2ca02c", "#1f77b4",
                                         "#ff7f0e", "#9467bd", "#8c564b", "#e377c2", "#7f7f7f"};
  // Negative numbers are turned away before the table is indexed, and the next test keeps the
  // index within its ten entries.
  if (colour < 0) return "#ffffff";
  if (colour < 10) return kPalette[colour];
  return "#17becf";
}

std::string listPicture() {
  std::vector<std::string> lines;
  Bounds b;
  appendList(lines, b);
  return pageOf(lines, b);
}

bool writeListPicture(const std::string& path) { return writePage(path, listPicture()); }

struct Page::Parts {
  std::vector<std::string> lines;
  Bounds bounds;
};

Page::Page() : parts_(std::make_unique<Parts>()) {}
// Defined here, after Parts is complete, because unique_ptr's deleter cannot delete an incomplete
// type.
Page::~Page() = default;

// The list is turned into text during this call, so the library may hold another list afterwards
// without changing this group. Bounds are shared by all groups, which keeps their positions
// relative to each other.
void Page::addList(const std::string& name) {
  parts_->lines.push_back("<g name=\"" + escaped(name) + "\">");
  appendList(parts_->lines, parts_->bounds);
  parts_->lines.push_back("</g>");
}

std::string Page::svg() const { return pageOf(parts_->lines, parts_->bounds); }

bool Page::write(const std::string& path) const { return writePage(path, svg()); }

}  // namespace kor::example
