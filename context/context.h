// Annotation context and drafting standards: opens one annotation at a time
// into the program-wide working areas and keeps the standards table, the
// description dictionary, symbols, separators and unit rescaling.
#pragma once

#include <cstddef>
#include <cstdint>

// Each behaviour below has its own section; keep additions inside it.

// ==== Block-offset map and opening an annotation ===========================
//
// Opening an annotation locates its blocks once and fills the block-offset
// map, the annotation header state (context/open_annotation.h) and the
// annotation parameter set. Key -99 is the scratch annotation of the
// standard editor, whose blocks lie where the entity key says (word k: base
// index + 1 of block k of the eight-keyword list, 0 when absent).

extern "C" {
// Opens annotation KEY: its map, its style, its header state and the drawing
// scale. MEMBER is its member number in its dimension system; ENTITY_KEY (8
// int64) is read for KEY -99 only; SCALE_MODE goes to the drawing scale.
std::int32_t tcbgtr(const std::int32_t* key, const std::int32_t* member,
                    const std::int64_t* entityKey, const std::int32_t* scaleMode,
                    std::int32_t* status) noexcept;
// Builds the map (tcbof2 for -99, else tcboff) and loads the style: tcbste
// with STANDARD_MAP when bit 0 of SWITCH is set, else tcbstl and tcbdes.
std::int32_t tcbini(const std::int32_t* key, const std::uint8_t* switchByte,
                    const std::int32_t* standardMap, std::int32_t* status) noexcept;
// The map of a model element's blocks but MODLBLOC (tcboff), of its GRPHBLOC
// alone (tcbof1), of the scratch annotation from the entity key (tcbof2).
std::int32_t tcboff(const std::int32_t* key, std::int32_t* status) noexcept;
std::int32_t tcbof1(const std::int32_t* key, std::int32_t* status) noexcept;
std::int32_t tcbof2(std::int32_t* status) noexcept;
// The map of the dimension-system block MODLBLOC and its member count
// (1 when the element has none).
std::int32_t tcbofs(const std::int32_t* key, std::int32_t* memberCount, std::int32_t* status) noexcept;
// Checks (REPAIR false: CHANGED true when some text would change) or repairs
// the second real of the texts of the open annotation whose graphic
// description sizes by its stored width.
std::int32_t tcbrtp(const std::uint8_t* repair, std::uint8_t* changed) noexcept;
// Rebuilds the VALUBLOC part of the map; FLAGS receives one logical byte per
// value record (its number format converts), then one per tolerance record
// (that of its value). Failures set STATUS 1.
std::int32_t tcbcnv(const std::int32_t* key, const std::int64_t* entityKey, std::uint8_t* flags,
                    std::int32_t* status) noexcept;
}

// ==== Annotation parameter set =============================================

extern "C" {
// Loads the style of element `key` (-99 the system block): its standard with
// its own values over it.
std::int32_t tcbstl(const std::int32_t* key, std::int32_t* status) noexcept;
// As tcbstl with the standard number mapped through `map` (counted from 1).
std::int32_t tcbste(const std::int32_t* key, const std::int32_t* map, std::int32_t* status) noexcept;
// As tcbstl, then `out` = 16-bit 1, 1, 0, 0 and the current standard record.
std::int32_t tcbstu(const std::int32_t* key, const std::int64_t* entityKey, unsigned char* out,
                    std::int32_t* status) noexcept;
// Header copy, then the element's own values over the current standard
// record; mode 2 also saves the result as the saved standard record.
std::int32_t tcbebo(const std::int32_t* key, const std::int32_t* mode, std::int32_t* status) noexcept;
// Header copy and switches of element `key`.
std::int32_t tcbfil(const std::int32_t* key, std::int32_t* status) noexcept;
// As tcbfil; for -99 the entity key is taken from the caller first.
std::int32_t tcbfil2(const std::int32_t* key, const std::int64_t* entityKey, std::int32_t* status) noexcept;
// Drawing scale: tcbech sets the inverse drawing scale; tcbech2 and tcbech3
// hand the scale out.
std::int32_t tcbech(const std::int32_t* scaleMode) noexcept;
std::int32_t tcbech2(const std::int32_t* scaleMode, double* scale) noexcept;
std::int32_t tcbech3(const std::int32_t* scaleMode, std::uint8_t* flag, double* scale) noexcept;
// Copies a standard record into the saved standard image.
std::int32_t tcbmac(const unsigned char* record, std::int32_t* status) noexcept;
// 1 copy the current standard record out, 2 its address, 3 copy in.
std::int32_t tcbica(const std::int32_t* operation, unsigned char* record, std::int64_t* address,
                    std::int32_t* status) noexcept;
// Reads (1) or writes (2) SPGPRF(i) (kind 1), SFAVNU(i) (2) or SPGRAN(i) (3).
std::int32_t tcbic3(const std::int32_t* access, const std::int32_t* kind, const std::int32_t* occurrence,
                    std::int32_t* value, std::int32_t* status) noexcept;
// Saved images: 1 save a current-state record, 2 a standard record; 3 and 4
// copy the saved standard record out, 5 the saved current-state record.
std::int32_t tcbic2(const std::int32_t* operation, unsigned char* record, std::int32_t* status) noexcept;
// 1 entity key from 8 32-bit words, 2 set, 3 get the two standard numbers.
std::int32_t tcbico(const std::int32_t* operation, std::int32_t* a, std::int32_t* b, std::int32_t* key,
                    std::int32_t* status) noexcept;
// Description table bases from the description dictionary.
std::int32_t tcbdes(std::int32_t* status) noexcept;
}

