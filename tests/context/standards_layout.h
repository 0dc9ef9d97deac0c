// Lays a standards table and a description dictionary straight into `data`
// for the tests of the annotation context.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "common/bytes.h"
#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "context/context.h"
#include "host/syrcom.h"
#include "blockstore/standards_loading.h"
#include "context/parameter_set.h"
#include "context/standards_table.h"
#include "formats/block_model.h"

namespace kortest {

// Offsets are in 8-byte words. The word before the table holds the stored unit, the table word the
// count, and records follow at a stride of 782 words.
inline constexpr std::int64_t kTableWord = 10000;
// With the table at word 10000, 242 records fit below this word; a 243rd would run into the
// dictionary.
inline constexpr std::int64_t kDictionaryWord = 200000;

struct StandardLayout {
  std::string name;
  std::string base;
};

// Table at kTableWord with the given records (name and base; values zero).
inline void layStandards(const std::vector<StandardLayout>& standards, double storedUnit = 1.0) {
  kor::put<std::int64_t>(syrcom::gesvir, kor::ctx::kGesvirStandardsTable, kTableWord);
  // A non-zero handle marks the standards as loaded; a test that wants the loader to run sets it
  // back to 0.
  kor::put<std::int32_t>(syrcom::gesvir, kor::ctx::kGesvirStandardsHandle, 1);
  kor::put<double>(syrcom::data, (kTableWord - 1) * 8, storedUnit);
  kor::put<std::int16_t>(syrcom::data, kTableWord * 8, static_cast<std::int16_t>(standards.size()));
  for (std::size_t k = 0; k < standards.size(); ++k) {
    // 782 words are 6256 bytes, so the second record (k = 1) starts at byte (10001 + 782) * 8 =
    // 86264.
    unsigned char* rec = syrcom::dataBytes() + (kTableWord + 1 + 782 * static_cast<std::int64_t>(k)) * 8;
    std::memset(rec, 0, kor::ctx::kStandardRecordBytes);
    kor::copyFixed(reinterpret_cast<char*>(rec), 16, standards[k].name);
    kor::copyFixed(reinterpret_cast<char*>(rec + 16), 16, standards[k].base);
  }
}

// K counts from 1 here, while the loop that lays the records counts from 0. It is not checked, so
// pass 1 to the number of records laid.
inline unsigned char* standardBytes(int k) {
  return syrcom::dataBytes() + (kTableWord + 1 + 782 * static_cast<std::int64_t>(k - 1)) * 8;
}

// One description entry: its name, status byte and (tolerances) kind.
struct EntryLayout {
  std::string name;
  // Lands at byte 46 of a graphic, 24 of a number format and 16 of a frame or tolerance.
  std::uint8_t status = 0;
  // Written where the status byte is at 16, so for frames as well as tolerances.
  std::uint8_t kind = 0;
  double height = 0;  // graphics: byte 48
};

// Dictionary at kDictionaryWord: graphics, number formats, frames, tolerances.
inline void layDescriptions(const std::vector<EntryLayout>& frames, const std::vector<EntryLayout>& numbers,
                            const std::vector<EntryLayout>& graphics,
                            const std::vector<EntryLayout>& tolerances) {
  kor::put<std::int64_t>(syrcom::gesvir, kor::ctx::kGesvirDescriptions, kDictionaryWord);
  kor::put<std::int32_t>(syrcom::gesvir, kor::ctx::kGesvirDescriptionsHandle, 1);
  unsigned char* head = syrcom::dataBytes() + kDictionaryWord * 8;
  std::memset(head, 0, 48);
  // The header's counts follow the order of the tables behind it, which differs from the order of
  // the parameters.
  kor::put<std::int32_t>(head, 4, static_cast<std::int32_t>(graphics.size()));
  kor::put<std::int32_t>(head, 12, static_cast<std::int32_t>(numbers.size()));
  kor::put<std::int32_t>(head, 20, static_cast<std::int32_t>(frames.size()));
  kor::put<std::int32_t>(head, 28, static_cast<std::int32_t>(tolerances.size()));
  unsigned char* at = head + 48;
  // Holds `at` by reference, so each table starts where the previous one ended. With two graphics
  // the number formats start at 48 + 2 * 80 = 208 bytes from the head.
  auto lay = [&](const std::vector<EntryLayout>& entries, std::size_t bytes, std::size_t statusAt) {
    for (const EntryLayout& e : entries) {
      std::memset(at, 0, bytes);
      kor::copyFixed(reinterpret_cast<char*>(at), 16, e.name);
      at[statusAt] = e.status;
      if (statusAt == 16) at[17] = e.kind;
      if (bytes == 80) kor::put<double>(at, 48, e.height);
      at += bytes;
    }
  };
  lay(graphics, 80, 46);
  lay(numbers, 328, 24);
  lay(frames, 64, 16);
  lay(tolerances, 312, 16);
}

inline std::string text(const char* field, std::size_t n) { return std::string(field, n); }
inline std::string message() { return std::string(kor::trimmed(kor::messageArea(), kor::kMessageLength)); }

}  // namespace kortest
