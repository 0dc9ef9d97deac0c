/*
 * Fills the shared record syrcom::gmacer in place, with one setter for each group of fields. A
 * list setter stores its values from the start of their area and the count last. Slots beyond the
 * new count keep what an earlier call left there, so the count alone tells which values are
 * current.
 */
#include "userprog/host_message_record.h"

#include "common/bytes.h"
#include "common/fixed_text.h"
#include "host/syrcom.h"

namespace kor::userprog::hostmsg {

void setRoutineName(std::string_view name) {
  copyFixed(reinterpret_cast<char*>(syrcom::gmacer + kAtName), 8, name);
}

void setIntegers(std::initializer_list<std::int32_t> values) {
  std::int32_t n = 0;
  for (std::int32_t v : values) {
    // A 13th integer would start at byte 16 + 4 * 12 = 64 and overwrite the real count.
    if (n == kMaxIntegers) break;
    put<std::int32_t>(syrcom::gmacer, kAtIntegers + 4 * n++, v);
  }
  put<std::int32_t>(syrcom::gmacer, kAtIntegerCount, n);
}

void setReals(std::initializer_list<double> values) {
  std::int32_t n = 0;
  for (double v : values) {
    if (n == kMaxReals) break;
    put<double>(syrcom::gmacer, kAtReals + 8 * n++, v);
  }
  put<std::int32_t>(syrcom::gmacer, kAtRealCount, n);
}

void setTexts(std::initializer_list<std::string_view> texts) {
  std::int32_t n = 0;
  for (std::string_view t : texts) {
    if (n == kMaxTexts) break;
    put<std::int32_t>(syrcom::gmacer, kAtTextLengths + 4 * n,
                      static_cast<std::int32_t>(kTextLength));
    copyFixed(reinterpret_cast<char*>(syrcom::gmacer + kAtTexts) + kTextLength * n, kTextLength,
              t);
    ++n;
  }
  put<std::int32_t>(syrcom::gmacer, kAtTextCount, n);
}

void clearCounts() {
  put<std::int32_t>(syrcom::gmacer, kAtIntegerCount, 0);
  put<std::int32_t>(syrcom::gmacer, kAtRealCount, 0);
  put<std::int32_t>(syrcom::gmacer, kAtTextCount, 0);
}

}  // namespace kor::userprog::hostmsg
