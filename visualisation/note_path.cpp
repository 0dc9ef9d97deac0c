// The note path: the text with its frame, then for each note frame that
// the label layout asked for, its frame driver: the frame points, the
// attachment lines that end at them and the terminator symbols. Each
// driver rebuilds the element table, so a later driver's attachment lines
// replace an earlier one's; pieces an earlier driver wrote stay when a
// later one fails.
#include <cstdint>

#include "common/entry.h"
#include "common/failure_report.h"
#include "visualisation/label_layout.h"
#include "visualisation/session_context.h"
#include "visualisation/visualisation.h"
#include "visualisation/visualisation_run.h"

namespace {

using kor::kFamilyVisualisation;
using namespace kor::vis;

constexpr std::int32_t kPlainRectangleLevel = 9;
constexpr std::int32_t kFeatureMark = 13, kGdtFrame = 11;

using Step = std::int32_t (*)(const std::int32_t*, std::int32_t*);
struct NamedStep {
  Step run;
  const char* name;
};

// Runs the steps in order, passing over those left out; the first that answers 1 or leaves a status
// ends the driver with 999 naming it.
template <std::size_t N>
std::int32_t runSteps(const NamedStep (&steps)[N], const std::int32_t* element, std::int32_t* status) {
  for (const NamedStep& s : steps) {
    if (s.run == nullptr) continue;
    std::int32_t step = 0;
    if (s.run(element, &step) != 0 || step != 0)
      return kor::reportCalleeFailure(status, kor::kCalleeFailed, s.name, kFamilyVisualisation, step);
  }
  return 0;
}

// The frame point routines as steps.
std::int32_t underlinePoints(const std::int32_t*, std::int32_t*) {
  tcvpts();
  return 0;
}
std::int32_t circlePoints(const std::int32_t*, std::int32_t*) {
  tcvptb();
  return 0;
}
std::int32_t boxPoints(const std::int32_t*, std::int32_t* status) { return tcvptg(status); }

constexpr NamedStep kLinesAndSymbols[] = {{tcvla3, "tcvla3"}, {tcvsy1, "tcvsy1"}, {tcvsy2, "tcvsy2"}};

}  // namespace

extern "C" {

KOR_API std::int32_t tcvnos(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  static constexpr NamedStep steps[] = {{tcvla1, "tcvla1"}, {tcvlc1, "tcvlc1"},  {underlinePoints, "tcvpts"},
                                        {tcvlc3, "tcvlc3"}, {tcvla3, "tcvla3"},  {tcvsy1, "tcvsy1"},
                                        {tcvsy2, "tcvsy2"}};
  return runSteps(steps, element, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcvnoc(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  const RunScalars& run = runScalars();
  const bool plain = run.dataLevel < kPlainRectangleLevel || run.typeCode == kFeatureMark;
  if (plain) tcvptc();
  static constexpr NamedStep table[] = {{tcvla1, "tcvla1"}};
  if (runSteps(table, element, status) != 0) return 1;
  if (!plain) {
    static constexpr NamedStep head[] = {{tcvlc1, "tcvlc1"}};
    if (runSteps(head, element, status) != 0) return 1;
    std::uint8_t stubLine = 0;
    tcvptcn(&stubLine);
    static constexpr NamedStep stub[] = {{tcvlc4, "tcvlc4"}};
    if ((stubLine & 1) != 0 && runSteps(stub, element, status) != 0) return 1;
  }
  return runSteps(kLinesAndSymbols, element, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcvnog(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  static constexpr NamedStep steps[] = {{tcvla1, "tcvla1"}, {boxPoints, "tcvptg"}, {tcvla3, "tcvla3"},
                                        {tcvsy1, "tcvsy1"}, {tcvsy2, "tcvsy2"}};
  return runSteps(steps, element, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcvnob(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  static constexpr NamedStep steps[] = {{tcvla1, "tcvla1"}, {circlePoints, "tcvptb"}, {tcvla3, "tcvla3"},
                                        {tcvsy1, "tcvsy1"}, {tcvsy2, "tcvsy2"}};
  return runSteps(steps, element, status);
} KOR_ENTRY_END

KOR_API std::int32_t tcvnot(const std::int32_t* element, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  constexpr std::int32_t kPoints = 20;
  layout::giveBackArea(kPoints);
  Descriptor points = descriptor(kPoints);
  points.start = 0;
  setDescriptor(kPoints, points);
  static constexpr NamedStep text[] = {{tcvtex, "tcvtex"}};
  if (runSteps(text, element, status) != 0) return 1;
  // The label layout of the text path decides which frames the note asks
  // for: the kind flags are read only once it has run.
  const SessionContext& session = sessionContext();
  const NamedStep frames[] = {{session.noteKind[0] != 0 ? tcvnos : nullptr, "tcvnos"},
                              {session.noteKind[1] != 0 ? tcvnoc : nullptr, "tcvnoc"},
                              {runScalars().typeCode == kGdtFrame ? tcvnog : nullptr, "tcvnog"},
                              {session.noteKind[2] != 0 ? tcvnob : nullptr, "tcvnob"}};
  return runSteps(frames, element, status);
} KOR_ENTRY_END

}  // extern "C"
