// Undoing a failed change of an existing annotation element.
//
// An exported routine that changes an element keeps, on entry, the words of
// each of the element's block items (codes 160 to 167) that the element
// holds. When the routine fails, the guard hands every kept item whose words
// have changed back to the model (handItemBack: moddat in batch mode, else
// moddes; the block caches locate the block again), so a failed call leaves
// the element as it found it. A routine that succeeds says so and the
// changes stay.
//
// Use:
//   kor::element::RestoreGuard guard(*element);
//   if (step1(...) != 0) return 1;          // the guard puts the items back
//   if (step2(...) != 0) return 1;
//   return guard.keep(0);                   // success: the changes stay
// or, with the result computed at the end: `return guard.finish(result);`.
//
// Guards nest: a guarded routine called from a guarded routine undoes its own
// failure even when its caller carries on and succeeds, so nothing that the
// failed callee half-made stays behind.
//
// A routine that also writes into further elements (the other members of a
// dimension system) hands each of them to the guards with keepAlso before
// its first write into it: every guard then active keeps that element's
// items as they are at that moment, unless it keeps them already, and puts
// them back with its own when its routine fails. So the innermost guard
// undoes its own routine's failure and the outermost one undoes the whole
// call's, whatever routine, nested or not, made the write.
//
// Items the element did not hold on entry are not removed again; an item
// that the host does not hand out inside `data` cannot be kept.
#pragma once

#include <cstdint>
#include <vector>

#include "blockstore/block_location.h"

namespace kor::element {

class RestoreGuard {
 public:
  static constexpr std::int32_t kFirstCode = 160;
  static constexpr std::int32_t kLastCode = 167;

  explicit RestoreGuard(std::int32_t element);
  RestoreGuard(const RestoreGuard&) = delete;
  RestoreGuard& operator=(const RestoreGuard&) = delete;
  // Puts the kept items back unless the routine said it succeeded.
  ~RestoreGuard();

  // The routine succeeded: the changes stay. Answers RESULT (pass 0).
  std::int32_t keep(std::int32_t result = 0) {
    kept_ = true;
    return result;
  }
  // Keeps the changes when RESULT is 0, else puts the items back now.
  // Answers RESULT.
  std::int32_t finish(std::int32_t result);
  // Puts back every kept item whose words changed; answers 1 when the model
  // refused one. Afterwards the guard holds nothing more to undo.
  std::int32_t restore();

  std::int32_t element() const { return element_; }
  // Number of items kept on entry.
  int keptCount() const { return count_; }

  // Every guard active now keeps the items of ELEMENT too (see above);
  // nothing happens while no guard is active.
  static void keepAlso(std::int32_t element);

 private:
  struct FurtherElement {
    std::int32_t element = 0;
    std::vector<KeptItem> items;
  };
  bool keeps(std::int32_t element) const;

  std::int32_t element_;
  bool kept_ = false;
  int count_ = 0;
  KeptItem items_[kLastCode - kFirstCode + 1];
  std::vector<FurtherElement> further_;
  RestoreGuard* enclosing_ = nullptr;  // the guard active when this one began
};

}  // namespace kor::element
