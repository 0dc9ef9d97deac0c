// Loading the drafting standards and descriptions through the host's
// standard library, copying images into their areas of `data`, and storing
// them back into the project element.
#include <cstring>

#include "common/entry.h"
#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "host/modbase.h"
#include "host/stannor.h"
#include "host/syrcom.h"
#include "host/syrend.h"
#include "blockstore/standards_loading.h"
#include "context/standards_table.h"

namespace kor {

StandardLibraryContext& standardLibraryContext() {
  static StandardLibraryContext context{};
  return context;
}

namespace {

std::int64_t gesvir64(int byte) { return get<std::int64_t>(syrcom::gesvir, byte); }
std::int32_t gesvir32(int byte) { return get<std::int32_t>(syrcom::gesvir, byte); }
void setGesvir64(int byte, std::int64_t v) { put<std::int64_t>(syrcom::gesvir, byte, v); }
void setGesvir32(int byte, std::int32_t v) { put<std::int32_t>(syrcom::gesvir, byte, v); }

// Takes a new area of `words` words of `data`, and only then gives the old
// one back, so that a refusal leaves the loaded area as it was.
bool replaceArea(int handleByte, std::int32_t words, std::int64_t& index, std::int32_t& handle) {
  const std::int32_t kind = 3;
  index = 0;
  handle = 0;
  if (alpatt(syrcom::data, &kind, &words, &index, &handle) != 0 || handle == 0) return false;
  const std::int32_t old = gesvir32(handleByte);
  if (old != 0) depatt(&old);
  return true;
}

}  // namespace
}  // namespace kor

