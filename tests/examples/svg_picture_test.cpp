// The host-side picture of a list: its SVG page parsed line by line and
// checked element by element against the accessor walk; and the example
// host's pages, one per annotation it makes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "examples/svg_picture.h"
#include "tests/visualisation/list_fixture.h"
#include "visualisation/visualisation.h"

namespace {

namespace fs = std::filesystem;

// One element of the page: its tag and attributes, a text's content, and
// the name of the group it lies in (empty outside a group).
struct Element {
  std::string tag, content, group;
  std::map<std::string, std::string> attributes;
};

// One line of the page's fixed form: "<tag", attributes name="value" apart
// by one blank, then "/>", or ">" with the content and "</tag>". False when
// the line does not have that form.
bool parseLine(const std::string& line, Element& e) {
  std::size_t at = 0;
  if (line.empty() || line[0] != '<') return false;
  at = line.find_first_of(" />", 1);
  if (at == std::string::npos) return false;
  e.tag = line.substr(1, at - 1);
  while (at < line.size() && line[at] == ' ') {
    const std::size_t eq = line.find("=\"", at + 1);
    if (eq == std::string::npos) return false;
    const std::size_t close = line.find('"', eq + 2);
    if (close == std::string::npos) return false;
    e.attributes[line.substr(at + 1, eq - at - 1)] = line.substr(eq + 2, close - eq - 2);
    at = close + 1;
  }
  if (line.compare(at, std::string::npos, "/>") == 0) return true;
  if (at >= line.size() || line[at] != '>') return false;
  const std::string end = "</" + e.tag + ">";
  if (line.size() == at + 1) return true;  // the opening <svg ...>
  if (line.size() < at + 1 + end.size() || line.compare(line.size() - end.size(), end.size(), end) != 0)
    return false;
  e.content = line.substr(at + 1, line.size() - end.size() - at - 1);
  return e.content.find('<') == std::string::npos;
}

// The page's elements in order; a group's opening and closing lines name
// the elements between them and are not elements themselves.
std::vector<Element> parse(const std::string& page) {
  std::vector<Element> out;
  std::istringstream in(page);
  std::string line, group;
  bool inGroup = false;
  while (std::getline(in, line)) {
    if (line == "</svg>") continue;
    if (line == "</g>") {
      EXPECT_TRUE(inGroup) << "a group closed that was not open";
      inGroup = false;
      group.clear();
      continue;
    }
    Element e;
    EXPECT_TRUE(parseLine(line, e)) << line;
    if (e.tag == "g") {
      EXPECT_FALSE(inGroup) << "groups do not nest";
      inGroup = true;
      group = e.attributes["name"];
      continue;
    }
    e.group = group;
    out.push_back(e);
  }
  EXPECT_FALSE(inGroup) << "a group left open";
  return out;
}

// The elements of group NAME.
std::vector<Element> inGroup(const std::vector<Element>& all, const std::string& name) {
  std::vector<Element> out;
  for (const Element& e : all)
    if (e.group == name) out.push_back(e);
  return out;
}

std::vector<Element> ofTag(const std::vector<Element>& all, const std::string& tag,
                           const std::string& kind = "") {
  std::vector<Element> out;
  for (const Element& e : all)
    if (e.tag == tag && (kind.empty() || (e.attributes.count("kind") != 0 && e.attributes.at("kind") == kind)))
      out.push_back(e);
  return out;
}

std::string fixed(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", v);
  return buf;
}

TEST(SvgPicture, PaletteOfTheColourNumbers) {
  const std::pair<int, const char*> palette[] = {
      {0, "#000000"}, {1, "#000000"}, {2, "#d62728"}, {3, "#2ca02c"}, {4, "#1f77b4"},
      {5, "#ff7f0e"}, {6, "#9467bd"}, {7, "#8c564b"}, {8, "#e377c2"}, {9, "#7f7f7f"},
      {10, "#17becf"}, {-1, "#ffffff"}};
  for (const auto& [colour, hex] : palette) EXPECT_EQ(kor::example::paletteColour(colour), hex);
}

TEST(SvgPicture, PlainDimensionElementByElementAgainstTheAccessors) {
  kor::test::ListFixture f;
  kor::test::layPlainDimension(f);
  ASSERT_EQ(f.assemble(), 0);
  const std::vector<Element> page = parse(kor::example::listPicture());
  ASSERT_FALSE(page.empty());
  EXPECT_EQ(page[0].tag, "svg");

  const std::vector<Element> texts = ofTag(page, "text");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].content, "12.5");
  EXPECT_EQ(texts[0].attributes.at("font"), "ISO");
  EXPECT_EQ(texts[0].attributes.at("height"), "3.500");
  EXPECT_EQ(texts[0].attributes.at("x"), "10.000");
  EXPECT_EQ(texts[0].attributes.at("y"), "-5.000");  // y up
  EXPECT_EQ(texts[0].attributes.at("baseline"), "1.000 0.000");
  EXPECT_EQ(texts[0].attributes.at("up"), "0.000 1.000");
  EXPECT_EQ(texts[0].attributes.at("fill"), "#2ca02c");  // colour 3

  // One polyline per run of code 1, its points as the accessors give them.
  const std::vector<Element> lines = ofTag(page, "polyline");
  std::int32_t polylines = 0;
  const std::int32_t two = 2;
  tcvcod(&two, &polylines);
  std::size_t next = 0;
  for (std::int32_t p = 1; p <= polylines; ++p) {
    std::int32_t runs = 0;
    tcvcoh(&two, &p, &runs);
    for (std::int32_t r = 1; r <= runs; ++r, ++next) {
      SCOPED_TRACE(p * 10 + r);
      ASSERT_LT(next, lines.size());
      double v[16];
      std::int32_t n = 0;
      tcvcoi(&two, &p, &r, &n, v);
      std::string points;
      for (std::int32_t k = 0; k + 1 < n; k += 2) {
        if (!points.empty()) points += ' ';
        points += fixed(v[k]);
        points += ',';
        points += fixed(-v[k + 1]);
      }
      std::string expected = points;
      // -0 is written 0.
      for (std::size_t at; (at = expected.find("-0.000")) != std::string::npos;)
        expected.replace(at, 6, "0.000");
      EXPECT_EQ(lines[next].attributes.at("points"), expected);
      EXPECT_EQ(lines[next].attributes.at("item"), std::to_string(p));
    }
  }
  EXPECT_EQ(next, lines.size());
  EXPECT_EQ(lines[0].attributes.at("stroke"), "#1f77b4");  // colour 4
  EXPECT_EQ(lines[0].attributes.at("stroke-width"), "0.700");
  EXPECT_EQ(lines[1].attributes.at("stroke"), "#ff7f0e");  // colour 5
  EXPECT_EQ(lines[0].attributes.at("points"), "0.000,10.000 50.000,10.000");

  // One path per contour: outline colour 0, outlined only (kind word 5).
  const std::vector<Element> contours = ofTag(page, "path", "contour");
  ASSERT_EQ(contours.size(), 2u);
  EXPECT_EQ(contours[1].attributes.at("d"),
            "M 47.000 9.000 L 50.000 10.000 L 47.000 11.000 L 47.000 9.000 Z");
  EXPECT_EQ(contours[0].attributes.at("stroke"), "#000000");
  EXPECT_EQ(contours[0].attributes.at("fill"), "none");
  EXPECT_EQ(contours[0].attributes.at("stroke-width"), "0.400");
  EXPECT_TRUE(ofTag(page, "path", "arc").empty());
}

