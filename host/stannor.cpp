// The stand-in drafting-standard library: contexts, the project record and
// the reading of the project's standards and descriptions into `data`.
#include "host/stannor.h"

#include <atomic>
#include <cstring>
#include <filesystem>
#include <vector>

#include "formats/bytes.h"
#include "host/fixture.h"
#include "host/fixture_project.h"
#include "host/modbase.h"
#include "host/project_files.h"
#include "host/standin.h"
#include "host/syrcom.h"
#include "host/syrend.h"

namespace {

// Loads drafting standards and descriptions into two areas of `data` and notes in gesvir where
// they lie: index, size and handle at bytes 600, 608 and 612 for the standards, at 616, 624 and
// 628 for the descriptions. tctrea does the loading when a handle is 0 or a reload is requested,
// taking each part from an item of the project element or, failing that, from the project
// directory. tcblol and tcbloc report from the same gesvir fields. Switches, slots, the injected
// failure and the last message live in one Library object, which the fixture functions set and
// read.
constexpr std::int32_t kProjectType = 143;
constexpr std::int32_t kStandardsItem = 281;
constexpr std::int32_t kDescriptionsItem = 282;
constexpr std::size_t kRecordWords = 782;

// The initial values are also the state after a reset, which assigns a fresh Library over this
// one.
struct Library {
  std::string project = host::project::shippedProject("default");
  // Cleared only at the end of a complete read, so a failed reload is tried again by the next
  // tctrea.
  bool reload = false;
  // While nonzero, tctrea fails with this status, even when both areas are loaded.
  std::int32_t failure = 0;
  std::string message;
  bool projectMode = false;
  bool visualisationMode = false;
  std::int32_t projectStandard = 1;
  bool contextOn = false;
  // Set and read through tcbcx01 as slots 1 and 2; prjrec takes the first as the set to search
  // before the whole model.
  std::int32_t slots[2] = {0, 0};
  std::int32_t lastCode = 0;
  StandardLibraryContext last{};
};

// The library state, made on first use; later uses read it through a slot
// set once, without the guard of a function-local static.
std::atomic<Library*> gLibrary{nullptr};
[[gnu::noinline, gnu::cold]] Library& makeLibrary() {
  static Library l;
  gLibrary.store(&l, std::memory_order_relaxed);
  return l;
}
Library& library() {
  Library* l = gLibrary.load(std::memory_order_relaxed);
  return l != nullptr ? *l : makeLibrary();
}

const bool registered = [] {
  // The reset assigns into the existing object, so the pointer held in gLibrary stays valid.
  host::fixture::onReset([] { library() = Library{}; });
  return true;
}();

// Offsets are in bytes, so 608 and 612 are two neighbouring 32-bit fields.
std::int64_t gesvir64(int byte) { return kor::get<std::int64_t>(syrcom::gesvir, byte); }
std::int32_t gesvir32(int byte) { return kor::get<std::int32_t>(syrcom::gesvir, byte); }
void setGesvir64(int byte, std::int64_t v) { kor::put<std::int64_t>(syrcom::gesvir, byte, v); }
void setGesvir32(int byte, std::int32_t v) { kor::put<std::int32_t>(syrcom::gesvir, byte, v); }

// The data words of an item of the element (empty when it has none).
std::vector<std::uint64_t> itemWords(std::int32_t element, std::int32_t code) {
  std::int32_t address = 0, length = 0;
  if (element == 0 || adres1(&element, &code, &address, &length) != 0 || length <= 0) return {};
  // The address counts from 1 relative to the base: address 1 gives word baseW() of `data`.
  const std::int64_t base = syrcom::baseW() + address - 1;
  // An item that does not lie wholly inside `data` counts as absent, which sends readLibraries to
  // the project directory.
  if (base < 0 || base + length > static_cast<std::int64_t>(syrcom::kDataWords)) return {};
  return {syrcom::data + base, syrcom::data + base + length};
}

// The project element of the current model, 0 when there is none.
std::int32_t projectElement() {
  std::int32_t number = 0, status = 0, projectNumber = 0, element = 0;
  giunum(&number, &status);
  prjrec(&number, &projectNumber);
  // Both a missing project and a failed conversion give 0, which itemWords takes as an element
  // without items.
  if (projectNumber == 0 || giucnz(&projectNumber, &element, &status) != 0) return 0;
  return element;
}

// An area of `words` words for the loaded content: the current one when it
// is large enough, else a new one (the old one is given back by commit).
struct Area {
  // Filled for a new area only; a reused one keeps the index already in gesvir.
  std::int64_t index = 0;
  std::int32_t handle = 0;
  std::int32_t size = 0;
  bool fresh = false;
};

// Reuses the area named in gesvir if it has at least `words` words, otherwise takes a new one.
// gesvir itself is not changed here, so the caller can still back out.
bool prepare(int sizeByte, int handleByte, std::int32_t words, Area& area) {
  const std::int32_t handle = gesvir32(handleByte);
  if (handle != 0 && gesvir32(sizeByte) >= words) {
    area = {0, handle, gesvir32(sizeByte), false};
    return true;
  }
  const std::int32_t kind = 3;
  area.fresh = true;
  area.size = words;
  return alpatt(syrcom::data, &kind, &words, &area.index, &area.handle) == 0 && area.handle != 0;
}

// A reused area is left alone because it still holds the loaded content.
void giveBack(const Area& area) {
  if (area.fresh && area.handle != 0) depatt(&area.handle);
}

// Validates a standards table image: count word and whole records.
bool wellFormedTable(const std::vector<std::uint64_t>& table) {
  if (table.empty()) return false;
  const auto count = kor::get<std::int16_t>(table.data(), 0);
  // One word for the count plus 782 per standard: two standards need at least 1565 words. Extra
  // words at the end are accepted.
  return count >= 0 && table.size() >= 1 + kRecordWords * static_cast<std::size_t>(count);
}

// Validates a description dictionary image: header and the tables it counts.
bool wellFormedDictionary(const std::vector<std::uint64_t>& dictionary) {
  if (dictionary.size() < 6) return false;
  const std::int32_t counts[4] = {kor::get<std::int32_t>(dictionary.data(), 4),
                                  kor::get<std::int32_t>(dictionary.data(), 12),
                                  kor::get<std::int32_t>(dictionary.data(), 20),
                                  kor::get<std::int32_t>(dictionary.data(), 28)};
  // Entry sizes in 8-byte words, in the order of counts: 80, 328, 64 and 312 bytes. With one entry
  // of each kind the dictionary needs 6 + 10 + 41 + 8 + 39 = 104 words.
  const std::int64_t sizes[4] = {10, 41, 8, 39};
  // The sum is 64-bit because a large 32-bit count times its entry size would overflow 32 bits.
  std::int64_t words = 6;
  for (int f = 0; f < 4; ++f) {
    if (counts[f] < 0) return false;
    words += counts[f] * sizes[f];
  }
  return words <= static_cast<std::int64_t>(dictionary.size());
}

// The reason goes to status while the return value is 1 for every refusal. The text stays readable
// through projectMessage until another refusal replaces it, or a completed read or a reset clears
// it.
std::int32_t refuse(std::int32_t* status, std::int32_t code, std::string message) {
  *status = code;
  library().message = std::move(message);
  return 1;
}

}  // namespace

