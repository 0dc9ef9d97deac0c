// Common services: the status convention, the error-recording and
// do-nothing entries, the error tables and the host message translator.
//
// Every procedural routine takes its arguments by reference; each text
// argument's length follows all other arguments, by value, in the order of
// the text arguments. A routine used as a function answers 0 when done and 1
// when it failed.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

// ---- Error-recording entries ---------------------------------------------
// They keep nothing: each answers 1 when the status its first argument points
// to is negative, else 0, and reads no other argument. Each has the fixed
// argument list that the library passes; a caller that passes more (any
// arguments, for the last eight) does no harm, as the callee reads only the
// first.
// status, error context block, error family, error number.
std::int32_t ierset(const std::int32_t* status, const std::int32_t* context,
                    const std::int32_t* family, const std::int32_t* number) noexcept;
// status, error context block, label, value kind, value count, value, then
// the hidden lengths of the label and of a text value.
std::int32_t ierecv(const std::int32_t* status, const std::int32_t* context, const char* label,
                    const std::int32_t* kind, const std::int32_t* count, const void* value,
                    std::size_t labelLength, std::size_t valueLength) noexcept;
// status, error context block, error family, code.
std::int32_t iercod(const std::int32_t* status, const std::int32_t* context,
                    const std::int32_t* family, const std::int32_t* code) noexcept;
// status, error context block.
std::int32_t ierabd(const std::int32_t* status, const std::int32_t* context) noexcept;
// status, error context block, 2, error family, error kind or value.
std::int32_t iersex(const std::int32_t* status, const std::int32_t* context,
                    const std::int32_t* two, const std::int32_t* family,
                    const std::int32_t* kind) noexcept;
// status, error context block.
std::int32_t ierbcl(const std::int32_t* status, const std::int32_t* context) noexcept;
// error context block (read as the status), flag byte.
std::int32_t ierdbl(const std::int32_t* status, const char* flag) noexcept;
// Not called by the library: the status only.
std::int32_t ieradc(const std::int32_t* status) noexcept;
std::int32_t ierdft(const std::int32_t* status) noexcept;
std::int32_t ierdmp(const std::int32_t* status) noexcept;
std::int32_t ierdel(const std::int32_t* status) noexcept;
std::int32_t ierliv(const std::int32_t* status) noexcept;
std::int32_t ieradv(const std::int32_t* status) noexcept;
std::int32_t ierrem(const std::int32_t* status) noexcept;
std::int32_t ierdeb(const std::int32_t* status) noexcept;

// ---- Do-nothing entries ----------------------------------------------------
// They read no argument, change nothing and answer a fixed value. They take
// no parameters (kjsbdb the one list the library passes): a caller may pass
// any arguments, which they never read.
std::int32_t crkts1() noexcept;   // 11
std::int32_t crkinv() noexcept;   // 10
std::int32_t dtasco() noexcept;   // 9
std::int32_t trcdbsb() noexcept;  // 8
std::int32_t trcnum() noexcept;   // 7
std::int32_t syd49t() noexcept;   // 6
std::int32_t pttsav() noexcept;   // 5
std::int32_t prjinf() noexcept;   // 4
std::int32_t trcprj() noexcept;   // 3
// The double-byte conversion: text, character count, converted text, its
// length, status, then the hidden lengths of the two texts. Answers 2.
std::int32_t kjsbdb(const char* text, const std::int32_t* count, char* converted,
                    std::int32_t* convertedLength, std::int32_t* status, std::size_t textLength,
                    std::size_t convertedTextLength) noexcept;
std::int32_t vis2db() noexcept;   // 1
std::int32_t plrpar() noexcept;   // 0

// Always true (all bits set).
std::int32_t trcact() noexcept;

}  // extern "C"

// Each behaviour below has its own section; keep additions inside it.

// ==== Error message tables and host message translation ====================

