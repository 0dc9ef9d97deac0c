// Whole description records by name: read or added through the description
// dictionary, converted between stored and interface form.
#include <cstring>

#include "common/entry.h"
#include "common/common.h"
#include "common/failure_report.h"
#include "blockstore/blockstore.h"
#include "context/context.h"
#include "host/stannor.h"
#include "host/syrend.h"
#include "paramaccess/paramaccess.h"
#include "userprog/host_message_record.h"
#include "userprog/parameter_engine.h"
#include "userprog/userprog.h"

namespace kor::userprog {
namespace {

constexpr double kToDegrees = 57.295779513082316;
constexpr double kToRadians = 0.017453292519943295;
constexpr double kSmallestHeight = 1e-15;
constexpr std::int32_t kReasonText = 9;
constexpr std::int32_t kReasonHeight = 10;
constexpr std::int32_t kReasonLineCount = 11;

// Record fields are addressed by byte offset and copied with memcpy, so the record needs no
// particular alignment. Neither at nor put checks the offset against the record's size.
template <typename T>
T at(const unsigned char* record, int offset) {
  T value;
  std::memcpy(&value, record + offset, sizeof value);
  return value;
}
template <typename T>
void put(unsigned char* record, int offset, T value) {
  std::memcpy(record + offset, &value, sizeof value);
}

// The callee's number: its status, else the error number it recorded.
struct Callee {
  std::int32_t result = 0;
  std::int32_t status = 0;
  bool failed() const { return result != 0 || status != 0; }
  // A callee may return 0 and still set its status; the result is then passed as 1, so that
  // calleeNumber sees a failure.
  std::int32_t number() const { return calleeNumber(result == 0 ? 1 : result, status); }
};

std::int32_t failWith(std::int32_t* status, std::int32_t reason, std::string_view message,
                      std::initializer_list<ErrorValue> values = {}) {
  return reportFailure(status, reason, message, kFamilyUserProgram, reason, values);
}

// Height of the graphic that separator CODE uses.
bool separatorHeight(std::int32_t code, double& height, std::int32_t* status) {
  // Goes from the separator code to its graphic and from the graphic to its height. On false,
  // STATUS already holds the number of the step that failed.
  std::uint8_t character = 0;
  std::int32_t graphic = 0;
  Callee use;
  use.result = tcbuse(&code, &character, &graphic, &use.status);
  if (use.failed()) {
    *status = use.number();
    return false;
  }
  Callee uht;
  uht.result = tcbuht(&graphic, &height, &uht.status);
  if (uht.failed()) {
    *status = uht.number();
    return false;
  }
  return true;
}

std::int32_t convertLines(unsigned char* record, bool reading, std::int32_t* status) {
  // The line count is one byte, and more than 3 lines are refused before anything in the record
  // changes.
  const int count = record[28];
  if (count > 3) {
    const std::int32_t stored = count;
    return failWith(status, kReasonLineCount, "NOMBRE DE LIGNES", {errInt("NB", stored)});
  }
  record[248] = 1;
  for (int k = 1; k <= count; ++k) {
    const std::int32_t length = at<std::int16_t>(record, 14 + 80 * k);
    if (length == 0) continue;
    if (length < 0 || length > 24) {
      const std::int32_t stored = length;
      return failWith(status, kReasonLineCount, "LONGUEUR DE TEXTE", {errInt("NB", stored)});
    }
    char* text = reinterpret_cast<char*>(record + 16 + 80 * k);
    char target[24];
    // The target starts as a copy of the text, so bytes that the converter leaves alone keep their
    // old content when all 24 are copied back.
    std::memcpy(target, text, sizeof target);
    std::int32_t targetCount = length, f1 = 0, f2 = 0, f3 = 0, result = 0;
    if (reading) {
      const std::int32_t graphic = at<std::int32_t>(record, 4 + 80 * k);
      std::uint8_t kanji = 0;
      std::int32_t askStatus = 0;
      if (tcbpkj(&graphic, &kanji, &askStatus) != 0 || askStatus != 0) {
        // A graphic that cannot be asked about is treated as not kanji. The error number is
        // cleared so that this tolerated failure is not taken for that of a later call.
        kanji = 0;
        clearLastErrorNumber();
      }
      const std::int32_t test = kanji != 0 ? 1 : 0;
      result = kjstko(text, &length, &test, nullptr, nullptr, target, &targetCount, &f1, &f2, &f3,
                      sizeof target, sizeof target);
    } else {
      const std::int32_t test = 1;
      result = kjstki(text, &length, &test, nullptr, target, &targetCount, &f1, &f2, &f3,
                      sizeof target, sizeof target);
    }
    // The converted length may differ from the original, so it is checked against the 24-byte
    // field again before text and length are stored.
    if (result != 0 || targetCount < 0 || targetCount > 24) {
      const std::int32_t ier = result;
      return failWith(status, kReasonText, reading ? "PB LECTURE : KJSTKO" : "PB ECRITURE : KJSTKI",
                      {errInt("IER", ier)});
    }
    std::memcpy(text, target, sizeof target);
    put<std::int16_t>(record, 14 + 80 * k, static_cast<std::int16_t>(targetCount));
  }
  return 0;
}

// Converts RECORD of FAMILY; DONE is set when the conversion ends the call.
std::int32_t convert(std::int32_t family, std::int32_t mode, unsigned char* record, bool& done,
                     std::int32_t* status) {
  // Any mode but 2 converts towards the stored form. The conversion is done in place, so after a
  // write the caller's record holds stored values. Family 5 reaches furthest, to byte 299, and the
  // record must be at least that long for it.
  const bool reading = mode == 2;
  switch (family) {
    case 1:
    case 3:
      // The interface has the angle in degrees and the store has it in radians: 45 is written as
      // about 0.785398 and read back as 45.
      put<double>(record, 24, at<double>(record, 24) * (reading ? kToDegrees : kToRadians));
      return 0;
    case 2:
      return convertLines(record, reading, status);
    case 4: {
      double height = 0;
      // The height itself is not used for this family, but a separator whose graphic or height
      // cannot be found ends the call here.
      if (!separatorHeight(at<std::int32_t>(record, 84), height, status)) return 1;
      if (record[23] == 1) put<double>(record, 184, at<double>(record, 56));
      return 0;
    }
    case 5: {
      double h1 = 0, h2 = 0;
      if (!separatorHeight(at<std::int32_t>(record, 248), h1, status)) return 1;
      if (!separatorHeight(at<std::int32_t>(record, 296), h2, status)) return 1;
      // The stored reals at 232 and 280 are multiples of their separator's height. With a height
      // of 3.5, a stored 0.5 reads as 1.75, and writing 1.75 stores 0.5 again.
      if (reading) {
        put<double>(record, 232, at<double>(record, 232) * h1);
        put<double>(record, 280, at<double>(record, 280) * h2);
        done = true;
        return 0;
      }
      // A height of zero would turn the stored reals into infinities.
      if (!(h1 > kSmallestHeight) || !(h2 > kSmallestHeight)) {
        const double smaller = h1 < h2 ? h1 : h2;
        return failWith(status, kReasonHeight, "HAUTEUR DE SEPARATEUR NULLE", {errReal("H", smaller)});
      }
      put<double>(record, 232, at<double>(record, 232) / h1);
      put<double>(record, 280, at<double>(record, 280) / h2);
      return 0;
    }
    default:
      return 0;
  }
}

// The standard the project tests are asked for: the project's own.
constexpr std::int32_t kProjectStandard = 0;

bool rereadProject(std::int32_t* status) {
  const std::int32_t one = 1;
  prjint(&one, &one);
  // tctpji gives no status of its own, so its failure is reported as 1.
  if (tctpji(&kProjectStandard) != 0) {
    *status = 1;
    return false;
  }
  Callee read;
  read.result = tctrea(&read.status);
  // The descriptions are read only once tctrea has succeeded; the shared Callee then holds the
  // outcome of the last step that ran.
  if (!read.failed()) read.result = tcbdes(&read.status);
  if (read.failed()) {
    *status = read.number();
    return false;
  }
  return true;
}

bool reloadStandards(std::int32_t* status) {
  const std::int32_t zero = 0;
  Callee load;
  load.result = tctpji(&kProjectStandard);
  if (!load.failed()) load.result = tctprj(&zero, &zero, &load.status);
  if (load.failed()) {
    *status = load.number();
    return false;
  }
  return true;
}

std::int32_t access(std::int32_t family, const char* name, std::size_t nameLength,
                    std::int32_t mode, unsigned char* record, std::int32_t* status) {
  // The name is blank-padded to 16 characters and at most its first 8 are taken: a 3-character
  // name is followed by 13 blanks, and a 12-character one loses its last 4.
  char fullName[16];
  std::memset(fullName, ' ', sizeof fullName);
  std::memcpy(fullName, name, nameLength < 8 ? nameLength : 8);
  std::int32_t number = 0;
  // Reading fetches the record before converting it; writing converts first and then hands the
  // stored form to the dictionary.
  if (mode == 2) {
    clearLastErrorNumber();
    Callee read;
    read.result = tcbacd(&family, fullName, &mode, record, &number, &read.status, sizeof fullName);
    if (read.failed()) {
      *status = read.number();
      return 1;
    }
  }
  bool done = false;
  if (convert(family, mode, record, done, status) != 0) return 1;
  if (done || mode != 1) return 0;
  clearLastErrorNumber();
  std::int32_t permission = 0;
  tcbxpr(&permission);
  // A nonzero answer refuses the write and becomes the status, before the project is touched.
  if (permission != 0) {
    *status = permission;
    return 1;
  }
  // With a project open, the description goes into the project as it
  // stands: the project is opened for update and its standards and
  // descriptions read again first, and the standards loaded again after.
  const bool projectOpen = stproj() != 0;
  if (projectOpen && !rereadProject(status)) return 1;
  Callee add;
  add.result = tcbacd(&family, fullName, &mode, record, &number, &add.status, sizeof fullName);
  if (add.failed()) {
    *status = add.number();
    return 1;
  }
  // The description has already been added at this point, so a failure here does not undo it.
  if (projectOpen && !reloadStandards(status)) return 1;
  return 0;
}

// Numbers outside the table pass through unchanged: 12 becomes 20521, while 37 stays 37.
std::int32_t translated(std::int32_t number) {
  switch (number) {
    case 21: return 20502;
    case 153: return 20503;
    case 12: return 20521;
    default: return number;
  }
}

}  // namespace
}  // namespace kor::userprog

// Returns 0 when done and 1 with STATUS set. FAMILY, MODE, RECORD and STATUS are used without a
// null test, so the caller must supply them all.
extern "C" KOR_API std::int32_t gybacd(const std::int32_t* /*reserved*/, const std::int32_t* family,
                                       const char* name, const std::int32_t* mode,
                                       unsigned char* record, std::int32_t* status,
                                       std::size_t nameLength) KOR_ENTRY {
  using namespace kor::userprog;
  hostmsg::setRoutineName("GYBACD");
  hostmsg::clearCounts();
  *status = 0;
  if (access(*family, name, nameLength, *mode, record, status) == 0) return 0;
  // The dictionary reports its own failures by number with its status left
  // at 0; the three it answers for a name are given the interface's numbers.
  const std::int32_t zero = 0;
  gueuse("MGSDIM  ", &zero, 8);
  *status = translated(*status);
  return 1;
}
KOR_ENTRY_END
