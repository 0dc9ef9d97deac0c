// Field lookup in the field dictionary, the field path record it fills and
// the exported lookup tcbdic.
#include <array>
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

// The six characters compared: the caller's name, blank-padded when shorter.
void nameOf(const char* name, std::size_t length, char (&out)[kNameLength]) {
  if (name != nullptr && length >= kNameLength) {
    std::memcpy(out, name, kNameLength);  // the usual case: one fixed-size copy
    return;
  }
  std::memset(out, ' ', kNameLength);
  if (name != nullptr) std::memcpy(out, name, length);
}

int compareNames(const char* a, const char* b) {
  for (std::size_t c = 0; c < kNameLength; ++c) {
    const unsigned char x = static_cast<unsigned char>(a[c]);
    const unsigned char y = static_cast<unsigned char>(b[c]);
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

// The ordered search of the dictionary. A name held by several rows (the
// four LREELM rows) answers the row this search meets first.
int searchRow(const char (&key)[kNameLength]) {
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

// The path part of each field path as the record holds it (node names
// blank-padded to eight), laid out once from the constant paths.
struct PaddedPath {
  char nodes[kFieldPathMaxLevels][8];
  std::int16_t index[kFieldPathMaxLevels];
  std::int16_t levels;
};

const PaddedPath& paddedPath(int path) {
  static const auto table = [] {
    std::array<PaddedPath, kFieldPathCount> t{};
    for (int p = 0; p < kFieldPathCount; ++p) {
      const FieldPath& fp = kFieldPaths[p];
      t[p].levels = fp.levels;
      for (int j = 0; j < fp.levels && j < kFieldPathMaxLevels; ++j) {
        copyFixed(t[p].nodes[j], 8, fp.level[j].node);
        t[p].index[j] = fp.level[j].index;
      }
    }
    return t;
  }();
  return table[static_cast<std::size_t>(path)];
}

// Steps 3 and 4 of the lookup: the path part of the field path record.
void fillPath(const FieldRow& row) {
  const PaddedPath& path = paddedPath(row.path);
  for (int j = 0; j < path.levels; ++j) {
    std::memcpy(detail::sessionFieldPath.nodes[j], path.nodes[j], 8);
    detail::sessionFieldPath.path[1 + j] = path.index[j];
  }
  detail::sessionFieldPath.path[0] = path.levels;
}

// The whole record as a lookup of a row of path PATH leaves it after a
// reset: the empty record with the path part filled, made once per path so
// that a reset and a lookup are one copy.
const FieldPathRecord& filledRecord(int path) {
  static const auto table = [] {
    std::array<FieldPathRecord, kFieldPathCount> t{};
    for (int p = 0; p < kFieldPathCount; ++p) {
      t[p] = emptyFieldPath();
      const PaddedPath& padded = paddedPath(p);
      for (int j = 0; j < padded.levels; ++j) {
        std::memcpy(t[p].nodes[j], padded.nodes[j], 8);
        t[p].path[1 + j] = padded.index[j];
      }
      t[p].path[0] = padded.levels;
    }
    return t;
  }();
  return table[static_cast<std::size_t>(path)];
}

// Rows by name: the six characters packed into a key, in an open-addressed
// table built once from the constant dictionary, each name with the row the
// ordered search answers for it (0: an empty slot).
std::uint64_t keyOf(const char* six) { return fieldNameKey(six); }

constexpr std::size_t kIndexBits = 10;
static_assert((std::size_t{1} << kIndexBits) >= 4 * kFieldRowCount);

std::size_t slotOf(std::uint64_t key) {
  return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - kIndexBits));
}

struct NameIndex {
  std::array<std::uint64_t, std::size_t{1} << kIndexBits> key{};
  std::array<std::int16_t, std::size_t{1} << kIndexBits> row{};
};

const NameIndex& nameIndex() {
  static const NameIndex index = [] {
    NameIndex t;
    constexpr std::size_t mask = (std::size_t{1} << kIndexBits) - 1;
    for (int r = 1; r <= kFieldRowCount; ++r) {
      char six[kNameLength];
      nameOf(kFieldRows[r - 1].name, kNameLength, six);
      const std::uint64_t k = keyOf(six);
      std::size_t slot = slotOf(k);
      while (t.row[slot] != 0 && t.key[slot] != k) slot = (slot + 1) & mask;
      if (t.row[slot] == 0) {
        t.key[slot] = k;
        t.row[slot] = static_cast<std::int16_t>(searchRow(six));
      }
    }
    return t;
  }();
  return index;
}

}  // namespace

constinit FieldPathRecord detail::sessionFieldPath = emptyFieldPath();


std::int32_t lookupFieldAfresh(const char* name, std::size_t nameLength, int* row, std::int32_t* status) {
  // The name found last is kept with its row (the dictionary is constant):
  // a read that asks for the same name again skips the table's probe.
  static std::uint64_t lastKey = 0;
  static int lastRow = 0;
  int found = 0;
  if (name != nullptr && nameLength >= kNameLength) {
    const std::uint64_t k = keyOf(name);
    if (lastRow != 0 && k == lastKey) {
      found = lastRow;
    } else {
      found = findFieldRow(name, nameLength);
      if (found != 0) {
        lastKey = k;
        lastRow = found;
      }
    }
  } else {
    found = findFieldRow(name, nameLength);
  }
  if (found == 0) {
    resetFieldPath();
    return reportFailure(status, kKeepStatus, "PARAMETRE INEXISTANT", kFamilyBlockStore, kUnknownField);
  }
  detail::sessionFieldPath = filledRecord(kFieldRows[found - 1].path);
  if (row != nullptr) *row = found;
  return 0;
}

void resetFieldPath() { detail::sessionFieldPath = emptyFieldPath(); }

const FieldPathRecord& freshRecordOfRow(int row) { return filledRecord(kFieldRows[row - 1].path); }

const FieldRow* fieldRow(int row) {
  if (row < 1 || row > kFieldRowCount) return nullptr;
  return &kFieldRows[row - 1];
}

int findFieldRow(const char* name, std::size_t nameLength) {
  std::uint64_t k = 0;
  if (name != nullptr && nameLength >= kNameLength) {
    k = keyOf(name);  // the usual case: no copy through a buffer on the stack
  } else {
    char six[kNameLength];
    nameOf(name, nameLength, six);
    k = keyOf(six);
  }
  const NameIndex& index = nameIndex();
  constexpr std::size_t mask = (std::size_t{1} << kIndexBits) - 1;
  for (std::size_t slot = slotOf(k);; slot = (slot + 1) & mask) {
    if (index.row[slot] == 0) return 0;
    if (index.key[slot] == k) return index.row[slot];
  }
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
