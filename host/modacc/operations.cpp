// The description access operations: argument handling, loaded descriptions,
// image extents and work areas around the description engine.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "formats/bytes.h"
#include "formats/fixed_text.h"
#include "host/fixture.h"
#include "host/modacc.h"
#include "host/modacc/engine.h"
#include "host/model_store.h"
#include "host/standin.h"
#include "host/syrcom.h"
#include "host/syrend.h"

namespace {

using modacc::Descriptor;
using modacc::Image;

struct Area {
  const std::uint8_t* first = nullptr;
  std::size_t bytes = 0;
};

// A parse kept for the operations that only read: a parse depends on the
// bytes it covers and on the extent it was given, nothing else, so it serves
// again for as long as both are unchanged, whoever wrote into `data` since.
struct KeptParse {
  const modacc::Schema* schema = nullptr;
  const std::uint8_t* first = nullptr;
  std::size_t extent = 0;
  std::vector<std::uint8_t> covered;  // the bytes the parse covers
  Image image;
};
constexpr std::size_t kKeptParses = 8;

struct State {
  bool blocksLoaded = false;      // S9S1SE
  bool dictionaryLoaded = false;  // S9S2SE
  std::map<std::int32_t, Area> areas;  // work areas handed out, by handle
  std::array<KeptParse, kKeptParses> kept;
  std::size_t nextKept = 0;
};

State& state() {
  static State s;
  return s;
}

[[maybe_unused]] const bool kResetHook = [] {
  host::fixture::onReset([] { state() = State{}; });
  return true;
}();

std::string_view field(const char* p, std::size_t n) { return kor::trimmed(p, n); }

// The schema of a keyword whose description is loaded.
const modacc::Schema* served(const char* keyword, std::size_t length) {
  const modacc::Schema* s = modacc::findSchema(field(keyword, length));
  if (!s) return nullptr;
  const std::string_view d = modacc::descriptionOf(*s);
  const State& st = state();
  if (d == "S9S1SE") return st.blocksLoaded ? s : nullptr;
  if (d == "S9S2SE") return st.dictionaryLoaded ? s : nullptr;
  return s;  // a description added by a test is served at once
}

// The bytes an image may occupy: the item it starts, or the work area it
// starts, else the rest of `data`. Nothing is known of other memory.
std::span<const std::uint8_t> extentOf(const void* image) {
  const auto* p = static_cast<const std::uint8_t*>(image);
  for (const auto& [h, a] : state().areas)
    if (a.first == p) return {p, a.bytes};
  const auto* lo = syrcom::dataBytes();
  const std::size_t total = sizeof syrcom::data;
  if (p < lo || p >= lo + total) return {};
  const std::size_t off = static_cast<std::size_t>(p - lo);
  if (off % 8 == 0) {
    const auto word = static_cast<std::int64_t>(off / 8);
    for (const auto& [id, element] : host::model::store().elements)
      for (const auto& item : element.items)
        if (item.chunk >= 0 && item.base() == word)
          return {p, static_cast<std::size_t>(item.length) * 8};
    if (const std::size_t words = host::arena::size(word); words > 0) return {p, words * 8};
  }
  return {p, total - off};
}

std::int32_t parseAt(const modacc::Schema& s, const void* image, Image& img) {
  return Image::parse(s, extentOf(image), img);
}

// The parse of the image for reading: a kept one when the image's extent and
// covered bytes are what it was parsed from, else a new parse that is kept.
// Null with `st` set when the image does not parse.
const Image* readableAt(const modacc::Schema& s, const void* image, std::int32_t& st) {
  const std::span<const std::uint8_t> extent = extentOf(image);
  State& state = ::state();
  for (const KeptParse& k : state.kept)
    if (k.schema == &s && k.first == extent.data() && k.extent == extent.size() && k.first != nullptr &&
        k.covered.size() <= extent.size() &&
        std::memcmp(k.covered.data(), extent.data(), k.covered.size()) == 0) {
      st = modacc::kDone;
      return &k.image;
    }
  Image img;
  st = Image::parse(s, extent, img);
  if (st != modacc::kDone) return nullptr;
  KeptParse& k = state.kept[state.nextKept];
  state.nextKept = (state.nextKept + 1) % kKeptParses;
  k.schema = &s;
  k.first = extent.data();
  k.extent = extent.size();
  k.covered.assign(extent.data(), extent.data() + std::min<std::size_t>(img.size(), extent.size()));
  k.image = std::move(img);
  return &k.image;
}

Descriptor readDescriptor(const void* p, std::size_t i = 0) {
  const auto* b = static_cast<const std::uint8_t*>(p) + 8 * i;
  return Descriptor{kor::get<std::int32_t>(b, 0), kor::get<std::int32_t>(b, 4)};
}

// A work area of `bytes` bytes taken relative to `base` (kind 3 or 0),
// recorded so that the image it receives can be walked. Answers its first
// byte, or null.
std::uint8_t* takeArea(void* base, std::int32_t kind, std::size_t bytes, std::int64_t& index,
                       std::int32_t& handle) {
  const std::int32_t unit = kind == 3 ? 8 : 1;
  const std::int32_t count = static_cast<std::int32_t>(std::max<std::size_t>(1, (bytes + unit - 1) / unit));
  if (altes(base, &kind, &count, &index, &handle, 1) != 0 || handle == 0) return nullptr;
  auto* first = static_cast<std::uint8_t*>(base) + (index - 1) * unit;
  std::memset(first, 0, static_cast<std::size_t>(count) * unit);
  state().areas[handle] = Area{first, bytes};
  return first;
}

}  // namespace

