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
// to is negative, else 0, and reads no other argument.
std::int32_t ierset(const std::int32_t* status, ...);
std::int32_t ierecv(const std::int32_t* status, ...);
std::int32_t iercod(const std::int32_t* status, ...);
std::int32_t ierabd(const std::int32_t* status, ...);
std::int32_t iersex(const std::int32_t* status, ...);
std::int32_t ierbcl(const std::int32_t* status, ...);
std::int32_t ierdbl(const std::int32_t* status, ...);
std::int32_t ieradc(const std::int32_t* status, ...);
std::int32_t ierdft(const std::int32_t* status, ...);
std::int32_t ierdmp(const std::int32_t* status, ...);
std::int32_t ierdel(const std::int32_t* status, ...);
std::int32_t ierliv(const std::int32_t* status, ...);
std::int32_t ieradv(const std::int32_t* status, ...);
std::int32_t ierrem(const std::int32_t* status, ...);
std::int32_t ierdeb(const std::int32_t* status, ...);

// ---- Do-nothing entries ----------------------------------------------------
// They accept any arguments, change nothing and answer a fixed value.
std::int32_t crkts1(...);   // 11
std::int32_t crkinv(...);   // 10
std::int32_t dtasco(...);   // 9
std::int32_t trcdbsb(...);  // 8
std::int32_t trcnum(...);   // 7
std::int32_t syd49t(...);   // 6
std::int32_t pttsav(...);   // 5
std::int32_t prjinf(...);   // 4
std::int32_t trcprj(...);   // 3
std::int32_t kjsbdb(...);   // 2
std::int32_t vis2db(...);   // 1
std::int32_t plrpar(...);   // 0

// Always true (all bits set).
std::int32_t trcact();

}  // extern "C"

// Each behaviour below has its own section; keep additions inside it.

// ==== Error message tables and host message translation ====================

// Lookups in the error tables of the GDT and dimension family. A code that
// is not found sets the status to 9999 (and answers 1); a found one sets 0.
extern "C" {
// Line of the error message table; not found: blanks.
std::int32_t tcaelr(const std::int32_t* code, char* line, std::int32_t* status,
                    std::size_t lineLength);
// Host message number of codes 363 to 506; not found: 0.
std::int32_t tcaelc(const std::int32_t* code, std::int32_t* message, std::int32_t* status);
// Line of the curvilinear dimension line message (code 188 only).
std::int32_t tcaell(const std::int32_t* code, char* line, std::int32_t* status,
                    std::size_t lineLength);
// Host message of code 0 (5792).
std::int32_t tcaelw(const std::int32_t* code, std::int32_t* message, std::int32_t* status);
// Error kind (3 message line, 1 host message, 2 curvilinear, -1 unshown);
// not found: 0.
std::int32_t tcaety(const std::int32_t* code, std::int32_t* kind, std::int32_t* status);

// The program-wide translator: a non-zero status becomes host message 5792
// with its five lines in gmacer, and a level of 0 becomes 2. Status 0 gives
// message 0 and level 0.
std::int32_t gyuerr(const std::int32_t* status, std::int32_t* message, std::int32_t* level);

// Family translators over the fields of a host message record (q1..q4 are
// its words at bytes 16, 20, 68 and 72; five line lengths; five lines of
// lineLength characters). tcaera writes the "not recognised" message;
// tcbera clears the line count, q1, q3 and the level.
std::int32_t tcaera(const std::int32_t* status, std::int32_t* message, std::int32_t* level,
                    std::int32_t* q1, std::int32_t* q2, std::int32_t* q3, std::int32_t* q4,
                    std::int32_t* lineCount, std::int32_t* lineLengths, char* lines,
                    std::size_t lineLength);
std::int32_t tcbera(const std::int32_t* status, std::int32_t* message, std::int32_t* level,
                    std::int32_t* q1, std::int32_t* q2, std::int32_t* q3, std::int32_t* q4,
                    std::int32_t* lineCount, std::int32_t* lineLengths, char* lines,
                    std::size_t lineLength);

// With a non-zero status, a kind that the error kind table does not declare
// replaces the field (tczier: the message area) by a line saying so and
// answers 1; otherwise the field is left as it is and the answer is 0.
std::int32_t tczie0(const std::int32_t* status, char* field, const std::int32_t* kind,
                    std::size_t fieldLength);
std::int32_t tczier(const std::int32_t* status, const std::int32_t* kind);
}  // extern "C"

// ==== Context store and load-time initialisation ===========================

#include "host/basekit.h"

