// The host message number table of the GDT and dimension family: the host
// message shown for each error code 363 to 506, read by tcaelc and by the
// error kind table (every code here has kind 1).
//
// The numbers run in stretches at a fixed distance from the code; the
// stretches below are the table's own definition, and the 144 rows are laid
// out from them at compile time. Code 440 shares 439's message.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace kor::errtab {

struct HostMessageRow {
  std::int32_t code;
  std::int32_t message;
};

struct HostMessageStretch {
  std::int32_t first, last;  // codes, inclusive
  std::int32_t offset;       // message number = code + offset
};

inline constexpr HostMessageStretch kHostMessageStretches[] = {
    {363, 403, 5387},  // 5750-5790
    {404, 457, 5389},  // 5793-5846, but 440 (below)
    {458, 463, 5403},
    {464, 467, 5405},
    {468, 469, 5407},
    {470, 471, 5410},
    {472, 472, 5411},
    {473, 476, 5413},  // 5886-5889
    {477, 506, 4944},  // 5421-5450
};

// Rows whose message does not follow their stretch.
inline constexpr HostMessageRow kHostMessageExceptions[] = {
    {440, 5828},  // like 439
};

inline constexpr std::size_t kHostMessageRows = 144;

namespace detail {
constexpr std::array<HostMessageRow, kHostMessageRows> layHostMessages() {
  std::array<HostMessageRow, kHostMessageRows> rows{};
  std::size_t n = 0;
  for (const HostMessageStretch& s : kHostMessageStretches)
    for (std::int32_t code = s.first; code <= s.last; ++code) {
      std::int32_t message = code + s.offset;
      for (const HostMessageRow& e : kHostMessageExceptions)
        if (e.code == code) message = e.message;
      rows.at(n++) = {code, message};
    }
  if (n != kHostMessageRows) throw "host message table: row count";
  return rows;
}
}  // namespace detail

inline constexpr std::array<HostMessageRow, kHostMessageRows> kHostMessageTable =
    detail::layHostMessages();

static_assert(kHostMessageTable.front().code == 363 && kHostMessageTable.front().message == 5750);
static_assert(kHostMessageTable[403 - 363].message == 5790);
static_assert(kHostMessageTable[440 - 363].message == 5828);
static_assert(kHostMessageTable.back().code == 506 && kHostMessageTable.back().message == 5450);

constexpr const HostMessageRow* findHostMessage(std::int32_t code) {
  for (const HostMessageRow& row : kHostMessageTable)
    if (row.code == code) return &row;
  return nullptr;
}

}  // namespace kor::errtab
