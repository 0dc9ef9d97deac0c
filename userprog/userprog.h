// Parameter and user-programming interface: the outermost procedural
// interface for the host's user programs.
#pragma once

#include <cstddef>
#include <cstdint>

// Each behaviour below has its own section; keep additions inside it.

// ==== Parameters by code ===================================================
// One parameter of the interface parameter dictionary (code 1 to 382) read
// or written for a list of occurrences, converted between stored and
// interface units: lengths scaled by the standard's unit factor SUTUMO,
// angles in degrees at the interface and radians stored.
//
// RESERVED is never read. MODE is handed unchanged to the named parameter
// access (user programs pass 1). COUNT n names |n| occurrences in
// OCCURRENCES; n >= 0 packs VALUES (the k-th value for the k-th listed
// occurrence), n < 0 lays them out by occurrence number (occurrence j at
// position j). VALUES is an untyped buffer of 32-bit integers, 64-bit reals
// or blank-padded texts of the parameter's width; no hidden length goes
// with it. STATE (reading) receives 2, or 1 for a general value of the
// standard. Result 0 done, 1 failed; on failure STATUS is a host message
// number: 5858 (a real) or 5859 (an integer) when the value is out of the
// parameter's limits, with the host message record and the error context
// block filled, else the translator's message (5792) or the one a family
// rule ends with.
extern "C" {
std::int32_t gyblpu(const void* reserved, const std::int32_t* mode, const std::int32_t* code,
                    const std::int32_t* count, const std::int32_t* occurrences, void* values,
                    std::int32_t* state, std::int32_t* status) noexcept;
std::int32_t gybepu(const void* reserved, const std::int32_t* mode, const std::int32_t* code,
                    const std::int32_t* count, const std::int32_t* occurrences,
                    const void* values, std::int32_t* status) noexcept;
}

// ==== ISO 286 fit tolerances ===============================================
// TOLERANCE is a four-character, blank-padded fit tolerance: one or two
// letters and one or two digits (H7, H11, js6, ZC10). SIZE is the nominal
// size in millimetres, in (0, 3150]. Deviations are in millimetres.
// STATUS: 0 valid; 1 none of the four forms; 2 unknown letters; 3 grade
// outside 1 to 18 (or the digits 01); 4 size not above 0 or above 3150;
// 5 the class is not defined for this size. KIND: 1 on any failure, 0 a
// valid class of the recommended selection, 2 any other valid class.
// Every routine answers 0 done, 1 failed.
extern "C" {
// Conversion: both deviations preset to 5.0 (kept on failure), the text
// checked, then the deviations computed. TEXT (three characters) is unused.
std::int32_t tczcvt(const char* tolerance, const double* size, const char* text, double* upper,
                    double* lower, std::int32_t* status, std::int32_t* kind,
                    std::size_t toleranceLength, std::size_t textLength) noexcept;
// Syntax check: GRADE (1..18) and the letters' POSITION (1..56) in the letter
// table, odd for shafts and even for holes. KIND 0 when valid.
std::int32_t tczchk(const char* tolerance, std::int32_t* grade, std::int32_t* position,
                    std::int32_t* status, std::int32_t* kind, std::size_t toleranceLength) noexcept;
// FLAG true (-1) when the first COUNT characters are all digits, else 0.
std::int32_t tcznum(const char* characters, const std::int32_t* count, std::int32_t* flag,
                    std::size_t length) noexcept;
// Main step (1..21) and intermediate step (1..41) of SIZE; a size on a step
// limit belongs to the lower step. Outside (0, 3150] both are 0 (answer 1).
std::int32_t tczind(const double* size, std::int32_t* mainStep, std::int32_t* step) noexcept;
// The deviations of the class at GRADE and POSITION for SIZE.
std::int32_t tczcal(const double* size, const std::int32_t* grade, const std::int32_t* position,
                    const char* text, double* upper, double* lower, std::int32_t* status,
                    std::int32_t* kind, std::size_t textLength) noexcept;

// ==== Description access ===================================================
// Whole description records of the current standard by name. FAMILY is the
// dictionary's (1 frames, 2 number formats, 3 graphics, 4 tolerances, 5
// composite tolerances). Only the first eight characters of NAME are used,
// completed with eight blanks. Mode 2 reads RECORD and converts it to the
// interface form (angles in degrees, composite tolerance reals in model
// units); mode 1 converts RECORD back and adds it; any other mode only
// converts. RECORD holds the family's full record (up to 328 bytes).
// A failure answers 1 with the callee's number; a description that exists
// (21), is not found (153) or cannot be stored (12) is reported as 20502,
// 20503 or 20521.
std::int32_t gybacd(const std::int32_t* reserved, const std::int32_t* family, const char* name,
                    const std::int32_t* mode, unsigned char* record, std::int32_t* status,
                    std::size_t nameLength) noexcept;
// Write permission for descriptions: the standards library loaded, PERMISSION
// 2. A library that cannot be loaded answers 1 with the translated status.
std::int32_t gybpwd(const std::int32_t* reserved, std::int32_t* permission, std::int32_t* status) noexcept;
}

