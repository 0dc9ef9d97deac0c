// Annotation geometry: what the geometry subsystem serves to the annotation
// context and the label composition, built ahead of the rest of the
// subsystem.
#pragma once

#include <cstddef>
#include <cstdint>

// Each behaviour below has its own section; keep additions inside it.

// ==== Attached curves ======================================================

extern "C" {
// Length in words of the curve element's mathematical description (its data
// item 2). Status 0; result 1 when the item cannot be found.
std::int32_t tcblc1(const std::int32_t* element, std::int32_t* length, std::int32_t* status) noexcept;
// Copies the mathematical description (data item 2, as many words as the
// host reports, the length tcblc1 gives) into `description` and the first
// three words of the limitation block (data item 3) into `limits`. Result 1
// when either item is missing or the limitation block holds fewer than three
// words (nothing is copied then). The status is not changed.
std::int32_t tcblcu(const std::int32_t* element, std::uint64_t* description,
                    std::uint64_t* limits, std::int32_t* status) noexcept;
// Tangent angles, in [0, 2 pi), at the start and the end of the spanned part
// of the curve, read into DESCRIPTION (tcblc1 words) and LIMITS (3 words).
// Result 1 with "ERREUR TCBLCU DANS TCBGRV" (status 1 unless the read set
// one) when the curve cannot be read.
std::int32_t tcbgrv(const std::int32_t* element, std::uint64_t* description, std::uint64_t* limits,
                    double* startAngle, double* endAngle, std::int32_t* status) noexcept;
// Projection of POINT (x, y) on the spanned part of the element's curve:
// the signed arc length from the middle of the part (clamped to its ends),
// the foot and the tangent there (x, y, z each). Outputs start at 0; a
// curve without description words gives nothing more and answers 0. Result
// 1 with status 1 when there is no projection, when the curve or a work
// area cannot be had, or when the limitation's last segment lies before its
// first; every work area is given back.
std::int32_t tcbppv(const std::int32_t* element, const double* point, double* distance, double* foot,
                    double* tangent, std::int32_t* status) noexcept;
}

// ==== Side test, extension-line jog and angular label layout ===============

extern "C" {
// Whether Q lies to the left of A->B (SENSE 1: cross product at least 0) or
// to the right (SENSE 2: at most 0): FLAG 255 or 0; 0 when B or Q lies on A
// within the zero-length tolerance, and for any other sense.
void tcbugc(const double* a, const double* b, const double* q, const std::int32_t* sense,
            std::uint8_t* flag) noexcept;
// The jog of an extension line from (AX, AY) to (BX, BY) drawn in function
// mode 2: the points P1, P2 and P3 of its three pieces A-P1, P1-P2, P2-P3.
// END_NUMBER 1 puts the jog on one side of the dimension line, any other on
// the other. Result 1 with "NORME DU VECTEUR NULLE: DIVISION PAR 0" (error
// number 115, status unchanged) for an element of zero length.
std::int32_t tcbgfu(const std::int32_t* element, const double* ax, const double* ay, const double* bx,
                    const double* by, const std::int32_t* endNumber, double* p1x, double* p1y,
                    double* p2x, double* p2y, double* p3x, double* p3y, std::int32_t* status) noexcept;
// Angular layout of a label of EXTENT (width, height) in a crowded
// dimension line: CODE (5), POINT (the placed label point), ANGLE and SIDE
// (the end selector). Result 1 when the placement computation fails.
std::int32_t tcbgsl(const std::int32_t* element, const double* extent, std::int32_t* code, double* point,
                    double* angle, std::int32_t* side, std::int32_t* status) noexcept;
}

// ==== Leader pieces ========================================================

extern "C" {
// The middle leader: one segment from the middle point, or two for leader
// kind 2, into the scratch's first leader piece. Status 0; answers 0.
std::int32_t tcbiea(const std::int32_t* element, const std::int32_t* leaderKind,
                    const std::int32_t* geometryKind, std::int32_t* status) noexcept;
// The second leader piece at one end, into the scratch. Result 1 with
// "ERREUR TCBGLO SUR PS LDC" when the orientation of label part 2 fails.
std::int32_t tcbi2p(const std::int32_t* element, const std::int32_t* geometryKind,
                    const std::int32_t* turnSense, std::int32_t* status) noexcept;
// The underline leader: the end that carries the underline becomes the new
// first point, the underline is shortened or prolonged to its length and a
// jogged end moved outwards. Writes TURN_SENSE and both new points.
void tcbgul(const std::int32_t* element, const std::int32_t* functionModes, const double* x1,
            const double* y1, const double* x2, const double* y2, const std::int32_t* geometryKind,
            const double* centre, std::int32_t* turnSense, double* newFirst, double* newSecond) noexcept;
}

