// Puts the current set back as a call found it when the call fails: the
// annotation parameter set, the standard numbers and the two saved images
// (the current state and the standard held in memory).
//
// Calls nest (a take-over job inside the take-over dispatcher): only the
// outermost restore keeps a copy and acts; an inner one does nothing, so
// that a failure anywhere leaves the current set as the outermost call
// found it.
#pragma once

#include <cstdint>
#include <memory>

namespace kor::ctx {

class CurrentSetRestore {
 public:
  CurrentSetRestore();
  ~CurrentSetRestore();
  CurrentSetRestore(const CurrentSetRestore&) = delete;
  CurrentSetRestore& operator=(const CurrentSetRestore&) = delete;

  // The call succeeded: what it wrote stays.
  void keep() { kept_ = true; }
  // RESULT of the call: kept when 0, else put back when the restore ends.
  std::int32_t finish(std::int32_t result) {
    if (result == 0) keep();
    return result;
  }

 private:
  struct Copy;
  std::unique_ptr<Copy> copy_;  // null for an inner restore
  bool kept_ = false;
};

}  // namespace kor::ctx