// Lookups in the error tables of the GDT and dimension family. A code that
// is not found sets the status to 9999 (and answers 1); a found one sets 0.
extern "C" {
// Line of the error message table; not found: blanks.
std::int32_t tcaelr(const std::int32_t* code, char* line, std::int32_t* status,
                    std::size_t lineLength) noexcept;
// Host message number of codes 363 to 506; not found: 0.
std::int32_t tcaelc(const std::int32_t* code, std::int32_t* message, std::int32_t* status) noexcept;
// Line of the curvilinear dimension line message (code 188 only).
std::int32_t tcaell(const std::int32_t* code, char* line, std::int32_t* status,
                    std::size_t lineLength) noexcept;
// Host message of code 0 (5792).
std::int32_t tcaelw(const std::int32_t* code, std::int32_t* message, std::int32_t* status) noexcept;
// Error kind (3 message line, 1 host message, 2 curvilinear, -1 unshown);
// not found: 0.
std::int32_t tcaety(const std::int32_t* code, std::int32_t* kind, std::int32_t* status) noexcept;

// The program-wide translator: a non-zero status becomes host message 5792
// with its five lines in gmacer, and a level of 0 becomes 2. Status 0 gives
// message 0 and level 0.
std::int32_t gyuerr(const std::int32_t* status, std::int32_t* message, std::int32_t* level) noexcept;

// Family translators over the fields of a host message record (q1..q4 are
// its words at bytes 16, 20, 68 and 72; five line lengths; five lines of
// lineLength characters). tcaera writes the "not recognised" message;
// tcbera clears the line count, q1, q3 and the level.
std::int32_t tcaera(const std::int32_t* status, std::int32_t* message, std::int32_t* level,
                    std::int32_t* q1, std::int32_t* q2, std::int32_t* q3, std::int32_t* q4,
                    std::int32_t* lineCount, std::int32_t* lineLengths, char* lines,
                    std::size_t lineLength) noexcept;
std::int32_t tcbera(const std::int32_t* status, std::int32_t* message, std::int32_t* level,
                    std::int32_t* q1, std::int32_t* q2, std::int32_t* q3, std::int32_t* q4,
                    std::int32_t* lineCount, std::int32_t* lineLengths, char* lines,
                    std::size_t lineLength) noexcept;

// With a non-zero status, a kind that the error kind table does not declare
// replaces the field (tczier: the message area) by a line saying so and
// answers 1; otherwise the field is left as it is and the answer is 0.
std::int32_t tczie0(const std::int32_t* status, char* field, const std::int32_t* kind,
                    std::size_t fieldLength) noexcept;
std::int32_t tczier(const std::int32_t* status, const std::int32_t* kind) noexcept;
}  // extern "C"

// ==== Context store and load-time initialisation ===========================

extern "C" {
// Stores the seven view settings; the 2D view transform becomes the identity
// and its set flag false. tcvcol reads them back.
void tcvcor(const float* scale, const float* viewFactor, const float* placement,
            const double* reference, const std::int32_t* limits, const std::uint8_t* viewFlag,
            const std::uint8_t* contextFlag) noexcept;
void tcvcol(float* scale, float* viewFactor, float* placement, double* reference,
            std::int32_t* limits, std::uint8_t* viewFlag, std::uint8_t* contextFlag) noexcept;
// Reset of every setting but the kept integer.
void tcvco0() noexcept;
// The transform from a 4x3 matrix (its reals 1, 2, 4, 5, 10, 11); set flag
// true. tcvcow reads the flag and the transform.
void tcvcox(const float* matrix) noexcept;
void tcvcow(std::uint8_t* transformSet, float* transform) noexcept;
void tcvcoy(const float* scale) noexcept;
void tcvcop1(const std::uint8_t* viewFlag) noexcept;
// Mode 1 reads the context flag; mode 2 sets it and resets the transform.
void tcvcor2(const std::int32_t* mode, std::uint8_t* flag) noexcept;
// Mode 2 sets the kept integer; any other mode reads it.
void tcvcor3(const std::int32_t* mode, std::int32_t* value) noexcept;
// The host's store of the link record of the visualisation session: the
// link-offset-set flag, the link-query flag, the second frame as its first
// two points (axis A) and its last two (axis B), and the further point
// (centre).
void tcvsmr(const std::int32_t* keptFlag, const std::int32_t* secondFlag, const double* axisA,
            const double* axisB, const double* centre) noexcept;
// 1 when the environment switch is set, else 0; answers 0.
std::int32_t envfix(std::int32_t* sw) noexcept;
}  // extern "C"

