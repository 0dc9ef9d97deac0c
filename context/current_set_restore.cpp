#include "context/current_set_restore.h"

#include "context/parameter_set.h"

namespace kor::ctx {

namespace {
int depth = 0;             // restores alive
bool keptThrough = false;  // an inner call asked the outermost to keep
}  // namespace

struct CurrentSetRestore::Copy {
  AnnotationParameterSet set = parameterSet();
  StandardNumbers numbers = standardNumbers();
  SavedStandardImage standard = savedStandardImage();
  SavedCurrentStateImage state = savedCurrentStateImage();
};

CurrentSetRestore::CurrentSetRestore() {
  if (depth++ == 0) {
    copy_ = std::make_unique<Copy>();
    keptThrough = false;
  }
}

void CurrentSetRestore::keepThrough() {
  kept_ = true;
  keptThrough = true;
}

CurrentSetRestore::~CurrentSetRestore() {
  --depth;
  if (!copy_ || kept_ || keptThrough) return;
  parameterSet() = copy_->set;
  standardNumbers() = copy_->numbers;
  savedStandardImage() = copy_->standard;
  savedCurrentStateImage() = copy_->state;
}

}  // namespace kor::ctx
