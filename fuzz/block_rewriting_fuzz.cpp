// The block rewriters and the readers by name over arbitrary block bytes:
// one field of one block written with an arbitrary value and record, then
// read back. Nothing may be read or written past the item or the image, and
// a rewrite that succeeds leaves a block its layout dictionary can walk
// within the new item.
#include <cstdint>
#include <cstring>

#include "blockstore/blockstore.h"
#include "fuzz/fuzz_support.h"
#include "host/modbase.h"
#include "paramaccess/paramaccess.h"
#include "paramaccess/field_dictionary.h"

namespace {

struct Target {
  std::int32_t code;
  const char* names[12];
};
constexpr Target kTargets[] = {
    {165, {"LNBTXT", "LNBFIC", "LSENEC", "LIBTXT", "LZSLAT", "LININT", "LDSCAR", "LFIMEM",
           "LVERTE", "LNCTXT", "LECCAR", "LCAFMM"}},
    {162, {"LNBPOP", "LNBPOL", "LTPPOP", "LNBINF", "LNTYPO", "LCARAP", "LNBIAP", "LNBREA",
           "LNBIAT", "LTYSTX", "LINFOS", "LPTCOO"}},
    {164, {"LNBVAL", "LNBTOL", "LZKAKE", "LZSLAV", "LVALUE", "LTOLER", "LTOLAL", "LMOCAL",
           "LNMFOR", "LECFOR", "LTPTOL", "LNVREL"}},
    {166, {"LNLTAB", "LTYELM", "LNBGRP", "LNOREX", "LGRAPH", "LGRELM", "LGRCAD", "LREELM",
           "LEPCAD", "LCOCAD", "LVADEX", "LZITAG"}},
};

std::int32_t rewrite(int k, std::int32_t element, const char* name, std::int32_t type,
                     const std::int32_t* noc, const void* value) {
  const std::int32_t row = kor::findFieldRow(name, 6);
  std::int32_t count = 0, status = 0;
  const std::uint8_t kflags = 0;
  switch (k) {
    case 0:
      return tctmte(&element, name, &type, noc, &row, &kflags, value, &count, &status, 6, 1);
    case 1: return tctmtr(&element, name, &type, noc, &row, value, &count, &status, 6, 1);
    case 2: return tctmtv(&element, name, &type, noc, &row, value, &count, &status, 6, 1);
    default: return tctmtx(&element, name, &type, noc, &row, value, &count, &status);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 16) return 0;
  const kor::fuzz::FreshHost fresh;
  tcbinl();
  const int k = data[0] % 4;
  const Target& t = kTargets[k];
  const char* name = t.names[data[1] % 12];
  const std::int32_t noc[2] = {data[2] % 6, data[3] % 6};
  static const std::int32_t kTypes[] = {1, 2, 4, 5, 8, 18, -3, -7};
  const std::int32_t type = kTypes[data[4] % 8];
  std::uint8_t value[16];
  std::memcpy(value, data + 5, 11);
  std::memset(value + 11, 'A', 5);
  const auto words = kor::fuzz::asWords(data + 16, size - 16);
  if (words.empty()) return 0;
  const std::int32_t element = host::fixture::createElement(37, 1);
  host::fixture::putItemWords(element, t.code, words);

  if (rewrite(k, element, name, type, noc, value) == 0) {
    std::int32_t address = 0, length = 0, code = t.code;
    if (adres1(&element, &code, &address, &length) == 0) {
      const std::int64_t block = host::fixture::itemBase(element, t.code) + 1;
      const std::int32_t mode = 0;
      std::int32_t pos = 0, status = 0;
      auto* layout = k == 0 ? tctdte : k == 1 ? tctdtr : k == 2 ? tctdtv : tctdtx;
      if (layout(&block, &mode, name, &pos, &status, 6) == 0 && pos > 8 * length)
        __builtin_trap();  // the rewritten block overruns its item
    }
  }

  // Read the field back by name, a few records of it.
  // tcbrte of LREELM delivers every reference whatever count is asked, up
  // to its documented maximum: the buffer holds that many values of the
  // widest type asked.
  unsigned char buf[kor::kTextLineValuesMax * 8];
  std::int32_t nout = 0, status = 0, nwant = data[2] % 6, asked = type;
  tcbrte(&element, name, &asked, &nwant, buf, &nout, &status, 6);
  const std::int32_t nbdim = 1 + data[3] % 2;
  std::int32_t idx[2] = {noc[0], noc[1]};
  tcbrue(&element, name, &asked, &nbdim, idx, buf, &status, 6);
  return 0;
}
