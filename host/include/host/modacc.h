// Stand-in for the host's data-description access: descriptions loaded by
// name, walked by node path over a data image, read and changed by
// attribute.
//
// Every argument is passed by reference; a text argument's length follows all
// other arguments, by value, one per text argument in their order. Answers:
// 0 done, 1 or 2 as each operation says, with a non-zero status whenever the
// operation failed (status codes in host/modacc/engine.h, modacc::Status).
//
// Images. An image is the data of one block keyword (or of DESCRIPT), passed
// by its first byte. The operations never read or write past the item that
// holds it: an image that starts an element's item is bounded by the item's
// length, one that starts a work area by the area; any other image in `data`
// by the end of `data`.
//
// Tests can inject refusals (host/fixture.h, refuse) into "dtatrv" (answer
// 2), "dtalco", "dtamod", "dtactb" and "dtarmo" (answer 1), each with status
// 13 and nothing changed; "dtatrv flag" makes that walk succeed with its
// output flag set to 1.
//
// Descriptors (8 bytes): bytes 0-3 name the attribute within the keyword's
// description, bytes 4-7 are the int32 byte offset of the value from the
// image's first byte. A descriptor is good for the image it was walked on
// until the image's structure changes.
//
// Paths. Level j names a node by its 8-character name and an occurrence
// index. Levels are matched by name from the top of the keyword; the first
// level of a block path is the block's root node (named like the block
// keyword, index 1). Occurrence index rule: an index of 0 or below selects
// every occurrence at its level; an index k >= 1 selects exactly occurrence
// k, except at the deepest level of the path whose node can repeat (a fixed
// repetition or a count): there it selects occurrences k, k + 1, ...,
// provided occurrence k itself holds what the rest of the path names;
// otherwise nothing is found. So a read or write of one value takes
// occurrence k at every level; a count with index 1 at an inner level sees
// every inner occurrence of the outer occurrence named (LIGATT(i) TYPSEG(1)
// HEADSEG(1)); and a part that occurrence k lacks (TEXTCHNE(k) TEXTSLSP(1))
// is never taken from a later occurrence.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

// Loads a description of a group: group "MAOGRPT" with "S9S1SE" (the
// annotation blocks) or "S9S2SE" (the description dictionary). Walks, reads
// and changes on a keyword fail until its description is loaded. Unknown
// group or name: status 1, answer 1.
std::int32_t maodld2(const char* group, const char* name, std::int32_t* status,
                     std::size_t groupLength, std::size_t nameLength);

// Walks the image of KEYWORD at IMAGE along LEVELS levels (NODES: names of
// NODE_LENGTH characters each; INDICES: one int32 per level, see Paths) and
// writes the descriptors found, in data order, into DESCRIPTORS (room for
// CAPACITY).
//   MODE 4: the occurrences of attribute NAME anywhere below the selected
//     occurrences (0 levels: the whole image).
//   MODE 12: every attribute below the selected occurrences (NAME unused).
//   MODE 13: every attribute of the first selected occurrence; the first
//     descriptor's offset is that occurrence's first byte.
// COUNT: the number found. Answer 1 (status 0) when more were found than the
// list holds: the first CAPACITY are written and COUNT says how many there
// are. Answer 2 with a status for a failure: keyword not loaded (1), a node
// name that the description has not at that level (2), an attribute name
// that is not below the path (3), more than 24 levels (4), a malformed image
// (5), a mode other than 4, 12, 13 (8). A path whose occurrence is not in the
// image finds nothing: COUNT 0, answer 0. FLAG and FURTHER are set to 0.
std::int32_t dtatrv(const char* keyword, const void* image, const std::int32_t* mode,
                    const std::int32_t* levels, const char* nodes, const std::int32_t* indices,
                    const char* name, void* descriptors, const std::int32_t* capacity,
                    std::int32_t* flag, std::int32_t* count, std::int32_t* further,
                    std::int32_t* status, std::size_t keywordLength, std::size_t nodeLength,
                    std::size_t nameLength);

// The attribute a descriptor names: NAME (8 characters), TYPE (the value
// type code of the description; 0 for a variable text), KIND_FLAG (1 for a
// counted attribute, a 4-byte count of the list positions that follow it;
// none of the block and dictionary descriptions has one, descriptions added
// by tests may, see modacc::addDescription). OUTPUT, OUT1..OUT3
// are set to 0. A descriptor of another keyword: status 6, answer 1.
std::int32_t dtarns(const char* keyword, const void* descriptor, char* name, std::int32_t* type,
                    std::int32_t* output, std::int32_t* kindFlag, std::int32_t* out1,
                    std::int32_t* out2, std::int32_t* out3, std::size_t keywordLength,
                    std::size_t nameLength);