// ==== Description summaries ================================================
// TYPE is the interface's: 1 frames, 2 graphics, 3 number formats, 4
// tolerances, 5 composite tolerances (dictionary families 1, 3, 2, 4, 4).
// A TYPE outside 1 to 5 answers 5701 (the type, "ITYDSC"); a NAME (16
// characters) not found or reserved ("*" first, the sixteenth not blank)
// answers 5736 (the name, "DSCNAM"). gyrpin gives the sizes of the three
// arrays gyrpds fills: reals, integers and 8-character texts with their
// lengths (TEXTS holds elements of TEXTLENGTH characters); every position
// the description does not fill is 0. The record is read by its first eight
// characters.
//
// gyrpn1 (gyrpn2 also gives the display code 1 to 4) names description
// NUMBER of FAMILY (5 read as 4); gyrpnm and gyrpnn do the same for an
// interface TYPE. A negative number, and a description of display code 3
// (its name blank), answer 5701 ("NUMDSC"). gyspn1 gives in NEXT the next
// description after NUMBER whose display code is 2, gyspn2 the next one
// (END 1 when none is left); a negative number answers 5701 ("NUMDSP").
// Other failures are given the program-wide translation.
extern "C" {
std::int32_t gyrpin(const char* name, const std::int32_t* type, std::int32_t* reals, std::int32_t* integers,
                    std::int32_t* texts, std::int32_t* status, std::size_t nameLength) noexcept;
std::int32_t gyrpds(const char* name, const std::int32_t* type, double* reals, std::int32_t* integers,
                    char* texts, std::int32_t* textLengths, std::int32_t* status, std::size_t nameLength,
                    std::size_t textLength) noexcept;
std::int32_t gyrpn1(const std::int32_t* family, const std::int32_t* number, char* name, std::int32_t* status,
                    std::size_t nameLength) noexcept;
std::int32_t gyrpn2(const std::int32_t* family, const std::int32_t* number, char* name, std::int32_t* code,
                    std::int32_t* status, std::size_t nameLength) noexcept;
std::int32_t gyrpnm(const std::int32_t* type, const std::int32_t* number, char* name, std::int32_t* status,
                    std::size_t nameLength) noexcept;
std::int32_t gyrpnn(const std::int32_t* type, const std::int32_t* number, char* name, std::int32_t* code,
                    std::int32_t* status, std::size_t nameLength) noexcept;
std::int32_t gyspn1(const std::int32_t* family, const std::int32_t* number, std::int32_t* next,
                    std::int32_t* end, std::int32_t* status) noexcept;
std::int32_t gyspn2(const std::int32_t* family, const std::int32_t* number, std::int32_t* next,
                    std::int32_t* end, std::int32_t* status) noexcept;
}