TEST(SvgPicture, ArcsAndFilledOrBlankedContours) {
  kor::test::ListFixture f;
  kor::vis::runScalars().displayMode = 4;
  f.componentCount(1);
  std::int32_t* c = f.component(1);
  c[0] = 1;
  c[20] = 1;
  f.arc(11, 1, {0, 0, 2, 0, 3.14159265358979323846});
  std::int32_t* ld = f.leader(1);
  ld[0] = 1;
  ld[2] = 3;   // kind word 2: filled
  ld[15] = 2;  // fill value
  f.symbol(1, {{0, 0, 1, 0, 1, 1, 0, 0}});
  f.blanking({0, 0, 9, 0, 9, 4, 0, 4, 0, 0});
  ASSERT_EQ(f.assemble(), 0);
  const std::vector<Element> page = parse(kor::example::listPicture());
  const std::vector<Element> arcs = ofTag(page, "path", "arc");
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_EQ(arcs[0].attributes.at("d"), "M 2.000 0.000 A 2.000 2.000 0 0 0 -2.000 0.000");
  const std::vector<Element> contours = ofTag(page, "path", "contour");
  ASSERT_EQ(contours.size(), 2u);
  EXPECT_EQ(contours[0].attributes.at("fill"), "#d62728");
  EXPECT_EQ(contours[1].attributes.at("fill"), "#ffffff");
}

