// The block store's calls into the host's description access and the
// loading of descriptions and standards.
#include "blockstore/description_calls.h"

#include <cstring>

#include "blockstore/blockstore.h"
#include "host/modacc.h"
#include "host/syrcom.h"

namespace kor::desc {

namespace {
constexpr char kGroup[] = "MAOGRPT";
constexpr char kBlockDescription[] = "S9S1SE  ";
}  // namespace

void loadBlockDescription() {
  std::int32_t status = 0;
  maodld2(kGroup, kBlockDescription, &status, sizeof kGroup - 1, sizeof kBlockDescription - 1);
}

void loadDescriptions() {
  std::int32_t status = 0;
  tctini(&status);
}

bool loadStandards() {
  const std::int32_t one = 1;
  const std::int32_t zero = 0;
  std::int32_t status = 0;
  return tctprj(&one, &zero, &status) == 0 && status == 0;
}

WalkResult walk(const char* keyword, std::int64_t base, std::int32_t mode, std::int32_t levels,
                const char* nodes, const std::int32_t* indices, const char* attribute,
                std::uint64_t* list, std::int32_t capacity) {
  WalkResult r{};
  std::int32_t flag = 0;
  std::int32_t more = 0;
  r.answer = dtatrv(keyword, &syrcom::data[base], &mode, &levels, nodes, indices, attribute, list,
                    &capacity, &flag, &r.count, &more, &r.status, 8, 8, 8);
  return r;
}

AttributeInfo attribute(const char* keyword, std::uint64_t descriptor) {
  AttributeInfo info{};
  std::memset(info.name, ' ', 8);
  std::int32_t output = 0;
  std::int32_t o1 = 0, o2 = 0, o3 = 0;
  info.answer = dtarns(keyword, &descriptor, info.name, &info.type, &output, &info.kind, &o1, &o2,
                       &o3, 8, 8);
  return info;
}

ValueRead read(const char* keyword, std::int64_t base, std::uint64_t descriptor,
               std::int32_t type, const ValueOut& out) {
  ValueRead r{};
  const std::int32_t mode = 2;
  r.type = type;
  char name[8];
  std::memset(name, ' ', 8);
  r.answer = dtalco(keyword, &syrcom::data[base], &descriptor, &mode, &r.type, name, out.byteValue,
                    out.intValue, out.realValue, out.text, out.longTextBase, out.longTextHandle,
                    out.longTextIndex, &r.status, 8, 8, 80, 1);
  return r;
}

void releaseLongText(std::int32_t* handle) {
  if (*handle != 0) dtadetes(handle);
  *handle = 0;
}

ValueRead readFixed(const char* keyword, std::int64_t base, std::uint64_t descriptor,
                    std::int32_t type, std::uint8_t& byteValue, std::int32_t& intValue,
                    double& realValue) {
  char text[80];
  char longBase[1];
  std::int32_t longHandle = 0;
  std::int64_t longIndex = 0;
  const ValueRead r = read(keyword, base, descriptor, type,
                           {&byteValue, &intValue, &realValue, text, longBase, &longHandle,
                            &longIndex});
  if (longHandle != 0) releaseLongText(&longHandle);
  return r;
}

ModifyResult modify(const char* keyword, std::int64_t base, const std::uint64_t* list,
                    const std::uint64_t* values, std::int32_t words, std::int32_t occurrences,
                    std::int32_t capacity) {
  ModifyResult m{};
  std::int32_t o1 = 0, o2 = 0;
  std::int32_t newSize = 0;
  m.answer = dtamod(keyword, &syrcom::data[base], list, values, &words, &m.resized, &occurrences,
                    &capacity, &m.status, &o1, &o2, &m.handle, &m.offsetWords, &newSize, 8);
  m.newSizeBytes = newSize;
  return m;
}

}  // namespace kor::desc
