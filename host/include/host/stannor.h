// Stand-in for the host's drafting-standard library: the standard and
// project contexts, the reading of the current project's standards and
// descriptions into `data`, and the project record.
//
// Every argument is passed by reference. Routines answer 0 when done and 1
// when they failed.
//
// Where the standards and descriptions come from (tctrea): when the project
// record names a project element (type 143, subtype 0, in the current set,
// else anywhere in the model), its item 281 (a unit word, then the standards
// table) and its item 282 (a zero word, then the description dictionary);
// an item it lacks, and everything when there is no project element, from
// the installed project on disk (a directory holding the text members
// standards.txt and descriptions.txt; the default project unless a test
// installs another, see host/fixture_project.h).
//
// The areas in `data` and the words of `gesvir` that describe them:
//   600 int64  first word of the standards table (the word before it holds
//              the stored unit as a 64-bit real)
//   608 int32  standards area size in words (table words + 1)
//   612 int32  standards area handle, 0 = not loaded
//   616 int64  first word of the description dictionary
//   624 int32  description area size in words
//   628 int32  description area handle, 0 = not loaded
// `gesvir` is the only record of the areas: the library may replace them
// (tctcop) and the stand-in reads them back from there.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

// The standard library's context as it hands it out and takes it back.
struct StandardLibraryContext {
  std::int64_t standardsIndex;     // first word of the standards table
  std::int64_t descriptionsIndex;  // first word of the description dictionary
  std::int64_t further;            // handed back as given
  std::int32_t standardsSize;      // words, unit word included
  std::int32_t standardsHandle;
  std::int32_t descriptionsSize;
  std::int32_t descriptionsHandle;
  std::int32_t standardsChanged;     // 1 = the area was taken anew
  std::int32_t descriptionsChanged;  // 1 = the area was taken anew
};

// Switches the library's reading context on (1) or off (0).
std::int32_t tcbsoc(const std::int32_t* on);
// Prepares the project; the answer is the project-mode switch (-1 on, 0 off;
// off unless a test sets it).
std::int32_t tcbpjm(std::int32_t* projectMode);
// Reads the current project's standards and descriptions into their areas
// when they are not loaded (either handle 0) or a reload was asked for
// (host/fixture_project.h); the areas are reused when large enough.
// STATUS: 0 loaded; 32 no project (the directory cannot be opened); 37 the
// standards member is missing or malformed; 38 the descriptions member is
// missing or malformed. Nothing is changed on a failure. Result 1 when the
// status is not 0.
std::int32_t tctrea(std::int32_t* status);
// Releases the reading context (counted only).
std::int32_t tcbrzo(const std::int32_t* one);
// The current context: FLAG 1 when anything is loaded (a handle is not 0),
// else 0; the record is filled from `gesvir`, the changed marks 0.
std::int32_t tcblol(const std::int32_t* one, std::int32_t* flag, StandardLibraryContext* context);
// Whether the standards are loaded: FLAG 1 when the standards area handle
// (`gesvir` 612) is not 0, else 0. Result 0.
std::int32_t tcbloc(std::int32_t* flag);
// Takes the context back (code 2 after a standards copy, 3 otherwise); a copy
// is kept for tests. `gesvir` stays the record of the areas.
std::int32_t tcbsol(const std::int32_t* code, const StandardLibraryContext* context);
// Resets the working state (counted only).
std::int32_t tcbrzi(const std::int32_t* one);
// Resets the project standard's working state (counted only).
std::int32_t tctpjj();
// The host's visualisation mode: on (not 0) or off (0). Result 0.
std::int32_t tcbmvs(const std::int32_t* on);
// The project standard of an element: the number a test chose (1 unless it
// chose another); the element is not looked at. Refusable (standard 0).
std::int32_t tcbfpj(const std::int32_t* element, std::int32_t* standard);
// Tests a project standard before it is loaded: 0 unless refused.
std::int32_t tctpji(const std::int32_t* standard);
// Context elements: (1, 1, out) the standard-context element number, the
// current set (0 = none); (2, 1, in) makes an element number the
// standard-context element; (2, 2, in) the project-context element; (1, 2,
// out) reads the latter. Other selectors: result 1.
std::int32_t tcbcx01(const std::int32_t* operation, const std::int32_t* slot,
                     std::int32_t* element);
// The project record of the model NUMBER: the element number of the project
// element (type 143, subtype 0; first in the current set, else the first in
// the model), 0 when there is none. Result 0.
std::int32_t prjrec(const std::int32_t* number, std::int32_t* element);

}  // extern "C"