// ==== Font data of graphic descriptions ====================================

extern "C" {
// Font record of graphic description n. For n of 1 up to the graphic count
// the program-wide record is updated from entry n and copied out; for n of 0
// or less the record as last built is copied out. A number above the count,
// or a failed copy, reports "ERREUR CRCCOP TCBGFD" and answers 1 (status 0).
std::int32_t tcbgfd(const std::int32_t* number, unsigned char* record, std::int32_t* status) noexcept;
}

// ==== Initial geometry =====================================================
//
// Once per display, right after the annotation is opened, the initial
// geometry fills the dimension geometry scratch (geometry/dimension_scratch.h)
// that the later geometry, label and visualisation steps read.

extern "C" {
// Entry of the initial geometry: runs tcbig1; its failure answers 1 with
// "ERREUR SUR INITIALISATION DE TCCINI" and a status that is never 0.
std::int32_t tcbigc(const std::int32_t* element, std::int32_t* status) noexcept;
// End points, arrangement, dimension-system adjustment, middle point and
// directions by geometry kind, label directions and leader pieces.
std::int32_t tcbig1(const std::int32_t* element, std::int32_t* status) noexcept;
// Label directions: reference and normal direction, orientation flag,
// system arrangement flag and the two screen directions.
std::int32_t tcbig2(const std::int32_t* element, std::int32_t* status) noexcept;
}

// ==== One-terminator dimension and fictive centre ==========================

extern "C" {
// Keeps the end that carries the terminator and places the other end at the
// one-terminator length from it, along the line or around the arc; writes
// both new points (x, y) and the turn sense. FUNCTION_MODES are the two
// LMOFUN bytes, the ends are four reals, CENTRE a pair.
std::int32_t tcbg1p(const std::int32_t* element, const std::int32_t* functionModes,
                    const std::int32_t* typeCode, const std::int32_t* ldemic,
                    const std::int32_t* secondLeader, const double* x1, const double* y1,
                    const double* x2, const double* y2, const std::int32_t* geometryKind,
                    const double* centre, double* newFirst, double* newSecond,
                    std::int32_t* turnSense, std::int32_t* status) noexcept;
// The jogged line from the base end (the first end when MODE is 1, else the
// second) to the fictive centre: writes its four points into the scratch.
// Fails with "LE CENTRE FICTIF EST INCORRECT" (status 1, scratch unchanged)
// when the construction would divide by a length or sine within the
// zero-length tolerance.
std::int32_t tcbgfo(const std::int32_t* element, const double* x1, const double* y1,
                    const double* x2, const double* y2, const double* cx, const double* cy,
                    const std::int32_t* mode, std::int32_t* status) noexcept;
}

// ==== Dimension-line components and position settings =====================

extern "C" {
// The position settings: component count N, word 2 (LMODUA, 3 for a
// dimension-line underline), LDEMIC, the end function modes of both ends
// (two words, left as they were for a code outside 1 to 3), LEADER, LFALCO,
// the underline reference and the radius-centre flag. Status 0.
void tcbgpe(const std::int32_t* element, std::int32_t* n, std::int32_t* word2,
            std::int32_t* word3, std::int32_t* endModes, std::int32_t* leader,
            std::int32_t* lfalco, std::int32_t* underline, std::int32_t* radiusCentre,
            std::int32_t* status) noexcept;
// The component count, the leader flag and the radius-centre flag alone.
void tcbepe(const std::int32_t* element, std::int32_t* n, std::int32_t* leader,
            std::int32_t* radiusCentre, std::int32_t* status) noexcept;
// The components of the dimension line, one entry of each array per
// component (N from tcbepe): type, trace (1 straight, else the geometry
// kind), first point (centre of an arc), the two ends (points), line type,
// colour, thickness.
std::int32_t tcbgc2(const std::int32_t* element, std::int32_t* types, std::int32_t* traces,
                    double* firstPoints, double* ends1, double* ends2, std::int32_t* lineTypes,
                    std::int32_t* colours, double* thicknesses, std::int32_t* status) noexcept;
// Component types and traces.
std::int32_t tcbgr1(const std::int32_t* element, const std::int32_t* typeCode, const std::int32_t* n,
                    const std::int32_t* leader, const std::int32_t* radiusCentre,
                    std::int32_t* types, std::int32_t* traces, double* firstPoints,
                    std::int32_t* status) noexcept;
// Component end points from the scratch.
void tcbgr2(const std::int32_t* element, const std::int32_t* typeCode, const std::int32_t* n,
            const std::int32_t* leader, const std::int32_t* radiusCentre,
            const std::int32_t* firstTrace, double* ends1, double* ends2) noexcept;
// Component line attributes: one tcbg31 call per component.
std::int32_t tcbgr3(const std::int32_t* element, const std::int32_t* n, const std::int32_t* leader,
                    std::int32_t* lineTypes, double* thicknesses, std::int32_t* colours,
                    std::int32_t* status) noexcept;
// Line type, thickness and colour of the dimension line (selector 1) or of
// its leader (2); of the first attachment line for a note.
std::int32_t tcbg31(const std::int32_t* element, const std::int32_t* selector,
                    std::int32_t* lineType, double* thickness, std::int32_t* colour,
                    std::int32_t* status) noexcept;
}