// ==== Standards table, standard numbering and unit rescaling ===============

extern "C" {
// Name and base standard of standard `number` (1..S).
std::int32_t tcbsnm(const std::int32_t* number, char* name, char* base, std::int32_t* status,
                    std::size_t nameLength, std::size_t baseLength) noexcept;
// The same for the first standard whose name equals `wanted`.
std::int32_t tcbsn1(const char* wanted, char* name, char* base, std::int32_t* status,
                    std::size_t wantedLength, std::size_t nameLength, std::size_t baseLength) noexcept;
// Name of description `number` of a family (1 frames, 2 number formats,
// 3 graphics, 4 tolerances) or of standard `number` (family 6).
std::int32_t tcbunn(const std::int32_t* family, const std::int32_t* number, char* name,
                    std::int32_t* status, std::size_t nameLength) noexcept;
// Name of a description and its display code from its status byte:
// 1 bit 6 only, 2 neither, 3 bit 7 only, 4 both.
std::int32_t tcbvue(const std::int32_t* family, const std::int32_t* number, char* name,
                    std::int32_t* code, std::int32_t* status, std::size_t nameLength) noexcept;
// Height of graphic description `number` in model units.
std::int32_t tcbuht(const std::int32_t* number, double* height, std::int32_t* status) noexcept;
// Next displayable description of a family (5 = composite tolerances) after
// `number` (0 = before the first); end = 1 when there is none.
std::int32_t tcbpee(const std::int32_t* family, const std::int32_t* number, std::int32_t* next,
                    std::int32_t* end, std::int32_t* status) noexcept;
// Number of descriptions of a family (1 to 5).
std::int32_t tcbnbd(const std::int32_t* family, std::int32_t* count, std::int32_t* status) noexcept;
// Rescales every length parameter of every standard to the model unit.
std::int32_t tcbuni(std::int32_t* status) noexcept;
}

// ==== Description dictionary ===============================================
//
// The description dictionary in `data`: D = the int64 at byte 616 of
// `gesvir`; a 48-byte header with the counts of graphics (byte 4), number
// formats (12), frames (20) and tolerances (28), then the tables of graphics
// (80-byte entries), number formats (328), frames (64) and tolerances (312).
// Families: 1 frames, 2 number formats, 3 graphics, 4 tolerances, 5 the
// composite tolerances (kept in the tolerance table). Names are 16
// characters, compared over all 16.