extern "C" {

std::int32_t tcbsoc(const std::int32_t* on) {
  host::countCall<"tcbsoc">();
  library().contextOn = *on != 0;
  return 0;
}

// Project mode on is answered as -1, not 1.
std::int32_t tcbpjm(std::int32_t* projectMode) {
  host::countCall<"tcbpjm">();
  *projectMode = library().projectMode ? -1 : 0;
  return 0;
}

}  // extern "C"

namespace {

// The refusals of tctrea that name no source, out of line: the call that
// finds both areas loaded stays a few loads and tests.
[[gnu::noinline, gnu::cold]] std::int32_t refuseRead(std::int32_t* status, std::int32_t code,
                                                     const char* message) {
  return refuse(status, code, message);
}

// The reading of tctrea once it is due: both areas (re)loaded.
[[gnu::noinline]] std::int32_t readLibraries(Library& lib, std::int32_t* status) {
  // Sources: the project element's items first, the project on disk for
  // what it lacks.
  const std::int32_t element = projectElement();
  // An empty vector means that the part is still lacking and must come from the directory.
  std::vector<std::uint64_t> table, dictionary;
  double unit = 1.0;
  if (std::vector<std::uint64_t> item = itemWords(element, kStandardsItem); !item.empty()) {
    unit = kor::get<double>(item.data(), 0);
    // The item's first word is the unit and the table follows. An item with the unit alone leaves
    // an empty table, which is refused below.
    table.assign(item.begin() + 1, item.end());
    // Written as a negation so that a NaN unit is refused too. A malformed item ends the read; the
    // directory does not stand in for it.
    if (!wellFormedTable(table) || !(unit > 0))
      return refuse(status, 37, "project element: item 281 is not a standards table");
  }
  if (std::vector<std::uint64_t> item = itemWords(element, kDescriptionsItem); !item.empty()) {
    dictionary.assign(item.begin() + 1, item.end());
    if (!wellFormedDictionary(dictionary))
      return refuse(status, 38, "project element: item 282 is not a description dictionary");
  }
  std::string tableSource = "project element: item 281", dictionarySource = "project element: item 282";
  // The directory is looked at only if a part is lacking, so a project element with both items
  // loads without one.
  if (table.empty() || dictionary.empty()) {
    std::error_code ec;
    if (!std::filesystem::is_directory(lib.project, ec))
      return refuse(status, 32, lib.project + ": no such project directory");
    if (table.empty()) {
      host::project::StandardsImage image;
      std::string message;
      if (!host::project::compileStandards(lib.project + "/standards.txt", image, message))
        return refuse(status, 37, message);
      tableSource = lib.project + "/standards.txt";
      // The unit belongs to the table, so it is replaced only together with it.
      unit = image.unit;
      table = std::move(image.words);
    }
    if (dictionary.empty()) {
      host::project::DescriptionsImage image;
      std::string message;
      if (!host::project::compileDescriptions(lib.project + "/descriptions.txt", image, message))
        return refuse(status, 38, message);
      dictionarySource = lib.project + "/descriptions.txt";
      dictionary = std::move(image.words);
    }
  }

  // Areas: both are taken before anything is changed.
  Area standards, descriptions;
  // One word more than the table, for the unit stored ahead of it: two standards take 1565 + 1 =
  // 1566 words.
  const auto tableWords = static_cast<std::int32_t>(table.size() + 1);
  const auto dictionaryWords = static_cast<std::int32_t>(dictionary.size());
  if (!prepare(608, 612, tableWords, standards)) {
    giveBack(standards);
    return refuse(status, 36, tableSource + ": no room for " +
                                  std::to_string(kor::get<std::int16_t>(table.data(), 0)) +
                                  " standards (" + std::to_string(tableWords) + " words)");
  }
  if (!prepare(624, 628, dictionaryWords, descriptions)) {
    // gesvir has not been touched yet, so giving back the new areas leaves the earlier content
    // loaded.
    giveBack(standards);
    giveBack(descriptions);
    std::int64_t entries = 0;
    for (int byte : {4, 12, 20, 28}) entries += kor::get<std::int32_t>(dictionary.data(), byte);
    return refuse(status, 36, dictionarySource + ": no room for " + std::to_string(entries) +
                                  " descriptions (" + std::to_string(dictionaryWords) + " words)");
  }
  if (standards.fresh) {
    // The old area is released only now that both replacements are held.
    if (const std::int32_t old = gesvir32(612); old != 0) depatt(&old);
    setGesvir64(600, standards.index);
    setGesvir32(608, standards.size);
    setGesvir32(612, standards.handle);
  }
  if (descriptions.fresh) {
    if (const std::int32_t old = gesvir32(628); old != 0) depatt(&old);
    // The two indexes are kept differently. If alpatt answers 1001 for the standards, 1001 is
    // stored and the unit lies at data[1000], the count word at data[1001]. If it answers 2001 for
    // the descriptions, 2000 is stored and the header lies at data[2000].
    setGesvir64(616, descriptions.index - 1);
    setGesvir32(624, descriptions.size);
    setGesvir32(628, descriptions.handle);
  }
  // Read back from gesvir because a reused Area carries index 0.
  const std::int64_t g = gesvir64(600);
  // Clears the whole area, not just the part about to be filled. When two standards (1566 words)
  // go into an area sized for three (2348), the last 782 words would otherwise keep the old third
  // record.
  std::memset(syrcom::data + g - 1, 0, 8 * static_cast<std::size_t>(gesvir32(608)));
  kor::put<double>(syrcom::data + g - 1, 0, unit);
  std::memcpy(syrcom::data + g, table.data(), 8 * table.size());
  const std::int64_t d = gesvir64(616);
  std::memset(syrcom::data + d, 0, 8 * static_cast<std::size_t>(gesvir32(624)));
  std::memcpy(syrcom::data + d, dictionary.data(), 8 * dictionary.size());
  lib.reload = false;
  lib.message.clear();
  return 0;
}

}  // namespace

