// Storage of the value-format state and of label pass 1's working fields.
#include "label/value_format_state.h"

#include "label/open_annotation_reads.h"

namespace kor::label {

ValueFormatState& valueFormatState() {
  static ValueFormatState s;
  return s;
}

PassOneWork& passOneWork() {
  static PassOneWork w;
  return w;
}

PassOneAnswers& passOneAnswers() {
  static PassOneAnswers a;
  return a;
}

std::int32_t passVersionLevel() {
  const PassOneAnswers& a = passOneAnswers();
  return a.running ? a.version : versionLevel();
}

}  // namespace kor::label