// ==== Font and symbol services =============================================
// The class-based font services are in common/DrwFontServices.h.
extern "C" {

// Characteristics of a legacy font. Text lengths 8, 8 and 80 follow. Mode 2
// answers 1 at once; otherwise the name out receives the legacy name, the
// field 80 blanks, one 1, two 2, the code-set kind 1 (single-byte) or 2
// (double-byte), metrics m2, m1, m3, m4, m5, 0, 0 and the sizes m1 - m3 and
// m4 - m5 (60 and 44 when not above 0.1); answers 0. A missing argument is
// reported and answers 1.
std::int32_t cgqcfo(const std::int32_t* mode, const char* legacyName, char* nameOut,
                    std::int32_t* one, std::int32_t* two, std::int32_t* codeSetKind,
                    char* field, std::int32_t* metrics, double* sizes, std::int32_t* status,
                    std::size_t legacyNameLength, std::size_t nameOutLength,
                    std::size_t fieldLength) noexcept;

// Measures a text (its first min(count, 256) bytes) in a legacy font at a
// position: the text box and the box (four corners each, eight reals). a, b,
// c and d are not used. Answers 0; a missing argument or a negative count is
// reported and answers 1.
std::int32_t cgqtxv(const void* a, const std::int32_t* count, const void* b, const char* text,
                    const char* legacyName, const double* height, const std::int32_t* boxMode,
                    const double* r1, const double* r2, const std::int32_t* horizontalMode,
                    const std::int32_t* verticalMode, const std::int32_t* originCode,
                    const double* position, const void* c, const void* d, double* box,
                    double* textBox, std::int32_t* status, std::size_t textLength,
                    std::size_t legacyNameLength) noexcept;

// Copies between single-byte and double-byte codings: the bytes are kept.
// flag 1 = 1, target count = count, flags 2 and 3 = 0; when test is above 0
// the count bytes are copied. Answers 1 for a negative count.
std::int32_t kjstki(const char* text, const std::int32_t* count, const std::int32_t* test,
                    const void* unused, char* target, std::int32_t* targetCount,
                    std::int32_t* flag1, std::int32_t* flag2, std::int32_t* flag3,
                    std::size_t textLength, std::size_t targetLength) noexcept;
std::int32_t kjstko(const char* text, const std::int32_t* count, const std::int32_t* test,
                    const void* unused1, const void* unused2, char* target,
                    std::int32_t* targetCount, std::int32_t* flag1, std::int32_t* flag2,
                    std::int32_t* flag3, std::size_t textLength, std::size_t targetLength) noexcept;

// Text copies between code sets: target count = count, conversion flag -1,
// the bytes copied unchanged. Answers 1, copying nothing, when the count
// (esctps, esctpp: the second count) is negative. The fonts are not used.
std::int32_t esctsp(const char* text, std::int32_t* count, const char* font,
                    std::int32_t* countAgain, std::int32_t* conversion, char* target,
                    std::int32_t* targetCount, std::size_t textLength, std::size_t fontLength,
                    std::size_t targetLength) noexcept;
std::int32_t esctps(const char* font, const char* text, const std::int32_t* count,
                    const std::int32_t* countAgain, std::int32_t* conversion, char* target,
                    std::int32_t* targetCount, std::size_t fontLength, std::size_t textLength,
                    std::size_t targetLength) noexcept;
std::int32_t esctpp(const char* fontFrom, const char* fontTo, const char* text,
                    const std::int32_t* count, const std::int32_t* countAgain,
                    std::int32_t* conversion, char* target, std::int32_t* targetCount,
                    std::size_t fontFromLength, std::size_t fontToLength,
                    std::size_t textLength, std::size_t targetLength) noexcept;

// Font record of a legacy font: the library keeps none, so kind 0, flag 1,
// value 0; answers 0.
std::int32_t esrfic(const char* name, std::int32_t* kind, std::int32_t* flag,
                    std::int32_t* value, std::size_t nameLength) noexcept;

}  // extern "C"

// ==== Code-page registry ===================================================

// Registry of the code pages and font codes of legacy fonts, numbered 1 to
// 512; kinds 1 single-byte, 2 double-byte, 8 other. Failures answer 1 with
// status 745.
extern "C" {
// Lowest number whose name has exactly `length` characters, equal to the
// first `length` characters of name; not found: number unchanged.
std::int32_t trcnum2(const char* name, const std::int32_t* length, std::int32_t* number,
                     std::int32_t* status, std::size_t nameLength) noexcept;
// Status 0 when the number is that of a defined entry.
std::int32_t trcver(const std::int32_t* number, std::int32_t* status) noexcept;
// The kind of a defined entry; otherwise the kind is left unchanged.
std::int32_t trctyp(const std::int32_t* number, std::int32_t* kind, std::int32_t* status) noexcept;
}  // extern "C"

