// Call counting, injected refusals and the host error log.
#include "host/standin.h"

#include <algorithm>
#include <map>
#include <vector>

#include "host/fixture.h"
#include "host/standin_state.h"

namespace host {

namespace {

struct CallRecord {
  std::map<std::string, long, std::less<>> calls;
  // Per operation, the call numbers that are to be refused.
  std::map<std::string, std::vector<long>, std::less<>> refusals;
  std::vector<std::string> errors;
};

CallRecord& record() {
  static CallRecord r;
  return r;
}

long bump(std::string_view operation) {
  auto& calls = record().calls;
  auto it = calls.find(operation);
  if (it == calls.end()) it = calls.emplace(std::string(operation), 0).first;
  return ++it->second;
}

}  // namespace

bool refused(std::string_view operation) {
  const long n = bump(operation);
  auto& refusals = record().refusals;
  if (refusals.empty()) return false;
  auto it = refusals.find(operation);
  if (it == refusals.end()) return false;
  auto hit = std::find(it->second.begin(), it->second.end(), n);
  if (hit == it->second.end()) return false;
  it->second.erase(hit);
  return true;
}

void countCall(std::string_view operation) { bump(operation); }

void recordError(std::string message) { record().errors.push_back(std::move(message)); }

namespace state {
void resetCalls() { record() = CallRecord{}; }
}  // namespace state

namespace fixture {

void refuse(std::string_view operation, int nth) {
  if (nth < 1) nth = 1;
  auto& r = record();
  long done = 0;
  if (auto it = r.calls.find(operation); it != r.calls.end()) done = it->second;
  auto it = r.refusals.find(operation);
  if (it == r.refusals.end()) it = r.refusals.emplace(std::string(operation), std::vector<long>{}).first;
  it->second.push_back(done + nth);
}

void zeroAddress(std::string_view operation, int nth) {
  refuse(std::string(operation) + " address 0", nth);
}

long callCount(std::string_view operation) {
  const auto& calls = record().calls;
  auto it = calls.find(operation);
  return it == calls.end() ? 0 : it->second;
}

const std::vector<std::string>& errors() { return record().errors; }

}  // namespace fixture

}  // namespace host
