// Call counting, injected refusals and the host error log.
#include "host/standin.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "host/fixture.h"
#include "host/standin_state.h"

namespace host {

namespace {

// Keeps one counter object per operation name and a list of error texts, both in a single object
// made on first use. Callers may hold on to the references that operation() answers, so a reset
// overwrites the counters in place instead of dropping them.
struct CallRecord {
  // Every operation named so far; call sites keep references, so entries
  // are never removed.
  std::map<std::string, std::unique_ptr<Operation>, std::less<>> operations;
  std::vector<std::string> errors;
};

CallRecord& record() {
  static CallRecord r;
  return r;
}

}  // namespace

Operation& operation(std::string_view name) {
  auto& ops = record().operations;
  auto it = ops.find(name);
  if (it == ops.end()) it = ops.emplace(std::string(name), std::make_unique<Operation>()).first;
  return *it->second;
}

bool refused(std::string_view name) { return refused(operation(name)); }

void countCall(std::string_view name) { countCall(operation(name)); }

void recordError(std::string message) { record().errors.push_back(std::move(message)); }

namespace state {
void resetCalls() {
  for (auto& [name, op] : record().operations) *op = Operation{};
  record().errors.clear();
}
}  // namespace state

namespace fixture {

void refuse(std::string_view operation, int nth) {
  if (nth < 1) nth = 1;
  Operation& op = host::operation(operation);
  // nth counts from the calls already made: after 5 calls, nth = 2 refuses call 7.
  op.refusals.push_back(op.calls + nth);
}

void zeroAddress(std::string_view operation, int nth) {
  // The suffix makes a separate operation name, with its own count and refusals.
  refuse(std::string(operation) + " address 0", nth);
}

long callCount(std::string_view operation) {
  const auto& ops = record().operations;
  // Looked up without operation(), so that asking about an unused name adds no entry.
  auto it = ops.find(operation);
  return it == ops.end() ? 0 : it->second->calls;
}

const std::vector<std::string>& errors() { return record().errors; }

}  // namespace fixture

}  // namespace host
