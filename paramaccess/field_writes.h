// What the block-field writers share: the reports, the conversion of the
// caller's values into a field's stored type, the block rewriting entries,
// the override repack around a write of a shaping field, and the emptying
// of the located-block cache when a writer ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "common/failure_report.h"
#include "blockstore/blockstore.h"
#include "context/context.h"
#include "paramaccess/paramaccess.h"
#include "paramaccess/field_dictionary.h"
#include "blockstore/block_location.h"
#include "context/parameter_set.h"

namespace kor::fw {

// Which writer reports: the messages of the record copies name it.
enum class Writer { kList, kValue };

// A report copied into the message area, and one handed to the error
// recording only (under " VAL01"). Both answer 1; the status is kept.
std::int32_t reportInArea(std::int32_t* status, std::string_view message, std::int32_t number,
                          std::initializer_list<ErrorValue> values = {});
std::int32_t reportDirect(std::int32_t* status, std::string_view message, std::int32_t number,
                          std::initializer_list<ErrorValue> values = {});

// Width of a value of type code TYPE in the caller's buffer: 1, 2, 4, 4, 8
// for the numbers, code - 10 for a text, -code for a negative code, 0 for
// code 0 and codes that are no value type.
int callerWidth(std::int32_t type);

// Converts n values of the caller's TYPE, back to back in `from`, into the
// stored type T, back to back in `to`. A text is taken only from a text
// TYPE of T's width. Answers 0, or 1 after its report ("TYPE DU PARAMETRE
// INCORRECT", "ERREUR COTAGE"); `areaCotage` says whether the narrowing
// failure goes to the message area.
std::int32_t convertValues(std::int32_t type, std::int32_t stored, const void* from, std::int32_t n,
                           void* to, std::string_view name, bool areaCotage, std::int32_t* status);

// Levels of a field path whose occurrence the caller supplies (index 0),
// as level numbers counted from 1, top first.
struct SuppliedLevels {
  int m = 0;
  int level[kFieldPathMaxLevels] = {};
};
SuppliedLevels suppliedLevels(const FieldPath& path);

// True for the eighteen header and text-line fields that decide which
// element parameters the annotation carries.
bool shapesOverride(std::string_view name);

// Empties every entry of the located-block cache when it goes out of scope.
struct CacheEmptier {
  CacheEmptier() = default;
  CacheEmptier(const CacheEmptier&) = delete;
  CacheEmptier& operator=(const CacheEmptier&) = delete;
  ~CacheEmptier();
};

// The override repack around the write of a shaping field. begin() parks
// the annotation parameter set, loads the current standard with the
// element's own values into it and keeps the blocks that hold the shaping
// fields; finish() packs OVERBLOC under the new header and puts the parked
// record back. Whatever way the writer leaves, the parameter set is given
// back as it was; a write that is left before its OVERBLOC was packed again
// also has the element's header and text-context blocks put back, so that
// header and OVERBLOC never disagree.
class OverrideRepack {
 public:
  explicit OverrideRepack(Writer writer) : writer_(writer) {}
  OverrideRepack(const OverrideRepack&) = delete;
  OverrideRepack& operator=(const OverrideRepack&) = delete;
  // A repack that did not finish puts every item it kept back, and gives
  // the parameter set back as it was; an item the model refuses to take
  // back is reported ("ERREUR MODDES") into the status given to begin.
  ~OverrideRepack();
  // Answers 0 (the repack is prepared, or not needed for this element), or
  // 1 after its report.
  std::int32_t begin(std::int32_t element, std::int32_t* status);
  // After a successful write; answers 0 or 1 after its report.
  std::int32_t finish(std::int32_t* status);

 private:
  void restoreBlocks();
  Writer writer_;
  std::int32_t element_ = 0;
  std::int32_t* status_ = nullptr;
  bool parked_ = false;     // the parameter set is to be given back
  bool packed_ = false;     // OVERBLOC follows the new header
  // The items the write may change (OVERBLOC, HEADBLOC, TXCTBLOC), as they
  // stood before it; each repack keeps its own, so a nested one loses none.
  KeptItem kept_[3];
  bool keptOk_[3] = {false, false, false};
  ctx::AnnotationParameterSet parkedSet_;
  unsigned char saveArea_[ctx::kStandardRecordBytes] = {};
};

}  // namespace kor::fw
