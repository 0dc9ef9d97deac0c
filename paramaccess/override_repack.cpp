// The override repack around a write of one of the fields that decide which
// element parameters an annotation carries: the element's own values are
// unpacked over the current standard before the write and packed again
// under the new header after it, and the annotation parameter set is given
// back as it was.

#include "blockstore/blockstore.h"
#include "context/context.h"
#include "host/modbase.h"
#include "host/syrcom.h"
#include "host/syrend.h"
#include "paramaccess/field_writes.h"
#include "blockstore/block_location.h"
#include "blockstore/override_block.h"
#include "context/parameter_set.h"
#include "formats/block_model.h"

namespace kor::fw {

namespace {

constexpr std::int32_t kOverblocCode = kor::block::kOverCode;
constexpr std::int32_t kHeadCode = kor::block::kHeadCode;
constexpr std::int32_t kTextContextCode = kor::block::kTxctCode;
constexpr std::int32_t kCopyFailed = 110;
constexpr std::size_t kRecordBytes = ctx::kStandardRecordBytes;

// Each writer's working copy of the record (scratch between the copies in
// and out of the repack's own save area).
unsigned char gListCopy[kRecordBytes];
unsigned char gValueCopy[kRecordBytes];

std::string_view copyMessage(Writer w) {
  return w == Writer::kList ? "ERREUR CRCCOP TCBMTE" : "ERREUR CRCCOP TCBMUE";
}

}  // namespace

std::int32_t OverrideRepack::begin(std::int32_t element, std::int32_t* status) {
  element_ = element;
  status_ = status;
  std::int32_t type = 0, subtype = 0;
  if (lectyp(&element, &type, &subtype) == 0 && (type == 37 || type == 98) && subtype == 3) return 0;
  std::int32_t code = kOverblocCode, address = 0, length = 0;
  if (adres1(&element, &code, &address, &length) != 0)
    return reportDirect(status, "ERREUR ADRES1", kCopyFailed);
  // Whatever fails from here on leaves these items as they are now.
  keptOk_[0] = keepItem(element, kOverblocCode, &kept_[0]);
  keptOk_[1] = keepItem(element, kHeadCode, &kept_[1]);
  keptOk_[2] = keepItem(element, kTextContextCode, &kept_[2]);
  parkedSet_ = ctx::parameterSet();
  parked_ = true;
  if (length <= 2) {
    // No image yet: pack one from the parameter set as it stands, so that
    // the unpacking below finds an image that agrees with the header.
    if (tcbcmp(&element, status) != 0 || *status > 0)
      return reportInArea(status, "ERREUR TCBCMP", kCalleeFailed, {errInt("PARAM", *status)});
  }
  unsigned char* copy = writer_ == Writer::kList ? gListCopy : gValueCopy;
  const std::int32_t out = 1, bytes = static_cast<std::int32_t>(kRecordBytes);
  std::int64_t unused = 0;
  std::int32_t own = 0;
  if (tcbica(&out, copy, &unused, &own) != 0 || crccop(copy, &bytes, saveArea_) != 0)
    return writer_ == Writer::kList ? reportDirect(status, copyMessage(writer_), kCopyFailed)
                                    : reportInArea(status, copyMessage(writer_), kCopyFailed);
  if (tcbec2(status) != 0 || *status > 0)
    return reportDirect(status, "ERREUR TCBEC2", kCalleeFailed, {errInt("PARAM", *status)});
  const std::int32_t one = 1;
  if (tcbebo(&element, &one, status) != 0 || *status > 0)
    return reportDirect(status, "ERREUR TCBEBO", kCalleeFailed, {errInt("PARAM", *status)});
  return 0;
}

std::int32_t OverrideRepack::finish(std::int32_t* status) {
  if (!parked_) return 0;
  status_ = status;
  if (tcbcmp(&element_, status) != 0 || *status > 0)
    return writer_ == Writer::kList
               ? reportDirect(status, "ERREUR TCBCMP", kCalleeFailed, {errInt("PARAM", *status)})
               : reportInArea(status, "ERREUR TCBCMP", kCalleeFailed, {errInt("PARAM", *status)});
  packed_ = true;
  unsigned char* copy = writer_ == Writer::kList ? gListCopy : gValueCopy;
  const std::int32_t in = 3, bytes = static_cast<std::int32_t>(kRecordBytes);
  std::int64_t unused = 0;
  std::int32_t own = 0;
  if (crccop(saveArea_, &bytes, copy) != 0)
    return writer_ == Writer::kList ? reportDirect(status, copyMessage(writer_), kCopyFailed)
                                    : reportInArea(status, copyMessage(writer_), kCopyFailed);
  tcbica(&in, copy, &unused, &own);
  ctx::parameterSet() = parkedSet_;
  parked_ = false;
  return 0;
}

void OverrideRepack::restoreBlocks() {
  std::int32_t refused = 0;
  for (int i = 0; i < 3; ++i) {
    if (!keptOk_[i]) continue;
    if (putItemBack(element_, kept_[i]) != 0) refused = kept_[i].code;
  }
  if (refused != 0 && status_ != nullptr)
    reportDirect(status_, "ERREUR MODDES", kCalleeFailed, {errInt("CODE", refused)});
}

OverrideRepack::~OverrideRepack() {
  if (!packed_) restoreBlocks();
  if (parked_) ctx::parameterSet() = parkedSet_;
}

}  // namespace kor::fw
