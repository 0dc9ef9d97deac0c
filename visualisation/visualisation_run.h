// The visualisation's own C++ records of one run: the run scalars, the work
// store with its sub-table descriptors, the output area of the primitive
// list, and the steps of the run that the later drawing stages supply. The
// C interface is in visualisation/visualisation.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "common/zero_fill.h"
#include "visualisation/session_context.h"

namespace kor::vis {

// ---- Run scalars -------------------------------------------------------------
// One record, set afresh by every start.
struct RunScalars {
  // Starting values of the minimum and maximum searches: minus and plus the
  // host's large bound.
  double extentLow = 0, extentHigh = 0;
  // Label box: minimum x and y preset to plus the large bound, maximum x and
  // y to minus it.
  double boxMinX = 0, boxMinY = 0, boxMaxX = 0, boxMaxY = 0;
  // The five results of the display-settings reader.
  std::int32_t typeCode = 0, subtype = 0, displayMode = 0, elementCount = 0, leaderCount = 0;
  std::int32_t notePointCount = 0;
  // The first two words of the host's visualisation entry.
  std::int32_t itemIndex = 0, itemIndexBound = 0;
  // The annotation's computation version.
  std::int32_t dataLevel = 0;
  std::int32_t workCounters[10] = {};
  std::uint8_t labelFlags[3] = {};
  // Start offsets in the label layout area: piece records, piece font
  // records, the label-wide line record, piece frame-description records.
  std::int64_t pieceRecords = 0, pieceFonts = 0, labelLine = 0, pieceFrameDescriptions = 0;
  // Starts in the character-metric area: metric, position, fraction bar,
  // piece line and piece frame records; the line component position.
  std::int64_t metricRecords = 0, positionRecords = 0, fractionBars = 0, pieceLines = 0,
               pieceFrames = 0, lineComponents = 0;
  // Assembly: four current positions, the eleven write positions, and the
  // counts of texts, polylines and contours written.
  std::int64_t assemblyPositions[4] = {};
  std::int64_t writePositions[11] = {};
  std::int32_t textCount = 0, polylineCount = 0, contourCount = 0;
};

// Zero-fills N 32-bit words from P, in pieces of under 2 KiB: the C
// library fills a piece that size with vector stores, a longer one with a
// string store whose every byte counts as one instruction in a profile.
void zeroWords(std::int32_t* p, std::size_t n);

// ---- Work store ----------------------------------------------------------------
// 3,331 32-bit words, numbered from 1 as the drawing stages address them.
inline constexpr std::int32_t kWorkStoreWords = 3331;
inline constexpr std::int32_t kPositionSettingsWord = 3243;  // nine words
inline constexpr std::int32_t kDescriptorsWord = 3252;       // twenty of four words
inline constexpr std::int32_t kDescriptorCount = 20;

// The two large static rooms: the character-metric area (words 1-1344)
// and the label layout area (words 1711-3242).
inline constexpr std::int32_t kMetricRoomWord = 1, kMetricRoomWords = 1344;
inline constexpr std::int32_t kLayoutRoomWord = 1711, kLayoutRoomWords = 1532;

struct WorkStore {
  alignas(8) std::int32_t words[kWorkStoreWords] = {};
  // How many words from the start of each large room a run may have
  // written since the store was last zero-filled: beyond them the room
  // holds zeros. The placements of the two areas raise them by what they
  // lay into the rooms, and the start zero-fills only that much of each
  // room (a label of a few pieces uses a small part of them). A store set
  // afresh counts both rooms whole.
  std::int32_t metricRoomUsed = kMetricRoomWords;
  std::int32_t layoutRoomUsed = kLayoutRoomWords;
  // Word i (1..3331).
  std::int32_t& word(std::int32_t i) { return words[i - 1]; }
  std::int32_t* at(std::int32_t i) { return &words[i - 1]; }
  // Zero-fills every word outside the two rooms and the used part of each.
  void clear() {
    const auto fill = [this](std::int32_t first, std::int32_t last) {
      if (last >= first) zeroWords(at(first), static_cast<std::size_t>(last - first + 1));
    };
    fill(kMetricRoomWord, kMetricRoomWord + metricRoomUsed - 1);
    fill(kMetricRoomWord + kMetricRoomWords, kLayoutRoomWord - 1);
    fill(kLayoutRoomWord, kLayoutRoomWord + layoutRoomUsed - 1);
    fill(kLayoutRoomWord + kLayoutRoomWords, kWorkStoreWords);
    metricRoomUsed = layoutRoomUsed = 0;
  }
  // Words 1..N of a room are in use from now on.
  void useMetricRoom(std::int64_t n) { metricRoomUsed = raised(metricRoomUsed, n, kMetricRoomWords); }
  void useLayoutRoom(std::int64_t n) { layoutRoomUsed = raised(layoutRoomUsed, n, kLayoutRoomWords); }

