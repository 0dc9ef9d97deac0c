// Opening one annotation into the program-wide working areas: its map, its
// style, the decoded header state, and the repair of old texts.
#include <cmath>
#include <cstring>

#include "common/entry.h"
#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "common/failure_report.h"
#include "context/context.h"
#include "context/open_annotation.h"
#include "element/create/annotation_work_record.h"
#include "host/modbase.h"
#include "host/syrcom.h"
#include "paramaccess/paramaccess.h"
#include "blockstore/block_location.h"
#include "context/open_blocks.h"
#include "context/parameter_set.h"
#include "context/standards_table.h"
#include "formats/block_model.h"

namespace {

using kor::ctx::AnnotationHeaderState;
using kor::ctx::BlockOffsetMap;

constexpr std::int32_t kFamily = kor::kFamilyBlockStore;
constexpr std::int32_t kSystemBlock = kor::block::kSystemAnnotationKey;
constexpr std::int64_t kHeadBytes = 24;
constexpr std::int32_t kCurrentState = kor::block::kCurrentStateCode;
constexpr std::int64_t kUpouicOffset = 352;
constexpr std::int16_t kUpouicDefault = 50;

bool textType(std::uint32_t t) { return t == 9 || t == 10 || t == 16 || t == 18; }

// The graphic fields of the state, from GRPHBLOC through the map; 0 when
// the annotation has none.
void graphicFields(std::uint32_t type) {
  AnnotationHeaderState& state = kor::ctx::headerState();
  if (textType(type)) {
    state.lineKind = 1;
    state.lineByte5 = 0;
    state.leaderKind = 0;
    state.symbolCount = 0;
    state.symbolByte2 = 1;
    return;
  }
  state.lineKind = state.lineByte5 = state.leaderKind = state.symbolCount = state.symbolByte2 = 0;
  const kor::ctx::OpenBlocks& open = kor::ctx::openBlocks();
  if (!open.grph) return;
  const BlockOffsetMap& map = kor::ctx::blockOffsetMap();
  const kor::ctx::MapSpan block = kor::ctx::openBlock(kor::ctx::OpenBlock::grph);
  if (!block.present()) return;
  const unsigned char* grph = block.bytes(0, 6);
  const unsigned char* symbols = block.bytes(map.grphSymbols.byte - block.byte(), 3);
  if (grph == nullptr || symbols == nullptr) return;
  state.lineKind = grph[2];
  state.lineByte5 = grph[5];
  if (grph[4] == 2 && open.leaderPart != 0) {
    const unsigned char* leader = block.bytes(open.leaderPart - block.byte(), 3);
    if (leader != nullptr) state.leaderKind = leader[2];
  }
  state.symbolCount = kor::get<std::int16_t>(symbols, 0);
  state.symbolByte2 = symbols[2];
}

}  // namespace

