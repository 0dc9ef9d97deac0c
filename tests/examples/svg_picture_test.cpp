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
#include <sstream>
#include <string>
#include <vector>

#include "examples/svg_picture.h"
#include "tests/visualisation/list_fixture.h"
#include "visualisation/visualisation.h"

namespace {

namespace fs = std::filesystem;

// One element of the page: its tag and attributes, and a text's content.
struct Element {
  std::string tag, content;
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

std::vector<Element> parse(const std::string& page) {
  std::vector<Element> out;
  std::istringstream in(page);
  std::string line;
  while (std::getline(in, line)) {
    if (line == "</svg>") continue;
    Element e;
    EXPECT_TRUE(parseLine(line, e)) << line;
    out.push_back(e);
  }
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
// DIR:" ("  annotation-N.svg: NAME, ..."), each parsed.
std::map<std::string, std::vector<Element>> examplePages(const fs::path& folder) {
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
    if (!listed || line.rfind("  annotation-", 0) != 0 || colon == std::string::npos) continue;
    const std::string file = line.substr(2, colon + 4 - 2);
    const std::string name = line.substr(colon + 6, line.find(',', colon) - colon - 6);
    std::ifstream page(folder / file);
    EXPECT_TRUE(page.good()) << file;
    pages[name] = parse(std::string((std::istreambuf_iterator<char>(page)), {}));
  }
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
  const fs::path folder = fs::temp_directory_path() / ("kor-pictures-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  const std::map<std::string, std::vector<Element>> pages = examplePages(folder);
  fs::remove_all(folder);
  for (const char* name : {"distance dimension", "text", "plain distance dimension", "radius", "angle", "chain 1",
                           "chain 2", "chain 3", "note", "feature control frame", "balloon"}) {
    SCOPED_TRACE(name);
    ASSERT_EQ(pages.count(name), 1u);
    ASSERT_FALSE(pages.at(name).empty());
    EXPECT_EQ(pages.at(name)[0].tag, "svg");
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
}

}  // namespace