// ==== Dimension-line settings ===============================================

extern "C" {
// Settings of the dimension line: label-reach mode, leader side, the length
// selectors and prolongation kinds of both ends, the two lengths, the gap to
// the label frame, the default prolongation, the kind-3 prolongation and the
// line symbol code. Types 1 to 7 go to tcbgi1; any other type gets mode 2
// and the two note lengths, the other outputs left as they were.
std::int32_t tcbgc1(const std::int32_t* element, std::int32_t* reachMode, std::int32_t* leaderSide,
                    std::int32_t* selectors, std::int32_t* kinds, double* lengths, double* gap,
                    double* defaultProlongation, double* prolongation, std::int32_t* symbolCode,
                    std::int32_t* status) noexcept;
// The same settings of a dimension, in this argument order.
std::int32_t tcbgi1(const std::int32_t* element, std::int32_t* reachMode, std::int32_t* leaderSide,
                    std::int32_t* selectors, std::int32_t* kinds, double* gap, double* lengths,
                    double* prolongation, double* defaultProlongation, std::int32_t* symbolCode,
                    std::int32_t* status) noexcept;
// Length selectors, leader side, lengths, prolongation kinds and the kind-3
// prolongation, for reach mode MODE, N components, arrangement word W, the
// leader flag and text side X. ONE is not read.
std::int32_t tcbgi4(const std::int32_t* element, const std::int32_t* one, const std::int32_t* mode,
                    const std::int32_t* n, const std::int32_t* word, const std::int32_t* leader,
                    const std::int32_t* side, std::int32_t* leaderSide, std::int32_t* selectors,
                    std::int32_t* kinds, double* lengths, double* prolongation, std::int32_t* status) noexcept;
// The kind-3 prolongation of a half dimension (mode 1), a radius (2) or a
// diameter (3) on text side X.
std::int32_t tcbgi3(const std::int32_t* element, const std::int32_t* side, const std::int32_t* mode,
                    double* prolongation, std::int32_t* status) noexcept;
// Gap, default prolongation and line symbol code.
std::int32_t tcbgi5(const std::int32_t* element, const std::int32_t* reachMode, const std::int32_t* leader,
                    const std::int32_t* n, const std::int32_t* word, const std::int32_t* side, double* gap,
                    double* defaultProlongation, std::int32_t* symbolCode, std::int32_t* status) noexcept;
}

// ==== End shift and one-terminator lengths =================================

extern "C" {
// Moves the two points (x1, y1) and (x2, y2) in place by the end shift of
// their end codes (2 lengthens the line, 3 shortens it). Status 0.
std::int32_t tcbgr4(const std::int32_t* element, double* x1, double* y1, double* x2, double* y2,
                    const std::int32_t* endCodes, std::int32_t* status) noexcept;
// Length of the one-terminator dimension (tcbgrd) and of the half dimension
// (tcbgdm). A type the mode does not serve answers 1 with "TYPE DE COTATION
// NON UTILISABLE" and the status left at 0. SPARE is not read.
std::int32_t tcbgrd(const std::int32_t* element, const std::int32_t* mode, const std::int32_t* typeCode,
                    const std::int32_t* side, const std::int32_t* spare, double* length,
                    std::int32_t* status) noexcept;
std::int32_t tcbgdm(const std::int32_t* element, const std::int32_t* mode, const std::int32_t* typeCode,
                    const std::int32_t* side, const std::int32_t* spare, double* length,
                    std::int32_t* status) noexcept;
}

