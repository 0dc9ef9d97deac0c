// Storage of the value-format state and of label pass 1's working fields.
#include "label/value_format_state.h"

namespace kor::label {

ValueFormatState& valueFormatState() {
  static ValueFormatState s;
  return s;
}

PassOneWork& passOneWork() {
  static PassOneWork w;
  return w;
}

}  // namespace kor::label