 private:
  static std::int32_t raised(std::int32_t used, std::int64_t n, std::int32_t room) {
    const std::int64_t bounded = n < 0 ? 0 : n > room ? room : n;
    return used > bounded ? used : static_cast<std::int32_t>(bounded);
  }
};

// Sub-table descriptor d (1..20): count; start (64-bit, counted from the
// sub-table's static room in its own unit, 0 while it lies there); handle
// of its work area (0 when none).
struct Descriptor {
  std::int32_t count;
  std::int64_t start;
  std::int32_t handle;
};

// The descriptors that can hold a work area, in order.
inline constexpr std::int32_t kDescriptorsWithArea[] = {1, 2, 7, 10, 11, 12, 15, 16, 18, 19, 20};

// ---- Output area of the primitive list --------------------------------------
inline constexpr std::size_t kOutputStaticWords = 400;
inline constexpr std::size_t kOutputSubTables = 11;
struct OutputArea {
  alignas(8) std::int32_t storage[kOutputStaticWords] = {};
  // Work table that holds the list when it outgrows the static words.
  std::int64_t tableIndex = 0;
  std::int32_t tableHandle = 0;
  // Word position and word count of each sub-table.
  std::int64_t positions[kOutputSubTables] = {};
  std::int32_t counts[kOutputSubTables] = {};
  // How many of the static words an assembly may have written since the
  // start last zero-filled them (the sum of the counts of a list that kept
  // to them): the start zero-fills only those. An area set afresh counts
  // them all.
  std::int64_t storageUsed = kOutputStaticWords;
  // Where the writers laid the first items of the list, so that a read-out
  // finds an item without walking the ones before it: the word position of
  // the run block of polyline (0) and contour (1) i and the number of
  // values before the item's first, and the word position of the
  // character block of text i. An entry is read only for an item within
  // its kind's count, which every assembly sets afresh with the entries; an
  // item beyond them is found by walking on from the last entry.
  static constexpr std::int32_t kIndexedItems = 32;
  std::int64_t runBlockAt[2][kIndexedItems] = {};
  std::int64_t valuesBefore[2][kIndexedItems] = {};
  std::int64_t characterBlockAt[kIndexedItems] = {};
  // The values laid so far for polylines and contours: the count of the
  // next item's first value.
  std::int64_t valuesLaid[2] = {};

