// Stand-in for the host's legacy system services: work areas, byte
// utilities, error-context bracketing, switches and piles.
//
// Every argument is passed by reference; a text argument's length follows all
// other arguments, by value. Routines used as functions answer 0 when done
// and 1 when they failed, unless noted. Logical answers are -1 (true) or 0.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

// ==== Work areas ====
// Element kinds: 0 bytes, 1 16-bit, 2 32-bit, 3 64-bit elements; -n records
// of n bytes. Element i (from 1) of the area lies i + index - 1 elements past
// the base array, index being the answer. A base that lies inside `data`
// gets an area inside `data`; any other base gets an area of the process heap
// placed a whole number of elements from the base. The handle is non-zero.
// A kind-0 base is a text, so its length (1) comes last; it is not used.
// Result 1 (index 0, handle 0) when nothing was taken.
std::int32_t altes(void* base, const std::int32_t* kind, const std::int32_t* count,
                   std::int64_t* index, std::int32_t* handle, std::size_t baseLength = 1);
// Gives back an area of altes. An unknown or already returned handle is
// recorded as a host error (see host/fixture.h) and answers 1.
std::int32_t detes(const std::int32_t* handle);
// An area of `data` that outlives the call (the base must lie in `data`).
std::int32_t alpatt(void* base, const std::int32_t* kind, const std::int32_t* count,
                    std::int64_t* index, std::int32_t* handle);
// Gives back an area of alpatt; misuse as for detes.
std::int32_t depatt(const std::int32_t* handle);

// ==== Byte utilities ====
// Copies count bytes, correctly for overlapping ranges; result 1 when the
// count is negative (nothing copied). Text lengths, when passed, are unused.
std::int32_t crccop(const void* source, const std::int32_t* count, void* target,
                    std::size_t sourceLength = 0, std::size_t targetLength = 0);
// Sets count bytes of the target to the fill byte (the first byte the fill
// argument points to); result 1 when the count is negative.
std::int32_t crcmac(void* target, const std::int32_t* count, const void* fill,
                    std::size_t targetLength = 0, std::size_t fillLength = 0);
// Compares count bytes: difference flag 0 when equal, else 1 and position =
// the first differing byte counted from 1 (0 when equal).
std::int32_t crcomp(const void* first, const std::int32_t* count, const void* second,
                    std::int32_t* differ, std::int32_t* position,
                    std::size_t firstLength = 0, std::size_t secondLength = 0);
// Significant length of a text: the first count characters (at most the
// text's length) without their trailing blanks, 0 for a blank text. The
// fourth argument is not used.
std::int32_t crcsup(const char* text, const std::int32_t* count, std::int32_t* length,
                    const std::int32_t* unused, std::size_t textLength);
// The address of the variable as a 64-bit integer (byte address).
std::int64_t iaddr(const void* variable, std::size_t length = 0);

// ==== Texts ====
// Each answers 1 (changing nothing) when refused, else as said (crcsup is
// with the byte utilities above).
// Mode 3 (any other answers 1): copies the LENGTH bytes of a double-byte
// TEXT to TEXTOUT and gives their significant length, without trailing
// blanks or double-byte blanks (0x81 0x40); FURTHER is set to 0.
std::int32_t crksup(const std::int32_t* mode, const char* text, const std::int32_t* length,
                    char* textOut, std::int32_t* significant, std::int32_t* further,
                    std::size_t textLength, std::size_t textOutLength);
// KIND 2 when one of the first COUNT bytes is a double-byte lead byte
// (0x81-0x9F, 0xE0-0xFC), else 1; both further outputs 0. A negative count
// answers 1. The count is not bounded by the text's hidden length, which
// callers pass as 1.
std::int32_t crktst(const char* text, const std::int32_t* count, std::int32_t* kind,
                    std::int32_t* first, std::int32_t* second, std::size_t textLength);
// The integer written in the first LENGTH bytes of TEXT: ANSWER 0 for
// blanks around an optionally signed number (VALUE receives it), 1 for an
// open end written as blanks and "*", 2 for anything else (VALUE untouched).
std::int32_t crcent(const std::int32_t* length, const char* text, std::int32_t* value,
                    std::int32_t* answer, std::size_t textLength);
// Conversion 103 (any other answers 1): VALUE written right-aligned and
// blank-filled into the first WIDTH characters of TEXT, all "*" when it is
// wider. A width below 1 or beyond the text's length answers 1. The two
// further integers (2, 1) are unused.
std::int32_t bcnv(const std::int32_t* value, char* text, const std::int32_t* code,
                  const std::int32_t* width, const std::int32_t* further, const std::int32_t* one,
                  std::size_t textLength);

// ==== Sorting ====
// Sorts COUNT records of RECORDWORDS 32-bit integers in place, ascending by
// word KEY (from 1) of each record; records with equal keys keep their
// order. Answers 1 (nothing moved) for a record length below 1, a negative
// count or a key outside the record. The scratch word is unused.
std::int32_t sori4(std::int32_t* records, const std::int32_t* recordWords,
                   const std::int32_t* count, const std::int32_t* key, std::int32_t* scratch);