extern "C" {
// Mode 2 reads the entry named NAME into BUFFER; mode 1 adds BUFFER as a new
// entry named NAME (NUMBER out: its number), then saves the dictionary into
// the project and reloads the block description. tcbac2 adds without saving;
// tcbac3 as tcbac2, and for family 5 NUMBER out is the rank among the
// composite tolerances.
std::int32_t tcbacd(const std::int32_t* family, const char* name, const std::int32_t* mode,
                    unsigned char* buffer, std::int32_t* number, std::int32_t* status,
                    std::size_t nameLength) noexcept;
std::int32_t tcbac2(const std::int32_t* family, const char* name, const std::int32_t* mode,
                    unsigned char* buffer, std::int32_t* number, std::int32_t* status,
                    std::size_t nameLength) noexcept;
std::int32_t tcbac3(const std::int32_t* family, const char* name, const std::int32_t* mode,
                    unsigned char* buffer, std::int32_t* number, std::int32_t* status,
                    std::size_t nameLength) noexcept;
// Number of entries of a family (1 to 4), loading what is not loaded.
std::int32_t tcblfd(const std::int32_t* family, std::int32_t* count, std::int32_t* status) noexcept;
// Number of the first entry of a family named NAME: FOUND 2, else 1.
std::int32_t tcbxfd(const char* name, const std::int32_t* family, std::int32_t* found,
                    std::int32_t* number, std::int32_t* status, std::size_t nameLength) noexcept;
// Loads the standards library and reports why it failed. No result.
void tcbxpr(std::int32_t* status) noexcept;
// Frame graphic type of a frame description and its second value (types 2
// and 3; else 0).
std::int32_t tcbren(const char* name, std::int32_t* type, std::int32_t* second,
                    std::int32_t* status, std::size_t nameLength) noexcept;
// Fields of a graphic description: font, B, A and mode; mode 1: height,
// rule, factor and width; other modes: m2a, m2b and m2c.
std::int32_t tcbrgp(const char* name, char* font, double* b, double* a, std::int32_t* mode,
                    double* m2a, double* m2b, double* height, std::int32_t* rule,
                    double* factor, double* width, double* m2c, std::int32_t* status,
                    std::size_t nameLength, std::size_t fontLength) noexcept;
// The two switches (2 when "Y", else 1) and A, B of a graphic description.
std::int32_t tcbegp(const char* name, const void* unused, std::int32_t* switch1,
                    std::int32_t* switch2, double* a, double* b, std::int32_t* status,
                    std::size_t nameLength) noexcept;
// A tolerance description by name: its kind (1 simple, 2 composite); a
// simple one's type, a composite's 16-bit value and its two simple numbers.
std::int32_t tcbrtl(const char* name, std::int32_t* simpleType, std::int32_t* kind,
                    std::int32_t* compositeValue, std::int32_t* pair, std::int32_t* status,
                    std::size_t nameLength) noexcept;
// A tolerance description by number: its name, and its two simple numbers
// (composite) or its simple tolerance code and 0.
std::int32_t tcbtdt(const std::int32_t* number, char* name, std::int32_t* pair,
                    std::int32_t* status, std::size_t nameLength) noexcept;
// The simple tolerance to use for tolerance record A (type B) of the open
// annotation whose description is NUMBER: CHOICE 0 a simple description,
// 1 or 2 the first or second simple tolerance of a composite.
std::int32_t tcbude(const void* unused, const std::int16_t* a, const std::int16_t* b,
                    const std::int32_t* number, std::int32_t* simple, std::int32_t* choice,
                    std::int32_t* status) noexcept;
// Number of the reserved GDT frame of a kind (1 datum target, 2 datum
// feature, 4 feature control, 5 composite feature control) for a standard;
// kind 1 also gives the frame's value. tcbuef: for kind 2 the switch (2 =
// ANSI) decides instead of the standard's base.
std::int32_t tcbuen(const std::int32_t* standard, const std::int32_t* kind, std::int32_t* frame,
                    double* value, std::int32_t* status) noexcept;
std::int32_t tcbuef(const std::int32_t* standard, const std::int32_t* kind,
                    const std::int32_t* ansi, std::int32_t* frame, double* value,
                    std::int32_t* status) noexcept;
// Text height and width of a graphic description in model units, the size
// rule and the height-to-width ratio.
std::int32_t tcbulr(const std::int32_t* number, std::int32_t* mode, double* height, double* width,
                    std::int32_t* rule, double* ratio, std::int32_t* status) noexcept;
// Count of graphic descriptions and, unless MODE is 1, per graphic two font
// flags (FLAGS, 2 per graphic) and its font name (FONTS, 8 characters each).
// STATUS 1 count, 2 copy, 3 font unknown, 4 font characteristics failed.
std::int32_t tcbkix(const std::int32_t* mode, std::int32_t* count, std::int32_t* flags,
                    char* fonts, std::int32_t* status, std::size_t fontsLength) noexcept;
}

// ==== Symbols, separators and character lookups ============================