// ==== Description fields ===================================================
// A description created (tcucs*) or read (tculs*) one argument per field,
// through gybacd: tcucsf number formats (a23 value lines, 1 to 3), tcucsg
// graphics (kind a10 1 or 2), tcucst tolerances (kind a2 1 to 7; a7, a8,
// a10, a11, a12, a13 and a18 are rewritten to the values stored), tculse
// frames, tculsf number formats, tculsg graphics, tculsm composite
// tolerances (two elements per array), tculst tolerances. NAME is an
// 8-character text (rewritten from the record when reading); its length
// follows every other argument, then for number formats the length of each
// element of the value-line texts A10 (three elements). The 8-byte fields (a4,
// a19, a22 of a number format, a4 and a21 of a tolerance) are 8 bytes of
// whatever the caller holds. Arrays a8 and a12 of a number format hold a23
// elements, the others their full size. An output the record does not hold
// for its kind reads 0. Result 0, or 1 with the callee's status; a kind,
// line count or stored code pair outside its table answers 1 with status 1,
// nothing stored.
extern "C" {
std::int32_t tcucsg(const char* name, const double* a2, double* a3, double* a4, const double* a5,
                    const double* a6, const std::int32_t* a7, const double* a8, const double* a9,
                    const std::int32_t* a10, const std::int32_t* a11, const std::int32_t* a12,
                    std::int32_t* status, std::size_t nameLength) noexcept;
std::int32_t tculsg(char* name, double* a2, double* a3, double* a4, double* a5, double* a6, std::int32_t* a7,
                    double* a8, double* a9, std::int32_t* a10, std::int32_t* a11, std::int32_t* a12,
                    std::int32_t* status, std::size_t nameLength) noexcept;
std::int32_t tcucst(const char* name, std::int32_t* a2, std::int32_t* a3, void* a4, std::int32_t* a5,
                    std::int32_t* a6, std::int32_t* a7, std::int32_t* a8, double* a9, std::int32_t* a10,
                    std::int32_t* a11, std::int32_t* a12, std::int32_t* a13, double* a14, double* a15,
                    double* a16, double* a17, std::int32_t* a18, std::int32_t* a19, std::int32_t* a20,
                    void* a21, std::int32_t* status, std::size_t nameLength) noexcept;
std::int32_t tculst(char* name, std::int32_t* a2, std::int32_t* a3, void* a4, std::int32_t* a5,
                    std::int32_t* a6, std::int32_t* a7, std::int32_t* a8, double* a9, std::int32_t* a10,
                    std::int32_t* a11, std::int32_t* a12, std::int32_t* a13, double* a14, double* a15,
                    double* a16, double* a17, std::int32_t* a18, std::int32_t* a19, std::int32_t* a20,
                    void* a21, std::int32_t* status, std::size_t nameLength) noexcept;
std::int32_t tcucsf(const char* name, const std::int32_t* a2, const std::int32_t* a3, const void* a4,
                    const std::int32_t* a5, const std::int32_t* a6, const std::int32_t* a7, const double* a8,
                    const double* a9, const char* a10, const std::int32_t* a11, const double* a12,
                    const double* a13, const double* a14, const std::int32_t* a15, const std::int32_t* a16,
                    const std::int32_t* a17, const std::int32_t* a18, const void* a19, const std::int32_t* a20,
                    const std::int32_t* a21, const void* a22, const std::int32_t* a23, const std::int32_t* a24,
                    const double* a25, std::int32_t* status, std::size_t nameLength,
                    std::size_t textLength) noexcept;
std::int32_t tculsf(char* name, std::int32_t* a2, std::int32_t* a3, void* a4, std::int32_t* a5,
                    std::int32_t* a6, std::int32_t* a7, double* a8, double* a9, char* a10, std::int32_t* a11,
                    double* a12, double* a13, double* a14, std::int32_t* a15, std::int32_t* a16,
                    std::int32_t* a17, std::int32_t* a18, void* a19, std::int32_t* a20, std::int32_t* a21,
                    void* a22, std::int32_t* a23, std::int32_t* a24, double* a25, std::int32_t* status,
                    std::size_t nameLength, std::size_t textLength) noexcept;
std::int32_t tculse(char* name, std::int32_t* a2, std::int32_t* a3, double* a4, double* a5, double* a6,
                    double* a7, double* a8, double* a9, double* a10, std::int32_t* a11, double* a12, double* a13,
                    std::int32_t* a14, double* a15, double* a16, std::int32_t* status,
                    std::size_t nameLength) noexcept;
std::int32_t tculsm(char* name, std::int32_t* a2, std::int32_t* a3, double* a4, std::int32_t* a5,
                    std::int32_t* a6, double* a7, double* a8, std::int32_t* a9, std::int32_t* status,
                    std::size_t nameLength) noexcept;
}

// ==== Parameters by name ===================================================
// NAME is an eight-character external name, compared in full (blanks
// included) among the 382 parameters in code order, the first match
// winning; gybcpt first compares the internal names padded with two blanks.
// They give the CODE, the value TYPE, the COUNT of occurrences and the
// OCCURRENCES (1 to count, or the parameter's fixed list), cut to CAPACITY
// (at most 25): STATUS 1 when cut, 2 when the name is unknown (result 1).
//
// gyrcpn reads and gymcpn writes a current parameter by name (access mode
// 1), gyrep2 reads one in the context of a model element (access mode 2).
// TYPE and COUNT must be the parameter's; VALUES holds all its occurrences,
// packed. STATUS: 5705 unknown name, 5706 other type, 5707 other count,
// 5740 (gymcpn of USLANT or USPACE) the current graphic allows no slant or
// spacing, 4 any other failure (gymcpn keeps the engine's number). gymcpn
// then writes the current arrays that depend on the parameter.
// gyumep writes by name (access mode 2): MODE 1 all occurrences, MODE 2
// COUNT occurrences named by INDEXES into the parameter's list; status 4 on
// any failure.
extern "C" {
std::int32_t gybcpr(const char* name, const std::int32_t* capacity, std::int32_t* code, std::int32_t* type,
                    std::int32_t* count, std::int32_t* occurrences, std::int32_t* status,
                    std::size_t nameLength) noexcept;
std::int32_t gybcpt(const char* name, const std::int32_t* capacity, std::int32_t* code, std::int32_t* type,
                    std::int32_t* count, std::int32_t* occurrences, std::int32_t* status,
                    std::size_t nameLength) noexcept;
std::int32_t gyrcpn(const void* reserved, const char* name, const std::int32_t* type, const std::int32_t* count,
                    void* values, std::int32_t* state, std::int32_t* status, std::size_t nameLength) noexcept;
std::int32_t gymcpn(const void* reserved, const char* name, const std::int32_t* type, const std::int32_t* count,
                    const void* values, std::int32_t* status, std::size_t nameLength) noexcept;
std::int32_t gyrep2(const void* model, const void* element, const char* name, const std::int32_t* type,
                    const std::int32_t* count, void* values, std::int32_t* state, std::int32_t* status,
                    std::size_t nameLength) noexcept;
// gyrepn first checks ELEMENT (every kind admitted) and takes it over into
// the current set (gyuini, mode 4, "GYREPN"); a status 5002 of that step is
// shown to the user (guedis), and a failure there is the call's failure.
std::int32_t gyrepn(const std::int32_t* model, const std::int32_t* element, const char* name,
                    const std::int32_t* type, const std::int32_t* count, void* values, std::int32_t* state,
                    std::int32_t* status, std::size_t nameLength) noexcept;
std::int32_t gyumep(const void* reserved, const char* name, const std::int32_t* mode, const std::int32_t* count,
                    const std::int32_t* indexes, const void* values, std::int32_t* status,
                    std::size_t nameLength) noexcept;
}

