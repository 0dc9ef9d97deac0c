// The failure exits of the element interface and their test-only recording.
#include "element/create/failure_chain.h"

#include <cstring>
#include <utility>

#include "common/common.h"
#include "common/fixed_text.h"

namespace kor::element {

void recordChainEntry(ChainEntry entry);

namespace {

ChainRecorder* gRecorder = nullptr;

constexpr char kMessageLabel[] = " VAL01";
constexpr std::int32_t kMessageKind = 14;
constexpr std::int32_t kIntegerKind = 6;

void recordValue(std::string_view label, std::int32_t kind, const void* value,
                 std::size_t length) {
  if (gRecorder == nullptr) return;
  ChainEntry e;
  e.kind = ChainEntry::kValue;
  e.label = std::string(label);
  e.valueKind = kind;
  if (kind == kIntegerKind) {
    std::memcpy(&e.number, value, sizeof e.number);
  } else {
    e.text.assign(static_cast<const char*>(value), length);
  }
  recordChainEntry(std::move(e));
}

// Hands one exit's number; true when ierset says to leave.
bool handNumber(std::int32_t* status, std::int32_t number, bool keepAsLast) {
  if (gRecorder != nullptr) {
    ChainEntry e;
    e.family = kFamilyElement;
    e.number = number;
    recordChainEntry(std::move(e));
  }
  std::int32_t family = kFamilyElement;
  if (keepAsLast) return recordErrorNumber(status, family, number) == 1;
  return ierset(status, errorContext(), &family, &number) == 1;
}

}  // namespace

void recordChainEntry(ChainEntry entry) {
  if (gRecorder != nullptr) gRecorder->entries_.push_back(std::move(entry));
}

namespace {

void handMessage(std::int32_t* status, std::string_view message,
                 std::initializer_list<ErrorValue> values) {
  const std::int32_t one = 1;
  if (message.data() != nullptr) {
    copyFixed(messageArea(), kMessageLength, message);
    ierecv(status, errorContext(), kMessageLabel, &kMessageKind, &one, messageArea(),
           sizeof kMessageLabel - 1, kMessageLength);
    recordValue(kMessageLabel, kMessageKind, messageArea(), kMessageLength);
  }
  for (const ErrorValue& v : values) {
    ierecv(status, errorContext(), v.label.data(), &v.kind, &one, v.value, v.label.size(),
           v.length);
    recordValue(v.label, v.kind, v.value, v.length);
  }
}

}  // namespace

std::int32_t failWithoutNumber(std::int32_t* status, std::string_view message,
                               std::initializer_list<ErrorValue> values) {
  handMessage(status, message, values);
  return 1;
}

std::int32_t failAt(std::int32_t* status, std::span<const std::int32_t> exits, std::size_t at,
                    std::string_view message, std::initializer_list<ErrorValue> values) {
  if (at >= exits.size()) return 1;
  const bool leave = handNumber(status, exits[at], true);
  handMessage(status, message, values);
  if (leave) return 1;
  for (std::size_t k = at + 1; k < exits.size(); ++k)
    if (handNumber(status, exits[k], false)) break;
  return 1;
}

ChainRecorder::ChainRecorder() { gRecorder = this; }
ChainRecorder::~ChainRecorder() {
  if (gRecorder == this) gRecorder = nullptr;
}

std::vector<std::int32_t> ChainRecorder::numbers() const {
  std::vector<std::int32_t> out;
  for (const ChainEntry& e : entries_)
    if (e.kind == ChainEntry::kNumber) out.push_back(e.number);
  return out;
}

std::vector<std::string> ChainRecorder::labels() const {
  std::vector<std::string> out;
  for (const ChainEntry& e : entries_)
    if (e.kind == ChainEntry::kValue) out.push_back(e.label);
  return out;
}

std::int32_t ChainRecorder::integer(std::string_view label) const {
  for (const ChainEntry& e : entries_)
    if (e.kind == ChainEntry::kValue && e.label == label && e.valueKind == kIntegerKind)
      return e.number;
  return 0;
}

std::string ChainRecorder::text(std::string_view label) const {
  for (const ChainEntry& e : entries_)
    if (e.kind == ChainEntry::kValue && e.label == label && e.valueKind != kIntegerKind)
      return std::string(trimmed(e.text.data(), e.text.size()));
  return {};
}

}  // namespace kor::element