// Reads the value a descriptor names (MODE 2), by the attribute's stored
// type: type 1 -> BYTE_OUT and INT_OUT (unsigned); 2 and 4 -> INT_OUT (16-bit
// values sign-extended) and BYTE_OUT (low byte); 5 and 8 -> REAL_OUT (widened);
// a text -> TEXT_OUT (80 characters, blank-padded). TYPE becomes the stored
// type, and -L for a variable text of L characters. A text longer than 80
// characters: TEXT_OUT holds its first 80 and the whole text lies in a work
// area taken relative to LONG_BASE (kind 0): its first character is element
// LONG_POSITION of that area's numbering, i.e. byte LONG_POSITION - 1 from
// LONG_BASE, as for every work area; give it back with dtadetes(LONG_HANDLE).
// Otherwise LONG_HANDLE and LONG_POSITION are 0. NAME is not used. Failures:
// status 1 (keyword), 5 (image), 6 (descriptor), 8 (mode), 9 (no area);
// answer 1.
std::int32_t dtalco(const char* keyword, const void* image, const void* descriptor,
                    const std::int32_t* mode, std::int32_t* type, const char* name,
                    std::uint8_t* byteOut, std::int32_t* intOut, double* realOut, char* textOut,
                    char* longBase, std::int32_t* longHandle, std::int64_t* longPosition,
                    std::int32_t* status, std::size_t keywordLength, std::size_t nameLength,
                    std::size_t textLength, std::size_t longBaseLength);

// Stores values into the OCCURRENCES attribute occurrences that DESCRIPTORS
// name. VALUES are 8-byte words consumed in list order: a fixed-width value
// takes one word (the value in its first bytes, in the stored type); a text
// of w characters (w + 7) / 8 words; a variable text its current length L,
// (L + 7) / 8 words. WORDS is the number of words staged.
// When no count, selector, presence flag or variable-text length changes the
// image's layout, the values are written in place: RESIZED 0, HANDLE 0,
// OFFSET 0, NEW_SIZE the image's size. Otherwise the image is rebuilt in a
// work area taken relative to IMAGE (kind 3): surviving occurrences keep
// their values, new occurrences and parts are zero, a lowered count drops the
// trailing occurrences, a variable text keeps its record's padding; RESIZED
// 1, HANDLE the area (give it back with dtadetes), OFFSET the new image's
// word offset from IMAGE, NEW_SIZE its size in bytes. The image at IMAGE is
// left as it was then. RESIZED on input is advisory. Answers: 1 (status 6) a
// descriptor that names no attribute of the image; 2 (status 7) too few
// staged words; nothing is changed after either. A value the format cannot
// take (a negative count, a kind outside it) or no work area: status 10 or
// 9, answer 1, nothing changed. OUT1 and OUT2 are set to 0.
std::int32_t dtamod(const char* keyword, void* image, const void* descriptors,
                    const std::uint64_t* values, const std::int32_t* words, std::int32_t* resized,
                    const std::int32_t* occurrences, const std::int32_t* capacity,
                    std::int32_t* status, std::int32_t* out1, std::int32_t* out2,
                    std::int32_t* handle, std::int64_t* offset, std::int32_t* newSize,
                    std::size_t keywordLength);

// The empty image of KEYWORD (every count, flag and selector 0, every value
// 0) in a work area of 8-byte words taken relative to BASE: the image's
// first word is element INDEX of the area's numbering (base word INDEX - 1,
// counted from 0); SIZE its length in bytes; give it back with
// dtadetes(HANDLE). Failures: status 1 (keyword), 9 (no area); answer 1.
std::int32_t dtactb(const char* keyword, void* base, std::int32_t* handle, std::int64_t* index,
                    std::int32_t* size, std::int32_t* status, std::size_t keywordLength);

// Gives back an area handed out by dtamod, dtactb, dtalco or the occurrence
// removal; handle 0 is ignored.
std::int32_t dtadetes(const std::int32_t* handle);

// Checks an entry image of LENGTH bytes against the family FAMILY of the
// keyword "DESCRIPT" (FRAMEDES, NUMERDES, GRPHIDES, TOLERDES, ARRAYDES):
// status 1 for another keyword or family, 2 for an image shorter than the
// family's entry, 8 with PARAMETER (8 characters) naming the attribute whose
// value the description cannot hold. Answer 1 on any failure.
std::int32_t dtavrp(const char* keyword, const char* family, const void* entry,
                    const std::int32_t* length, std::int32_t* status, char* parameter,
                    std::size_t keywordLength, std::size_t familyLength,
                    std::size_t parameterLength);

// Writes a listing of the item at FIRST_WORD, whose description is NAME (a
// block keyword or DESCRIPT), on the standard output: one line per attribute
// occurrence with its offset and value. UNIT is not used.
std::int32_t dtadmp(const std::int32_t* unit, const char* name, const void* firstWord,
                    std::size_t nameLength);

// Removes one occurrence of a counted node from an image and lowers its
// count by one. FIRST_OFFSET is the byte offset of the occurrence's first
// attribute (bytes 4-7 of the first descriptor of a MODE 13 walk), INDEX and
// NODE (8 characters) the last level of that walk; FURTHER is not used. The
// new image lies in a work area taken relative to IMAGE (kind 3), OFFSET
// words from IMAGE, NEW_SIZE bytes long; give it back with dtadetes(HANDLE).
// The image at IMAGE is left as it was. Failures (answer 1): status 1
// keyword, 5 image, 9 no area, 11 a node that no count attribute counts, 12
// no such occurrence.
std::int32_t dtarmo(const char* keyword, const void* image, const std::int32_t* further,
                    const std::int32_t* firstOffset, const std::int32_t* index, const char* node,
                    std::int64_t* offset, std::int32_t* handle, std::int32_t* newSize,
                    std::int32_t* status, std::size_t keywordLength, std::size_t nodeLength);

}  // extern "C"
