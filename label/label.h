// Label composition and placement: what the label subsystem serves to the
// annotation context, built ahead of the rest of the subsystem.
#pragma once

#include <cstddef>
#include <cstdint>

// Each behaviour below has its own section; keep additions inside it.

// ==== Placement case and label anchor ======================================

extern "C" {
// Placement case (1..17) of the label of the open annotation, from its
// header state and the current standard record of its parameter set. The
// key is not used; the status is set to 0. Never fails.
void tcbglf(const std::int32_t* key, std::int32_t* placementCase, std::int32_t* status) noexcept;
// Orientation of label part K (1..6; any other K counts as 6): its angle
// (0 for orientation modes 1 and 3, pi/2 for 2 and 4, else the stored angle;
// part 5 takes the first real of the graphic block's dimension-line part
// after its head) and its angle reference (SRFDI of the part; 5 for part 6
// when SRFDI6 is 3 and the label sits on a leader). Status 0; answers 0.
std::int32_t tcbglo(const std::int32_t* key, const std::int16_t* part, double* angle,
                    std::int16_t* reference, std::int32_t* status) noexcept;
// Label anchor: the placement case and its placement computation give the
// attachment point, the directions and the angle; the label point is then
// moved by half the label's EXTENT (width, height) and the label distance
// and kept readable. Outputs in order: label point, anchor code (5), centre,
// label angle, vertical flag (255 when the label runs at right angles to
// its direction), attachment point, gap, label distance, direction record
// (u, v and the screen vertical: six reals), leader flag (2 on a leader),
// arc sense and angle reference. VISUALISATION_MODE 2 scales the lengths
// by the inverse drawing scale. Answers 1 when the placement case or the
// placement computation fails (the outputs set before stay).
std::int32_t tcbgle(const std::int32_t* key, const std::int32_t* visualisationMode,
                    const double* extent, double* labelPoint, std::int32_t* anchorCode,
                    double* centre, double* angle, std::uint8_t* verticalFlag,
                    double* attachment, double* gap, double* distance, double* directions,
                    std::int32_t* leaderFlag, std::int32_t* arcSense, std::int32_t* angleReference,
                    std::int32_t* status) noexcept;
}

// ==== Placement computations ===============================================
//
// One computation per group of placement cases. Each reads the dimension
// geometry scratch and writes the attachment point, the angle reference,
// the direction record (u then v: four reals), the label point (the
// attachment point moved by GAP, already scaled), the centre (the
// scratch's) and the label angle; tcbgo2, tcbgo5 and tcbgo8 also the arc
// sense (1 or 2). tcbgo2 and tcbgo8 take a DIRECTION_SWITCH after the
// visualisation mode: 2 reverses the start direction (callers pass 1).
// tcbgo5 and tcbgo6 leave the angle reference as it is. Answers 1 with the
// failing step's message ("ERREUR TCBGLO", "ERREUR TCVWIN", "ERREUR TCBGAC",
// "ERREUR TCBCUR"); the outputs written before stay.