  // As set afresh: the static words the assemblies wrote zero-filled, no
  // work table, every position and count 0 (the item index is read only
  // within the counts).
  void clear() {
    zeroWords(storage, static_cast<std::size_t>(storageUsed));
    storageUsed = 0;
    tableIndex = 0;
    tableHandle = 0;
    kor::zeroBytes(positions, sizeof positions);
    kor::zeroBytes(counts, sizeof counts);
    valuesLaid[0] = valuesLaid[1] = 0;
  }
  // Static words 1..N may be written from now on.
  void useStorage(std::int64_t n) {
    const std::int64_t bounded = n < 0 ? 0 : n > static_cast<std::int64_t>(kOutputStaticWords)
                                                 ? static_cast<std::int64_t>(kOutputStaticWords)
                                                 : n;
    if (bounded > storageUsed) storageUsed = bounded;
  }
};

// The run's three records: one each for the process, constant-initialised
// (every member has a constant default), so that no start-up order matters.
// Reached through inline accessors: the layout and the writers read them on
// every record they address.
namespace detail {
extern RunScalars runScalarsRecord;
extern WorkStore workStoreRecord;
extern OutputArea outputAreaRecord;
}  // namespace detail
inline RunScalars& runScalars() { return detail::runScalarsRecord; }
inline WorkStore& workStore() { return detail::workStoreRecord; }
inline OutputArea& outputArea() { return detail::outputAreaRecord; }

// Descriptor d (1..20) occupies words 3252 + 4 (d - 1) to 3255 + 4 (d - 1):
// the count, the 64-bit start over two words, the handle.
inline Descriptor descriptor(std::int32_t d) {
  const std::int32_t* w = workStore().at(kDescriptorsWord + 4 * (d - 1));
  Descriptor out{};
  out.count = w[0];
  std::memcpy(&out.start, w + 1, sizeof out.start);
  out.handle = w[3];
  return out;
}
inline void setDescriptor(std::int32_t d, const Descriptor& value) {
  std::int32_t* w = workStore().at(kDescriptorsWord + 4 * (d - 1));
  w[0] = value.count;
  std::memcpy(w + 1, &value.start, sizeof value.start);
  w[3] = value.handle;
}
// Only the handle of descriptor d: whether a work area holds its table.
inline std::int32_t descriptorHandle(std::int32_t d) {
  return workStore().word(kDescriptorsWord + 4 * (d - 1) + 3);
}

// Gives back the list's work table, when one is held, and clears its
// handle; the record counts go to 0 so that nothing is read through them.
void endOutputList();

// Gives back every work area of the work store and the list's work table,
// clearing each handle as its area goes back.
void giveBackEverything();

// ---- Dispatch by type code ------------------------------------------------------
enum class Path : std::int32_t { Dimension = 1, Text = 2, Note = 3 };
struct PathChoice {
  Path path;
  bool positionSettings;  // whether the compute step reads them first
};
// The path of an annotation type code; codes outside the table (20 and
// above, or none) take the dimension path with position settings.
PathChoice pathOf(std::int32_t typeCode);

}  // namespace kor::vis

// ---- Steps supplied by later drawing stages ---------------------------------
// Until a stage is built its step does nothing and answers 0 (status 0):
// the element is laid out as nothing.
namespace kor::vis::pending {
std::int32_t assemble(const std::int32_t* element, const std::int32_t* colourSource,
                      std::int32_t* status);
// The value zone of a dimension with an underline leader: whether there is
// one, its point, angle and zone kind. Read from the geometry (tcbzoc). A
// pointer, so that the value zone element can be tried on a given zone
// before the zone geometry exists.
struct ValueZone {
  bool found = false;
  Point2 point;
  double angle = 0;
  std::int32_t kind = 0;
};
using ValueZoneGeometry = std::int32_t (*)(const std::int32_t* element, ValueZone* zone,
                                           std::int32_t* status);
extern ValueZoneGeometry valueZone;
// The box count of frame line LINE of a GDT element (tcglbx).
std::int32_t gdtBoxCount(const std::int32_t* element, std::int32_t line, std::int32_t* count,
                         std::int32_t* status);
}  // namespace kor::vis::pending

// ---- Placeholder of an element that cannot be drawn --------------------------
namespace kor::vis {
// A private record that no accessor reads: the element's four-letter type
// name, its text height and the outline width.
struct Placeholder {
  char name[4] = {' ', ' ', ' ', ' '};
  char font[8] = {};
  double textHeight = 0;
  double outlineWidth = 0;
  double angle = 0;
  std::int32_t computed = 0;  // number of placeholders computed
};
Placeholder& placeholder();
// Computes the placeholder of ELEMENT after a failed run.
void tcvwrn(std::int32_t element);
// The four-letter name of a type code ("    " when it has none), "_SYS" for
// the system block.
const char* placeholderName(std::int32_t modelType, std::int32_t modelSubtype,
                            std::int32_t typeCode);
}  // namespace kor::vis

namespace kor::vis {
// The compute step. NOT_ALONE is true when it stopped because the element is
// drawn only as part of its set (code 314), the one failure after which the
// model-side drivers carry on with nothing laid out.
std::int32_t computeRun(const std::int32_t* element, std::int32_t* status, bool* notAlone);
}  // namespace kor::vis
