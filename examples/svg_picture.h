// A host-side picture of a finished output primitive list: the list is read
// only through the library's read-out accessors, as a host reads it, and
// drawn as an SVG page.
//
// The page has one element per line, in this fixed form (numbers with three
// decimals; model y up, so the SVG's y is the model's -y):
//
//   <svg xmlns="http://www.w3.org/2000/svg" viewBox="X Y W H">
//   <text item="I" x="X" y="Y" font="NAME" height="H" up="UX UY" baseline="VX VY" fill="#RRGGBB" transform="rotate(A X Y)">CHARACTERS</text>
//   <polyline item="I" run="J" points="X,Y X,Y ..." stroke="#RRGGBB" stroke-width="W" fill="none"/>
//   <path item="I" run="J" kind="arc" d="M X Y A R R 0 L S X Y" stroke="#RRGGBB" stroke-width="W" fill="none"/>
//   <path item="I" kind="contour" d="M X Y L X Y ... Z" stroke="#RRGGBB" stroke-width="W" fill="#RRGGBB|none"/>
//   </svg>
//
// A page of several lists (Page) holds each list's elements between a
// line <g name="NAME"> and a line </g>, in the order the lists were added;
// the view box takes in all of them.
//
// Texts: one per text record, at its anchor, rotated by its angle; up and
// baseline are the unit vectors of the angle and the slant. Characters
// outside printable ASCII (a degree sign in the font's code set) are
// written as character references of their byte (&#xB0;). Polylines: one
// <polyline> per run of code 1 and per curve run (code 4, sampled through
// tcvcos, 8 samples a segment), one arc <path> per run of code 2. Contours:
// one <path> each of all its runs; filled with the fill colour when its
// kind word is 2, white (the host's blanking) when its fill indicator says
// so, else outlined only. Widths are the list's widths.
//
// Palette of the colour numbers: 0 and 1 black, 2 red, 3 green, 4 blue,
// 5 orange, 6 purple, 7 brown, 8 pink, 9 grey, any other number teal,
// negative numbers white.
#pragma once

#include <memory>
#include <string>

namespace kor::example {

// The palette colour of a colour number, "#rrggbb".
std::string paletteColour(int colour);
// The SVG page of the list that the library holds now.
std::string listPicture();
// Writes listPicture() to PATH; false when the file cannot be written.
bool writeListPicture(const std::string& path);

// A page that shows several lists side by side, each as the library holds
// it when it is added (the annotations lie where the model puts them).
class Page {
 public:
  Page();
  ~Page();
  Page(const Page&) = delete;
  Page& operator=(const Page&) = delete;
  // Adds the list that the library holds now as the group NAME.
  void addList(const std::string& name);
  std::string svg() const;
  // Writes svg() to PATH; false when the file cannot be written.
  bool write(const std::string& path) const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace kor::example