extern "C" {
// Cases 2 and 15: at the start of the second leader piece.
std::int32_t tcbgo1(const std::int32_t* key, const std::int32_t* visualisationMode, const double* gap,
                    const std::int32_t* placementCase, double* attachment, std::int16_t* angleReference,
                    double* directions, double* labelPoint, double* centre, double* angle,
                    std::int32_t* status) noexcept;
// Cases 3 and 13: on the dimension line or the arc.
std::int32_t tcbgo2(const std::int32_t* key, const std::int32_t* visualisationMode,
                    const std::int32_t* directionSwitch, const double* gap,
                    const std::int32_t* placementCase, double* attachment, std::int16_t* angleReference,
                    double* directions, double* labelPoint, double* centre, double* angle,
                    std::int32_t* arcSense, std::int32_t* status) noexcept;
// Cases 4 and 14: along the second leader piece.
std::int32_t tcbgo3(const std::int32_t* key, const std::int32_t* visualisationMode, const double* gap,
                    const std::int32_t* placementCase, double* attachment, std::int16_t* angleReference,
                    double* directions, double* labelPoint, double* centre, double* angle,
                    std::int32_t* status) noexcept;
// Cases 5 and 6: along the first segment of the middle leader.
std::int32_t tcbgo4(const std::int32_t* key, const std::int32_t* visualisationMode, const double* gap,
                    const std::int32_t* placementCase, double* attachment, std::int16_t* angleReference,
                    double* directions, double* labelPoint, double* centre, double* angle,
                    std::int32_t* status) noexcept;
// Cases 7 and 8: along the dimension line as a value.
std::int32_t tcbgo5(const std::int32_t* key, const std::int32_t* visualisationMode, const double* gap,
                    const std::int32_t* placementCase, double* attachment, std::int16_t* angleReference,
                    double* directions, double* labelPoint, double* centre, double* angle,
                    std::int32_t* arcSense, std::int32_t* status) noexcept;
// Cases 9 and 10: on the leader of a note or coordinate.
std::int32_t tcbgo6(const std::int32_t* key, const std::int32_t* visualisationMode, const double* gap,
                    const std::int32_t* placementCase, double* attachment, std::int16_t* angleReference,
                    double* directions, double* labelPoint, double* centre, double* angle,
                    std::int32_t* status) noexcept;
// Cases 16 and 17: along the second segment of the middle leader.
std::int32_t tcbgo7(const std::int32_t* key, const std::int32_t* visualisationMode, const double* gap,
                    const std::int32_t* placementCase, double* attachment, std::int16_t* angleReference,
                    double* directions, double* labelPoint, double* centre, double* angle,
                    std::int32_t* status) noexcept;
// Cases 1, 11 and 12: at an end or the middle of the dimension line.
std::int32_t tcbgo8(const std::int32_t* key, const std::int32_t* visualisationMode,
                    const std::int32_t* directionSwitch, const double* gap,
                    const std::int32_t* placementCase, double* attachment, std::int16_t* angleReference,
                    double* directions, double* labelPoint, double* centre, double* angle,
                    std::int32_t* arcSense, std::int32_t* status) noexcept;
// Cases 3 and 13 on a fictive centre: on a straight piece of the jog.
std::int32_t tcbgo9(const std::int32_t* key, const std::int32_t* visualisationMode, const double* gap,
                    const std::int32_t* placementCase, double* attachment, std::int16_t* angleReference,
                    double* directions, double* labelPoint, double* centre, double* angle,
                    std::int32_t* status) noexcept;
}

// ==== Label pass 1 ==========================================================

extern "C" {
// Turns the text-line elements of the open annotation into the stored
// groups of the label group table: GROUP_COUNT groups, TEXT_WORDS 4-byte
// words for the longest group text and MEMBER_SLOTS member slots per group.
// ELEMENT only labels failure reports. The status is cleared on entry.
std::int32_t tcbgl1(const std::int32_t* element, std::int32_t* groupCount,
                    std::int32_t* textWords, std::int32_t* memberSlots, std::int32_t* status) noexcept;
}

// ==== Value groups ==========================================================
//
// The builders of label pass 1 for value elements: they read the value in
// hand (its number and component in the pass's working fields) and add its
// groups to the label group table. ELEMENT only labels failure reports.

extern "C" {
// A dimension value: its value parts and the value group closing them; the
// chamfer separator and pair group of a chamfer dimension.
std::int32_t tcbgla(const std::int32_t* element, std::int32_t* status) noexcept;
// The value of a slope annotation, as a percentage or a ratio.
std::int32_t tcbglr(const std::int32_t* element, std::int32_t* status) noexcept;
// The symbols (or texts) before and after a false dimension and the direct
// group of a false-dimension value; DECORATION_COUNT receives the number of
// symbol groups made.
std::int32_t tcbglq(const std::int32_t* element, const std::int32_t* elementType,
                    std::int32_t* decorationCount, std::int32_t* status) noexcept;
// The separators between a value and its dual value.
std::int32_t tcbglw(const std::int32_t* element, std::int32_t* status) noexcept;
// The tolerance record of the value in hand, built as a tolerance.
std::int32_t tcbgvr(const std::int32_t* element, std::int32_t* status) noexcept;
}

// ==== Tolerance groups ======================================================
//
// The tolerance record in hand (its number in the pass's working fields)
// becomes its groups. TOLERANCE_TYPE is its type, PART 1 or 2 (first or
// second tolerance of its value) and DESCRIPTION the description number as
// stored. ELEMENT only labels failure reports.