// Sorts COUNT records of RECORDWORDS 8-byte words in place, ascending by
// word KEY (from 1) read as a real; equal keys keep their order. STATUS 0,
// or 1 with answer 1 (nothing moved) for the same bad arguments as sori4.
std::int32_t sorr8(double* records, const std::int32_t* recordWords, const std::int32_t* count,
                   const std::int32_t* key, std::int32_t* status);

// ==== Error context ====
// giuope opens an error context for a routine that reports through the host
// message record; giufin answers true when the status is non-zero; giuclo
// closes the context (flag 0 after success, 1 after failure).
std::int32_t giuope(const void* a1, const void* a2, const void* a3, const void* a4);
std::int32_t giufin(const std::int32_t* status);
std::int32_t giuclo(const std::int32_t* flag);

// ==== Switches ====
// Batch mode (logical; false unless a test sets it). The word is set to 0.
std::int32_t lbatch(std::int32_t* word);
// Whether a text may change between single-byte and double-byte coding: the
// answer (1 unless a test sets it) goes into the word and is returned.
std::int32_t kjscur(std::int32_t* answer);
// Double-byte check of length bytes of text: the result word becomes 0 when
// the text is not valid double-byte text (an odd length, or a pair whose lead
// byte is not 0x81-0x9F / 0xE0-0xFC or whose trail byte is not 0x40-0xFC
// other than 0x7F); otherwise it is left as the caller preset it.
std::int32_t kjtest(const char* text, const std::int32_t* length, std::int32_t* result,
                    const std::int32_t* further, std::size_t textLength);
// Logical answer for the named (8-character) facility; false unless a test
// sets it.
std::int32_t mntpl(const char* name, std::size_t nameLength);
// The code-set word (0 unless a test sets it), into the word and returned.
std::int32_t extvs(std::int32_t* word);
// Shows the host's message of the named (8-character) facility; WORD is
// not read. Counted only. Result 0.
std::int32_t gueuse(const char* name, const std::int32_t* word, std::size_t nameLength);
// Shows the host message the message record holds to the user, for a
// status of that message. Counted only. Result 0.
std::int32_t guedis(const std::int32_t* status);
// Shows the host error of STATUS to the user (a failure of a host library
// call). Counted only. Result 0.
std::int32_t gueror(const std::int32_t* status);
// Starts the host's project services (counted; the fixture tells whether
// they were started). Result: whether a project is open, as a logical (-1
// true, 0 false; false unless a test opens one).
std::int32_t stproj();
// Opens the open project for update when called with (1, 1) (counted; the
// fixture counts the openings). Result 0.
std::int32_t prjint(const std::int32_t* access, const std::int32_t* mode);
// Switches the host's error display: OLD receives the switch as it was
// (1 after a reset), NEW is kept. Result 0.
std::int32_t gueact(const std::int32_t* newSwitch, std::int32_t* oldSwitch);
// Called once after a new element's descriptions are defined; counted only.
// The status is set to 0.
std::int32_t ajoprj(std::int32_t* status);

// ==== Element lists ====
// Lists of fixed-size items (4-byte element identifiers), built by a routine
// and handed to its caller. gusini creates one (handle non-zero; status 0,
// or 1 with result 1 for an item size below 1); guspus appends an item;
// gusrea copies the item at POSITION (from 1; result 1 outside the list);
// gusend releases the list and sets the handle to 0. Each answers 2 for an
// unknown handle (gusend also records it as misuse).
std::int32_t gusini(std::int32_t* handle, const std::int32_t* itemSize, std::int32_t* status);
std::int32_t guspus(const std::int32_t* handle, const void* item);
std::int32_t gusrea(const std::int32_t* handle, const std::int32_t* position, void* item);
std::int32_t gusend(std::int32_t* handle);

// ==== Piles ====
// Stacks of fixed-size items. inipil creates one (handle non-zero; status 0,
// or 1 with result 1 for an item size below 1). empile answers 1 when the
// pile is full (see host/fixture.h) and 2 for an unknown handle. depile pops
// the last item (result 1 when empty). lecpil copies item i (from 1), accpil
// gives its address (valid until the next push, pop or release); both answer
// 1 when i is out of range. infpil gives the count and the item size.
// finpil releases the pile and sets the handle to 0; vidpil empties it.
// Every routine answers 2 for an unknown handle.
std::int32_t inipil(std::int32_t* handle, const std::int32_t* itemSize, std::int32_t* status);
std::int32_t empile(const std::int32_t* handle, const void* item);
std::int32_t depile(const std::int32_t* handle, void* item);
std::int32_t lecpil(const std::int32_t* handle, const std::int32_t* i, void* item);
std::int32_t accpil(const std::int32_t* handle, const std::int32_t* i, void** item);
std::int32_t infpil(const std::int32_t* handle, std::int32_t* count, std::int32_t* itemSize);
std::int32_t finpil(std::int32_t* handle);
std::int32_t vidpil(const std::int32_t* handle);

}  // extern "C"
