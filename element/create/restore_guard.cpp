// Keeping an element's block items on entry and handing back those a failed
// routine changed.
#include "element/create/restore_guard.h"

#include <cstring>

#include "host/modbase.h"
#include "host/syrcom.h"

namespace kor::element {

namespace {

// Whether the element's item still holds exactly the kept words.
bool unchanged(std::int32_t element, const KeptItem& kept) {
  std::int32_t code = kept.code, address = 0, length = 0;
  if (adres1(&element, &code, &address, &length) != 0 || address <= 0) return false;
  if (static_cast<std::size_t>(length) != kept.words.size()) return false;
  const std::int64_t base = syrcom::baseW() + address - 1;
  if (base < 0 || base + length > static_cast<std::int64_t>(syrcom::kDataWords)) return false;
  return length == 0 ||
         std::memcmp(syrcom::dataBytes() + base * 8, kept.words.data(),
                     static_cast<std::size_t>(length) * 8) == 0;
}

// The innermost guard active; each guard links to the one it began inside.
RestoreGuard* innermost = nullptr;

}  // namespace

RestoreGuard::RestoreGuard(std::int32_t element) : element_(element), enclosing_(innermost) {
  for (std::int32_t code = kFirstCode; code <= kLastCode; ++code) {
    KeptItem& slot = items_[count_];
    if (keepItem(element, code, &slot)) ++count_;
  }
  innermost = this;
}

RestoreGuard::~RestoreGuard() {
  if (!kept_) restore();
  // Guards end in the reverse order of their beginning.
  if (innermost == this) innermost = enclosing_;
}

bool RestoreGuard::keeps(std::int32_t element) const {
  if (element == element_) return true;
  for (const FurtherElement& f : further_)
    if (f.element == element) return true;
  return false;
}

void RestoreGuard::keepAlso(std::int32_t element) {
  for (RestoreGuard* g = innermost; g != nullptr; g = g->enclosing_) {
    if (g->kept_ || g->keeps(element)) continue;
    FurtherElement f;
    f.element = element;
    for (std::int32_t code = kFirstCode; code <= kLastCode; ++code) {
      KeptItem slot;
      if (keepItem(element, code, &slot)) f.items.push_back(std::move(slot));
    }
    g->further_.push_back(std::move(f));
  }
}

std::int32_t RestoreGuard::finish(std::int32_t result) {
  if (result == 0) return keep(0);
  restore();
  return result;
}

std::int32_t RestoreGuard::restore() {
  std::int32_t refused = 0;
  for (int k = 0; k < count_; ++k) {
    if (unchanged(element_, items_[k])) continue;
    if (putItemBack(element_, items_[k]) != 0) refused = 1;
  }
  for (const FurtherElement& f : further_)
    for (const KeptItem& item : f.items) {
      if (unchanged(f.element, item)) continue;
      if (putItemBack(f.element, item) != 0) refused = 1;
    }
  further_.clear();
  kept_ = true;
  return refused;
}

}  // namespace kor::element