extern "C" {
std::int32_t tcbglb(const std::int32_t* element, std::int32_t* status) noexcept;
// Numeric deviations: upper and lower, or one symmetric value.
std::int32_t tcbgls(const std::int32_t* element, const std::int32_t* toleranceType, const std::int32_t* part,
                    const std::int32_t* description, std::int32_t* status) noexcept;
// Alphanumeric tolerance texts: single, stacked or side by side.
std::int32_t tcbgta(const std::int32_t* element, const std::int32_t* toleranceType, const std::int32_t* part,
                    const std::int32_t* description, std::int32_t* status) noexcept;
// The separators before and after a tolerance.
std::int32_t tcbglv(const std::int32_t* element, const std::int32_t* toleranceType, const std::int32_t* part,
                    std::int32_t* status) noexcept;
// The separators between adjacent tolerance values.
std::int32_t tcbglt(const std::int32_t* element, const std::int32_t* toleranceType, const std::int32_t* part,
                    std::int32_t* status) noexcept;
}

// ==== Label texts ===========================================================
//
// The text in hand (its number in the pass's working fields) becomes its
// groups, by TEXT_TYPE. ELEMENT only labels failure reports.

extern "C" {
// A free text: one group.
std::int32_t tcbglx(const std::int32_t* element, const std::int32_t* textType, std::int32_t* status) noexcept;
// A truncated text: the group of its character range; MODE 1 both ends,
// 2 from the first character to the end, 3 from the start to the last.
std::int32_t tcbgly(const std::int32_t* element, const std::int32_t* textType, const std::int32_t* mode,
                    std::int32_t* status) noexcept;
// An infinite text: one group per piece of the record's piece width, then a
// total group.
std::int32_t tcbglz(const std::int32_t* element, const std::int32_t* textType, std::int32_t* status) noexcept;
}

// ==== Label categories ======================================================

extern "C" {
// At the end of pass 1: the category mode of a label of one of the five
// simple shapes (role slot 35 of the label group table) and its category
// area; 0 also when no category applies.
std::int32_t tcbgag(const std::int32_t* element, std::int32_t* status) noexcept;
// The attributes of the elements of the category mode. Always 0.
std::int32_t tcbgx1(const std::int32_t* element, std::int32_t* status) noexcept;
}

// ==== Number formatting =====================================================
//
// One value of the value-format state becomes the value-part groups of the
// label group table: level digits and unit texts, then a decimal remainder
// or a fraction. ELEMENT only labels failure reports.

extern "C" {
// Conversion into the display unit and rounding, then levels, remainder
// and the sign of a zero tolerance.
std::int32_t tcbglc(const std::int32_t* element, std::int32_t* status) noexcept;
// Levels and integer digits with the digit-group separator (its length and
// 4-character text) and the unit-text mode; ZERO_GROUP is the group made
// for a zero integer part (0 when none). The separator's text length
// follows.
std::int32_t tcbgti(const std::int32_t* element, const std::int32_t* separatorLength,
                    const char* separatorText, const std::int16_t* unitTextMode,
                    std::int32_t* zeroGroup, std::int32_t* status,
                    std::size_t separatorTextLength) noexcept;
// The remainder below the value's level: a fraction of denominator
// PRECISION_AS_STORED or a decimal remainder, and the unit text after it.
// LEVEL_UNIT is the size of the value's level.
std::int32_t tcbglu(const std::int32_t* element, const double* levelUnit,
                    const double* precisionAsStored, const std::int16_t* unitTextMode,
                    std::int32_t* status) noexcept;
// The fraction NUMERATOR / DENOMINATOR in its lowest terms. The status is
// always 0.
std::int32_t tcbgnd(const std::int32_t* numerator, const std::int32_t* denominator,
                    std::int32_t* reducedNumerator, std::int32_t* reducedDenominator,
                    std::int32_t* status) noexcept;
}

// ==== Label pass 2 ==========================================================
//
// The stored groups of pass 1 become the label line records (38 words per
// group, `label/label_line_record.h`), the per-group text positions (two
// words: character count, member count), characters (TEXT_WORDS x 4 bytes
// per group) and member rows (MEMBER_SLOTS words per group), with the sizes
// pass 1 returned, and the label-level values of the label layout. KEY is
// the open annotation's entity key; nothing is written to the model.