// ==== Display settings readers =============================================

extern "C" {
// Type code, subtype, display mode (LVISUA, 6 given as 1), leader count and
// element count of the open annotation. A type code outside the drawn
// kinds answers 1 with "ERREUR SUR TYPE DE LA COTE: LTYPLM" (status 0).
std::int32_t tcbgse(const std::int32_t* element, std::int32_t* typeCode, std::int32_t* subtype,
                    std::int32_t* displayMode, std::int32_t* leaderCount,
                    std::int32_t* elementCount, std::int32_t* status) noexcept;
// Display settings: SECRIC, SECRIT, switches A and B, STAILL, SRFDI6,
// SGOMME, SPOLIT and the computation version. Status 0.
void tcbgre(const std::int32_t* element, std::int32_t* secric, std::int32_t* secrit,
            std::int32_t* switchA, std::int32_t* switchB, std::int32_t* staill,
            std::int32_t* srfdi6, std::int32_t* sgomme, std::int32_t* spolit,
            std::int32_t* version, std::int32_t* status) noexcept;
// Reference geometry values: SPRIOR, SDILIS, SANGMI, SANGMA, STELIB,
// SMAJOR, SDIMIN, SMINIC.
std::int32_t tcbgrs(const std::int32_t* element, std::int32_t* sprior, double* sdilis,
                    double* sangmi, double* sangma, std::int32_t* stelib, double* smajor,
                    double* sdimin, double* sminic, std::int32_t* status) noexcept;
// The scaled values of frame description N (1 up to the frame count) into
// the program-wide frame record, copied out whole into RECORD
// (kFrameRecordBytes); slots the frame does not select keep the values of
// the previous call.
std::int32_t tcbgpd(const std::int32_t* number, unsigned char* record, std::int32_t* status) noexcept;
// Character handling code of stored label group K (0 none, 1 as it is, 2
// converted from the annotation's code set), or of group K of the label's
// category mode. The field path record is reset first. A kind without a
// code, or a K the label does not have, answers 1 (error 999).
std::int32_t tcbgcp(const std::int32_t* element, const std::int32_t* group, std::int32_t* code,
                    std::int32_t* status) noexcept;
// Default-dimension switch STYPDF; when it is 2 the distance SDISDF and the
// length SLONDF, else both 0.
void tcbgde(std::int32_t* dimensionSwitch, double* distance, double* length) noexcept;
// Type code and reference point of an element for the placeholder drawing:
// LXYREF for a type above 6, else the stored second end point. Both stay 0
// when a block cannot be found.
void tcbgsn(const std::int32_t* element, std::int32_t* typeCode, double* point) noexcept;
}

// ==== Area shading ==========================================================

// A plane region bounded by closed polygons, filled with hatch segments or a
// grid of dots. REGION is an array of 8-byte words: word 1 holds the number
// of contours in its low 16 bits (at least 1); words 2 to 4 are not read;
// from word 5 each contour is a word whose low 16 bits (unsigned) give its
// point count n (at least 3), then n pairs of 64-bit reals x, y; the last
// point joins the first. LINE holds a, b, c: scan line k is the set of
// points with a x + b y - c = k * PITCH, (a, b) a unit normal; positions
// along a line are t = b x - a y.
//
// Status 1142: the region has no contour or one of fewer than three points,
// or the pitch is not above the zero-length tolerance, or a scan-line or
// dot index falls outside 32 bits (no bounded range). 36: a work area or a
// pile could not be taken, or a push found no room; 344: a pile could not
// be read or a push failed; 1036: a span pile could not be created or
// filled. Every failure answers 1 and gives back every pile and work area
// taken, the result pile included; on success the caller owns the result
// pile (0 when no span exists). Result coordinates pass through 4-byte
// reals.
extern "C" {
// Hatch segments: RESULT is a pile of 32-byte items (x1, y1, x2, y2).
std::int32_t shzhat(const double* region, const double* line, const double* pitch,
                    std::int32_t* resultPile, std::int32_t* status) noexcept;
// Dots: RESULT is a pile of 16-byte items (x, y). Bit 0 of OPTIONS staggers
// the dots of the first, third, fifth ... span of the region by half a pitch.
std::int32_t shzdot(const double* region, const double* line, const double* pitch,
                    const std::int32_t* options, std::int32_t* resultPile, std::int32_t* status) noexcept;
// Minimum and maximum of a x + b y - c over all points (status 1142 for a
// bad region).
std::int32_t shapmm(const double* region, const double* line, double* minimum, double* maximum,
                    std::int32_t* status) noexcept;
// The inside spans of scan lines FIRST to LAST: SPANPILE of 24-byte items
// (t, x, y) and FLAGPILE of 4-byte items (1 opens a span, 0 closes it). A
// bad region answers its check's code 1 or 2 as the status.
std::int32_t shalns(const double* region, const double* line, const double* pitch,
                    const std::int32_t* first, const std::int32_t* last, std::int32_t* spanPile,
                    std::int32_t* flagPile, std::int32_t* status) noexcept;
// Region check: answers 1 with CODE 1 (no contour) or 2 (a contour of fewer
// than 3 points), else 0 with both counts.
std::int32_t sharlg(const double* region, std::int32_t* contourCount, std::int32_t* pointCount,
                    std::int32_t* code) noexcept;
// Rounding of a line or dot index outwards: shvpin trunc(x) - 1 for a
// negative x, else trunc(x); shvnin trunc(x) + 1 for a positive x, else
// trunc(x). The caller keeps x inside 32 bits.
std::int32_t shvpin(const double* x) noexcept;
std::int32_t shvnin(const double* x) noexcept;
}  // extern "C"