extern "C" {
// Character of drafting symbol `symbol` in the symbol font, and the symbol
// font of the named standard: "QXFT" for a standard of base "ANSI", else
// "QXIS". The character is one byte. Text lengths 8 (name) and 8 (font).
std::int32_t tcbsdt(const char* standard, const std::int32_t* symbol, char* font,
                    std::uint8_t* character, std::int32_t* status, std::size_t standardLength,
                    std::size_t fontLength) noexcept;
// Character of the symbol and the number of the symbol-font graphic
// description of standard `standard` ("*ANS-QXFTGRAPHID" for base "ANSI",
// else "*ISO-QXISGRAPHID").
std::int32_t tcbsym(const std::int32_t* standard, const std::int32_t* symbol,
                    std::int32_t* graphic, std::uint8_t* character, std::int32_t* status) noexcept;
// Separator character of `code` (a code outside 1..18 counts as 1) and the
// number of the graphic description "*ISO-QXISGRAPHID".
std::int32_t tcbuse(const std::int32_t* code, std::uint8_t* character, std::int32_t* graphic,
                    std::int32_t* status) noexcept;
// Code of the plus-minus sign for the font of value 1 of the open
// annotation: 177, or 240 / 241 (font "I850") in the second view context
// for fonts other than "ISOW" and "ISO1".
std::int32_t tcbspm(std::uint8_t* character, std::int32_t* status) noexcept;
// Copies `count` characters of a text for the font of value 1 of the open
// annotation (unchanged, or through the code-set copy); count out is the
// number of characters written. Text lengths of text in and text out follow.
std::int32_t tcbcar(const char* text, const std::int32_t* count, char* target,
                    std::int32_t* targetCount, std::int32_t* status, std::size_t textLength,
                    std::size_t targetLength) noexcept;
// Font kind (2 = double-byte) of the font of graphic description `graphic`.
std::int32_t tcbftd(const std::int32_t* graphic, std::int32_t* kind, std::int32_t* status) noexcept;
// Two points of a curve element with their unit tangents. The start point
// is chosen by the position code (1 start, 2 middle, 3 end of the spanned
// part, seen from the side code: 1 forwards, other backwards); the second
// point lies `offset` further along the curve (clamped to its ends), in the
// direction given out (1 forwards, 2 backwards). Points and tangents are two
// 64-bit reals each.
std::int32_t tcbcur(const std::int32_t* curve, const std::int32_t* position,
                    const std::int32_t* side, const double* offset, double* point1,
                    double* tangent1, double* point2, double* tangent2, std::int32_t* direction,
                    std::int32_t* status) noexcept;
// Break length of annotation B for the label of annotation A: code 1 and
// length 0 unless B's LMOFUN is 2; then code 2 and B's SLBRIS times the
// inverse drawing scale. A's style is loaded afterwards.
std::int32_t tcbfuc(const std::int32_t* a, const std::int32_t* b, std::int32_t* code,
                    double* length, std::int32_t* status) noexcept;
}

// ==== Parameter value constraints ==========================================
extern "C" {
// Checks a value (its bytes in storage order, of value type `type`) against
// constraint `code`. `violation` is 0 when accepted, 1 out of range, 2 not one
// of the accepted values; `low`/`high` receive the bounds (32-bit integers for
// integer types, only when refused; 64-bit reals for real types, always).
// An unknown code is reported as incoherent; the result is always 0.
std::int32_t tcbver(const char* name, const std::int16_t* type, const std::int32_t* code,
                    const void* value, const void* spare, std::int32_t* violation, void* low,
                    void* high, std::int32_t* status, std::size_t nameLength) noexcept;
}

// ==== Leader and element parameters by name ================================

extern "C" {
// Leader parameters through the leader-parameter cache. The cache is never
// valid, so all three answer 1 (status 0) and leave the caller's value
// area as it is; tcbmup first refuses an NBDIM other than 1 or 2 with
// "ERREUR NBDIM". The text length of NAME (6) follows.
std::int32_t tcblgp(const std::int32_t* key, const char* name, const std::int32_t* type,
                    const std::int32_t* dim, void* value, std::int32_t* nb, std::int32_t* status,
                    std::size_t nameLength) noexcept;
std::int32_t tcbmgp(const std::int32_t* key, const char* name, const std::int32_t* type,
                    const std::int32_t* dim, void* value, std::int32_t* nb, std::int32_t* status,
                    std::size_t nameLength) noexcept;
std::int32_t tcbmup(const std::int32_t* key, const char* name, const std::int32_t* type,
                    const std::int32_t* nbdim, void* value, std::int32_t* status,
                    std::size_t nameLength) noexcept;
// Standard parameters that govern the placement of the open annotation's
// label value: its placement case, the position parameter "SPOREL" and the
// element of it that applies, and the distance parameter with its number of
// values. Text lengths of NAMEPOS and NAMEVAL (6 each) follow. Answers 0.
std::int32_t tcbmvp(const std::int32_t* key, std::int32_t* placementCase, char* namePos,
                    char* nameVal, std::int32_t* index, std::int32_t* nval, std::int32_t* status,
                    std::size_t namePosLength, std::size_t nameValLength) noexcept;
// One of the standard lengths SSTLSO, SSTLSU, SDAVST, SDARST (two values)
// or SDEPFC, SESPFC (one value) of the open annotation, times the inverse
// drawing scale. Any other name leaves VALUES as they are.
void tcbuva(const char* name, double* values, std::size_t nameLength) noexcept;
}