// ==== Engine services ======================================================
// gybepr: MODE 1 copies RECORD (24 bytes: code, occurrence, low and high
// limit) into the engine's error context block, MODE 2 copies the block
// out; any other mode does nothing.
// gybkey: a four-character number format right-justified into OUT when it
// reads as an integer of at least 1, or (bit 0 of FLAGS clear) is one "*";
// otherwise four blanks, error 13 reason 5, status 5, result 1.
// gybsmo: MODE "C" packs A (1..4), B (1..2), C (1..2) into PACKED (0 when
// any is out of range); "D" unpacks (0, 0, 0 for a value the table does not
// hold).
extern "C" {
std::int32_t gybepr(const std::int32_t* mode, void* record) noexcept;
std::int32_t gybkey(const char* text, const std::int32_t* flags, char* out, std::int32_t* status,
                    std::size_t textLength, std::size_t outLength) noexcept;
std::int32_t gybsmo(const char* mode, std::int32_t* packed, std::int32_t* a, std::int32_t* b, std::int32_t* c,
                    std::size_t modeLength) noexcept;
}

// ==== Group read and write engine ==========================================
// N (1 to 30) interface parameters of CODES, each with all its occurrences
// (at most 25: 1 to its count packed, or its fixed list by occurrence
// number), read or written by one call of the parameter engine each. MODE
// is handed to the engine (user programs pass 1). Every entry answers 0;
// STATUS is 1 only when N is refused, and nothing is transferred then.
// Reading, a member's state word receives the engine's state (1 or 2), or
// 3 when the member could not be read; writing, only members whose state
// word is 2 are written, and a member whose write failed gets 3. The next
// member follows a failed one.
//
// tculxh: ADDRESSES holds the N value-buffer addresses, then the N
// state-word addresses. tcuwxh: ADDRESSES holds the N value-buffer
// addresses, STATES the N state words.
//
// tculxg and tcuwxg take the buffers as separate arguments after STATUS:
// C callers call them as the variadic functions declared here, each
// further argument a pointer (void*, int32_t*). tculxg takes the N value
// buffers then the N state words (2N pointers, so at most 25 members: with
// more the call is refused with "LE GOTO CALCULE A MERDE", status 1, and
// nothing is read); tcuwxg takes the N value buffers. A Fortran caller calls
// them as external procedures with every argument by reference; the hidden
// lengths that it appends for character buffers come after all the
// pointers and are not read: value buffers are untyped, in the member's
// width.
extern "C" {
std::int32_t tculxh(const std::int32_t* mode, const std::int32_t* n, const std::int32_t* codes,
                    void* const* addresses, std::int32_t* status) noexcept;
std::int32_t tcuwxh(const std::int32_t* mode, const std::int32_t* n, const std::int32_t* codes,
                    std::int32_t* states, void* const* addresses, std::int32_t* status) noexcept;
std::int32_t tculxg(const std::int32_t* mode, const std::int32_t* n, const std::int32_t* codes,
                    std::int32_t* status, ...) noexcept;
std::int32_t tcuwxg(const std::int32_t* mode, const std::int32_t* n, const std::int32_t* codes,
                    std::int32_t* states, std::int32_t* status, ...) noexcept;
}

