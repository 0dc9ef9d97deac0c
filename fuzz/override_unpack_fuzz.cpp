// The override unpacker on OVERBLOC items that no routine may trust: the
// annotation's header and own-value flags come from the input, an image is
// packed for them and then damaged (bytes changed, the item cut short or
// lengthened) before it is unpacked. The unpacker must refuse what does not
// fit, never read past the item nor write outside the parameter set.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "blockstore/blockstore.h"
#include "context/context.h"
#include "fuzz/fuzz_support.h"
#include "host/fixture.h"
#include "context/parameter_set.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const kor::fuzz::FreshHost fresh;
  kor::fuzz::Input in{data, size};
  kor::ctx::AnnotationParameterSet& set = kor::ctx::parameterSet();
  set = kor::ctx::AnnotationParameterSet{};
  set.typeCode = in.next() % 21;
  set.ltyslm = in.next() % 8;
  set.lmorlm = in.next() % 8;
  set.lmofun = in.next() % 8;
  set.lmofun2 = in.next() % 8;
  for (auto& s : set.switches) s = in.next() % 3;
  // Own-value flags: the flag area of the standard record gets input bytes.
  constexpr std::size_t kFlagsFrom = 4704 - 8, kFlagsTo = 5472 - 8;
  const std::size_t flagBytes = std::min<std::size_t>(in.next(), 64);
  for (std::size_t i = 0; i < flagBytes; ++i) {
    const std::size_t at = kFlagsFrom + (in.next() * 131u + in.next()) % (kFlagsTo - kFlagsFrom);
    set.body[at] = 2;
  }

  const std::int32_t element = host::fixture::createElement(37, 1);
  host::fixture::putItemWords(element, 161, std::vector<std::uint64_t>(3));
  std::int32_t status = 0;
  if (tctcom(&element, &status) != 0) return 0;

  std::vector<std::byte> image = host::fixture::item(element, 161);
  const int cut = static_cast<std::int8_t>(in.next());  // words to drop (<0) or add (>0)
  std::size_t words = image.size() / 8;
  words = cut < 0 ? words - std::min<std::size_t>(words, static_cast<std::size_t>(-cut))
                  : words + static_cast<std::size_t>(cut);
  image.resize(words * 8);
  for (std::size_t i = 0; in.n >= 2; ++i) {
    const std::size_t at = in.next() % (image.empty() ? 1 : image.size());
    const std::uint8_t v = in.next();
    if (!image.empty()) image[at] ^= static_cast<std::byte>(v);
  }
  host::fixture::putItem(element, 161, image.data(), image.size());
  tctdcp(&element, &status);
  return 0;
}
