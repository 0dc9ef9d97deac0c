// Helpers of the standards tests: the loaded areas as `gesvir` describes
// them, and the value checks that the parameter writers apply, so that a
// test can tell whether a stored standard value would be accepted.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "host/syrcom.h"
#include "blockstore/dictionaries.h"
#include "context/standards_table.h"

namespace standards_test {

inline std::int64_t g() { return kor::get<std::int64_t>(syrcom::gesvir, 600); }
inline std::int32_t standardsSize() { return kor::get<std::int32_t>(syrcom::gesvir, 608); }
inline std::int32_t standardsHandle() { return kor::get<std::int32_t>(syrcom::gesvir, 612); }
inline std::int64_t d() { return kor::get<std::int64_t>(syrcom::gesvir, 616); }
inline std::int32_t descriptionsSize() { return kor::get<std::int32_t>(syrcom::gesvir, 624); }
inline std::int32_t descriptionsHandle() { return kor::get<std::int32_t>(syrcom::gesvir, 628); }

inline double storedUnit() { return kor::get<double>(syrcom::data, 8 * (g() - 1)); }
inline int standardCount() { return kor::get<std::int16_t>(syrcom::data, 8 * g()); }
inline const unsigned char* record(int k) {
  return syrcom::dataBytes() + 8 * (g() + 1 + 782 * (k - 1));
}
inline std::string text(const unsigned char* at, int n) {
  return std::string(reinterpret_cast<const char*>(at), static_cast<std::size_t>(n));
}
inline int descriptionCount(int headerByte) {
  return kor::get<std::int32_t>(syrcom::data, 8 * d() + headerByte);
}

// The value of row r (from 1) of a standard record, widened to double
// (integers as their value), for the numeric types.
inline double value(const unsigned char* rec, int r) {
  const int at = kor::sDictionaryPosition[r - 1] - 8;
  switch (kor::sDictionaryType[r - 1]) {
    case 1: return rec[at];
    case 2: return kor::get<std::int16_t>(rec, at);
    case 4: return kor::get<std::int32_t>(rec, at);
    case 5: return kor::get<float>(rec, at);
    case 8: return kor::get<double>(rec, at);
    default: return 0;
  }
}

// Whether a value is accepted under a constraint code (true for codes that
// have no check of the value's kind).
inline bool accepted(bool real, int code, double x) {
  if (code == 0) return true;
  if (!real) {
    const long v = std::lround(x);
    switch (code) {
      case 3: return v >= 0;
      case 8: return v == 1 || v == 2;
      case 9: return v == 3 || v == 4;
      case 10: return v >= 1 && v <= 3;
      case 11: return v >= 2 && v <= 4;
      case 12: return v == 1 || v == 3 || v == 4;
      case 13: return v == 1 || v == 2 || v == 4;
      case 14: return v >= 1 && v <= 4;
      case 15: return v == -1 || (v >= 1 && v <= 3);
      case 16: return v >= 1 && v <= 5;
      case 17: return v == 1 || v == 2 || (v >= 4 && v <= 6);
      case 18: return v >= 0 && v <= 125;
      case 19: return v >= 0 && v <= 8;
      case 20: return v >= 0 && v <= 9;
      case 21: return v >= 0 && v <= 13;
      case 22: return v >= 1 && v <= 9;
      case 23: return v >= 0 && v <= 20;
      case 24: return v >= 1 && v <= 6;
      case 25: return v == 1 || v == 3;
      case 26: return v >= 4 && v <= 6;
      case 27: return v >= -99 && v <= 99;
      case 29: return v >= 0 && v <= 18;
      case 30: return v >= 1 && v <= 8;
      case 31: return v >= 0 && v <= 3;
      default: return false;  // no such integer check
    }
  }
  const double eps = 1e-6, T = syrcom::tolerance(2), u = syrcom::tolerance(13);
  double low = -1e38, high = 1e38, slack = -1;
  switch (code) {
    case 2: low = 0; high = T; slack = 1; break;
    case 3: low = 0; high = T; slack = 0; break;
    case 4: low = 1e-6; high = 1e6; slack = 0; break;
    case 5: low = -6.283185307179586; high = 6.283185307179586; break;
    case 6: low = 1e-6; high = 1.5707963267948966; break;
    case 7: low = 0.1 / u; high = 3.2 / u; break;
    default: return false;  // no such real check
  }
  return x >= low + slack * eps && x <= high + eps;
}

}  // namespace standards_test
