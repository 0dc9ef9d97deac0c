// The library's own C++ interface of text-line element record: the state and
// helpers that the folder's routines share. The C interface is in
// paramaccess/paramaccess.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "paramaccess/paramaccess.h"

// One text-line element of an annotation's TXCTBLOC in unpacked form: the
// element-link record. tcbrli fills it, resolving every graphic attribute
// that is not the element's own to the standard's value; tcbmli stores it
// back, setting the own-value bits and writing only the values that differ.
namespace kor {
struct ElementLink {
  double offsetX;
  double offsetY;
  std::int16_t frameFlag1;  // 1 clear, 2 set
  std::int16_t frameFlag2;
  std::int16_t working[4];  // the element interface's own words, not stored
  std::int16_t attach[4];   // the attach digits a, b, c, d (1..3)
  std::int16_t graphicFlag3;
  std::int16_t attachFlag;
  std::int16_t frameNumber;  // 0: no frame
  std::int16_t frameColour;
  float frameThickness;
  std::int16_t frameInnerColour;
  std::int16_t frameLineType;
  std::int32_t underline;  // 1 off, 2 on
  std::int32_t overline;
  float emphasisThickness;
  std::int32_t strikeThrough;
  std::int16_t emphasisColour;
  std::int16_t emphasisLineType;
  std::int16_t elementColour;
  std::int16_t elementLineType;
  float elementThickness;
};
static_assert(sizeof(ElementLink) == 80, "the element-link record is 80 bytes without padding");
// The program-wide element-link record.
ElementLink& elementLink();

// LACELX of four attach digits (each 1..3) and the attach flag (2 set), and
// back. The combination a = 0, b = c = d = 1 stands for LACELX 0, no attach
// code; packAttach answers -1 for any other digit outside 1..3.
std::int32_t packAttach(const std::int16_t (&digits)[4], std::int16_t attachFlag);
void unpackAttach(std::uint8_t lacelx, std::int16_t (&digits)[4], std::int16_t* attachFlag);
}  // namespace kor