// The example's pages, named by the listing it prints after "pictures in
// DIR:" ("  FILE.svg: NAME, T texts, P polylines, C contours"), each parsed;
// COUNTS takes each page's three listed counts.
struct ListedCounts {
  int texts = -1, polylines = -1, contours = -1;
};
// ", T text(s), P polyline(s), C contour(s)" of a listing line into C;
// false when the rest of the line has another form.
bool listedCounts(const std::string& rest, ListedCounts& c) {
  std::istringstream in(rest);
  std::string comma;
  if (!(in >> comma) || comma != ",") return false;
  int* const values[3] = {&c.texts, &c.polylines, &c.contours};
  const std::string nouns[3] = {"text", "polyline", "contour"};
  for (int k = 0; k < 3; ++k) {
    std::string noun;
    if (!(in >> *values[k] >> noun)) return false;
    // Each but the last ends with the comma before the next.
    if (k < 2) {
      if (noun.empty() || noun.back() != ',') return false;
      noun.pop_back();
    }
    if (noun != nouns[k] && noun != nouns[k] + "s") return false;
  }
  std::string more;
  return !(in >> more);
}

std::map<std::string, std::vector<Element>> examplePages(const fs::path& folder,
                                                         std::map<std::string, ListedCounts>& counts) {
  std::map<std::string, std::vector<Element>> pages;
  fs::create_directories(folder);
  const fs::path listing = folder / "listing.txt";
  const std::string command = std::string(KOR_EXAMPLE_BINARY) + " --svg " + folder.string() + " >" +
                              listing.string() + " 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(listing);
  bool listed = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("pictures in ", 0) == 0) {
      listed = true;
      continue;
    }
    const std::size_t colon = line.find(".svg: ");
    if (!listed || line.rfind("  ", 0) != 0 || colon == std::string::npos) continue;
    const std::string file = line.substr(2, colon + 4 - 2);
    const std::size_t comma = line.find(',', colon);
    const std::string name = line.substr(colon + 6, comma - colon - 6);
    std::ifstream page(folder / file);
    EXPECT_TRUE(page.good()) << file;
    pages[name] = parse(std::string((std::istreambuf_iterator<char>(page)), {}));
    EXPECT_TRUE(listedCounts(line.substr(comma), counts[name])) << line;
  }
  return pages;
}

