/*
 * Answers lookups in a legacy-name to font-name table and keeps in-memory records of what callers
 * do through the Kor functions. Environment reads are counted per name before being passed on to
 * the real environment, while error, abend and fatal messages are appended to lists that the
 * basekit and fixture accessors return. The records are function-local statics shared by writers
 * and readers, with no locking here. The fatal error list hooks its own clearing into the fixture
 * reset; the other records have no such hook here.
 */
#include "host/basekit.h"

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "host/fixture.h"

namespace basekit {
namespace {

// Everything here may be used by another unit's initialiser at load, so it
// is either constant-initialised or built on first use.
constinit int gStage = 0;

// The transparent comparator std::less<> lets envReads search with a string_view without building
// a string.
std::map<std::string, int, std::less<>>& envReadCounts() {
  static std::map<std::string, int, std::less<>> counts;
  return counts;
}
std::vector<std::string>& errorLines() {
  static std::vector<std::string> lines;
  return lines;
}
std::vector<std::string>& abendLines() {
  static std::vector<std::string> lines;
  return lines;
}

}  // namespace

// The first entry with the name wins when there are duplicates; without a match fontName keeps its
// old value.
bool MappingTable::GetFontName(std::string_view legacyName, std::string& fontName) const {
  for (const auto& [legacy, font] : entries_)
    if (legacy == legacyName) {
      fontName = font;
      return true;
    }
  return false;
}

int MappingTable::GetIndex(std::string_view legacyName) const {
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].first == legacyName) return static_cast<int>(i);
  return -1;
}

std::string MappingTable::GetMappedName(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= entries_.size()) return {};
  return entries_[static_cast<std::size_t>(index)].second;
}

std::atomic<int>& MappingTable::liveCount() {
  static constinit std::atomic<int> count{0};
  return count;
}

int liveMappingTables() { return MappingTable::liveCount().load(); }

int envReads(std::string_view name) {
  const auto& counts = envReadCounts();
  const auto it = counts.find(name);
  return it == counts.end() ? 0 : it->second;
}

void setDevelopmentStage(int stage) { gStage = stage; }
const std::vector<std::string>& errorLog() { return errorLines(); }
const std::vector<std::string>& abendLog() { return abendLines(); }

}  // namespace basekit

KorIUnknown::~KorIUnknown() = default;

// The read is counted even when the variable is not set. The name must not be null, since it
// becomes a string key.
const char* KorGetEnv(const char* name) {
  ++basekit::envReadCounts()[name];
  return std::getenv(name);
}

int KorDevelopmentStage() { return basekit::gStage; }

void KorSysLogError(const char* message) { basekit::errorLines().emplace_back(message); }
void KorSysLogAbend(const char* message) { basekit::abendLines().emplace_back(message); }

namespace {
std::vector<host::fixture::FatalError>& fatalErrorList() {
  static std::vector<host::fixture::FatalError> list;
  // A static initialiser runs once, so the reset hook is registered a single time, on the first
  // use of the list.
  static const bool registered = [] {
    host::fixture::onReset([] { fatalErrorList().clear(); });
    return true;
  }();
  (void)registered;
  return list;
}
}  // namespace

// Records the error and returns to the caller, so execution goes on after a fatal error; null
// texts are stored as empty strings.
void KorFatalError(const char* message, const char* source, int line) {
  fatalErrorList().push_back({message ? message : "", source ? source : "", line});
}

namespace host::fixture {
const std::vector<FatalError>& fatalErrors() { return fatalErrorList(); }
}  // namespace host::fixture