extern "C" {

KOR_API std::int32_t tcbini(const std::int32_t* key, const std::uint8_t* switchByte, const std::int32_t* standardMap,
                    std::int32_t* status) KOR_ENTRY {
  *status = 0;
  if (*key == kSystemBlock) {
    if (tcbof2(status) != 0 || *status != 0)
      return kor::reportCalleeFailure(status, kor::kKeepStatus, "tcbof2", kFamily, *status);
  } else if (tcboff(key, status) != 0 || *status != 0) {
    return kor::reportCalleeFailure(status, kor::kKeepStatus, "tcboff", kFamily, *status);
  }
  if ((*switchByte & 1) != 0) {
    if (tcbste(key, standardMap, status) != 0 || *status != 0)
      return kor::reportCalleeFailure(status, kor::kKeepStatus, "tcbste", kFamily, *status);
  } else {
    // The style load takes the map's walk of the text-line records just
    // made instead of walking them again; the walk is not kept beyond it.
    kor::ctx::TextLineWalk& walked = kor::ctx::textLineWalk();
    const std::int32_t loaded = kor::ctx::loadStyle(*key, &walked, status);
    walked.made = false;
    if (loaded != 0 || *status != 0)
      return kor::reportCalleeFailure(status, kor::kKeepStatus, "tcbstl", kFamily, *status);
    if (tcbdes(status) != 0 || *status != 0)
      return kor::reportCalleeFailure(status, kor::kKeepStatus, "tcbdes", kFamily, *status);
  }
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcbgtr(const std::int32_t* key, const std::int32_t* member, const std::int64_t* entityKey,
                    const std::int32_t* scaleMode, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  kor::ctx::AnnotationParameterSet& set = kor::ctx::parameterSet();
  if (*key == kSystemBlock)
    for (int i = 0; i < 8; ++i) set.entityKey[i] = entityKey[i];
  const std::uint8_t noSwitch = 0;
  if (tcbini(key, &noSwitch, nullptr, status) != 0 || *status != 0)
    return kor::reportCalleeFailure(status, kor::kKeepStatus, "tcbini", kFamily, *status);

  const kor::ctx::MapSpan headBlock = kor::ctx::openBlock(kor::ctx::OpenBlock::head);
  unsigned char* head = headBlock.present() ? headBlock.bytes(0, kHeadBytes) : nullptr;
  if (head == nullptr)
    return kor::reportFailure(status, kor::kKeepStatus, "BLOC INEXISTANT", kFamily, 40,
                              {kor::errInt("IGRA", *key)});
  kor::element::annotationWorkRecord().headerCode = head[8];
  if (head[2] == 0) {
    const std::uint8_t repair = 255;
    std::uint8_t changed = 0;
    tcbrtp(&repair, &changed);
  }
  AnnotationHeaderState& state = kor::ctx::headerState();
  const std::uint32_t type = head[4];
  state.lvisua = head[18];
  graphicFields(type);
  if (const kor::ctx::MapSpan txct = kor::ctx::openBlock(kor::ctx::OpenBlock::txct); txct.present()) {
    std::uint32_t libpos = 0;
    if (txct.u8(1, libpos)) state.libpos = static_cast<std::int16_t>(libpos);
  }
  if ((set.inSystem & 1) != 0) set.memberNumber = *member;

  if (state.lvisua == 6) {
    std::int32_t currentState = 0;
    if (*key > 0) tcbaec(&currentState);
    if (currentState != 0) {
      const std::int32_t code = kCurrentState;
      std::int32_t address = 0, length = 0;
      if (adres1(&currentState, &code, &address, &length) != 0 || address == 0 ||
          8 * static_cast<std::int64_t>(length) < kUpouicOffset + 2) {
        const std::int32_t item = kCurrentState;
        return kor::reportFailure(status, kor::kKeepStatus, "ETAT COURANT INEXISTANT", kFamily, 80,
                                  {kor::errInt("NO.DES", item)});
      }
      state.upouic = kor::get<std::int16_t>(syrcom::data, 8 * kor::baseIndexOfAddress(address) + kUpouicOffset);
    } else {
      state.upouic = kUpouicDefault;
    }
  }
  tcbech(scaleMode);
  return 0;
} KOR_ENTRY_END

KOR_API std::int32_t tcbrtp(const std::uint8_t* repair, std::uint8_t* changed) KOR_ENTRY {
  *changed = 0;
  const BlockOffsetMap& map = kor::ctx::blockOffsetMap();
  const kor::ctx::OpenBlocks& open = kor::ctx::openBlocks();
  const kor::ctx::MapSpan headBlock = kor::ctx::openBlock(kor::ctx::OpenBlock::head);
  unsigned char* head = headBlock.present() ? headBlock.bytes(0, kHeadBytes) : nullptr;
  if (head == nullptr || !open.text) return 0;
  const bool mend = (*repair & 1) != 0;
  const bool gdt = head[4] == 11 || head[4] == 12;
  const kor::ctx::DescriptionTable graphics = kor::ctx::descriptionTable(3);
  bool made = false;
  for (std::int32_t k = 1; k <= map.textCount; ++k) {
    if (gdt && open.txct) {
      bool referenced = false;
      for (std::int32_t e = 1; e <= map.textLineCount && !referenced; ++e) {
        const unsigned char* record = kor::ctx::openRecord(kor::ctx::OpenRecord::textLine, e).bytes(0, 8);
        referenced = record != nullptr && map.textLineSelected[e - 1] == 0 && record[2] == 49 &&
                     kor::get<std::int16_t>(record, 6) == k;
      }
      if (referenced) continue;
    }
    unsigned char* text = kor::ctx::openRecord(kor::ctx::OpenRecord::text, k).bytes(0, 12);
    if (text == nullptr) continue;
    const std::int32_t g = kor::get<std::int16_t>(text, 10);
    if (g < 1 || g > graphics.count) continue;
    const unsigned char* graphic = graphics.entry(g);
    if (graphic[47] != 1 || graphic[56] != 3) continue;
    const float first = kor::get<float>(text, 0);
    const float second = kor::get<float>(text, 4);
    if (mend) {
      if (std::fabs(second - 1.0) < 1e-6) {
        kor::put<float>(text, 4, first);
        made = true;
      }
    } else if (std::fabs(static_cast<double>(second) - first) > 1e-6) {
      *changed = 255;
      return 0;
    }
  }
  if (mend && made) {
    head[2] = 1;
    *changed = 255;
  }
  return 0;
} KOR_ENTRY_END

}  // extern "C"
