/*
 * Counts the live restores in one shared depth, so that the constructor finding 0 takes the copy
 * and its destructor writes it back unless kept.
 */
#include "context/current_set_restore.h"

#include "context/parameter_set.h"

namespace kor::ctx {

namespace {
int depth = 0;  // restores alive
}  // namespace

struct CurrentSetRestore::Copy {
  AnnotationParameterSet set = parameterSet();
  StandardNumbers numbers = standardNumbers();
  SavedStandardImage standard = savedStandardImage();
  SavedCurrentStateImage state = savedCurrentStateImage();
};

CurrentSetRestore::CurrentSetRestore() {
  if (depth++ == 0) copy_ = std::make_unique<Copy>();
}

CurrentSetRestore::~CurrentSetRestore() {
  --depth;
  // For an inner restore copy_ is null, so its own result has no effect here.
  if (!copy_ || kept_) return;
  parameterSet() = copy_->set;
  standardNumbers() = copy_->numbers;
  savedStandardImage() = copy_->standard;
  savedCurrentStateImage() = copy_->state;
}

}  // namespace kor::ctx