// ==== Parameter groups =====================================================
// Group entries 2 to 56: MODE, then one value buffer per member in the
// group's order (each receives all occurrences of its member, a fixed
// occurrence list by occurrence number), then one state word per state
// member (a standard parameter S..., or IEPSYM, ICOSYM, USENEC) in the same
// order. They only read, and answer 0; a member that fails is reported by
// the group read engine and its buffer keeps what the engine left.
// tcuall, called under its own name, reads nothing, reports the call and
// answers 0 (tcuxas is the complete entry of its member list).
extern "C" {
std::int32_t tcuall(void* a1, void* a2, void* a3) noexcept;
std::int32_t tcuxas(const std::int32_t* mode, void*, void*, void*, std::int32_t*, std::int32_t*, std::int32_t*) noexcept;
std::int32_t tcuxay(const std::int32_t* mode, void*, void*, void*, void*, void*, void*, void*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*) noexcept;
std::int32_t tcuxch(const std::int32_t* mode, void*, void*, void*, void*, void*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*) noexcept;
std::int32_t tcuxct(const std::int32_t* mode, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*) noexcept;
std::int32_t tcuxcu(const std::int32_t* mode, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*) noexcept;
std::int32_t tcuxdf(const std::int32_t* mode, void*, void*, void*, void*, void*, void*) noexcept;
std::int32_t tcuxdl(const std::int32_t* mode, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*) noexcept;
std::int32_t tcuxdm(const std::int32_t* mode, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*) noexcept;
std::int32_t tcuxdo(const std::int32_t* mode, void*, void*, void*, std::int32_t*, std::int32_t*, std::int32_t*) noexcept;
std::int32_t tcuxdp(const std::int32_t* mode, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*) noexcept;
std::int32_t tcuxdu(const std::int32_t* mode, void*, void*, void*, void*, void*, void*, void*, void*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*) noexcept;
std::int32_t tcuxdy(const std::int32_t* mode, void*, void*, void*, void*, void*, void*, void*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*) noexcept;
std::int32_t tcuxeo(const std::int32_t* mode, void*, void*, void*, void*, void*, void*, void*, void*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*) noexcept;
std::int32_t tcuxex(const std::int32_t* mode, void*, void*, void*, void*, void*, void*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*) noexcept;
std::int32_t tcuxfd(const std::int32_t* mode, void*, void*, void*, void*, void*, void*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*) noexcept;
std::int32_t tcuxfk(const std::int32_t* mode, void*, void*, void*, void*, void*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*) noexcept;
std::int32_t tcuxfm(const std::int32_t* mode, void*, void*, void*, void*, void*) noexcept;
std::int32_t tcuxfr(const std::int32_t* mode, void*, void*, std::int32_t*, std::int32_t*) noexcept;
std::int32_t tcuxfu(const std::int32_t* mode, void*, void*, void*, std::int32_t*, std::int32_t*, std::int32_t*) noexcept;
std::int32_t tcuxfv(const std::int32_t* mode, void*, void*, void*, void*, void*, void*, void*, std::int32_t*) noexcept;
std::int32_t tcuxgc(const std::int32_t* mode, void*, void*, void*, void*, void*, void*, void*, std::int32_t*) noexcept;
std::int32_t tcuxgr(const std::int32_t* mode, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*) noexcept;
std::int32_t tcuxoh(const std::int32_t* mode, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*) noexcept;
std::int32_t tcuxgx(const std::int32_t* mode, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, std::int32_t*) noexcept;
std::int32_t tcuxhd(const std::int32_t* mode, void*, void*, void*, std::int32_t*, std::int32_t*, std::int32_t*) noexcept;
std::int32_t tcuxld(const std::int32_t* mode, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*) noexcept;
std::int32_t tcuxli(const std::int32_t* mode, void*, void*, void*) noexcept;
std::int32_t tcuxlr(const std::int32_t* mode, void*, void*, void*, void*, void*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*) noexcept;
std::int32_t tcuxop(const std::int32_t* mode, void*, void*, void*) noexcept;
std::int32_t tcuxpc(const std::int32_t* mode, void*, void*, std::int32_t*) noexcept;
std::int32_t tcuxpd(const std::int32_t* mode, void*, void*, std::int32_t*) noexcept;
std::int32_t tcuxpr(const std::int32_t* mode, void*, void*, void*, void*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*) noexcept;
std::int32_t tcuxpx(const std::int32_t* mode, void*, void*, std::int32_t*) noexcept;
std::int32_t tcuxrm(const std::int32_t* mode, void*, void*, void*, void*, std::int32_t*) noexcept;
std::int32_t tcuxsb(const std::int32_t* mode, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*) noexcept;
std::int32_t tcuxsl(const std::int32_t* mode, void*, void*, void*, void*, void*, void*, void*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*) noexcept;
std::int32_t tcuxso(const std::int32_t* mode, void*, void*, void*, void*) noexcept;
std::int32_t tcuxsr(const std::int32_t* mode, void*, void*, void*, void*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*) noexcept;
std::int32_t tcuxss(const std::int32_t* mode, void*, void*, void*, std::int32_t*, std::int32_t*) noexcept;
std::int32_t tcuxsy(const std::int32_t* mode, void*, void*, void*, void*, void*, void*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*) noexcept;
std::int32_t tcuxtl(const std::int32_t* mode, void*, void*, void*, void*) noexcept;
std::int32_t tcuxto(const std::int32_t* mode, void*, void*, void*, void*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*) noexcept;
std::int32_t tcuxtx(const std::int32_t* mode, void*, void*, void*, void*, std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*) noexcept;
std::int32_t tcuxul(const std::int32_t* mode, void*, void*, void*) noexcept;
std::int32_t tcuxyo(const std::int32_t* mode, void*, void*, std::int32_t*) noexcept;
std::int32_t tcuxcm(const std::int32_t* mode, void*) noexcept;
std::int32_t tcuxdt(const std::int32_t* mode, void*, std::int32_t*) noexcept;
std::int32_t tcuxec(const std::int32_t* mode, void*) noexcept;
std::int32_t tcuxsu(const std::int32_t* mode, void*) noexcept;
std::int32_t tcuxod(const std::int32_t* mode, void*) noexcept;
std::int32_t tcuxpo(const std::int32_t* mode, void*) noexcept;
std::int32_t tcuxpt(const std::int32_t* mode, void*) noexcept;
std::int32_t tcuxru(const std::int32_t* mode, void*) noexcept;
std::int32_t tcuxsm(const std::int32_t* mode, void*) noexcept;
std::int32_t tcuxvw(const std::int32_t* mode, void*) noexcept;
}

