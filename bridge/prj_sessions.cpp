// Standard-context sessions: the legacy model and drafting-standard context
// switched to the model that the host's current drafting modules work on,
// and restored afterwards.
#include <cstdint>
#include <vector>

#include "blockstore/blockstore.h"
#include "bridge/DraftingPRJTools.h"
#include "common/common.h"
#include "common/context_store.h"
#include "host/basekit.h"
#include "host/modbase.h"
#include "host/stannor.h"
#include "paramaccess/current_state_element.h"
#include "paramaccess/paramaccess.h"

namespace {

constexpr const char* kSource = "DraftingPRJTools";
constexpr std::int32_t kStandardContextSubtype = 46;

// One saved context per open session; a frame without a model stands for a
// session begun while no model was current.
struct SavedContext {
  VelmoraModel* model = nullptr;
  std::int32_t standardElement = 0;
};

std::vector<SavedContext>& sessions() {
  static std::vector<SavedContext> stack;
  return stack;
}

void resetWorkingState() {
  const std::int32_t one = 1;
  tcbrzi(&one);
  tctpjj();
}

void switchContext(std::int32_t slot, std::int32_t element) {
  const std::int32_t two = 2;
  tcbcx01(&two, &slot, &element);
}

// The preconditions on an entity; false (reported) when one is violated.
bool usable(VelmoraEntity* entity, int line) {
  if (entity == nullptr) {
    KorFatalError("AssertionFailed:entity", kSource, line);
    return false;
  }
  if (entity->IsOfModel() == nullptr) {
    KorFatalError("AssertionFailed:model", kSource, line);
    return false;
  }
  return true;
}

// Makes the entity's model current and points the standard context at the
// entity's element when it is a standard-context element, else at none.
void enter(VelmoraEntity* entity) {
  entity->IsOfModel()->MakeCurrent();
  const std::int32_t number = entity->GetJele();
  std::int32_t element = 0, status = 0, type = 0, subtype = 0;
  if (giucnz(&number, &element, &status) != 0 || lectyp(&element, &type, &subtype) != 0)
    subtype = 0;
  switchContext(1, subtype == kStandardContextSubtype ? number : 0);
  kor::forgetCurrentStateElement();
}

void reloadDescriptionAndStandard() {
  std::int32_t status = 0;
  tctini(&status);
  status = 0;
  tctrea(&status);
}

}  // namespace

void BeginPRJSession(VelmoraEntity* entity) {
  const std::int32_t one = 1;
  std::int32_t current = 0;
  tcbcx01(&one, &one, &current);
  VelmoraModel* model = VelmoraModel::GetCurrent();
  if (model == nullptr) {
    sessions().push_back({});
    return;
  }
  if (!usable(entity, __LINE__)) return;
  sessions().push_back({model, current});
  enter(entity);
  resetWorkingState();
  std::int32_t project = 0;
  prjrec(&one, &project);
  if (project != 0) switchContext(2, project);
  SetCurrentMappingTable(KorIDrwMappingTable_var{});
}

void EndPRJSession() {
  switchContext(2, 0);
  resetWorkingState();
  if (sessions().empty()) return;
  const SavedContext saved = sessions().back();
  sessions().pop_back();
  if (saved.model == nullptr) return;
  saved.model->MakeCurrent();
  switchContext(1, saved.standardElement);
  kor::forgetCurrentStateElement();
}

void SwapContainer(VelmoraEntity* entity) {
  if (!usable(entity, __LINE__)) return;
  enter(entity);
  resetWorkingState();
  reloadDescriptionAndStandard();
  tcbinl();
}

void ResetDraftingPRJ(int mode) {
  const std::int32_t one = 1;
  tcbrzi(&one);
  if (mode != 1 && mode != 2) return;
  reloadDescriptionAndStandard();
  if (mode == 2) {
    tcvco0();
    const std::int32_t set = 2;
    std::uint8_t flag = 1;
    tcvcor2(&set, &flag);
  }
}