// The example's pages, written into a folder of its own and read back.
std::map<std::string, std::vector<Element>> examplePages(std::map<std::string, ListedCounts>& counts) {
  const fs::path folder = fs::temp_directory_path() / ("kor-pictures-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  std::map<std::string, std::vector<Element>> pages = examplePages(folder, counts);
  fs::remove_all(folder);
  return pages;
}

std::vector<std::string> polylinePoints(const std::vector<Element>& page) {
  std::vector<std::string> out;
  for (const Element& e : ofTag(page, "polyline")) out.push_back(e.attributes.at("points"));
  return out;
}

// Every annotation the example makes gets its page, and the pages that the
// paths draw by now hold their parts. The plain distance dimension from
// (0, 0) to (20, 0), extension lines stored 10 below, under ISO of the
// default project: extension lines from the stored point plus the gap
// SDEFLR 1 to the dimension line plus the overshoot SDEPLR 2; the line whole
// (SEXILI 2) prolonged by SDEPAS 0.5 at both ends; arrowheads (SCHOA2 1) of
// length SSYLO1 1 times the end's scale SECHE1 3.5, opening angle 15
// degrees (SSYAN1): the wing points 3.5 cos 7.5 = 3.470 along and 3.5 sin 7.5 =
// 0.457 across. Widths 0.35 (SLDCEP, SENCEP, SSYEP1), colour 0; y is
// written negated.
TEST(SvgPicture, ExamplePagesDrawTheirParts) {
  std::map<std::string, ListedCounts> counts;
  const std::map<std::string, std::vector<Element>> pages = examplePages(counts);
  for (const char* name : {"distance dimension", "text", "plain distance dimension", "radius", "angle", "chain 1",
                           "chain 2", "chain 3", "note", "note in a rectangle", "note in a circle",
                           "feature control frame", "balloon", "terminator codes 0 to 14"}) {
    SCOPED_TRACE(name);
    ASSERT_EQ(pages.count(name), 1u);
    ASSERT_FALSE(pages.at(name).empty());
    EXPECT_EQ(pages.at(name)[0].tag, "svg");
  }
  // Each page holds what its listing counts: one <text> per text, one
  // polyline item (its runs as <polyline> and arc <path> lines) per
  // polyline, one contour <path> per contour; the terminator page the sums
  // of its groups.
  for (const auto& [name, page] : pages) {
    SCOPED_TRACE(name);
    std::set<std::pair<std::string, std::string>> items;
    for (const Element& e : page)
      if (e.tag == "polyline" || (e.tag == "path" && e.attributes.at("kind") == "arc"))
        items.insert({e.group, e.attributes.at("item")});
    EXPECT_EQ(static_cast<int>(ofTag(page, "text").size()), counts[name].texts);
    EXPECT_EQ(static_cast<int>(items.size()), counts[name].polylines);
    EXPECT_EQ(static_cast<int>(ofTag(page, "path", "contour").size()), counts[name].contours);
  }

  const std::vector<Element>& plain = pages.at("plain distance dimension");
  const std::vector<Element> texts = ofTag(plain, "text");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].content, "20");
  EXPECT_EQ(texts[0].attributes.at("height"), "3.500");
  EXPECT_EQ(texts[0].attributes.at("baseline"), "1.000 0.000");
  EXPECT_EQ(texts[0].attributes.at("up"), "0.000 1.000");
  EXPECT_EQ(polylinePoints(plain), (std::vector<std::string>{
                                       "-0.500,0.000 20.500,0.000",
                                       "0.000,9.000 0.000,-2.000",
                                       "20.000,9.000 20.000,-2.000",
                                       "3.470,-0.457 0.000,0.000 3.470,0.457",
                                       "16.530,0.457 20.000,0.000 16.530,-0.457",
                                   }));
  for (const Element& line : ofTag(plain, "polyline")) {
    EXPECT_EQ(line.attributes.at("stroke-width"), "0.350");
    EXPECT_EQ(line.attributes.at("stroke"), "#000000");
  }
  EXPECT_TRUE(ofTag(plain, "path").empty());

  // The chained row: 0 to 20, 20 to 45, 45 to 60, each with its value, its
  // whole line and two extension lines and two arrowheads.
  const std::pair<const char*, const char*> chain[] = {
      {"chain 1", "-0.500,0.000 20.500,0.000"}, {"chain 2", "19.500,0.000 45.500,0.000"},
      {"chain 3", "44.500,0.000 60.500,0.000"}};
  const char* values[] = {"20", "25", "15"};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(chain[k].first);
    const std::vector<Element>& page = pages.at(chain[k].first);
    ASSERT_EQ(ofTag(page, "text").size(), 1u);
    EXPECT_EQ(ofTag(page, "text")[0].content, values[k]);
    const std::vector<std::string> lines = polylinePoints(page);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], chain[k].second);
  }

  // The radius 20 about (0, 0): its value, its dimension line, one
  // extension line and one arrowhead at (14.142, 14.142).
  const std::vector<Element>& radius = pages.at("radius");
  ASSERT_EQ(ofTag(radius, "text").size(), 1u);
  EXPECT_EQ(ofTag(radius, "text")[0].content, "20");
  const std::vector<std::string> radiusLines = polylinePoints(radius);
  ASSERT_FALSE(radiusLines.empty());
  EXPECT_NE(radiusLines.back().find(" 14.142,-14.142 "), std::string::npos) << radiusLines.back();

  // The dimension with its deviations +0.1 and -0.05 shown at the value's
  // precision 0.1, side by side after the value (the tolerance description's
  // byte 23 is 1) and 0.7 of its height (its real at 152); the angle of 45
  // degrees 30 minutes in two levels, each with its unit text.
  const std::pair<const char*, std::vector<std::string>> labels[] = {
      {"distance dimension", {"42.5", "+0.1", "-0.1"}}, {"angle", {"45", "&#xB0;", "30", "'"}}};
  for (const auto& [name, parts] : labels) {
    SCOPED_TRACE(name);
    const std::vector<Element> t = ofTag(pages.at(name), "text");
    ASSERT_EQ(t.size(), parts.size());
    for (std::size_t k = 0; k < t.size(); ++k) EXPECT_EQ(t[k].content, parts[k]);
    EXPECT_EQ(polylinePoints(pages.at(name)).size(), 4u + (name == std::string("angle") ? 0u : 1u));
  }
  const std::vector<Element> tolerance = ofTag(pages.at("distance dimension"), "text");
  EXPECT_EQ(tolerance[1].attributes.at("height"), "2.450");
  EXPECT_EQ(tolerance[1].attributes.at("y"), tolerance[2].attributes.at("y"));
  EXPECT_EQ(ofTag(pages.at("angle"), "path", "arc").size(), 1u);

  // Texts: the text, the note and the balloon hold their characters; the
  // balloon its outline.
  const std::pair<const char*, const char*> written[] = {
      {"text", "HOLE PATTERN A"}, {"note", "BREAK SHARP EDGES"}, {"balloon", "7"}};
  for (const auto& [name, characters] : written) {
    SCOPED_TRACE(name);
    const std::vector<Element> t = ofTag(pages.at(name), "text");
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].content, characters);
    EXPECT_EQ(t[0].attributes.at("height"), "3.500");
  }
  // The balloon's circle: a margin of 1 and half the diagonal of the 3.5 x
  // 3.5 box of "7" (the stand-in's font is as wide as it is high), drawn as
  // two half arcs of radius 1 + 2.475 = 3.475 about the text.
  bool circle = false;
  for (const Element& c : ofTag(pages.at("balloon"), "path", "contour")) {
    const std::string& d = c.attributes.at("d");
    std::size_t arcs = 0;
    for (std::size_t at = 0; (at = d.find(" A 3.475 3.475 ", at)) != std::string::npos; ++at) ++arcs;
    circle = circle || arcs == 2;
  }
  EXPECT_TRUE(circle);

  // The feature control frame "+", "0.05", "A" box by box: each box framed
  // by the project's feature control frame, rounded on its right (shape 3,
  // side 2): height 3.5 + 2 x 1 = 5.5, width text + 2 x 1 + 5.5 / 2, so 8.25,
  // 18.75 and 8.25 (3.5 a character), side by side.
  const std::vector<Element>& fcf = pages.at("feature control frame");
  const std::vector<Element> boxTexts = ofTag(fcf, "text");
  ASSERT_EQ(boxTexts.size(), 3u);
  EXPECT_EQ(boxTexts[0].content, "+");
  EXPECT_EQ(boxTexts[1].content, "0.05");
  EXPECT_EQ(boxTexts[2].content, "A");
  const std::vector<Element> frames = ofTag(fcf, "path", "contour");
  ASSERT_EQ(frames.size(), 3u);
  const double widths[3] = {8.25, 18.75, 8.25};
  double previousRight = 0;
  for (std::size_t k = 0; k < frames.size(); ++k) {
    SCOPED_TRACE(k + 1);
    // "M x y A 2.750 2.750 0 0 0 x y L x y ... Z": the arc's end on the
    // right, the lines' points; the right end lies one radius past the arc.
    std::istringstream in(frames[k].attributes.at("d"));
    std::string command;
    double left = 1e9, right = -1e9;
    std::size_t arcs = 0;
    while (in >> command && command != "Z") {
      double x = 0, y = 0;
      if (command == "A") {
        double rx = 0, ry = 0, rotation = 0, large = 0, sweep = 0;
        in >> rx >> ry >> rotation >> large >> sweep >> x >> y;
        EXPECT_DOUBLE_EQ(rx, 2.75);
        right = std::max(right, x + rx);
        ++arcs;
        continue;
      }
      in >> x >> y;
      EXPECT_DOUBLE_EQ(std::abs(y), 2.75);
      left = std::min(left, x);
    }
    EXPECT_EQ(arcs, 1u);
    EXPECT_NEAR(right - left, widths[k], 1e-9);
    if (k > 0) {
      EXPECT_NEAR(left, previousRight, 1e-9);
    }
    previousRight = right;
  }

  // The note of each frame kind, with the same text. Underline (no framed
  // piece: kind 1): one polyline, the line's one component, from point 1 to
  // point 2, both on the text box's lower side A' B' (no attachment lines,
  // so no ends beyond it), level and centred on the text. Rectangle (shape 1,
  // width and height modes 2, margins 1): one closed contour of 5 points,
  // the text box widened by 1 on every side, so 2 wider than the underline
  // and 3.5 + 2 = 5.5 high about the text's middle. Circle (shape 4, size
  // mode 2): one contour of one full arc about the text's middle, radius
  // 1 + half the text box's diagonal (W from the underline, H 3.5).
  for (const char* name : {"note", "note in a rectangle", "note in a circle"}) {
    const std::vector<Element> t = ofTag(pages.at(name), "text");
    ASSERT_EQ(t.size(), 1u) << name;
    EXPECT_EQ(t[0].content, "BREAK SHARP EDGES") << name;
  }
  const std::vector<std::string> underline = polylinePoints(pages.at("note"));
  ASSERT_EQ(underline.size(), 1u);
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  ASSERT_EQ(std::sscanf(underline[0].c_str(), "%lf,%lf %lf,%lf", &x1, &y1, &x2, &y2), 4) << underline[0];
  EXPECT_EQ(y1, y2);
  EXPECT_EQ(x1, -x2);
  EXPECT_LT(x1, 0);
  EXPECT_EQ(fixed(y1), "1.750");  // -(3.5 / 2), y negated
  EXPECT_TRUE(ofTag(pages.at("note"), "path").empty());
  const double w = x2 - x1;

  const std::vector<Element>& rectangle = pages.at("note in a rectangle");
  EXPECT_TRUE(ofTag(rectangle, "polyline").empty());
  const std::vector<Element> box = ofTag(rectangle, "path", "contour");
  ASSERT_EQ(box.size(), 1u);
  const std::string l = fixed(-w / 2 - 1), r = fixed(w / 2 + 1);
  EXPECT_EQ(box[0].attributes.at("d"), "M " + l + " -2.750 L " + l + " 2.750 L " + r + " 2.750 L " + r +
                                           " -2.750 L " + l + " -2.750 Z");
  EXPECT_EQ(box[0].attributes.at("fill"), "none");

  const std::vector<Element>& circled = pages.at("note in a circle");
  EXPECT_TRUE(ofTag(circled, "polyline").empty());
  const std::vector<Element> ring = ofTag(circled, "path", "contour");
  ASSERT_EQ(ring.size(), 1u);
  const std::string rr = fixed(1 + std::sqrt(w * w + 3.5 * 3.5) / 2);
  EXPECT_EQ(ring[0].attributes.at("d"),
            "M " + rr + " 0.000 A " + rr + " " + rr + " 0 0 0 -" + rr + " 0.000 A " + rr + " " + rr + " 0 0 0 " + rr + " 0.000 Z");
}