// ==== Element access and take-over =========================================
extern "C" {
// ELEMENT (an external identifier) into INTERNAL with its type and subtype;
// FLAG 1 for a detail view (type 133, subtype 2), which is not converted
// further. Result 1 when a host step fails.
std::int32_t gyucnv(const std::int32_t* element, std::int32_t* internal, std::int32_t* type,
                    std::int32_t* subtype, std::int32_t* flag, std::int32_t* status) noexcept;
// Checks the element for routine NAME (six characters into the host
// message record): admitted by the caller's flags (2 admits) for subtypes
// 1, 2 and 3 of types 37 and 98 and for type 133 subtype 2, else status 27
// with the identifier, type and subtype. Then MODE 2 establishes the
// current state and converts again, 3 takes the element over for an
// addition, 4 and 5 for a modification, any other only converts.
std::int32_t gyuini(const std::int32_t* context, const std::int32_t* element, const char* name,
                    const std::int32_t* mode, const std::int32_t* admit1, const std::int32_t* admit2,
                    const std::int32_t* admitDetail, const std::int32_t* admit3,
                    std::int32_t* internal, std::int32_t* type, std::int32_t* subtype,
                    std::int32_t* status, std::size_t nameLength) noexcept;
// The take-over entries. A dimension system stands for its member at side
// 1, line 1. gyumod and gyumoi take the element over (tcbmod, tcgte3) unless
// it is the one last taken over for the same identifier and context;
// gyuadd carries its standard values (tcbadd) and takes it over (a system:
// request 31), gyuads carries its standard and reference settings; gyukil,
// gyuads and an addition for a system forget the element last taken over.
std::int32_t gyucre(const std::int32_t* context, const char* name, std::int32_t* status,
                    std::size_t nameLength) noexcept;
std::int32_t gyumod(const std::int32_t* context, const std::int32_t* element, const char* name,
                    std::int32_t* internal, std::int32_t* status, std::size_t nameLength) noexcept;
std::int32_t gyuadd(const std::int32_t* context, const std::int32_t* element, const char* name,
                    std::int32_t* internal, std::int32_t* status, std::size_t nameLength) noexcept;
std::int32_t gyuenv(const std::int32_t* context, const std::int32_t* element, const char* name,
                    std::int32_t* internal, std::int32_t* status, std::size_t nameLength) noexcept;
std::int32_t gyumoi(const std::int32_t* context, const std::int32_t* element, const char* name,
                    std::int32_t* internal, std::int32_t* status, std::size_t nameLength) noexcept;
std::int32_t gyuads(const std::int32_t* context, const std::int32_t* element, const char* name,
                    std::int32_t* internal, std::int32_t* status, std::size_t nameLength) noexcept;
void gyukil() noexcept;
// A new empty annotation of TYPECODE in the current set: ELEMENT and its
// EXTERNAL identifier, both 0 when any step fails. The result is always 0.
std::int32_t cretxhd(const std::int32_t* context, const std::int32_t* typeCode,
                     std::int32_t* element, std::int32_t* external) noexcept;
// A drawing view (type 30, else status 27): owner and first parameter
// element (external identifiers), the parameter's twelve-character value,
// plane, scale, view angle in degrees, position, extent and flag. A view
// whose first axis row has no length fails with status 28.
std::int32_t girvie(const std::int32_t* model, const std::int32_t* element, std::int32_t* owner,
                    std::int32_t* parameter, char* parameterText, std::int32_t* plane,
                    const void* reserved1, double* scale, const void* reserved2, double* angle,
                    double* position, double* extent, std::int32_t* flag, std::int32_t* status,
                    std::size_t parameterTextLength) noexcept;
}  // extern "C"

