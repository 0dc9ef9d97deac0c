// tcbhea: the default header record of a new annotation element, and the
// writing of a header record into an element's HEADBLOC.
#include <cstdint>
#include <cstring>

#include "common/entry.h"
#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "common/failure_report.h"
#include "host/modbase.h"
#include "paramaccess/attribute_fields.h"
#include "paramaccess/header_record_layout.h"
#include "paramaccess/field_writes.h"
#include "paramaccess/paramaccess.h"
#include "blockstore/block_location.h"
#include "context/parameter_set.h"
#include "formats/block_model.h"

namespace kor {
namespace {

using namespace header;

constexpr std::int32_t kHeadCode = kor::block::kHeadCode;
constexpr std::int32_t kNoHeader = 151;
constexpr std::int32_t kBadCode = 152;
constexpr std::size_t kBaseBytes = 24;
constexpr std::size_t kMaxBlockBytes = 152;

// The program-wide default header record.
struct DefaultRecord {
  alignas(8) unsigned char bytes[kRecordBytes] = {};
  DefaultRecord() {
    struct Field {
      std::size_t at;
      std::int32_t value;
    };
    static constexpr Field kInitial[] = {
        {kLverhe, 2}, {kLnmstd, 1}, {kLtyplm, 9}, {kLtyslm, 1}, {kLmorlm, 1},
        {kLflagm, 1}, {kLvmeca, 0}, {kLexrep, 2}, {kLextex, 2}, {kLexsys, 1},
        {kLexgra, 1}, {kLdemic, 1}, {kLeader, 1}, {kLmofun, 1}, {kLmofun + 4, 1},
        {kLmosph, 1}, {kLmodua, 1}, {kLfalco, 1}, {kLmocul, 1}, {kLeccrv, 1},
        {kLorigi, 0}, {kLvisua, 1}, {kLnmcoo, 1},
    };
    for (const Field& f : kInitial) put<std::int32_t>(bytes, static_cast<std::ptrdiff_t>(f.at), f.value);
    std::memset(bytes + kLtybox, 1, 8);
  }
};

DefaultRecord& defaultRecord() {
  static DefaultRecord record;
  return record;
}

std::int32_t field(const unsigned char* record, std::size_t at) {
  return get<std::int32_t>(record, static_cast<std::ptrdiff_t>(at));
}

// The HEADBLOC image of a record; answers its length in bytes. The optional
// parts follow the stored bytes, so that the image always agrees with the
// layout its own bytes select.
std::size_t blockImage(const unsigned char* record, unsigned char (&image)[kMaxBlockBytes]) {
  std::memset(image, 0, sizeof image);
  put<std::int16_t>(image, 0, static_cast<std::int16_t>(field(record, kLnmstd)));
  image[2] = 1;  // LNUVER
  for (const ByteField& f : kByteFields)
    image[f.block] = static_cast<unsigned char>(field(record, f.record));
  const unsigned char typeCode = image[4];
  std::size_t length = kBaseBytes;
  if (typeCode >= 8 || image[21] == 1) {
    std::memcpy(image + 24, record + kLanref, 8);
    std::memcpy(image + 32, record + kLxyref, 16);
    length = 48;
    if (typeCode == 11) {
      std::memcpy(image + 48, record + kLtybox, 8);
      length = 56;
    } else if (typeCode == 8) {
      std::memcpy(image + 48, record + kLnmcoo, 4);
      std::memset(image + 52, ' ', 4);
      length = 56;
      if (image[5] == 1) {
        std::memcpy(image + 56, record + kLaxcoo, 96);
        length = 152;
      }
    }
  }
  return length;
}

// Header bytes that decide which element parameters the element carries.
constexpr std::size_t kShapingBytes[] = {4, 5, 6, 8, 10, 11, 12, 13, 14, 15, 16, 17, 19, 21, 22, 23};

bool shapingChanged(const unsigned char* before, const unsigned char* after) {
  for (std::size_t b : kShapingBytes)
    if (before[b] != after[b]) return true;
  return false;
}

bool hasOverrideBlock(std::int32_t element) {
  const std::int32_t code = 161;
  std::int32_t address = 0, length = 0;
  return adres1(&element, &code, &address, &length) == 0;
}

std::int32_t writeHeader(std::int32_t element, const unsigned char* record,
                         std::int32_t* status) {
  unsigned char working[kRecordBytes];
  std::memcpy(working, record, kRecordBytes);
  std::int32_t blockBytes = 0;
  const unsigned char* block = attr::headerBlock(element, &blockBytes);
  if (block == nullptr)
    return reportFailure(status, kKeepStatus, "ERREUR ADRES1 : DESCRIPTION 160 INEXISTANTE",
                         kFamilyBlockStore, kNoHeader);
  if (blockBytes < static_cast<std::int32_t>(kBaseBytes))
    return reportFailure(status, kKeepStatus, "DESCRIPTION 160 INCOMPLETE", kFamilyBlockStore,
                         kNoHeader);
  // A header write never changes which blocks exist.
  put<std::int32_t>(working, kLexrep, block[9]);
  put<std::int32_t>(working, kLextex, block[10]);
  put<std::int32_t>(working, kLexsys, block[11]);
  put<std::int32_t>(working, kLexgra, block[21]);

  unsigned char image[kMaxBlockBytes];
  const std::size_t length = blockImage(working, image);

  // Bytes that shape the override block change: the write is bracketed by
  // the override repack of the named writers. An element without an
  // override block has none to keep in step.
  fw::OverrideRepack repack(fw::Writer::kValue);
  bool repacked = false;
  if (shapingChanged(block, image) && hasOverrideBlock(element)) {
    if (repack.begin(element, status) != 0) return 1;
    repacked = true;
  }

  const std::int32_t words = static_cast<std::int32_t>(length / 8);
  std::int32_t address = 0, hostStatus = 0;
  std::int32_t result = 0;
  if (handItemBack(&element, kHeadCode, words, image, 255, &address, &hostStatus, false) != 0)
    result = reportFailure(status, kKeepStatus, "ERREUR MODDES", kFamilyBlockStore, kNoHeader,
                           {errInt("IER", hostStatus)});
  else if (repacked)
    result = repack.finish(status);
  // The rewrite may have moved the element's blocks.
  tcbinl();
  return result;
}

std::int32_t headerBody(std::int32_t element, std::int32_t code, unsigned char* record,
                        std::int32_t version, std::int32_t* status) {
  *status = 0;
  DefaultRecord& d = defaultRecord();
  std::memset(d.bytes + kLtybox, 1, 8);
  put<std::int32_t>(d.bytes, kLvmeca, headerCode(version));
  switch (code) {
    case 1: std::memcpy(record, d.bytes, kRecordBytes); return 0;
    case 2: return writeHeader(element, record, status);
    default: break;
  }
  return reportFailure(status, kKeepStatus, "ARGUMENT CODE INCORRECT", kFamilyBlockStore,
                       kBadCode, {errInt("CODE", code)});
}

}  // namespace
}  // namespace kor

extern "C" KOR_API std::int32_t tcbhea(const std::int32_t* element, const std::int32_t* code,
                               unsigned char* record, const std::int32_t* version,
                               std::int32_t* status) KOR_ENTRY {
  return kor::headerBody(*element, *code, record, *version, status);
} KOR_ENTRY_END