extern "C" {

std::int32_t tctrea(std::int32_t* status) {
  Library& lib = library();
  *status = 0;
  // Tested first so that each call is counted, including those that find everything loaded.
  if (host::refused<"tctrea">()) return refuseRead(status, 1, "tctrea refused");
  if (lib.failure != 0) return refuseRead(status, lib.failure, "load failure injected");
  const bool loaded = gesvir32(612) != 0 && gesvir32(628) != 0;
  if (loaded && !lib.reload) return 0;
  return readLibraries(lib, status);
}

std::int32_t tcbrzo(const std::int32_t*) {
  host::countCall<"tcbrzo">();
  return 0;
}

// The flag is 1 when either area is held, whereas tcbloc looks at the standards alone.
std::int32_t tcblol(const std::int32_t*, std::int32_t* flag, StandardLibraryContext* context) {
  host::countCall<"tcblol">();
  context->standardsIndex = gesvir64(600);
  context->descriptionsIndex = gesvir64(616);
  context->standardsSize = gesvir32(608);
  context->standardsHandle = gesvir32(612);
  context->descriptionsSize = gesvir32(624);
  context->descriptionsHandle = gesvir32(628);
  context->standardsChanged = 0;
  context->descriptionsChanged = 0;
  *flag = (context->standardsHandle != 0 || context->descriptionsHandle != 0) ? 1 : 0;
  return 0;
}

std::int32_t tcbloc(std::int32_t* flag) {
  host::countCall<"tcbloc">();
  *flag = gesvir32(612) != 0 ? 1 : 0;
  return 0;
}

std::int32_t tcbsol(const std::int32_t* code, const StandardLibraryContext* context) {
  host::countCall<"tcbsol">();
  library().lastCode = *code;
  // A copy is kept, so lastContext does not follow later changes to the caller's context.
  library().last = *context;
  return 0;
}

std::int32_t tctpjj() {
  host::countCall("tctpjj");
  return 0;
}

std::int32_t tcbmvs(const std::int32_t* on) {
  host::countCall<"tcbmvs">();
  library().visualisationMode = *on != 0;
  return 0;
}

std::int32_t tcbfpj(const std::int32_t*, std::int32_t* standard) {
  *standard = 0;
  if (host::refused("tcbfpj")) return 1;
  *standard = library().projectStandard;
  return 0;
}

std::int32_t tctpji(const std::int32_t*) {
  if (host::refused("tctpji")) return 1;
  return 0;
}

std::int32_t tcbrzi(const std::int32_t*) {
  host::countCall<"tcbrzi">();
  return 0;
}

// Operation 1 reads a slot into element and operation 2 stores element in it; another operation or
// a slot other than 1 or 2 returns 1 and changes nothing.
std::int32_t tcbcx01(const std::int32_t* operation, const std::int32_t* slot,
                     std::int32_t* element) {
  host::countCall<"tcbcx01">();
  if (*slot < 1 || *slot > 2) return 1;
  if (*operation == 1) {
    *element = library().slots[*slot - 1];
    return 0;
  }
  if (*operation == 2) {
    library().slots[*slot - 1] = *element;
    return 0;
  }
  return 1;
}

// Looks for an element of type 143 with subtype 0, first in the set held in slot 1, then through
// reclin. Finding none is not an error: the return value is still 0 and element stays 0.
std::int32_t prjrec(const std::int32_t*, std::int32_t* element) {
  host::countCall<"prjrec">();
  *element = 0;
  const std::int32_t type = kProjectType;
  std::int32_t found = 0, status = 0, subtype = 0;
  // The current set first.
  std::int32_t set = 0;
  const std::int32_t setNumber = library().slots[0];
  // If the set's number cannot be converted, the search goes straight on to the second loop.
  if (setNumber != 0 && giucnz(&setNumber, &set, &status) == 0) {
    std::int32_t previous = 0, next = 0;
    while (recesc(&set, &previous, &next, &type) == 0 && next != 0) {
      std::int32_t t = 0;
      // recesc is given only the type, so the subtype has to be read separately; reclin below
      // delivers it itself.
      if (lectyp(&next, &t, &subtype) == 0 && subtype == 0) {
        found = next;
        break;
      }
      // The element just rejected becomes the starting point of the next step; without this the
      // loop would ask the same question again.
      previous = next;
    }
  }
  if (found == 0) {
    std::int32_t previous = 0, next = 0;
    while (reclin(&type, &previous, &next, &subtype) == 0 && next != 0) {
      if (subtype == 0) {
        found = next;
        break;
      }
      previous = next;
    }
  }
  if (found != 0) giupla(&found, element);
  return 0;
}

}  // extern "C"