// ---- The terminator page ---------------------------------------------------------
//
// One distance dimension per terminator code c = 0..14, from
// P1 = (25 (c mod 5), -20 (c div 5)) to P2 = P1 + (12, 0), both ends of
// code c. Every code has the size s = SSYLO1 1 times the end's scale
// SECHE1 3.5 and, for codes 1 to 4 and 14, the opening angle beta = SSYAN1
// 0.2618. End 1 points along d = (1, 0) (alpha 0), end 2 back (alpha pi).
// The symbols drawn as the terminator table gives them, with
// a = s cos(beta / 2), b = s sin(beta / 2), h = s / 2, k = s sqrt(2) / 4,
// n = (-sin alpha, cos alpha); and listed as the assembly writes them:
// codes 1, 4, 5, 8, 12, 13 as one polyline (its runs), 9 as a polyline and
// a contour of the blanking form (white), the others as one contour, filled
// in the symbol's colour 0 (black) for 3, 7, 11 and 14, outlined only for
// 2, 6 and 10. Code 0 draws nothing.

struct Xy {
  double x, y;
};
Xy operator+(Xy p, Xy q) { return {p.x + q.x, p.y + q.y}; }
Xy operator-(Xy p, Xy q) { return {p.x - q.x, p.y - q.y}; }
Xy operator*(double t, Xy p) { return {t * p.x, t * p.y}; }

