// The project on disk, as the stand-in standard library reads it: a
// directory with two text members that a person can read and edit.
//
// standards.txt - the stored unit and the drafting standards:
//     unit = 1.0                 the unit the lengths are written in
//     [defaults]                 values every standard starts from
//     [standard ISO]             a standard (SNMSTD = the name given)
//     SNMINT = "ISO"             a parameter, every occurrence
//     SLDACA(2) = 3.5            one occurrence
//     SEXILI = 1, 1, 2, 2, ...   every occurrence, one value each
//     element SUTUMO             element-parameter flag of the name
//     element SECPRF(3)          ... of one occurrence (families packed
//                                with one flag per occurrence only)
//   Parameters are named as the library's S dictionary names them; texts are
//   written in double quotes; numbers must suit the stored type (integers in
//   its range). Standards are stored in their order in the file.
//
// descriptions.txt - the named descriptions, by family, in file order:
//     [graphic *ISO-QXISGRAPHID] [number NUM.DIMM] [frame *ISO-FEATURECTRL]
//     [tolerance TOL_NUM2]
//   followed by fields (see the field tables in project_files.cpp) or raw
//   fields at a byte offset of the entry: byte(N), int16(N), int32(N),
//   real32(N), real64(N), text(N) (text as "..." at most to the entry's end).
//
// '#' begins a comment; a UTF-8 byte-order mark before the first line is
// skipped. A malformed member is refused with a message naming the file, the
// line and the parameter or field (an echoed piece of a line is cut to 80
// characters): a value outside what its constraint code allows (the bounds
// the library's value check reports, in the file's unit), a NUL byte, a
// second standard or a second description of a family under one name (with
// the line of the first), an occurrence outside the parameter's count.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace host::project {

// The standards table image: the count word (int16 in bytes 0-1), then one
// 782-word standard record per standard; and the stored unit.
struct StandardsImage {
  double unit = 1.0;
  std::vector<std::uint64_t> words;
};

// The description dictionary image: the 48-byte header (version, counts of
// graphics at byte 4, number formats 12, frames 20, tolerances 28, arrays 36),
// then the graphic (80-byte), number-format (328), frame (64) and tolerance
// (312) entries.
struct DescriptionsImage {
  std::vector<std::uint64_t> words;
};

// Compile the member file; false with a message on a malformed or unreadable
// file.
bool compileStandards(const std::string& path, StandardsImage& out, std::string& message);
bool compileDescriptions(const std::string& path, DescriptionsImage& out, std::string& message);

// The directory of the project shipped with the sources (host/projects/NAME).
std::string shippedProject(const std::string& name);

}  // namespace host::project