extern "C" {
// The whole pass. UNUSED is not read; ONE1 and ONE2 are set to 1. POINT is
// set to (0, 0). Result 0, or 1 with the failing step's message.
std::int32_t tcbgl2(const std::int32_t* key, const std::int32_t* unused, std::int32_t* records,
                    std::int32_t* textPositions, unsigned char* characters, std::int32_t* members,
                    std::int32_t* one1, std::int32_t* one2, double* anchor, double* point,
                    std::int32_t* anchorCode, std::int32_t* referenceLineCode, double* distance,
                    std::int32_t* turnLock, std::int32_t* arcSymbol, std::int32_t* verticalMirror,
                    std::int32_t* horizontalMirror, std::uint8_t* viewAngle, double* angle, double* margin,
                    std::int32_t* status) noexcept;
// Orientation of the label of annotation types 7 to 19. HORIZONTAL_MIRROR
// is not read; VERTICAL_MIRROR is in and out.
std::int32_t tcbglg(const std::int32_t* key, const std::int32_t* horizontalMirror, std::int32_t* verticalMirror,
                    double* anchor, std::int32_t* anchorCode, std::int32_t* referenceLineCode,
                    double* distance, std::uint8_t* viewAngle, double* angle, std::int32_t* status) noexcept;
// Scale-application code 0..5 from the view, detail and plot values (kept
// in role slot 49 of the label group table).
std::int32_t tcbgue(const std::int32_t* key, std::int16_t* code, std::int32_t* status) noexcept;
// One line record per group; ONE is a constant 1.
std::int32_t tcbglh(const std::int32_t* key, std::int32_t* records, std::int32_t* status,
                    const std::int32_t* one) noexcept;
// Placement relation (fields 21 to 32) of the group being built, from the
// records of the groups already done; ONE is a constant 1.
std::int32_t tcbglj(const std::int32_t* key, std::int32_t* records, std::int32_t* status,
                    const std::int32_t* one) noexcept;
// The general rule from the attachment code of element COMPONENT.
std::int32_t tcbglk(const std::int32_t* key, const std::int32_t* component, std::int32_t* records,
                    std::int32_t* status, const std::int32_t* one) noexcept;
// Tolerance values and the tolerance group of kind 183 (classes 2 and 3),
// stacked tolerance parts (classes 4 and 5), value-line groups (19, 20).
std::int32_t tcbglm(const std::int32_t* key, std::int32_t* status) noexcept;
std::int32_t tcbgll(const std::int32_t* key, std::int32_t* status) noexcept;
std::int32_t tcbgpg(const std::int32_t* key, const std::int32_t* component, std::int32_t* records,
                    std::int32_t* status, const std::int32_t* one) noexcept;
// Graphic and scales of a text or special group, and attributes, on the
// record being built.
std::int32_t tcbggt(const std::int32_t* key, std::int32_t* status) noexcept;
std::int32_t tcbgli(const std::int32_t* key, std::int32_t* status) noexcept;
// Rescales the heights, widths and offsets of the records by the inverse
// drawing scale. Never fails.
void tcbgec(std::int32_t* records, const std::int32_t* one) noexcept;
// Characters, text positions and member rows of an ordinary label.
std::int32_t tcbglp(const std::int32_t* key, std::int32_t* textPositions, unsigned char* characters,
                    std::int32_t* members, std::int32_t* status) noexcept;
// The member row of group GROUP and its COUNT.
std::int32_t tcbggp(const std::int32_t* key, const std::int32_t* group, std::int32_t* members,
                    std::int32_t* count, std::int32_t* status, const std::int32_t* one) noexcept;
// The records and tables of category modes 1 and 2 (tcbgz1) and 3 to 5
// (tcbgz3); the four last arguments are constants 1.
std::int32_t tcbgz1(std::int32_t* records, std::int32_t* textPositions, unsigned char* characters,
                    std::int32_t* members, std::int32_t* status, const std::int32_t* one1,
                    const std::int32_t* one2, const std::int32_t* one3, const std::int32_t* one4) noexcept;
std::int32_t tcbgz3(std::int32_t* records, std::int32_t* textPositions, unsigned char* characters,
                    std::int32_t* members, std::int32_t* status, const std::int32_t* one1,
                    const std::int32_t* one2, const std::int32_t* one3, const std::int32_t* one4) noexcept;
// ==== Members of a dimension system =========================================
// tcbgme: the members of the system whose head is ELEMENT in chain order,
// at most the head's LNCSYS of them, 0 in the entries the chain does not
// reach. Answers 1, writing nothing, only when LNCSYS cannot be read.
// tcbgm0: the members ordered by the rank and side of their records in the
// open system block, kept in the annotation parameter set (head, the counts
// listed first and second, the list) and copied to MEMBERS; the block-offset
// map's member records are reordered to match. Answers 1 for a rank outside
// 1..128, a chain longer than the block's member count or met twice, a
// refused copy and a list entry left empty (error 40).
std::int32_t tcbgme(const std::int32_t* element, std::int32_t* members, std::int32_t* status) noexcept;
std::int32_t tcbgm0(const std::int32_t* element, std::int32_t* members, std::int32_t* status) noexcept;
}