// A coordinate at the page's three decimals, -0 written 0.
std::string coordinate(double v) { return fixed(std::abs(v) < 0.0005 ? 0.0 : v); }
// "x,y" as a polyline writes a point, y negated.
std::string onPage(Xy p) { return coordinate(p.x) + "," + coordinate(-p.y); }
std::string points(std::initializer_list<Xy> list) {
  std::string out;
  for (const Xy& p : list) {
    if (!out.empty()) out += ' ';
    out += onPage(p);
  }
  return out;
}
// Path form of a full circle about C of radius R from angle A: two halves.
std::string circleCommands(Xy c, double r, double a) {
  const auto at = [&](double t) {
    std::string p = onPage(c + r * Xy{std::cos(t), std::sin(t)});
    p[p.find(',')] = ' ';
    return p;
  };
  const double pi = 3.14159265358979323846;
  const std::string arc = " A " + fixed(r) + " " + fixed(r) + " 0 0 0 ";
  return "M " + at(a) + arc + at(a + pi) + arc + at(a + 2 * pi);
}
// Path form of polyline points as a contour continues them.
std::string lineCommands(std::initializer_list<Xy> list, bool first) {
  std::string out;
  for (const Xy& p : list) {
    std::string q = onPage(p);
    q[q.find(',')] = ' ';
    out += out.empty() && first ? "M " : " L ";
    out += q;
  }
  return out;
}