// ==== Dimension-system head ================================================

extern "C" {
// KIND 1 for a lone annotation (HEAD 0), 2 for a member of a dimension
// system (chain link 122) with HEAD the system's head (type 37 or 98,
// subtype 3). Refused ("ERREUR SUR IGRA A L ENTREE", status 0): an element
// that is not an annotation or system block of a subtype other than 1, and
// a chain without a head. tcbgie answers kind 1 at once for an annotation
// of subtype 1 or 2.
std::int32_t tcbgis(const std::int32_t* element, std::int32_t* kind, std::int32_t* head,
                    std::int32_t* status) noexcept;
std::int32_t tcbgie(const std::int32_t* element, std::int32_t* kind, std::int32_t* head,
                    std::int32_t* status) noexcept;
}

// ==== Attachment lines and leader orientation ===============================

extern "C" {
// The drawable elements of the open annotation's attachment lines, one
// entry per element in each array (at most the element count that tcbgse
// reports): kind, record number, record word, shape (1 straight, 2
// circular), first point (the centre of a circular element), second and
// third point (x, y pairs), line type, colour, thickness, constant word (2;
// 0 for a note's extra element) and note frame point number. Result 1 with
// "ERREUR TCBGB4" (a dimension) or "ERREUR TCBGA3" (a note), error 14, for a
// record that cannot be read or a failed step; "ERREUR SOFT DES PILES"
// (110, status unchanged) when the interruptions' work area is refused.
std::int32_t tcbgae(const std::int32_t* element, std::int32_t* kinds, std::int32_t* recordNumbers,
                    std::int32_t* recordWords, std::int32_t* shapes, double* firstPoints, double* secondPoints,
                    double* thirdPoints, std::int32_t* lineTypes, std::int32_t* colours, double* thicknesses,
                    std::int32_t* constantWords, std::int32_t* framePoints, std::int32_t* status) noexcept;
// The stored point of polyline POLYLINE of attachment record RECORD; 1
// (nothing written) when the record or polyline is not there.
std::int32_t tcbgai(const std::int32_t* record, const std::int32_t* polyline, double* point) noexcept;
// COUNT interruption records: first numbers into NUMBERS[1..COUNT], second
// numbers into NUMBERS[COUNT + 1..2 COUNT], the four reals of each record
// widened into POINTS (four per record). Status 1, result 1 for a count
// past the block's.
std::int32_t tcbgin(const std::int32_t* element, const std::int32_t* count, std::int32_t* numbers, double* points,
                    std::int32_t* status) noexcept;
// Leader orientation of an underline leader: the record that reaches the
// label, the reach switch (SPRLDR, 3 as 2, 4 as 1), the gap (SDEPCU,
// scaled, for switch 2), a spare word 0, the scratch's first end point and
// the normal direction. Failures: "ERREUR TCVWIN SUR COMPENSATION LIBANG",
// "ERREUR TCBGLO", "ERREUR REFER ORIENTATION DE LA LDR" (error 14).
std::int32_t tcbgac(const std::int32_t* element, std::int32_t* recordNumber, std::int32_t* reachSwitch, double* gap,
                    std::int32_t* spare, double* firstEnd, double* normal, std::int32_t* status) noexcept;
}
