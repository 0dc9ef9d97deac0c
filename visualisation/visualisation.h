// Visualisation: the routines through which a run is started, computed and
// ended, the element tests, and the accessors through which other
// subsystems and the host reach the visualisation's records. The library's
// C++ records are in visualisation/session_context.h and
// visualisation/visualisation_run.h.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

// ---- Placement matrix accessor ---------------------------------------------
// Mode 1 reads the kept flag and matrix; mode 2 stores them and sets the
// placement switch to 1 when the flag is non-zero, else 0; other modes do
// nothing.
void tcvco3(const std::int32_t* mode, std::int32_t* flag, double* matrix) noexcept;

// ---- Run frame ---------------------------------------------------------------
// Start of a run: ends an unfinished run first, clears the run scalars, the
// work store and the output area, opens the element (ELEMENT -99: the
// sample, whose blocks the 8-word KEY locates) as member INDEX of its system
// with SCALE_SOURCE (1 the context store, 2 the current view) and computes
// its initial geometry. Failures: 122 "ERREUR TCBGTR", 132 "ERREUR TCBIGC".
std::int32_t tcvini(const std::int32_t* element, const std::int32_t* index,
                    const std::int64_t* key, const std::int32_t* scaleSource,
                    std::int32_t* status) noexcept;
// Compute step: display settings, link, display mode, reference geometry,
// position settings, then the path of the type code. Code 314 "NON VISU
// GLOBALE" (result 1, status 0) for an element drawn only with its set.
std::int32_t tcvmdl(const std::int32_t* element, std::int32_t* status) noexcept;
// Draws a model element: start and compute (no assembly).
std::int32_t tcvisu(const std::int32_t* element, std::int32_t* status) noexcept;
// Draws the sample element -99 whole (start, compute, assemble) with the
// project standard of ELEMENT in project mode. Status 0, or 1 on failure
// (the host's visualisation mode is then off again).
std::int32_t tcvstc(const std::int32_t* element, const std::int64_t* key,
                    const std::int32_t* colourSource, std::int32_t* status) noexcept;
// End of the run: every work area and the output list's work table given
// back; status 0; answers 0.
std::int32_t tcvend(std::int32_t* status) noexcept;
// HANDLE 0 gives back every work area of the work store; a handle of one of
// its descriptors gives back that area alone; any other value nothing. Each
// handle is cleared as its area goes back.
void tcvnet(const std::int32_t* handle) noexcept;
// View-matrix step: hands the current view's matrix (or the identity) to the
// host's do-nothing entry; the context store is left as it was.
void tcvmtf() noexcept;

// ---- Element tests -----------------------------------------------------------
// For an element of subtype 1: 1 when its parameter list (kind 74) holds an
// element of type 0 and subtype 36, or of type 104 or 107 with a data item
// 125; else 0. tcvnvs also answers 0 when the first view flag is set.
std::int32_t tcvnvs(const std::int32_t* element) noexcept;
std::int32_t tcvnvs2(const std::int32_t* element) noexcept;

// ---- Text-block measurement ---------------------------------------------------
// Measures the first COUNT characters of TEXT in the font of graphic
// description GRAPHIC at SCALE (the character height of the description
// times SCALE): EXTENT receives the width and the height of the text,
// SPACING the character spacing (width ratio times height), in model units.
// MODE 2 takes WIDTH_RATIO and SLANT from the caller, any other mode the
// description's own. A "QXFT" font of kind 1 leaves EXTENT's width as the
// caller had it. Failures set STATUS to the code: 602 "ERREUR TCTINI", 603
// "ERREUR TCTREA", 125 "ERREUR TCBDES", 1 "ERREUR ALTES", 105 "ERREUR
// TCBGFD" (also a font record of a kind other than 1 or 2), 202 "ERREUR
// CGQCFO", 203 "ERREUR CGQTXV"; the work area is given back on every exit.
std::int32_t tcvblc(const std::int32_t* count, const char* text, const std::int32_t* graphic,
                    const double* scale, const std::int32_t* mode, const double* widthRatio,
                    const double* slant, double* extent, double* spacing, std::int32_t* status,
                    std::size_t textLength) noexcept;

}  // extern "C"