// One drawn element of a symbol: a <polyline> of its points, an arc <path>
// of its commands, or a contour <path> of its commands and fill.
struct Drawn {
  std::string tag, kind, data, fill;
};

std::vector<Drawn> expectedSymbol(int code, Xy p, double alpha) {
  const double s = 3.5, beta = 0.2618, pi = 3.14159265358979323846;
  const double a = s * std::cos(beta / 2), b = s * std::sin(beta / 2), h = s / 2, k = 0.25 * 1.4142135623730951 * s;
  if (code == 12 || code == 13) alpha = 0;
  const Xy d{std::cos(alpha), std::sin(alpha)}, n{-std::sin(alpha), std::cos(alpha)};
  const auto line = [](std::initializer_list<Xy> l) { return Drawn{"polyline", "", points(l), ""}; };
  const auto contour = [](std::string commands, const char* fill) {
    return Drawn{"path", "contour", commands + " Z", fill};
  };
  const char* fill = code == 3 || code == 7 || code == 11 || code == 14 ? "#000000" : "none";
  const Xy turned{std::cos(alpha + pi), std::sin(alpha + pi)}, turnedN{-turned.y, turned.x};
  switch (code) {
    case 0: return {};
    case 1: return {line({p + a * d + b * n, p, p + a * d - b * n})};
    case 2:
    case 3: return {contour(lineCommands({p + a * d + b * n, p, p + a * d - b * n, p + a * d + b * n}, true), fill)};
    case 4: return {line({p + a * d + b * n, p, p + a * d - b * n, p + a * d + b * n})};
    case 5: return {line({p + k * (d + n), p - k * (d + n)})};
    case 6:
    case 7: return {contour(circleCommands(p, h, alpha), fill)};
    case 8: return {Drawn{"path", "arc", circleCommands(p, h, alpha), ""}};
    case 9: {
      const Xy s1 = p + k * (d + n), e1 = p - k * (d + n), s2 = p + k * (n - d), e2 = p + k * (d - n);
      return {Drawn{"path", "arc", circleCommands(p, h, 0), ""}, line({s1, e1}), line({s2, e2}),
              contour(circleCommands(p, h, 0) + lineCommands({s1, e1, s2, e2}, false), "#ffffff")};
    }
    case 10:
    case 11:
      return {contour(lineCommands({p + h * turnedN, p - 1.7320508075688772 * h * turned, p - h * turnedN,
                                    p + h * turnedN},
                                   true),
                      fill)};
    case 12: return {line({p + h * n, p - h * n}), line({p - h * d, p + h * d})};
    case 13: return {line({p + k * (d + n), p - k * (d + n)}), line({p + k * (n - d), p + k * (d - n)})};
    case 14:
      return {contour(lineCommands({p + a * d + b * n, p, p + a * d - b * n, p + a * d, p + 2 * a * d - b * n,
                                    p + 2 * a * d + b * n, p + a * d, p + a * d + b * n},
                                   true),
                      fill)};
    default: return {};
  }
}

