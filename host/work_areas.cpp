// Work areas: altes/detes for areas that live while a routine runs,
// alpatt/depatt for areas of `data` that outlive the call.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "host/fixture.h"
#include "host/standin.h"
#include "host/standin_state.h"
#include "host/syrcom.h"
#include "host/syrend.h"

namespace {

struct Area {
  bool attached = false;            // taken by alpatt
  std::int64_t chunk = host::arena::kNone;  // arena chunk in `data`, or
  void* heap = nullptr;             // a block of the process heap
};

struct Areas {
  std::map<std::int32_t, Area> live;
  std::int32_t nextHandle = 1;
};

Areas& areas() {
  static Areas a;
  return a;
}

// Bytes per element of a kind; 0 for a kind that is not known.
std::int64_t unitOf(std::int32_t kind) {
  switch (kind) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 4;
    case 3: return 8;
    default: return kind < 0 && kind >= -(1 << 20) ? -std::int64_t{kind} : 0;
  }
}

bool insideData(const void* p) {
  const auto a = reinterpret_cast<std::uintptr_t>(p);
  const auto lo = reinterpret_cast<std::uintptr_t>(syrcom::data);
  return a >= lo && a < lo + sizeof syrcom::data;
}

// Smallest position at or after p that lies a whole number of units from
// base.
std::uintptr_t alignFrom(std::uintptr_t p, std::uintptr_t base, std::int64_t unit) {
  const auto u = static_cast<std::intptr_t>(unit);
  const std::intptr_t d = static_cast<std::intptr_t>(p - base);
  const std::intptr_t r = ((d % u) + u) % u;
  return r == 0 ? p : p + static_cast<std::uintptr_t>(u - r);
}

std::int32_t take(void* base, const std::int32_t* kind, const std::int32_t* count,
                  std::int64_t* index, std::int32_t* handle, bool attached) {
  *index = 0;
  *handle = 0;
  const std::int64_t unit = unitOf(*kind);
  if (unit == 0 || *count < 0) return 1;
  const std::int64_t bytes = std::int64_t{*count} * unit;
  if (bytes + unit > static_cast<std::int64_t>(sizeof syrcom::data)) return 1;
  const auto b = reinterpret_cast<std::uintptr_t>(base);
  Area area;
  area.attached = attached;
  std::uintptr_t start = 0;
  if (insideData(base)) {
    // Exactly the words needed when the chunk falls a whole number of
    // elements from the base (always so for kind 3 on data); otherwise
    // again with room to align.
    for (std::int64_t slack : {std::int64_t{0}, unit}) {
      const std::int64_t chunk = host::arena::take(static_cast<std::size_t>((bytes + slack + 7) / 8));
      if (chunk == host::arena::kNone) return 1;
      const auto at = reinterpret_cast<std::uintptr_t>(&syrcom::data[chunk]);
      start = alignFrom(at, b, unit);
      if (start + static_cast<std::uintptr_t>(bytes) <=
          at + host::arena::size(chunk) * sizeof(std::uint64_t)) {
        area.chunk = chunk;
        break;
      }
      host::arena::give(chunk);
    }
    if (area.chunk == host::arena::kNone) return 1;
  } else {
    if (attached) return 1;
    area.heap = std::calloc(static_cast<std::size_t>(bytes + unit), 1);
    if (area.heap == nullptr) return 1;
    start = alignFrom(reinterpret_cast<std::uintptr_t>(area.heap), b, unit);
  }
  auto& a = areas();
  const std::int32_t h = a.nextHandle++;
  a.live.emplace(h, area);
  *index = static_cast<std::int64_t>(static_cast<std::intptr_t>(start - b)) / unit + 1;
  *handle = h;
  return 0;
}

void freeArea(const Area& area) {
  if (area.heap != nullptr) std::free(area.heap);
  if (area.chunk != host::arena::kNone) host::arena::give(area.chunk);
}

std::int32_t giveBack(const std::int32_t* handle, bool attached, const char* who) {
  auto& live = areas().live;
  auto it = live.find(*handle);
  if (it == live.end()) {
    host::recordError(std::string(who) + ": handle " + std::to_string(*handle) +
                      " is not held (unknown or already given back)");
    return 1;
  }
  if (it->second.attached != attached) {
    host::recordError(std::string(who) + ": handle " + std::to_string(*handle) +
                      (attached ? " was taken by altes" : " was taken by alpatt"));
    return 1;
  }
  freeArea(it->second);
  live.erase(it);
  return 0;
}

std::size_t countLive(bool attached) {
  std::size_t n = 0;
  for (const auto& [h, area] : areas().live) n += area.attached == attached ? 1 : 0;
  return n;
}

}  // namespace

extern "C" {

std::int32_t altes(void* base, const std::int32_t* kind, const std::int32_t* count,
                   std::int64_t* index, std::int32_t* handle, std::size_t) {
  if (host::refused<"altes">()) {
    *index = 0;
    *handle = 0;
    return 1;
  }
  return take(base, kind, count, index, handle, false);
}

std::int32_t detes(const std::int32_t* handle) {
  host::countCall<"detes">();
  return giveBack(handle, false, "detes");
}

std::int32_t alpatt(void* base, const std::int32_t* kind, const std::int32_t* count,
                    std::int64_t* index, std::int32_t* handle) {
  if (host::refused<"alpatt">() || !insideData(base)) {
    *index = 0;
    *handle = 0;
    return 1;
  }
  return take(base, kind, count, index, handle, true);
}

std::int32_t depatt(const std::int32_t* handle) {
  host::countCall<"depatt">();
  return giveBack(handle, true, "depatt");
}

}  // extern "C"

namespace host {

namespace state {
void resetWorkAreas() {
  for (const auto& [h, area] : areas().live) {
    if (area.heap != nullptr) std::free(area.heap);
  }
  areas() = Areas{};
}
}  // namespace state

namespace fixture {
std::size_t liveWorkAreas() { return countLive(false); }
std::size_t liveAttachedAreas() { return countLive(true); }
std::vector<std::int64_t> brokenGuardWords() { return host::arena::brokenGuards(); }
}  // namespace fixture

}  // namespace host
