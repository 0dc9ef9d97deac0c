// Field lookup in the field dictionary, the field path record it fills and
// the exported lookup tcbdic.
#include <cstring>

#include "common/entry.h"
#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "paramaccess/paramaccess.h"
#include "paramaccess/field_dictionary.h"

namespace kor {

namespace {

constexpr std::size_t kNameLength = 6;
constexpr std::int32_t kUnknownField = 130;

constexpr FieldPathRecord emptyFieldPath() {
  FieldPathRecord r{};
  for (char& c : r.text) c = ' ';
  for (auto& node : r.nodes)
    for (char& c : node) c = ' ';
  r.occurrenceCount = 0;
  r.textLength = sizeof r.text;
  return r;
}

constinit FieldPathRecord gFieldPath = emptyFieldPath();

// The six characters compared: the caller's name, blank-padded when shorter.
void nameOf(const char* name, std::size_t length, char (&out)[kNameLength]) {
  std::memset(out, ' ', kNameLength);
  if (name != nullptr) std::memcpy(out, name, length < kNameLength ? length : kNameLength);
}

int compareNames(const char* a, const char* b) {
  for (std::size_t c = 0; c < kNameLength; ++c) {
    const unsigned char x = static_cast<unsigned char>(a[c]);
    const unsigned char y = static_cast<unsigned char>(b[c]);
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

// Steps 3 and 4 of the lookup: the path part of the field path record.
void fillPath(const FieldRow& row) {
  const FieldPath& path = fieldPathOf(row);
  for (int j = 0; j < path.levels; ++j) {
    copyFixed(gFieldPath.nodes[j], sizeof gFieldPath.nodes[j], path.level[j].node);
    gFieldPath.path[1 + j] = path.level[j].index;
  }
  gFieldPath.path[0] = path.levels;
}

}  // namespace

FieldPathRecord& fieldPathRecord() { return gFieldPath; }

void resetFieldPath() { gFieldPath = emptyFieldPath(); }

const FieldRow* fieldRow(int row) {
  if (row < 1 || row > kFieldRowCount) return nullptr;
  return &kFieldRows[row - 1];
}

int findFieldRow(const char* name, std::size_t nameLength) {
  char key[kNameLength];
  nameOf(name, nameLength, key);
  int low = 1, high = kFieldRowCount;
  while (low <= high) {
    const int row = (low + high) / 2;
    const int order = compareNames(key, kFieldRows[row - 1].name);
    if (order == 0) return row;
    if (order < 0)
      high = row - 1;
    else
      low = row + 1;
  }
  return 0;
}

std::int32_t lookupField(const char* name, std::size_t nameLength, int* row,
                         std::int32_t* status) {
  const int found = findFieldRow(name, nameLength);
  if (found == 0)
    return reportFailure(status, kKeepStatus, "PARAMETRE INEXISTANT", kFamilyBlockStore,
                         kUnknownField);
  fillPath(kFieldRows[found - 1]);
  if (row != nullptr) *row = found;
  return 0;
}

}  // namespace kor

extern "C" KOR_API std::int32_t tcbdic(const char* name, std::int32_t* type, std::int32_t* count,
                               char* keyword, std::int32_t* status, std::size_t nameLength,
                               std::size_t keywordLength) KOR_ENTRY {
  int row = 0;
  if (kor::lookupField(name, nameLength, &row, status) != 0) return 1;
  const kor::FieldRow& r = *kor::fieldRow(row);
  *type = r.type;
  *count = r.count;
  kor::copyFixed(keyword, keywordLength, kor::fieldPathOf(r).keyword);
  return 0;
} KOR_ENTRY_END