namespace kor {

inline constexpr std::uint8_t kLogicalTrue = 255;
inline constexpr std::uint8_t kLogicalFalse = 0;

// The program-wide visualisation-context store: the view settings of the
// current visualisation and the 2D view transform that goes with them.
struct VisuContextStore {
  double reference[2];      // reference point
  float scale;              // drawing scale outside a view
  float viewFactor;
  float placement[15];      // rows u, v, w, origin, then three more reals
  float transform[6];       // 2D view transform a, b, c, d, e, f
  std::int32_t limits[6];
  std::int32_t keptInteger;  // survives a reset
  std::uint8_t viewFlag;     // logical
  std::uint8_t contextFlag;  // logical; set: the older visualisation context
  std::uint8_t transformSet; // logical
};

VisuContextStore& visuContextStore();

// Whether DIVADEZ_ANNOTATION_UNCTRL_FIX22 was defined when the library was
// loaded. Read once; later changes of the environment are not seen.
bool environmentSwitch();

}  // namespace kor

// The visualisation context: 1 the older generation, 2 the current one.
enum class AnnOrvYagVisuContext : std::int32_t { Orv = 1, Yag = 2 };

AnnOrvYagVisuContext GetCurrentAnndVisuContext();
// 0, or KorE_UNEXPECTED (nothing changed) for a context other than 1 or 2.
std::int32_t SetCurrentAnndVisuContext(AnnOrvYagVisuContext context);

// The font mapping table kept for the whole program (null at load; released
// when the library is unloaded).
KorIDrwMappingTable_var GetCurrentMappingTable();
void SetCurrentMappingTable(KorIDrwMappingTable_var table);

extern "C" {
// Stores the seven view settings; the 2D view transform becomes the identity
// and its set flag false. tcvcol reads them back.
void tcvcor(const float* scale, const float* viewFactor, const float* placement,
            const double* reference, const std::int32_t* limits, const std::uint8_t* viewFlag,
            const std::uint8_t* contextFlag);
void tcvcol(float* scale, float* viewFactor, float* placement, double* reference,
            std::int32_t* limits, std::uint8_t* viewFlag, std::uint8_t* contextFlag);
// Reset of every setting but the kept integer.
void tcvco0();
// The transform from a 4x3 matrix (its reals 1, 2, 4, 5, 10, 11); set flag
// true. tcvcow reads the flag and the transform.
void tcvcox(const float* matrix);
void tcvcow(std::uint8_t* transformSet, float* transform);
void tcvcoy(const float* scale);
void tcvcop1(const std::uint8_t* viewFlag);
// Mode 1 reads the context flag; mode 2 sets it and resets the transform.
void tcvcor2(const std::int32_t* mode, std::uint8_t* flag);
// Mode 2 sets the kept integer; any other mode reads it.
void tcvcor3(const std::int32_t* mode, std::int32_t* value);
// Mirror settings of the visualisation session: axes A and B are two 2D
// points each, the centre one.
void tcvsmr(const std::int32_t* keptFlag, const std::int32_t* secondFlag, const double* axisA,
            const double* axisB, const double* centre);
// 1 when the environment switch is set, else 0; answers 0.
std::int32_t envfix(std::int32_t* sw);
}  // extern "C"

// ==== Font and symbol services =============================================

// ==== Code-page registry ===================================================

// Registry of the code pages and font codes of legacy fonts, numbered 1 to
// 512; kinds 1 single-byte, 2 double-byte, 8 other. Failures answer 1 with
// status 745.
extern "C" {
// Lowest number whose name has exactly `length` characters, equal to the
// first `length` characters of name; not found: number unchanged.
std::int32_t trcnum2(const char* name, const std::int32_t* length, std::int32_t* number,
                     std::int32_t* status, std::size_t nameLength);
// Status 0 when the number is that of a defined entry.
std::int32_t trcver(const std::int32_t* number, std::int32_t* status);
// The kind of a defined entry; otherwise the kind is left unchanged.
std::int32_t trctyp(const std::int32_t* number, std::int32_t* kind, std::int32_t* status);
}  // extern "C"

// ==== 2D geometry and view tools ===========================================

// ==== Integer and typed-value packing ======================================

// ==== Model element services and diagnostic dumps ==========================
extern "C" {
// Element class (1 to 4) of an annotation element and whether it is a text or
// GDT class (flag 255 for classes 1 and 2 of model types 37 and 98).
std::int32_t tcztyp(const std::int32_t* element, std::int32_t* elementClass, std::uint8_t* flag,
                    std::int32_t* status);
// Mode 2 stores a plane (version and plane numbers, nine reals) as user data
// of the element; any other mode reads the nine reals back (found 1).
std::int32_t gytud2(const std::int32_t* model, const std::int32_t* element,
                    const std::int32_t* mode, std::int32_t* found, const std::int32_t* numbers,
                    double* values, std::int32_t* status);
// Lists the element's items 281 and 282 as data statements.
void dumpdat(const std::int32_t* element);
}