namespace host::fixture {

// Nothing is read here; the next tctrea does that, and items on the project element still take
// precedence over the directory.
void installProject(const std::string& directory) {
  library().project = directory;
  library().reload = true;
}
std::string shippedProject(const std::string& name) { return project::shippedProject(name); }
void requestReload() { library().reload = true; }
void unloadStandards() {
  for (int handleByte : {612, 628}) {
    const std::int32_t handle = gesvir32(handleByte);
    if (handle != 0) depatt(&handle);
  }
  // The fields must be zeroed after the release: a handle of 0 makes the next tctrea load again,
  // while a stale one would be reused or released a second time.
  for (int byte : {600, 616}) setGesvir64(byte, 0);
  for (int byte : {608, 612, 624, 628}) setGesvir32(byte, 0);
}
// A status of 0 ends the injected failure.
void failProject(std::int32_t status) { library().failure = status; }
const std::string& projectMessage() { return library().message; }
void setProjectMode(bool on) { library().projectMode = on; }
bool readingContextOn() { return library().contextOn; }
std::int32_t lastContextCode() { return library().lastCode; }
const StandardLibraryContext& lastContext() { return library().last; }

void setProjectStandard(std::int32_t standard) { library().projectStandard = standard; }
bool visualisationModeOn() { return library().visualisationMode; }

}  // namespace host::fixture
