// The scale-application code of the label: how the view, detail and plot
// scales apply to it, one code for each coherent combination.
#include <algorithm>

#include "common/entry.h"
#include "common/failure_report.h"
#include "context/standard_parameter.h"
#include "context/standard_values.h"
#include "label/label.h"
#include "label/line_record_build.h"
#include "label/open_annotation_reads.h"

namespace {

// Code by view, detail and plot value (each 1 or 2), row by row.
struct CodeRow {
  int view, detail, plot, code;
};
// All eight combinations are listed, so no slot of the table is left at its initial 0 by omission.
// With view and detail both 2, the plot value makes no difference.
constexpr CodeRow kCodes[] = {
    {1, 1, 1, 0}, {1, 1, 2, 0}, {2, 1, 1, 1}, {1, 2, 2, 2},
    {2, 1, 2, 3}, {1, 2, 1, 4}, {2, 2, 1, 5}, {2, 2, 2, 5},
};

// Maps three values of 1 or 2 onto 0 to 7: view 2, detail 1, plot 2 gives 4 + 0 + 1 = 5, whose
// code is 3.
constexpr int index(int view, int detail, int plot) { return (view - 1) * 4 + (detail - 1) * 2 + (plot - 1); }

struct CodeTable {
  std::int16_t code[8] = {};
};
// Evaluated at compile time, so a row whose values led outside the eight slots would not compile.
constexpr CodeTable codeTable() {
  CodeTable t;
  for (const CodeRow& r : kCodes) t.code[index(r.view, r.detail, r.plot)] = static_cast<std::int16_t>(r.code);
  return t;
}
constexpr CodeTable kCodeTable = codeTable();

}  // namespace

extern "C" KOR_API std::int32_t tcbgue(const std::int32_t* key, std::int16_t* code,
                                       std::int32_t* status) KOR_ENTRY {
  (void)key;
  *status = 0;
  // The fields are set up on the first call only, while their values are read again on each call.
  static const kor::ctx::StandardField kView = kor::ctx::StandardField("SECHVU", 1),
                                       kPlot = kor::ctx::StandardField("SECHPL", 1),
                                       kDetail = kor::ctx::StandardField("SECHDT", 1);
  const std::int32_t view = kView.integer();
  const std::int32_t plot = kPlot.integer();
  const std::int32_t detail = kDetail.integer();
  // On this failure neither *code nor the role slot is written. Values above 2 are accepted and
  // count as 2: view 3, detail 1, plot 1 gives code 1.
  if (view < 1 || plot < 1 || detail < 1)
    return kor::reportFailure(status, kor::kKeepStatus, "INCOHERENCE PARAMETRES D'APPLICATION DES ECHELLES",
                              kor::kFamilyBlockStore, 97,
                              {kor::errText("TEXTE", "PARAMETRES POUR VUE, PLOT ET DETAIL"),
                               kor::errInt(" VAL02", view), kor::errInt(" VAL03", plot),
                               kor::errInt(" VAL04", detail)});
  *code = kCodeTable.code[index(std::min(view, 2), std::min(detail, 2), std::min(plot, 2))];
  kor::label::labelGroupTable().role[kor::label::kScaleCodeSlot] = *code;
  return 0;
} KOR_ENTRY_END