// ==== 2D geometry and view tools ===========================================
// Points and vectors are two 64-bit reals x, y. Tolerances are those of the
// host's tolerance record: length (1), squared length (3), angle (4), point
// coincidence (7); the large bound (2) stands for an open end.
//
// Line record: n.x, n.y, c, tmin, tmax: the points X with n.X = c for the
// unit normal n; the parameter of X is X.x n.y - X.y n.x; tmin and tmax bound
// the segment. Arc record: centre x, y, radius, start and end angle.
// Logical flags are single bytes, true when their lowest bit is set.
extern "C" {

// The tcvo family of planar computations.
// Angle of Q - P in (-pi, pi]; 0 when P and Q coincide.
void tcvoag(const double* p, const double* q, double* angle) noexcept;
// Radius |P1 - Z| and the angles of P1 and P2 around Z in [0, 2 pi); the end
// angle is raised by 2 pi when it does not lie past the start.
void tcvoar(const double* z, const double* p1, const double* p2, double* radius,
            double* start, double* end) noexcept;
// The four corners of a box of width w and height h centred at Z along the
// unit direction u: top left, top right, bottom right, bottom left.
void tcvobx(const double* z, const double* u, const double* w, const double* h, double* box) noexcept;
// The point at arc length s from P on the circle of centre Z through P,
// counter-clockwise when sense is 1, clockwise otherwise.
void tcvoca(const double* z, const double* p, const double* s, const std::int32_t* sense,
            double* out) noexcept;
// 2 when P and Q coincide within the point tolerance, else 1.
void tcvodf(const double* p, const double* q, std::int32_t* code) noexcept;
// |Q - P|.
void tcvods(const double* p, const double* q, double* distance) noexcept;
// The box grown by d on every side.
void tcvogp(const double* box, const double* d, double* out) noexcept;
// Whether the line through P and Q crosses the box: 1 it does (or P and Q
// coincide, or P is a corner), 0 it only touches it, -1 it misses it.
void tcvoin(const double* p, const double* q, const double* box, std::int32_t* answer) noexcept;
// P + t direction.
void tcvoln(const double* p, const double* direction, const double* t, double* out) noexcept;
// Where the line Z-P meets the circle of radius r around Z, nearer P.
void tcvopc(const double* r, const double* z, const double* p, double* out) noexcept;
// Foot of the perpendicular from P on line AB (the midpoint of A and B when
// they coincide); answers tcvodf's code of A and B.
std::int32_t tcvopl(const double* a, const double* b, const double* p, double* out) noexcept;
// Mirror image of P across line AB.
void tcvosl(const double* a, const double* b, const double* p, double* out) noexcept;
// Unit vector from P to Q; (0, 0) when they lie within the length tolerance.
void tcvovc(const double* p, const double* q, double* out) noexcept;

// Line through P and Q, bounded at the points whose flag is set. Answers 1
// when the points coincide within the length tolerance, else 0.
std::int32_t b_ln2pt0(const double* p, const double* q, const std::uint8_t* boundP,
                      const std::uint8_t* boundQ, double* line) noexcept;
// Intersections of a line with a circle or arc. wanted: 1 points, 2 line
// parameters and arc angles, 3 line directions and arc tangents, 4 the line
// is bounded, 5 the arc is bounded. Status 0, or 6 when there is none.
void b_wdydc(const double* line, const double* arc, const std::uint8_t* wanted,
             const double* tolerance, const std::int32_t* maximum, std::int32_t* count,
             std::int32_t* status, double* points, double* lineParameters,
             double* lineDirections, double* arcAngles, double* arcTangents) noexcept;
// Intersection of two lines; wanted as for b_wdydc (4 and 5 bound the first
// and the second line). Status 0, 6 when there is none, 8 when the lines
// overlap.
void b_wdydd(const double* line1, const double* line2, const std::uint8_t* wanted,
             const double* tolerance, const std::int32_t* maximum, std::int32_t* count,
             std::int32_t* status, double* point, double* parameter1, double* direction1,
             double* parameter2, double* direction2) noexcept;

// View services over the context store's view placement (rows u and v) and
// the placement of the visualisation.
// Direction angle in [0, 2 pi) of (u.x, v.x); flag true.
void angfen(float* angle, std::uint8_t* flag) noexcept;
// The view angle a (stored into the visualisation session) applied by mode:
// 1 out = a; 2 out = the remainder of value - a by 2 pi (sign kept); 3 value
// and out are 2D vectors, out = value turned by -a. Nothing while a
// placement matrix is set. Status 0; answers 0.
std::int32_t tcvwin(const std::int32_t* mode, const double* value, double* out,
                    std::int32_t* status) noexcept;
// Whether the view mirrors (u x v < 0) and shows upside down (mirrors with
// v.y < 0); both false on a support of model type 37 with a placement matrix.
void tcvflp(std::uint8_t* mirror, std::uint8_t* upside) noexcept;
// Orientation flags of three points of the placement's support plane seen
// through the placement matrix; set tells whether a matrix is set.
void tcvfdt(const double* p1, const double* p2, const double* p3, std::uint8_t* set,
            std::uint8_t* flagA, std::uint8_t* flagB) noexcept;

// Reference plane N of the current element (data item 9 of the element in
// the view record): origin and the two axes, carried through the active axis
// system. Reports through the host message record; answers 1 on failure
// (status 5013 plane number out of range, 5014 record number mismatch, 5015
// current element of kind 2 or 4, 1997 plane or axis-system data missing).
std::int32_t gcrbpl(const std::int32_t* element, const std::int32_t* plane, double* origin,
                    double* axis1, double* axis2, std::int32_t* status) noexcept;

}  // extern "C"

