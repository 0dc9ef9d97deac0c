/*
 * Reads the leading values of one named attribute from a block and widens them to double, so that
 * callers handle bytes, 16-bit integers and reals alike. The reads name a block but no element, so
 * the caller has to locate the block first. Single values go through the same path as lists.
 */
#include "paramaccess/located_read.h"

#include <cstring>

#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "common/fixed_text.h"

namespace kor::located {

namespace {
std::int32_t widthOf(std::int32_t type) { return type == kByte ? 1 : type == kShort ? 2 : 4; }
}  // namespace

std::int32_t readValues(const char* keyword, const char* name, std::int32_t type,
                        std::int32_t want, std::vector<double>& out) {
  out.clear();
  if (want <= 0) return 0;
  const std::int32_t width = widthOf(type);
  std::vector<unsigned char> buf(static_cast<std::size_t>(want) * width + 8, 0);
  char attribute[8];
  // Six characters are taken without looking for a terminator, so name must have at least that
  // many; the rest of the field is padding.
  copyFixed(attribute, sizeof attribute, std::string_view(name, 6));
  std::int32_t readType = type, tlen = 0, nread = 0, status = 0;
  if (tctlrp(keyword, &want, attribute, &readType, buf.data(), &tlen, &nread, &status, 8,
             sizeof attribute) != 0 ||
      status != 0)
    return 1;
  // The reported count is held between 0 and want, because the loop below indexes a buffer sized
  // for want values.
  if (nread < 0) nread = 0;
  if (nread > want) nread = want;
  out.reserve(static_cast<std::size_t>(nread));
  for (std::int32_t i = 0; i < nread; ++i) {
    const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(i) * width;
    switch (type) {
      case kByte: out.push_back(buf[at]); break;
      case kShort: out.push_back(get<std::int16_t>(buf.data(), at)); break;
      default: out.push_back(get<float>(buf.data(), at)); break;
    }
  }
  return 0;
}

std::int32_t readOne(const char* keyword, const char* name, std::int32_t type, double& out) {
  std::vector<double> values;
  if (readValues(keyword, name, type, 1, values) != 0) return 1;
  out = values.empty() ? 0.0 : values.front();
  return 0;
}

// A null name gives six blanks, and anything beyond six characters is dropped.
std::string nameOf(const char* name, std::size_t length) {
  std::string s(6, ' ');
  if (name != nullptr) std::memcpy(s.data(), name, length < 6 ? length : 6);
  return s;
}

}  // namespace kor::located