TEST(SvgPicture, TerminatorPageDrawsEveryCode) {
  std::map<std::string, ListedCounts> counts;
  const std::map<std::string, std::vector<Element>> pages = examplePages(counts);
  ASSERT_EQ(pages.count("terminator codes 0 to 14"), 1u);
  const std::vector<Element>& page = pages.at("terminator codes 0 to 14");
  for (int code = 0; code <= 14; ++code) {
    SCOPED_TRACE("terminator code " + std::to_string(code));
    const std::vector<Element> group = inGroup(page, "terminator code " + std::to_string(code));
    // The dimension itself: its value (the code), its line and its two
    // extension lines, then the symbols' polylines and their contours.
    const Xy p1{25.0 * (code % 5), -20.0 * (code / 5)}, p2 = p1 + Xy{12, 0};
    ASSERT_GE(group.size(), 4u);
    EXPECT_EQ(group[0].tag, "text");
    EXPECT_EQ(group[0].content, std::to_string(code));
    for (std::size_t k = 1; k <= 3; ++k) EXPECT_EQ(group[k].tag, "polyline");
    EXPECT_EQ(group[2].attributes.at("points"), points({p1 + Xy{0, -5}, p1 + Xy{0, 2}}));
    EXPECT_EQ(group[3].attributes.at("points"), points({p2 + Xy{0, -5}, p2 + Xy{0, 2}}));

    std::vector<Drawn> lines, contours;
    for (const auto& [p, alpha] : {std::pair{p1, 0.0}, std::pair{p2, 3.14159265358979323846}})
      for (const Drawn& d : expectedSymbol(code, p, alpha)) (d.kind == "contour" ? contours : lines).push_back(d);
    std::vector<Drawn> want = lines;
    want.insert(want.end(), contours.begin(), contours.end());
    ASSERT_EQ(group.size(), 4 + want.size());
    for (std::size_t k = 0; k < want.size(); ++k) {
      SCOPED_TRACE(k);
      const Element& e = group[4 + k];
      EXPECT_EQ(e.tag, want[k].tag);
      if (want[k].tag == "polyline") {
        EXPECT_EQ(e.attributes.at("points"), want[k].data);
        continue;
      }
      EXPECT_EQ(e.attributes.at("kind"), want[k].kind);
      EXPECT_EQ(e.attributes.at("d"), want[k].data);
      if (want[k].kind == "contour") {
        EXPECT_EQ(e.attributes.at("fill"), want[k].fill);
      }
    }
    // The symbols' width SSYEP1 0.35 as the dimension's lines; the blanking
    // form's 0.1.
    for (const Element& e : group)
      if (e.tag != "text") {
        const bool blanking = e.attributes.count("fill") != 0 && e.attributes.at("fill") == "#ffffff";
        EXPECT_EQ(e.attributes.at("stroke-width"), blanking ? "0.100" : "0.350");
      }
  }
}

}  // namespace