// ==== Integer and typed-value packing ======================================
//
// A typed value item is 24 bytes: bytes 0-1 the type code (16-bit: 1 byte,
// 2 16-bit integer, 4 32-bit integer, 5 32-bit real, 8 64-bit real, 11..90 a
// text of code - 10 characters, negative a text of -code characters that runs
// on through the whole of the following items), bytes 2-7 the parameter
// name, bytes 8-23 the value.

extern "C" {

// Copies `count` rows of fixed-width fields between A and B (widths and
// strides in bytes). Direction true (lowest bit) copies A to B, false B to
// A. Mode 0 copies the shorter width; 1 fills the rest of a target row with
// zero bytes, 3 with blanks; 2 converts reals between widths 4, 8 and 16.
// Status 2 bad counts, widths or strides; 3 unknown mode.
std::int32_t cotage(void* a, const std::int32_t* widthA, const std::int32_t* strideA, void* b,
                    const std::int32_t* widthB, const std::int32_t* strideB,
                    const std::int32_t* count, const std::int32_t* mode,
                    const std::int32_t* direction, std::int32_t* status) noexcept;

// Direction true: target is n elements of 1 (cpi1i4) or 2 (cpi2i4) bytes,
// the low bytes of the n 32-bit integers of source. False: target is n
// 32-bit integers, the zero-extended elements of source.
void cpi1i4(const std::int32_t* direction, void* target, const void* source,
            const std::int32_t* n) noexcept;
void cpi2i4(const std::int32_t* direction, void* target, const void* source,
            const std::int32_t* n) noexcept;

// Takes typed value item number `index` (1-based) of the list into the
// decoded item and moves `index` past it and past any items its text runs
// on through. Status 4 for a type code it does not accept, 36 when the work
// area of a text longer than 88 characters could not be taken.
std::int32_t decodp(const char* items, std::int32_t* index, std::int32_t* status,
                    std::size_t itemLength) noexcept;

// Appends the pending value to `buffer` at the 1-based `position` and
// advances it by the value's byte length.
std::int32_t rempil(char* buffer, std::int32_t* position, std::int32_t* status) noexcept;

}  // extern "C"

// ==== Model element services and diagnostic dumps ==========================
extern "C" {
// Element class (1 to 4) of an annotation element and whether it is a text or
// GDT class (flag 255 for classes 1 and 2 of model types 37 and 98).
std::int32_t tcztyp(const std::int32_t* element, std::int32_t* elementClass, std::uint8_t* flag,
                    std::int32_t* status) noexcept;
// Mode 2 stores a plane (version and plane numbers, nine reals) as user data
// of the element; any other mode reads the nine reals back (found 1).
std::int32_t gytud2(const std::int32_t* model, const std::int32_t* element,
                    const std::int32_t* mode, std::int32_t* found, const std::int32_t* numbers,
                    double* values, std::int32_t* status) noexcept;
// Lists the element's items 281 and 282 as data statements.
void dumpdat(const std::int32_t* element) noexcept;
// Lists the element's items of the code (0: the seven blocks 160-166; one
// block, 168, 169, 281 or 282; any other code: the items of the last call).
void dumpjbm(const std::int32_t* element, const std::int32_t* code) noexcept;
}