// ==== Link queries and geometry getters ====================================
// The entries that take a model open the host's model context with their
// first arguments and close it on every return; a failure's result follows
// the host's final status (giufin).
extern "C" {
// The geometric links of annotation ELEMENT (an external identifier) under
// the application "ANND_LNK": KIND the kind of its first link, COUNT the
// linked elements (not 0) pushed onto a new host element list LIST, which
// the caller gives back (gusend). No link: KIND 1, COUNT 0, no list. A
// dimension system and a detail view (133, 2) have none: KIND 0. Status 27
// for a type other than 37, 98 and 133; 5453 for several links whose first
// is of kind 0. On failure every output is 0 and no list is held.
std::int32_t gyregp(const std::int32_t* model, const std::int32_t* element, std::int32_t* kind,
                    std::int32_t* count, std::int32_t* list, std::int32_t* status) noexcept;
// The link point group of ELEMENT (user data "SA0GMAO ", group "GRPPOINT"):
// occurrences 1 to 4 into the four (x, y) pairs of POINTS, 5 and 6 into
// POINT5 and POINT6; gyrgpt selects the link application first. The
// description is declared in the model's user-data base when missing
// (tcfrjc: HANDLE the base, NUMBER the description). A host failure is
// shown (gueror) and answers 1; the outputs are written only on success.
std::int32_t gyrgpt(const std::int32_t* model, const std::int32_t* element, double* points,
                    double* point5, double* point6, std::int32_t* status) noexcept;
std::int32_t tcfrpt(const std::int32_t* model, const std::int32_t* element, double* points,
                    double* point5, double* point6, std::int32_t* status) noexcept;
std::int32_t tcfrjc(const std::int32_t* model, std::int32_t* handle, std::int32_t* number,
                    std::int32_t* status) noexcept;
// RESULT (also answered) -1 when the annotation's type word 1 is 13 and it
// has links of kind 0, else 0; failures are shown (guedis), every list
// built is given back.
std::int32_t tcaqld(const std::int32_t* model, const std::int32_t* element, std::int32_t* result) noexcept;
// The classification (type, subtype) of the annotation, the kind of its
// dimension system (1 for system types 1 and 3, 2 for type 2; left as
// given otherwise) and its four type words (tcglty's order; gyratp takes
// word 4 before word 3). gyratp fails with status 48 when the host's flag
// byte 34 (of the flag words at ensor word v) has bit 0 set, clearing the
// byte; an element that its check refuses gives status 27 with the
// identifier, type and subtype; type 133 is reported as 0, 0. tcazts writes
// its lower-case message into the message area (tczier).
std::int32_t gyratp(const std::int32_t* model, const std::int32_t* element, std::int32_t* type,
                    std::int32_t* subtype, std::int32_t* systemKind, std::int32_t* word1,
                    std::int32_t* word2, std::int32_t* word4, std::int32_t* word3,
                    std::int32_t* status) noexcept;
std::int32_t tcazts(const std::int32_t* element, std::int32_t* type, std::int32_t* subtype,
                    std::int32_t* systemKind, std::int32_t* word1, std::int32_t* word2,
                    std::int32_t* word3, std::int32_t* word4, std::int32_t* status) noexcept;
// The attachment lines and two-part leader of a dimension: the line COUNT
// and KIND, the LEADERKIND, the leader's POINT1 and POINT2, its CORNER
// (leader kind 2), the first point of each line from the list its
// direction word chooses (FIRSTLINE; SECONDLINE with two lines) and the
// first point of the third list (END, attachment kind 2). Every output is
// cleared first; a failure is translated (gyuerr) and answers 1.
std::int32_t gyrpdi(const void* reserved, const std::int32_t* element, std::int32_t* count,
                    std::int32_t* kind, std::int32_t* leaderKind, double* point1, double* point2,
                    double* corner, double* firstLine, double* secondLine, double* end,
                    std::int32_t* status) noexcept;
// Read from a drawing of ELEMENT (an external identifier; drawn with
// tcvisu, the run ended on every exit once converted): gygalg drawn element
// ITEM as tcvalg gives it (gygal2: counted over every record, as tcva2g),
// the fifth and sixth reals of POINTS set to 0 unless WORD4 is 2; gygayi
// leader LEADER as tcvayi gives it; gygenc the eight reals of the placed
// label frame's corners from tcven3 over the positions of the element's
// blocks 160 to 167 (gygen2 also sets OUT1 and OUT2 to 0). A failure is
// translated (gyuerr) and answers 1.
std::int32_t gygalg(const void* reserved, const std::int32_t* element, const std::int32_t* item,
                    std::int32_t* code, double* width, std::int32_t* colour, std::int32_t* style,
                    std::int32_t* word4, double* points, std::int32_t* status) noexcept;
std::int32_t gygal2(const void* reserved, const std::int32_t* element, const std::int32_t* item,
                    std::int32_t* code, double* width, std::int32_t* colour, std::int32_t* style,
                    std::int32_t* word4, double* points, std::int32_t* status) noexcept;
std::int32_t gygayi(const void* reserved, const std::int32_t* element, const std::int32_t* leader,
                    std::int32_t* symbol, double* width, std::int32_t* colour, std::int32_t* word4,
                    std::int32_t* style, double* points, std::int32_t* size, std::int32_t* path,
                    std::int32_t* piece, std::int32_t* status) noexcept;
std::int32_t gygenc(const void* reserved, const std::int32_t* element, double* extent,
                    std::int32_t* status) noexcept;
std::int32_t gygen2(const void* reserved, const std::int32_t* element, double* extent,
                    std::int32_t* out1, std::int32_t* out2, std::int32_t* status) noexcept;
}  // extern "C"