extern "C" KOR_API std::int32_t tctprj(const std::int32_t*, const std::int32_t*, std::int32_t* status) KOR_ENTRY {
  const std::int32_t on = 1, off = 0, one = 1;
  tcbsoc(&on);
  *status = 0;
  std::int32_t projectMode = 0;
  tcbpjm(&projectMode);
  const std::int32_t read = tctrea(status);
  if (*status != 0 || read != 0) {
    tcbsoc(&off);
    return 1;
  }
  tcbrzo(&one);
  tcbsoc(&off);
  return 0;
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tctcop(const std::int32_t* mode, const void* source,
                               const std::int32_t* length, std::int32_t* status) KOR_ENTRY {
  using namespace kor;
  StandardLibraryContext& context = standardLibraryContext();
  const std::int32_t one = 1;
  std::int32_t flag = 0;
  tcblol(&one, &flag, &context);
  const std::int64_t bytes = *length > 0 ? *length : 0;

  if (*mode == 1) {
    if (gesvir32(kGesvirStandardsHandle) == 0) setGesvir32(kGesvirStandardsSize, 0);
    const std::int64_t size = gesvir32(kGesvirStandardsSize);
    // The area holds the unit word before the table: the table has size - 1
    // words of room.
    if (bytes > 8 * (size - 1)) {
      const auto words = static_cast<std::int32_t>((bytes + 7) / 8 + 1);
      std::int64_t index = 0;
      std::int32_t handle = 0;
      if (!replaceArea(kGesvirStandardsHandle, words, index, handle)) {
        *status = 36;
        return 1;
      }
      setGesvir64(kGesvirStandardsIndex, index);
      setGesvir32(kGesvirStandardsSize, words);
      setGesvir32(kGesvirStandardsHandle, handle);
      put<double>(syrcom::data, 8 * (index - 1), 1.0);
      context.standardsIndex = index;
      context.standardsSize = words;
      context.standardsHandle = handle;
      context.standardsChanged = 1;
    }
    if (bytes > 0)
      std::memcpy(syrcom::dataBytes() + 8 * gesvir64(kGesvirStandardsIndex), source,
                  static_cast<std::size_t>(bytes));
  } else if (*mode == 2) {
    if (gesvir32(kGesvirDescriptionsHandle) == 0) setGesvir32(kGesvirDescriptionsSize, 0);
    const std::int64_t size = gesvir32(kGesvirDescriptionsSize);
    if (bytes > 8 * size) {
      const auto words = static_cast<std::int32_t>((bytes + 7) / 8);
      std::int64_t index = 0;
      std::int32_t handle = 0;
      if (!replaceArea(kGesvirDescriptionsHandle, words, index, handle)) {
        *status = 36;
        return 1;
      }
      setGesvir64(kGesvirDescriptionsIndex, index - 1);
      setGesvir32(kGesvirDescriptionsSize, words);
      setGesvir32(kGesvirDescriptionsHandle, handle);
      context.descriptionsIndex = index - 1;
      context.descriptionsSize = words;
      context.descriptionsHandle = handle;
      context.descriptionsChanged = 1;
    }
    if (bytes > 0)
      std::memcpy(syrcom::dataBytes() + 8 * gesvir64(kGesvirDescriptionsIndex), source,
                  static_cast<std::size_t>(bytes));
  }

  *status = 0;
  if (flag != 0) {
    const std::int32_t code = *mode == 1 ? 2 : 3;
    tcbsol(&code, &context);
  } else {
    tcbrzi(&one);
  }
  return 0;
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tctjbm(const std::int32_t* mode, std::int32_t* status) KOR_ENTRY {
  using namespace kor;
  *status = 0;
  std::int32_t hostStatus = 0;

  // The project element, when the project record names one.
  std::int32_t number = 0;
  giunum(&number, &hostStatus);
  std::int32_t projectNumber = 0;
  prjrec(&number, &projectNumber);
  std::int32_t project = 0;
  if (projectNumber != 0 && giucnz(&projectNumber, &project, &hostStatus) != 0) project = 0;

  // The current set, where a new project element goes.
  const std::int32_t op = 1, slot = 1;
  std::int32_t setNumber = 0;
  tcbcx01(&op, &slot, &setNumber);
  std::int32_t set = 0;
  if (giucnz(&setNumber, &set, &hostStatus) != 0) set = 0;

  const bool standards = *mode == 1;
  if (!standards && project == 0) {
    *status = -1;
    return 0;
  }
  // Nothing loaded: nothing to store (an empty image would wipe the item).
  const int handleByte = standards ? kGesvirStandardsHandle : kGesvirDescriptionsHandle;
  if (gesvir32(handleByte) == 0) {
    *status = -1;
    return 0;
  }

  // The image: one leading word (1.0 for the standards, 0 for the
  // dictionary), then the area's content. The standards area's size counts
  // its unit word, so the table has size - 1 words.
  const std::int32_t size =
      standards ? gesvir32(kGesvirStandardsSize) : gesvir32(kGesvirDescriptionsSize);
  const std::int32_t contentWords = standards ? size - 1 : size;
  if (contentWords < 0) {
    *status = -1;
    return 0;
  }
  std::int32_t imageWords = contentWords + 1;
  const std::int32_t kind = 3;
  std::int64_t index = 0;
  std::int32_t handle = 0;
  if (altes(syrcom::data, &kind, &imageWords, &index, &handle) != 0 || handle == 0) {
    *status = 1;
    return 0;
  }
  std::uint64_t* image = syrcom::data + (index - 1);
  put<double>(image, 0, standards ? 1.0 : 0.0);
  const std::int64_t from =
      standards ? gesvir64(kGesvirStandardsIndex) : gesvir64(kGesvirDescriptionsIndex);
  std::memmove(image + 1, syrcom::data + from, 8 * static_cast<std::size_t>(contentWords));

  const std::int32_t code = standards ? kStandardsItem : kDescriptionsItem;
  const std::uint8_t flagFalse = 0;
  std::int32_t address = 0, itemLength = 0;
  std::int32_t stored = 1;
  if (project != 0) {
    if (adres1(&project, &code, &address, &itemLength) == 0)
      stored = moddes(&project, &code, &imageWords, image, &flagFalse, &address, status);
    else
      stored = ajodes(&project, &code, &imageWords, image, &flagFalse, &address, status);
  } else {
    const std::int32_t type = kProjectElementType, subtype = 0, zero = 0;
    stored = defele(&set, &type, &subtype, &zero, &zero, &zero, &zero, " ", &code, &imageWords,
                    image, &project, status, 1);
  }
  if (stored == 0) {
    std::int32_t record = 0, recordStatus = 0;
    giurec(&project, &record, &recordStatus);
  } else if (*status == 0) {
    *status = 1;
  }
  detes(&handle);
  return 0;
} KOR_ENTRY_END
