// Points the open annotation's block-offset map at blocks laid by a test.
#pragma once

#include <cstdint>
#include <vector>

#include "common/bytes.h"
#include "context/context.h"
#include "context/open_annotation.h"
#include "host/fixture.h"
#include "context/open_blocks.h"

namespace kortest {

// An element with a value block whose value record 1 (at block byte 8) uses
// graphic description `graphic`; the map's value entries point at it.
inline std::int32_t openWithValueGraphic(std::int16_t graphic) {
  namespace fx = host::fixture;
  const std::int32_t e = fx::createElement(37, 1);
  std::vector<unsigned char> block(40, 0);
  kor::put<std::int16_t>(block.data(), 2, 1);  // one value
  kor::put<std::int16_t>(block.data(), 8 + 22, graphic);
  fx::putItem(e, 164, block.data(), block.size());
  kor::ctx::BlockOffsetMap& map = kor::ctx::blockOffsetMap();
  map.valu = kor::ctx::DataPosition::ofBase(fx::itemBase(e, 164));
  map.valuBytes = static_cast<std::int64_t>(block.size());
  kor::ctx::openBlocks().valu = true;
  map.valueCount = 1;
  map.valueRecord[0] = map.valu.byte + 8;
  map.valueRecordBytes[0] = 32;
  return e;
}

}  // namespace kortest