// ==== GDT building =========================================================
extern "C" {
// The symbol box (tcaag1: SYMBOL 1..6, 10..15, 20, 21), a tolerance box
// (tcaag2: the diameter sign when DIAMETER is 2, the text, a modifier 30..35
// when MODIFIERFLAG is 2) or a datum reference box (tcaag3) of LINE, added
// through the element interface. A GDT with attachment lines takes no box.
// A failure writes its message into the message area and answers 1; the
// status word keeps what the failing callee set.
std::int32_t tcaag1(const std::int32_t* element, const std::int32_t* symbol, const std::int32_t* line,
                    std::int32_t* status) noexcept;
std::int32_t tcaag2(const std::int32_t* element, const std::int32_t* line, const std::int32_t* diameter,
                    const std::int32_t* length, const char* text, const std::int32_t* modifierFlag,
                    const std::int32_t* modifier, std::int32_t* status, std::size_t textLength) noexcept;
std::int32_t tcaag3(const std::int32_t* element, const std::int32_t* line, const std::int32_t* length,
                    const char* text, const std::int32_t* modifierFlag, const std::int32_t* modifier,
                    std::int32_t* status, std::size_t textLength) noexcept;
// Sets USCWHO, UNBWHO, USCSUB, UNBSUB to 1 and ULINUM to 0 by name, then
// builds the box of KIND (1 symbol, its number given as MODIFIER; 2
// tolerance; 3 datum; any other nothing). Answers 1 when a write or the
// builder fails.
std::int32_t addbox(const std::int32_t* element, const std::int32_t* kind, const std::int32_t* line,
                    const std::int32_t* diameter, const std::int32_t* modifierFlag,
                    const std::int32_t* modifier, const std::int32_t* length, const char* text,
                    std::size_t textLength) noexcept;
}  // extern "C"

// ==== Dimension entries ====================================================
// The record layouts are described in userprog/dimension_records.h.
// A failure writes its message into the message area, looks its error kind
// up (tczier) and records it (ierabd); STATUS keeps what the failing step
// left.
extern "C" {
// Creates a dimension from its TYPE (8 words), POSITIONING (6 words),
// VALUE (8 words, two reals inside), GEOMETRY (41 reals) and LEADER (9
// reals) records; POINTS1..3 (six reals each) are read in creation mode 3
// only. IDENTIFIER := the new element's number (giurec), 0 on failure; a
// failure leaves no element behind. Sets the current-state SORTIE to 4.
std::int32_t tczcot(const std::int32_t* typeRecord, const std::int32_t* positioning, const void* valueRecord,
                    const double* geometry, const double* leader, const double* points1,
                    const double* points2, const double* points3, std::int32_t* status,
                    std::int32_t* identifier) noexcept;
// Fills the same records from the dimension of element NUMBER; on failure
// (answer 1) they are left as they were.
std::int32_t tczrdi(const std::int32_t* number, std::int32_t* typeRecord, std::int32_t* positioning,
                    void* valueRecord, double* geometry, double* leader, std::int32_t* status) noexcept;
// The element as a dimensioning support: its TYPE and SUBTYPE as reported
// (a type 246 and a subtype 246 as 2; a type 248 as 1082, 1086, 1087 or
// 1088 by the real of its data item 2; a type 3 as the element on its chain
// of link 122, a type 3 still without one; a type 244 as its secondary
// type, else its subtype) and its
// CLASS: 0 (types -3, -5, -6, -249), 1 (102, 80..82, 86..89), 2 (1, 2, 3,
// 246, 247, 248) or 3 (any other, 5 and 36 among them). Answers 1 when a
// type-244 element's attributes cannot be read or a type-248 element's
// value is negative or missing.
std::int32_t tczcur(const std::int32_t* element, std::int32_t* type, std::int32_t* subtype,
                    std::int32_t* elementClass) noexcept;
// The same into RECORD words 1 to 3 (the record first set to 0, 0, 0, -1,
// -1, -1, 0, 0, 0, 0, 0, 0); WORD := the class. A type-5 element takes its
// subtype from the 16-bit value of its data item 51 (5, 6, 7, 9, 11 give 1,
// 5, 2, 3, 4; anything else 21) and is written into word 4. A failure sets
// word 4 to -1, writes "Pb evaluation {l{ment" and answers 1 with STATUS
// non-zero.
std::int32_t tczcu2(const std::int32_t* element, std::int32_t* record, std::int32_t* word,
                    std::int32_t* status) noexcept;
}  // extern "C"
