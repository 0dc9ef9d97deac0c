// Class-based interface for the host's current drafting modules.
#pragma once

#include <cstdint>

// Scoped setter of the text graphic-primitive version: the constructor keeps
// the current number and makes `version` current; the destructor makes the
// kept number current again. Nested setters restore in reverse order.
class OrvTextGpVersionner {
 public:
  explicit OrvTextGpVersionner(int version);
  ~OrvTextGpVersionner();
  OrvTextGpVersionner(const OrvTextGpVersionner&) = delete;
  OrvTextGpVersionner& operator=(const OrvTextGpVersionner&) = delete;

  // The current number mapped to its text primitive level.
  static int GetOrvTextGpVersion();

 private:
  std::int32_t kept_;
};
