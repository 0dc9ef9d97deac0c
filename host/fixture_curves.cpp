// Builder of curve descriptions and limitation blocks for tests.
#include "host/fixture_curves.h"

#include <cstring>

#include "host/fixture.h"

namespace host::fixture {

namespace {

std::uint64_t realWord(double v) {
  std::uint64_t w;
  std::memcpy(&w, &v, sizeof w);
  return w;
}

}  // namespace

CurveBuilder& CurveBuilder::line(CurvePoint from, CurvePoint to) {
  const std::uint64_t words[8] = {1, 0, realWord(from.x), realWord(from.y), realWord(to.x),
                                  realWord(to.y), 0, 0};
  segments_.insert(segments_.end(), words, words + 8);
  ++count_;
  return *this;
}

CurveBuilder& CurveBuilder::arc(CurvePoint centre, double radius, double startAngle,
                                double endAngle) {
  const std::uint64_t words[8] = {2, 0, realWord(centre.x), realWord(centre.y), realWord(radius),
                                  realWord(startAngle), realWord(endAngle), 0};
  segments_.insert(segments_.end(), words, words + 8);
  ++count_;
  return *this;
}

CurveBuilder& CurveBuilder::code(std::int16_t segmentCode) {
  code_ = segmentCode;
  return *this;
}

CurveBuilder& CurveBuilder::limits(std::int32_t first, double startParameter, std::int32_t last,
                                   double endParameter) {
  limitsSet_ = true;
  first_ = first;
  last_ = last;
  start_ = startParameter;
  end_ = endParameter;
  return *this;
}

std::vector<std::uint64_t> CurveBuilder::descriptionWords() const {
  std::vector<std::uint64_t> words;
  words.push_back(static_cast<std::uint16_t>(count_) |
                  (static_cast<std::uint64_t>(static_cast<std::uint16_t>(code_)) << 16));
  words.insert(words.end(), segments_.begin(), segments_.end());
  return words;
}

std::vector<std::uint64_t> CurveBuilder::limitationWords() const {
  const std::int32_t first = limitsSet_ ? first_ : 1;
  const std::int32_t last = limitsSet_ ? last_ : count_;
  const std::uint64_t head = static_cast<std::uint16_t>(first) |
                             (static_cast<std::uint64_t>(static_cast<std::uint16_t>(last)) << 16);
  return {head, realWord(limitsSet_ ? start_ : 0.0), realWord(limitsSet_ ? end_ : 1.0)};
}

void putCurve(std::int32_t element, const CurveBuilder& curve) {
  const std::vector<std::uint64_t> description = curve.descriptionWords();
  const std::vector<std::uint64_t> limitation = curve.limitationWords();
  putItemWords(element, 2, description);
  putItemWords(element, 3, limitation);
}

}  // namespace host::fixture