extern "C" {

std::int32_t maodld2(const char* group, const char* name, std::int32_t* status,
                     std::size_t groupLength, std::size_t nameLength) {
  *status = 0;
  const std::string_view g = field(group, groupLength);
  const std::string_view n = field(name, nameLength);
  State& st = state();
  if (g == "MAOGRPT" && n == "S9S1SE") st.blocksLoaded = true;
  else if (g == "MAOGRPT" && n == "S9S2SE") st.dictionaryLoaded = true;
  else *status = modacc::kUnknownKeyword;
  return *status == 0 ? 0 : 1;
}

std::int32_t dtatrv(const char* keyword, const void* image, const std::int32_t* mode,
                    const std::int32_t* levels, const char* nodes, const std::int32_t* indices,
                    const char* name, void* descriptors, const std::int32_t* capacity,
                    std::int32_t* flag, std::int32_t* count, std::int32_t* further,
                    std::int32_t* status, std::size_t keywordLength, std::size_t nodeLength,
                    std::size_t nameLength) {
  *flag = 0;
  *further = 0;
  *count = 0;
  *status = 0;
  auto fail = [&](std::int32_t st) {
    *status = st;
    return 2;
  };
  if (host::refused<"dtatrv">()) return fail(modacc::kRefused);
  // "List too short" with a count of 0: an answer the caller must not take
  // as a reason to walk again.
  if (host::refused<"dtatrv short">()) return 1;
  const modacc::Schema* s = served(keyword, keywordLength);
  if (!s) return fail(modacc::kUnknownKeyword);
  if (*mode != 4 && *mode != 12 && *mode != 13) return fail(modacc::kBadMode);
  if (*levels < 0 || *levels > modacc::kMaxLevels) return fail(modacc::kTooManyLevels);
  std::vector<modacc::Level> path;
  for (std::int32_t j = 0; j < *levels; ++j)
    path.push_back({std::string_view(nodes + j * nodeLength, nodeLength), indices[j]});
  std::int32_t parsed = 0;
  const Image* kept = readableAt(*s, image, parsed);
  if (kept == nullptr) return fail(parsed);
  const Image& img = *kept;
  std::vector<Descriptor> found;
  const std::string_view attr = *mode == 4 ? std::string_view(name, nameLength) : std::string_view();
  if (const std::int32_t st = img.walk(static_cast<modacc::WalkMode>(*mode), path, attr, found);
      st != modacc::kDone)
    return fail(st);
  *count = static_cast<std::int32_t>(found.size());
  if (host::refused<"dtatrv flag">()) *flag = 1;
  const std::size_t room = static_cast<std::size_t>(std::max(0, *capacity));
  auto* out = static_cast<std::uint8_t*>(descriptors);
  for (std::size_t i = 0; i < found.size() && i < room; ++i) {
    kor::put<std::int32_t>(out, 8 * i, found[i].attribute);
    kor::put<std::int32_t>(out, 8 * i + 4, found[i].offset);
  }
  return found.size() > room ? 1 : 0;
}

std::int32_t dtarns(const char* keyword, const void* descriptor, char* name, std::int32_t* type,
                    std::int32_t* output, std::int32_t* kindFlag, std::int32_t* out1,
                    std::int32_t* out2, std::int32_t* out3, std::size_t keywordLength,
                    std::size_t nameLength) {
  *output = 0;
  *kindFlag = 0;
  *out1 = *out2 = *out3 = 0;
  const modacc::Schema* s = served(keyword, keywordLength);
  modacc::AttributeInfo info;
  if (!s || !modacc::describe(*s, readDescriptor(descriptor), info)) {
    *type = 0;
    return 1;
  }
  kor::copyFixed(name, nameLength, info.name);
  *type = info.type;
  *kindFlag = info.countsFollowing ? 1 : 0;
  return 0;
}

std::int32_t dtalco(const char* keyword, const void* image, const void* descriptor,
                    const std::int32_t* mode, std::int32_t* type, const char*,
                    std::uint8_t* byteOut, std::int32_t* intOut, double* realOut, char* textOut,
                    char* longBase, std::int32_t* longHandle, std::int64_t* longPosition,
                    std::int32_t* status, std::size_t keywordLength, std::size_t,
                    std::size_t textLength, std::size_t) {
  *status = 0;
  *longHandle = 0;
  *longPosition = 0;
  auto fail = [&](std::int32_t st) {
    *status = st;
    return 1;
  };
  if (host::refused<"dtalco">()) return fail(modacc::kRefused);
  const modacc::Schema* s = served(keyword, keywordLength);
  if (!s) return fail(modacc::kUnknownKeyword);
  if (*mode != 2) return fail(modacc::kBadMode);
  std::int32_t parsed = 0;
  const Image* kept = readableAt(*s, image, parsed);
  if (kept == nullptr) return fail(parsed);
  const Image& img = *kept;
  const Descriptor d = readDescriptor(descriptor);
  modacc::AttributeInfo info;
  const std::vector<std::uint8_t>* v = img.value(d);
  if (!v || !modacc::describe(*s, d, info)) return fail(modacc::kForeignDescriptor);
  switch (info.type) {
    case modacc::T1:
      *byteOut = (*v)[0];
      *intOut = (*v)[0];
      break;
    case modacc::T2:
      *intOut = kor::get<std::int16_t>(v->data(), 0);
      *byteOut = static_cast<std::uint8_t>(*intOut);
      break;
    case modacc::T4:
      *intOut = kor::get<std::int32_t>(v->data(), 0);
      *byteOut = static_cast<std::uint8_t>(*intOut);
      break;
    case modacc::R4: *realOut = kor::get<float>(v->data(), 0); break;
    case modacc::R8: *realOut = kor::get<double>(v->data(), 0); break;
    default: {
      const std::string_view t(reinterpret_cast<const char*>(v->data()), v->size());
      kor::copyFixed(textOut, textLength, t.substr(0, std::min<std::size_t>(80, t.size())));
      if (t.size() > 80) {
        std::int64_t index = 0;
        std::int32_t handle = 0;
        std::uint8_t* area = takeArea(longBase, 0, t.size(), index, handle);
        if (!area) return fail(modacc::kNoWorkArea);
        std::memcpy(area, t.data(), t.size());
        *longHandle = handle;
        *longPosition = index;
      }
      break;
    }
  }
  *type = info.type == modacc::TVAR ? -static_cast<std::int32_t>(v->size()) : info.type;
  return 0;
}

std::int32_t dtamod(const char* keyword, void* image, const void* descriptors,
                    const std::uint64_t* values, const std::int32_t* words, std::int32_t* resized,
                    const std::int32_t* occurrences, const std::int32_t* capacity,
                    std::int32_t* status, std::int32_t* out1, std::int32_t* out2,
                    std::int32_t* handle, std::int64_t* offset, std::int32_t* newSize,
                    std::size_t keywordLength) {
  *status = 0;
  *out1 = *out2 = 0;
  *handle = 0;
  *offset = 0;
  *newSize = 0;
  const std::int32_t given = *resized;
  *resized = 0;
  (void)given;  // advisory: the layout decides
  auto fail = [&](std::int32_t answer, std::int32_t st) {
    *status = st;
    return answer;
  };
  if (host::refused<"dtamod">()) return fail(1, modacc::kRefused);
  const modacc::Schema* s = served(keyword, keywordLength);
  if (!s) return fail(1, modacc::kUnknownKeyword);
  Image img;
  if (const std::int32_t st = parseAt(*s, image, img); st != modacc::kDone) return fail(1, st);
  const std::int32_t n = std::clamp(*occurrences, 0, std::max(0, *capacity));
  const auto* staged = reinterpret_cast<const std::uint8_t*>(values);
  const std::int64_t available = std::max(0, *words);
  std::int64_t used = 0;
  std::vector<Image::Change> changes;
  for (std::int32_t i = 0; i < n; ++i) {
    const Descriptor d = readDescriptor(descriptors, static_cast<std::size_t>(i));
    const std::vector<std::uint8_t>* current = img.value(d);
    if (!current) return fail(1, modacc::kForeignDescriptor);
    const std::size_t width = current->size();
    const std::int64_t need = width == 0 ? 0 : static_cast<std::int64_t>((width + 7) / 8);
    if (used + need > available) return fail(2, modacc::kShortStaging);
    Image::Change c;
    c.where = d;
    c.bytes.assign(staged + used * 8, staged + used * 8 + width);
    used += need;
    changes.push_back(std::move(c));
  }
  Image::Outcome outcome;
  if (const std::int32_t st = img.modify(changes, outcome); st != modacc::kDone)
    return fail(st == modacc::kForeignDescriptor ? 1 : st == modacc::kShortStaging ? 2 : 1, st);
  auto* bytes = static_cast<std::uint8_t*>(image);
  if (!outcome.rebuilt) {
    for (const auto& [at, value] : outcome.inPlace)
      std::memcpy(bytes + at, value.data(), value.size());
    *newSize = img.size();
    return 0;
  }
  std::int64_t index = 0;
  std::uint8_t* area = takeArea(image, 3, outcome.image.size(), index, *handle);
  if (!area) return fail(1, modacc::kNoWorkArea);
  std::memcpy(area, outcome.image.data(), outcome.image.size());
  *resized = 1;
  *offset = index - 1;
  *newSize = static_cast<std::int32_t>(outcome.image.size());
  return 0;
}

std::int32_t dtactb(const char* keyword, void* base, std::int32_t* handle, std::int64_t* index,
                    std::int32_t* size, std::int32_t* status, std::size_t keywordLength) {
  *status = 0;
  *handle = 0;
  *index = 0;
  *size = 0;
  const modacc::Schema* s = served(keyword, keywordLength);
  if (host::refused<"dtactb">() || !s) {
    *status = s ? modacc::kRefused : modacc::kUnknownKeyword;
    return 1;
  }
  const std::vector<std::uint8_t> bytes = Image::empty(*s).bytes();
  std::uint8_t* area = takeArea(base, 3, bytes.size(), *index, *handle);
  if (!area) {
    *status = modacc::kNoWorkArea;
    return 1;
  }
  std::memcpy(area, bytes.data(), bytes.size());
  *size = static_cast<std::int32_t>(bytes.size());
  return 0;
}

std::int32_t dtadetes(const std::int32_t* handle) {
  if (*handle == 0) return 0;
  state().areas.erase(*handle);
  return detes(handle);
}

std::int32_t dtavrp(const char* keyword, const char* family, const void* entry,
                    const std::int32_t* length, std::int32_t* status, char* parameter,
                    std::size_t keywordLength, std::size_t familyLength,
                    std::size_t parameterLength) {
  *status = 0;
  const modacc::Schema* s = served(keyword, keywordLength);
  if (!s || modacc::keywordOf(*s) != "DESCRIPT" || *length < 0) {
    *status = 1;
    return 1;
  }
  std::int32_t size = 0;
  std::string bad;
  const std::span<const std::uint8_t> bytes(static_cast<const std::uint8_t*>(entry),
                                            static_cast<std::size_t>(*length));
  const std::int32_t st = Image::checkOccurrence(*s, field(family, familyLength), bytes, size, bad);
  if (st == modacc::kDone) return 0;
  if (st == modacc::kBadValue) {
    *status = 8;
    kor::copyFixed(parameter, parameterLength, bad);
  } else {
    *status = st == modacc::kUnknownNode ? 1 : 2;
  }
  return 1;
}

std::int32_t dtadmp(const std::int32_t*, const char* name, const void* firstWord,
                    std::size_t nameLength) {
  const modacc::Schema* s = modacc::findSchema(field(name, nameLength));
  if (!s) return 1;
  Image img;
  if (parseAt(*s, firstWord, img) != modacc::kDone) {
    std::printf(" DESCRIPTION %.8s : IMAGE NON LISIBLE\n", std::string(field(name, nameLength)).c_str());
    return 1;
  }
  std::vector<Descriptor> all;
  img.walk(modacc::WalkMode::AllAttributes, {}, {}, all);
  std::printf(" DESCRIPTION %.8s  LONGUEUR %d\n", std::string(field(name, nameLength)).c_str(), img.size());
  for (const Descriptor& d : all) {
    modacc::AttributeInfo info;
    modacc::describe(*s, d, info);
    const auto& v = *img.value(d);
    std::int64_t i = 0;
    if (img.integer(d, i)) {
      std::printf(" %s %6d = %lld\n", info.name.c_str(), d.offset, static_cast<long long>(i));
    } else if (info.type == modacc::R4 || info.type == modacc::R8) {
      const double r = info.type == modacc::R4 ? kor::get<float>(v.data(), 0) : kor::get<double>(v.data(), 0);
      std::printf(" %s %6d = %g\n", info.name.c_str(), d.offset, r);
    } else {
      // Bytes that are not printable (an overlay read as text) show as '.'.
      std::string text(v.size(), '.');
      for (std::size_t k = 0; k < v.size(); ++k)
        if (v[k] >= 0x20 && v[k] < 0x7F) text[k] = static_cast<char>(v[k]);
      std::printf(" %s %6d = '%s'\n", info.name.c_str(), d.offset, text.c_str());
    }
  }
  return 0;
}

std::int32_t dtarmo(const char* keyword, const void* image, const std::int32_t*,
                    const std::int32_t* firstOffset, const std::int32_t*, const char* node,
                    std::int64_t* offset, std::int32_t* handle, std::int32_t* newSize,
                    std::int32_t* status, std::size_t keywordLength, std::size_t nodeLength) {
  *status = 0;
  *offset = 0;
  *handle = 0;
  *newSize = 0;
  auto fail = [&](std::int32_t st) {
    *status = st;
    return 1;
  };
  if (host::refused<"dtarmo">()) return fail(modacc::kRefused);
  const modacc::Schema* s = served(keyword, keywordLength);
  if (!s) return fail(modacc::kUnknownKeyword);
  Image img;
  if (const std::int32_t st = parseAt(*s, image, img); st != modacc::kDone) return fail(st);
  std::vector<std::uint8_t> bytes;
  if (const std::int32_t st = img.removeOccurrence(field(node, nodeLength), *firstOffset, bytes);
      st != modacc::kDone)
    return fail(st);
  std::int64_t index = 0;
  std::uint8_t* area = takeArea(const_cast<void*>(image), 3, bytes.size(), index, *handle);
  if (!area) return fail(modacc::kNoWorkArea);
  std::memcpy(area, bytes.data(), bytes.size());
  *offset = index - 1;
  *newSize = static_cast<std::int32_t>(bytes.size());
  return 0;
}

}  // extern "C"
