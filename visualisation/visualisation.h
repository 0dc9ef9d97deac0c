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

// ---- Label layout --------------------------------------------------------------
// The label of the open annotation laid out as pieces in the work store:
// piece table, metrics, alignment, directions, frame corners and, for the
// dimension types, the anchor. Failures: 999 "ERREUR TCVMCH", "ERREUR
// TCVMEN", "ERREUR TCVHNM", and "ERREUR TCBGLE" for the anchor.
std::int32_t tcvlib(const std::int32_t* element, std::int32_t* status) noexcept;
// The piece table: label passes 1 and 2, the label layout area, each
// piece's record, font record and frame description, the stacks relinked
// and the references checked. Failures: 106 "ERREUR TCBGL1", 1 "ERREUR
// ALTES", 107 "ERREUR TCBGL2", 2 "ERREUR CRCCOP TCVMCH", 105 "ERREUR
// TCBGFD", 108 "ERREUR TCBGPD".
std::int32_t tcvmch(const std::int32_t* element, std::int32_t* status) noexcept;
// Relinks the stack headed by the piece at POSITION.
void tcvmc1(const std::int32_t* position) noexcept;
// Label extents: width, height, top-left and bottom-right corner, of the
// text pieces that place a dimension's label (tcvllc) and of every piece
// but fraction bars and stacks (tcvlli).
void tcvllc(double* width, double* height, double* topLeft, double* bottomRight) noexcept;
void tcvlli(double* width, double* height, double* topLeft, double* bottomRight) noexcept;
// Note kind 1..3 from the frame shape of the first framed note piece.
void tcvtno(std::int32_t* kind) noexcept;
// Up and baseline directions of the pieces; the vertical-reverse request.
void tcvvch() noexcept;

// ---- Label piece metrics -----------------------------------------------------
// Measures every text piece into its metric record; sizes the
// character-metric area. Failures: 1 "ERREUR ALTES", 202 "ERREUR CGQCFO",
// 203 "ERREUR CGQTXV".
std::int32_t tcvmen(const std::int32_t* element, std::int32_t* status) noexcept;
// Frame width, height and centre offsets of piece GROUP for a text of WIDTH
// and box HEIGHT; all 0 for a piece without frame. Never fails.
void tcvmec(const std::int32_t* group, const double* width, const double* height,
            double* frameWidth, double* frameHeight, double* along, double* across) noexcept;

// ---- Alignment of label pieces ---------------------------------------------
// Positions of all pieces, then the label box widened by them. Failure:
// 999 "ERREUR TCVHNG".
std::int32_t tcvhnm(std::int32_t* status) noexcept;
// Builds the relation tables from the piece records, solves them and writes
// the positions. Failures: 1 "ERREUR ALTES", 306 for a member outside the
// label, 999 "ERREUR TCVHPL".
std::int32_t tcvhng(const std::int32_t* pieces, const std::int32_t* groupCount,
                    const std::int32_t* textWidth, const std::int32_t* memberWidth,
                    double* metrics, double* positions, std::int32_t* status) noexcept;
// The solver: tables of GROUP_COUNT pairs (axis 1, axis 2). Failures: 306
// "ERREUR TAB LIBELLE", 307 "REF ABS NON UNIQUE", 308 "REF ABS
// INEXISTANTE", 305 "ERREUR CPU LOOP".
std::int32_t tcvhpl(const std::int32_t* groupCount, std::int32_t* stacks,
                    std::int32_t* references, double* metrics, double* coordinates,
                    std::int32_t* ownFactors, std::int32_t* referenceFactors,
                    std::int32_t* frameCodes, std::int32_t* status) noexcept;
// Re-attaches the members of a sized STACK and its COMMON_REFERENCE to the
// stack's reference on AXIS; answers the stack's attachment value.
double tcvhgr(const std::int32_t* axis, const std::int32_t* groupCount, const std::int32_t* stack,
              const std::int32_t* commonReference, const double* shift, std::int32_t* stacks,
              std::int32_t* references, double* metrics, double* coordinates,
              std::int32_t* ownFactors, std::int32_t* referenceFactors,
              std::int32_t* frameCodes) noexcept;
// Widens BOX (minimum x, maximum x, minimum y, maximum y) by every piece
// but the fraction bars.
void tcvmnx(const std::int32_t* pieces, const std::int32_t* groupCount,
            const std::int32_t* textWidth, const std::int32_t* memberWidth,
            const double* metrics, const double* positions, double* box) noexcept;

// ---- Piece decorations -------------------------------------------------------
// Frame outlines of the framed pieces (fraction bars excepted) into their
// frame records, fraction bars of the class-18 pieces between their two
// parts (a bar whose parts are not both pieces of the label gets none), and
// the lower, upper and middle lines the pieces ask for. Each widens the
// label box. No failure.
void tcvfra() noexcept;
void tcvsgm() noexcept;
void tcvssr() noexcept;
// The feature-mark setting as CODE; for code 2 the two marks of a frame of
// WIDTH around CENTRE for a text of HEIGHT as four points in MARKS, else
// MARKS zero.
void tcvdtf(const double* height, const double* frameWidth, const double* centre, std::int32_t* code,
            double* marks) noexcept;

// ---- Blanking and arc-length symbol -------------------------------------------
// The blanking rectangle around the label box into the blanking run.
void tcvgom() noexcept;
// The arc-length symbol of the label, when word 16 of the label-wide line
// record is 2: the arc over the box of the plain and own-gap pieces (from
// the origin) for their largest box height, by the symbol-drawing record,
// stored as centre, radius, start and end angle.
void tcvscv() noexcept;
// The arc over the box from LOWER_LEFT to UPPER_RIGHT for a text of HEIGHT,
// by the symbol-drawing RECORD: radius, centre, start and end angle
// (counter-clockwise). A rise of 0 gives radius 0, centre and angles 0.
void tcvscc(const double* lowerLeft, const double* upperRight, const double* height,
            const unsigned char* record, double* radius, double* centre, double* startAngle,
            double* endAngle) noexcept;

// ---- Text path ----------------------------------------------------------------
// Lays the label out, places it, runs the three-dimensional test under a
// placement of axis kind 37, turns it for readability when the type's
// readability switch is 2, mirrors it by the placement's flags (with a
// placement set) or the label-wide mirror words 18 and 17, and nudges the
// symbols of a type-11 label. Failure: 999 "ERREUR TCVLIB".
std::int32_t tcvtex(const std::int32_t* element, std::int32_t* status) noexcept;
// The upside-down turn: unless label-wide word 15 is 2, the label turns by
// pi about its middle when its apparent angle in the view lies in the turn
// window of the reference geometry; the readability switch becomes 4.
void tcvrit() noexcept;
// Moves each one-character "n" piece in the font "QXFT" a quarter of its
// font height down from its baseline.
void tcvrtt() noexcept;

// ---- Three-dimensional placement test ----------------------------------------
// Clears both mirror flags of the placement context; with a placement
// matrix set, maps the label frame's lower corners and upper left corner
// through the axis system and the matrix and sets the flags by how the
// label would read. 1 ("ERREUR YNRAOO", "ERREUR YNVVVV") when a
// transformation fails, the flags left clear.
std::int32_t tcvite() noexcept;

// ---- Label placement, rotation and mirroring -----------------------------
// Label frame corners from the label box.
void tcvmlp() noexcept;
// Moves the label onto its anchor by its anchor code and turns it by the
// label angle.
void tcvmlt() noexcept;
// Translation by (DX, DY); rotation by ANGLE about CENTRE (tcvlr1: the
// upside-down turn); mirror across the line through POINT1 and POINT2.
void tcvltr(const double* dx, const double* dy) noexcept;
void tcvlro(const double* centre, const double* angle) noexcept;
void tcvlr1(const double* centre, const double* angle) noexcept;
void tcvlsy(const double* point1, const double* point2, const std::uint8_t* flag1,
            const std::uint8_t* flag2) noexcept;
// Mirrors the label: FLAG1 across its horizontal middle line, FLAG2 across
// its vertical one, both: turned by pi about its middle.
void tcvmir(const std::uint8_t* flag1, const std::uint8_t* flag2) noexcept;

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

// ---- Dimension path and dimension line ----------------------------------------
// The dimension path of the open annotation: label layout, placement,
// mirror decision, dimension line, extension lines, terminator symbols and
// the rearrangements of a crowded line. A failed step ends it with code 999
// and "ERREUR " followed by the step's name.
std::int32_t tcvcot(const std::int32_t* element, std::int32_t* status) noexcept;
// Loads the curve point table from the annotation's curve. Failures: 118
// "ERREUR TCBLC1", 1 "ERREUR ALTES", 119 "ERREUR TCBGRV"; a failed load
// holds no work area.
std::int32_t tcvcur(const std::int32_t* element, std::int32_t* status) noexcept;
// The dimension line: tcvlc1 loads the head and component records, tcvlc2
// sizes the piece tables and has the components built. Failures: 999
// "ERREUR TCVLC1", "ERREUR TCVLC2".
std::int32_t tcvldc(const std::int32_t* element, std::int32_t* status) noexcept;
// Head record and line component records. Failures: 110 "ERREUR TCBGC1",
// 111 "ERREUR TCBGC2", 303 for a component count outside 0..3.
std::int32_t tcvlc1(const std::int32_t* element, std::int32_t* status) noexcept;
// Plans, sizes and builds the pieces. Failures: 302 "TYPE TRACE
// INCORRECT", 303 "TYPE COMP INCORRECT", 999 "ERREUR TCVCUR", 1 "ERREUR
// ALTES", 302 "POSIT SYMB INCORRECT" / "POSIT SYMB 1 INCORRECT", 999
// "ERREUR TCVC1P" ("TCVC2P", "TCVC3P"), 303 for a component count
// outside 0..3.
std::int32_t tcvlc2(const std::int32_t* element, std::int32_t* status) noexcept;
// One segment for the note path: note frame points 1 and 2 (tcvlc3) or 5
// and 7 (tcvlc4). They cannot fail.
std::int32_t tcvlc3(const std::int32_t* element, std::int32_t* status) noexcept;
std::int32_t tcvlc4(const std::int32_t* element, std::int32_t* status) noexcept;

// ---- Reach points of dimension-line ends -------------------------------------
// FRAME is the label frame, corners 1 to 4 as (x, y) pairs; points are
// (x, y) pairs; FOUND is 255 when a crossing was found, else 0.
// Reach point beyond b on the line from a through b: a + t u at the largest
// projection t of a corner when it exceeds |b - a|, else b (tcvpel); from a
// along a to b, when some corner projects ahead of a, else a (tcvp0l).
void tcvpel(const double* a, const double* b, const double* frame, double* reach) noexcept;
void tcvp0l(const double* a, const double* b, const double* frame, double* reach) noexcept;
// Reach point around the arc of CENTRE from END1 to END2 (counter-clockwise):
// beyond end 2 for side 1, beyond end 1 for side 2; the end itself when the
// frame lies within the arc.
void tcvpec(const double* centre, const std::int32_t* side, const double* end1, const double* end2,
            const double* frame, double* reach) noexcept;
// Crossing of the line a-b with the frame's diagonal 1-3, then 2-4; tcvqqt
// answers b for a crossing on a's side of b.
void tcvqqt(const double* frame, const double* a, const double* b, std::uint8_t* found,
            double* crossing) noexcept;
void tcvqq2(const double* frame, const double* a, const double* b, std::uint8_t* found,
            double* crossing) noexcept;
// Crossing of a diagonal with the arc of the circle (CENTRE, RADIUS) beyond
// end 2 (side 1) or end 1 (side 2); the end itself for a crossing within the
// arc from START to END angle.
void tcvqqc(const double* frame, const std::int32_t* side, const double* startAngle, const double* endAngle,
            const double* radius, const double* end1, const double* end2, const double* centre,
            std::uint8_t* found, double* crossing) noexcept;

// ---- Dimension-line component builders ------------------------------------------
// Each builds the current component of the dimension line into at most two
// segment records from SEGMENT_SLOT, two arc records from ARC_SLOT and the
// curve piece at REAL_SLOT (within the real table's count), and answers the
// number of each written (0 on entry and on failure). Result 0, or 1.
// Point to point, cases 0 to 3 (no end, end 1, end 2, both ends reach the
// label). Failures: 302 "TYPE TRACE INCORRECT"; 2 "ERREUR CRCCOP TCVC10"
// ("TCVC11", ...) when the curve piece cannot be copied.
std::int32_t tcvc10(const std::int32_t* element, std::int32_t* segments, std::int32_t* arcs,
                    std::int32_t* curves, double* segmentSlot, double* arcSlot, double* realSlot,
                    std::int32_t* status) noexcept;
std::int32_t tcvc11(const std::int32_t* element, std::int32_t* segments, std::int32_t* arcs,
                    std::int32_t* curves, double* segmentSlot, double* arcSlot, double* realSlot,
                    std::int32_t* status) noexcept;
std::int32_t tcvc12(const std::int32_t* element, std::int32_t* segments, std::int32_t* arcs,
                    std::int32_t* curves, double* segmentSlot, double* arcSlot, double* realSlot,
                    std::int32_t* status) noexcept;
std::int32_t tcvc13(const std::int32_t* element, std::int32_t* segments, std::int32_t* arcs,
                    std::int32_t* curves, double* segmentSlot, double* arcSlot, double* realSlot,
                    std::int32_t* status) noexcept;
// Point to point in a two-component line with the leader on side 1
// (tcvc23: end 1 takes the default prolongation) or side 2 (tcvc24: end 2).
std::int32_t tcvc23(const std::int32_t* element, std::int32_t* segments, std::int32_t* arcs,
                    std::int32_t* curves, double* segmentSlot, double* arcSlot, double* realSlot,
                    std::int32_t* status) noexcept;
std::int32_t tcvc24(const std::int32_t* element, std::int32_t* segments, std::int32_t* arcs,
                    std::int32_t* curves, double* segmentSlot, double* arcSlot, double* realSlot,
                    std::int32_t* status) noexcept;
// The leader piece from end 1 towards the label (tcvc22) and the plain
// piece from end 1 to end 2 (tcvc32), one segment each. Failure: 302 "PPL
// NON LINEAIRE" for a trace other than straight.
std::int32_t tcvc22(const std::int32_t* element, std::int32_t* segments, std::int32_t* arcs,
                    std::int32_t* curves, double* segmentSlot, double* arcSlot, double* realSlot,
                    std::int32_t* status) noexcept;
std::int32_t tcvc32(const std::int32_t* element, std::int32_t* segments, std::int32_t* arcs,
                    std::int32_t* curves, double* segmentSlot, double* arcSlot, double* realSlot,
                    std::int32_t* status) noexcept;
// The case of the current component: (end 1 reaches the label ? 1 : 0) +
// (end 2 reaches it ? 2 : 0); 0 for a curve or ends at one point.
void tcvtc1(std::int32_t* kase) noexcept;

// ---- Terminator symbols ---------------------------------------------------------
// The leader table (descriptor 17) from the symbol reader: the leader count
// made positive, one 20-word record per leader. Failures: 1 "ERREUR ALTES",
// 116 "ERREUR TCBGYE" (status as the reader left it), 304 "TABLE DES
// SYMBOLES TROP COURTE" for a leader table with no room for the leaders.
std::int32_t tcvsy1(const std::int32_t* element, std::int32_t* status) noexcept;
// The 36-word terminator symbol record (descriptor 19) of each leader, in
// the static room up to three records, else in a work area. Failures: 1
// "ERREUR ALTES", 302 "TYPE SYMB INCORRECT" (status 0, the records of the
// earlier leaders kept), 303 "POINT DE CADRE INEXISTANT" for a note frame
// point the note does not have, 304 as tcvsy1.
std::int32_t tcvsy2(const std::int32_t* element, std::int32_t* status) noexcept;
// tcvsy1 then tcvsy2; a failed step gives error number 999 with "ERREUR
// TCVSY1" or "ERREUR TCVSY2", its status kept.
std::int32_t tcvsyb(const std::int32_t* element, std::int32_t* status) noexcept;

// ---- Crowded dimension lines -------------------------------------------------------
// Length along the line of the symbol of the first leader numbered LEADER:
// CODE its absolute symbol code, POSITION its place in the leader table,
// LENGTH by the code (0; s for 1 to 4; s / 4 for 5 and 13; s / 2 for 6 to
// 12; 2 s for 14; unchanged for 15 and above). Nothing is set when no
// leader has the number.
void tcvrgs(const std::int32_t* leader, double* length, std::int32_t* code, std::int32_t* position) noexcept;
// RESULT 2 when the first line component is no longer than the symbols of
// leaders 1 and 2 and MINIMUM_FREE (a full-circle angle never is), else 1;
// POSITIONS the two leaders' places in the leader table (0 none).
void tcvrss(const double* minimumFree, std::int32_t* result, std::int32_t* positions) noexcept;
// RESULT 2 when the label frame grown by MARGIN lies beyond an end of the
// current component, else 1.
void tcvrda(const double* margin, std::int32_t* result) noexcept;
// RESULT 1 plus the number of ends whose symbol comes within MARGIN of the
// label frame; 2 for an arc of zero radius.
void tcvrls(const double* margin, std::int32_t* result) noexcept;
// The label moved beside the line and the first component rebuilt up to
// it. Failures: 131 "ERREUR TCBGSL", 999 "ERREUR TCVC11 OU C12".
std::int32_t tcvras(const std::int32_t* element, std::int32_t* status) noexcept;
// The terminators of the leaders at POSITIONS (two; 0 none) turned outside
// and the line's component of type 1 rebuilt prolonged beyond them.
// Failures: 1 "ERREUR ALTES", 2 "ERREUR CRCCOP TCVRAR", 999 with the
// dispatcher's name.
std::int32_t tcvrar(const std::int32_t* element, const std::int32_t* positions, std::int32_t* status) noexcept;
// The decision between the two rearrangements and both, as the display
// settings enable them. Failures: 999 "ERREUR TCVRAS" or "ERREUR TCVRAR".
std::int32_t tcvrsl(const std::int32_t* element, std::int32_t* status) noexcept;

// ---- Output primitive list ------------------------------------------------------
// Assembles the list of the run: texts, polylines and contours in eleven
// sub-tables, counted in a first pass and written in a second. The third
// and fourth arguments are not used. A failure (code 999 with the failed
// writer's name, or 1 "ERREUR ALTES") leaves an empty list and no work
// table held.
std::int32_t tcvamn(const std::int32_t* element, const std::int32_t* colourSource, const void* unused1,
                    const void* unused2, std::int32_t* status) noexcept;
// The content writers: COMMAND 1 counts, 2 writes; another command is code
// 309 "ERREUR CODE DE COMMANDE" (result 1, status 0). A record that would
// pass the words counted is code 310 "ERREUR DEBORDEMENT LISTE" (result 1,
// status 0) and is not written.
std::int32_t tcvali(const std::int32_t* command, std::int32_t* status) noexcept;
std::int32_t tcvaco(const std::int32_t* command, std::int32_t* status) noexcept;
std::int32_t tcvaat(const std::int32_t* command, std::int32_t* status) noexcept;
std::int32_t tcvasy(const std::int32_t* command, std::int32_t* status) noexcept;
std::int32_t tcvago(const std::int32_t* command, std::int32_t* status) noexcept;
// Regroups the texts by key ("ERREUR ALTES" code 1, "ERREUR CRCCOP TCVAL2"
// code 2).
std::int32_t tcval2(std::int32_t* status) noexcept;
// The value zone element ("ERREUR TCBZOC" code 134).
std::int32_t tcvzoc(const std::int32_t* element, std::int32_t* status) noexcept;
// Attribute word: mode 1 takes WORD apart, mode 2 builds it; status 1
// (result 1) for an index outside 1..BOUND, a class outside 1..5, and in
// mode 2 a 12-bit code above 4095 or a low code above 255.
std::int32_t tcvakg(const std::int32_t* mode, const std::int32_t* bound, std::int32_t* word,
                    std::int32_t* cls, std::int32_t* low, std::int32_t* index, std::int32_t* code,
                    std::int32_t* status) noexcept;
// Record writers: one text, one polyline, one contour, each into the given
// outputs with the number of words written into each.
std::int32_t tcvaet(const std::int32_t* key, const std::int32_t* piece, const std::int32_t* font,
                    const std::int32_t* labelWide, const std::int32_t* position,
                    std::int32_t* keyOut, std::int32_t* keyWords, std::int32_t* recordOut,
                    std::int32_t* recordWords, std::int32_t* charactersOut,
                    std::int32_t* characterWords) noexcept;
std::int32_t tcvael(const std::int32_t* key, const std::int32_t* w1, const std::int32_t* w2,
                    const std::int32_t* w4, const std::int32_t* w3, const std::int32_t* ownColour,
                    const std::int32_t* style, const double* width, const std::int32_t* selection,
                    const std::int32_t* runCount, const std::int32_t* runs, const double* values,
                    std::int32_t* keyOut, std::int32_t* keyWords, std::int32_t* headerOut,
                    std::int32_t* headerWords, std::int32_t* runsOut, std::int32_t* runWords,
                    std::int32_t* valuesOut, std::int32_t* valueWords) noexcept;
std::int32_t tcvaeg(const std::int32_t* key, const std::int32_t* w1, const std::int32_t* w2,
                    const std::int32_t* w4, const std::int32_t* w3, const std::int32_t* ownOutline,
                    const std::int32_t* kind, const std::int32_t* fill,
                    const std::int32_t* selection, const double* width,
                    const std::int32_t* runCount, const std::int32_t* runs, const double* values,
                    std::int32_t* keyOut, std::int32_t* keyWords, std::int32_t* headerOut,
                    std::int32_t* headerWords, std::int32_t* runsOut, std::int32_t* runWords,
                    std::int32_t* valuesOut, std::int32_t* valueWords) noexcept;
// Reads a figure of (code, n, n reals) groups, at most 48 words, into runs
// and values; result 1 when a group does not fit in them.
std::int32_t tcvafm(const std::int32_t* figure, std::int32_t* runCount, std::int32_t* runs,
                    std::int32_t* valueBytes, double* values) noexcept;

// ---- Read-out accessors ---------------------------------------------------------
// KIND: 1 texts, 2 polylines, 3 and 4 contour outlines, 5 contour fills.
// An unknown kind, or an item or run outside the list, leaves the outputs
// as they were (tcvcob then turns its flags into the tests of their own
// values).
void tcvcod(const std::int32_t* kind, std::int32_t* count) noexcept;
void tcvcob(const std::int32_t* kind, const std::int32_t* item, float* width, std::int32_t* word,
            std::int32_t* flag1, std::int32_t* flag2, std::int32_t* flag3,
            std::int32_t* colour) noexcept;
void tcvcoe(const std::int32_t* kind, const std::int32_t* item, std::int32_t* selected) noexcept;
void tcvcov(const std::int32_t* kind, const std::int32_t* item, std::int32_t* flagA,
            std::int32_t* flagB) noexcept;
void tcvcoj(const std::int32_t* kind, const std::int32_t* item, std::int32_t* key) noexcept;
// Font name (8 characters), character count and characters of a text: at
// most four characters per word of the label's text width, and no more
// than the buffer's length.
void tcvcof(const std::int32_t* text, char* font, std::int32_t* count, char* characters,
            std::size_t fontLength, std::size_t charactersLength) noexcept;
void tcvcoz(const std::int32_t* text, float* anchor, float* height, std::int32_t* word1,
            std::int32_t* word2, std::int32_t* fontKind, std::int32_t* word3, float* angle,
            float* measure1, float* measure2, float* slant) noexcept;
void tcvcoh(const std::int32_t* kind, const std::int32_t* item, std::int32_t* runs) noexcept;
void tcvcog(const std::int32_t* kind, const std::int32_t* item, const std::int32_t* run,
            std::int32_t* code, std::int32_t* count) noexcept;
void tcvcoi(const std::int32_t* kind, const std::int32_t* item, const std::int32_t* run,
            std::int32_t* count, double* values) noexcept;
// The placed label frame corners 2, 1, 3, 4 (x and y each).
void tcvcop(float* corners) noexcept;
// Samples a curve run: CURVE its description, SPAN the packed first and
// last segment numbers and the start and end parameters. Mode 2 also gives
// the points (two 4-byte reals each) and the box (minimum x, maximum x,
// minimum y, maximum y).
void tcvcos(const std::int32_t* mode, const double* curve, const double* span,
            const std::int32_t* samples, std::int32_t* pointCount, float* points,
            float* box) noexcept;
// Walks a figure of (code, n) groups: mode 1 the piece count; another mode
// the code and the piece (two end points and a centre, six reals) of piece
// PIECE.
void tcvcom(const std::int32_t* mode, const std::int32_t* piece, std::int32_t* pieceCount,
            const double* figure, std::int32_t* code, double* out) noexcept;
// Ends the list: its work table goes back, both handle copies are cleared
// and the counts go to 0.
void tcvcoa() noexcept;
// The axis element's model type, subtype and plane (AXIS 0 clears them);
// result 1 when a read fails or no plane is found.
std::int32_t tcvco4(const std::int32_t* model, const std::int32_t* axis,
                    std::int32_t* status) noexcept;
// Mode not 0: the two mirror flags as 1 or 0; mode 0 clears them first.
void tcvco5(std::int32_t* mirror1, std::int32_t* mirror2, const std::int32_t* mode,
            std::int32_t* status) noexcept;
// Stores the axis system's kind, subtype, origin and two vectors.
void tcvco6(const std::int32_t* kind, const std::int32_t* subtype, const double* origin,
            const double* first, const double* second) noexcept;

// ---- Attachment lines ----------------------------------------------------------
// The element table (descriptor 13) of the open annotation from the
// attachment-line reader, with the link mirror and the note numbering, and
// the leader orientation record (descriptor 14) when the annotation has one.
// Failures: 1 "ERREUR ALTES", 113 "ERREUR TCBGAE", 114 "ERREUR TCBGAC".
std::int32_t tcvla1(const std::int32_t* element, std::int32_t* status) noexcept;
// The segment and arc tables (descriptors 15, 16) of the dimension path,
// the element that carries the leader orientation prolonged to the label.
// Failures: 302 "LDA NON LIN OU CIR", 1 "ERREUR ALTES".
std::int32_t tcvla2(const std::int32_t* element, std::int32_t* status) noexcept;
// The note path's segment table: straight elements only, each ending at its
// note frame point when it has one. Failures: 302 "LDA NON LINEAIRE", 1
// "ERREUR ALTES", 303 for a note frame point past the note point count.
std::int32_t tcvla3(const std::int32_t* element, std::int32_t* status) noexcept;
// tcvla1 then tcvla2: 999 "ERREUR TCVLA1" or "ERREUR TCVLA2".
std::int32_t tcvlda(const std::int32_t* element, std::int32_t* status) noexcept;

// ---- Note frame points --------------------------------------------------------
// The note frame points (descriptor 20) of the label frame before
// placement, with the run's note point count: nine of a rectangle, nine of
// a circle (from the label's x direction, or its -x one when word 17 of the
// label-wide line record is 2; clockwise when word 17 or 18 is 2 and the
// view is not flipped), three of an underline. The underline and the
// rectangle with stubs also store the stub ends S5 and S7. They cannot fail.
void tcvptc() noexcept;
void tcvptb() noexcept;
void tcvpts() noexcept;
// The rectangle with side stubs at points 5 and 7 where elements attach;
// STUB_WANTED 255 when the stub line from 5 to 7 is to be drawn, else 0.
void tcvptcn(std::uint8_t* stubWanted) noexcept;
// Eight points per boxed piece (corners, then side middles), in a work area
// above nine. Failures: 1 "ERREUR ALTES", 304 "PIECE DE CADRE INCONNUE" for
// a boxed piece whose number is not a piece of the label.
std::int32_t tcvptg(std::int32_t* status) noexcept;
// Read-out for the host: the note point count of points, one usable word
// per point, ORIENTATION 1 when exactly one mirror word is 2, else 2.
// Failure: 2 "ERREUR CRCCOP TCVPTN".
std::int32_t tcvptn(double* points, std::int32_t* count, std::int32_t* usable,
                    std::int32_t* orientation, std::int32_t* status) noexcept;

// ---- Note path ---------------------------------------------------------------
// The text path, then the frame drivers the note kind flags ask for
// (underline, rectangle, GDT boxes for type 11, circle). Failures: 999
// "ERREUR TCVTEX", "ERREUR TCVNOS", "ERREUR TCVNOC", "ERREUR TCVNOG",
// "ERREUR TCVNOB".
std::int32_t tcvnot(const std::int32_t* element, std::int32_t* status) noexcept;
// The frame drivers: frame points, attachment lines and terminator symbols;
// a failed step gives 999 naming it.
std::int32_t tcvnos(const std::int32_t* element, std::int32_t* status) noexcept;
std::int32_t tcvnoc(const std::int32_t* element, std::int32_t* status) noexcept;
std::int32_t tcvnog(const std::int32_t* element, std::int32_t* status) noexcept;
std::int32_t tcvnob(const std::int32_t* element, std::int32_t* status) noexcept;

// ---- Note point renumbering ----------------------------------------------------
// Renumbers COUNT note frame point numbers in place for frame KIND (1
// underline, 2 rectangle, 3 circle; 4 GDT boxes through tcvnu2 only, with
// BOX_COUNT boxes) by MODE and the lowest bit of FLIP. Without a placement
// and from data level 22 on, FLIP is first replaced by the view's first
// flip flag. Numbers below 1 stay. Cannot fail.
void tcvnum(const std::int32_t* mode, std::uint8_t* flip, const std::int32_t* kind,
            const std::int32_t* count, std::int32_t* numbers) noexcept;
void tcvnu2(const std::int32_t* mode, std::uint8_t* flip, const std::int32_t* kind,
            const std::int32_t* boxCount, const std::int32_t* count, std::int32_t* numbers) noexcept;

// ---- User-programming read-out -------------------------------------------------
// Reads a drawn element (tcvisu, ended by the caller with tcvend) without the
// output list. The first argument of the counts and items (the element) is
// not read. An item, piece or leader number outside 1..its count is refused:
// status 303, result 1, the number under "NUMERO", the outputs untouched.
//
// Counts: TEXTS the label pieces of class 1 to 17; ELEMENTS the element
// records drawn (word 21 not 2, kind not 1, 3 or 4; tcvan2: every record);
// PIECES the pieces (segments, arcs, curve pieces) of all line components,
// as far as the piece tables hold them; LEADERS the leader count; FRAMED the
// framed pieces; LINES the fraction bars and the lower, upper and middle
// lines asked for, and 1 for the arc-length symbol of a type-2 label of
// subtype 2 or 3; BLANKING_SWITCH 1 when the label blanks the lines under it;
// CURVE_POINTS the curve's description length when a component has a
// curve. In display mode 4 texts, framed pieces and piece lines are 0.
// Answer 0.
std::int32_t tcvanl(const std::int32_t* element, std::int32_t* texts, std::int32_t* elements,
                    std::int32_t* pieces, std::int32_t* leaders, std::int32_t* framed,
                    std::int32_t* lines, std::int32_t* blankingSwitch, std::int32_t* curvePoints,
                    std::int32_t* status) noexcept;
std::int32_t tcvan2(const std::int32_t* element, std::int32_t* texts, std::int32_t* elements,
                    std::int32_t* pieces, std::int32_t* leaders, std::int32_t* framed,
                    std::int32_t* lines, std::int32_t* blankingSwitch, std::int32_t* curvePoints,
                    std::int32_t* status) noexcept;
// Element ITEM, counted over the drawn elements (tcva2g: over every
// record): its CODE, line WIDTH, COLOUR, STYLE, WORD4 (the shape: 1
// straight, 2 circular) and POINTS (six reals): the start of the drawn line,
// its end (the note frame point it ends at, if any; for a type-12 or -14
// note at point 9, where the circle of half the label frame's height about
// that point meets the line towards the start), and the first point (the
// centre of a circular element). Refused: "NUMERO D ELEMENT INEXISTANT".
std::int32_t tcvalg(const std::int32_t* element, const std::int32_t* item, std::int32_t* code, double* width,
                    std::int32_t* colour, std::int32_t* style, std::int32_t* word4, double* points,
                    std::int32_t* status) noexcept;
std::int32_t tcva2g(const std::int32_t* element, const std::int32_t* item, std::int32_t* code, double* width,
                    std::int32_t* colour, std::int32_t* style, std::int32_t* word4, double* points,
                    std::int32_t* status) noexcept;
// Piece PIECE (1..the count of tcvanl), over the components in order, each
// component's segments, then arcs, then curve piece: KIND_WORD its
// component's type (7 given as 6), WIDTH, COLOUR and STYLE the component's;
// PIECE_KIND 1 segment, 2 arc, 3 curve; GEOMETRY the two end points and, for
// an arc, its centre (an arc sweeping more than 2 pi ends twice at the first
// leader's end point). A curve piece gives kind 3 and zeros everywhere
// else. Refused: "NUMERO DE PIECE DE LIGNE DE COTE INEXISTANT".
std::int32_t tcvadk(const std::int32_t* element, const std::int32_t* piece, std::int32_t* kindWord,
                    double* width, std::int32_t* colour, std::int32_t* style, std::int32_t* pieceKind,
                    double* geometry, std::int32_t* status) noexcept;
// Leader LEADER (1..the leader count): SYMBOL the absolute symbol code,
// WIDTH, COLOUR, WORD4, STYLE; POINTS the opening angle, the direction angle
// and the end point (x, y); SIZE the symbol size (the pieces of its outline,
// 0..14: 0 2 3 3 3 1 1 1 1 3 3 3 2 2 7); PATH 2 for a note, else 1; PIECE the
// dimension-line piece (path 1) or element (path 2) on which the end stands,
// the first one running along the leader's direction when several hold it
// (0: none). Symbol code 0 gives width, colour, word 4, style and the
// opening angle 0. Refused: "NUMERO DE LEADER INEXISTANT"; a failed count or
// item: 999 "ERREUR TCVANL", "ERREUR TCVADK", "ERREUR TCVALG".
std::int32_t tcvayi(const std::int32_t* element, const std::int32_t* leader, std::int32_t* symbol,
                    double* width, std::int32_t* colour, std::int32_t* word4, std::int32_t* style,
                    double* points, std::int32_t* size, std::int32_t* path, std::int32_t* piece,
                    std::int32_t* status) noexcept;
// Whether POINT lies on the segment START-END (ON 2, else 1), and SENSE 2
// when the segment runs along ANGLE either way, else 1.
void tcvgsl(const double* start, const double* end, const double* point, const double* angle,
            std::int32_t* on, std::int32_t* sense) noexcept;
// Whether POINT lies on the arc about CENTRE from START to END
// counter-clockwise (ON 2, else 1), and SENSE 2 when the tangent there runs
// along ANGLE either way, else 1.
void tcvgsc(const double* centre, const double* start, const double* end, const double* point,
            const double* angle, std::int32_t* on, std::int32_t* sense) noexcept;
// Text piece ITEM (1..the text count of tcvanl): CLS, COUNT, CHARACTERS
// (at most four a word of the label's text width, and no more than the
// field; converted from the annotation's code set when the label asks for
// it), FONT_NAME (8 characters), TURN_LOCK; ANCHOR the piece's position and
// the label anchor's centre (four reals); RECORD the font kind, the
// horizontal and vertical mirror words, label-wide words 1 and 2 and, when
// EXTRA is set, the piece's graphic description; FRAME its text width, box
// height, slant, spacing ratio and the direction of the label frame's top
// edge; WIDTH, COLOUR, STYLE its line attributes. Failures: 136 "ERREUR
// TCBGCP", 155 "ERREUR TCGITC", 2 "ERREUR CRCCOP TCVAXG"; refused: "NUMERO
// DE PIECE DE LIBELLE INEXISTANT".
std::int32_t tcvaxg(const std::int32_t* element, const std::int32_t* item, const std::int32_t* extra,
                    std::int32_t* cls, std::int32_t* count, char* characters, char* fontName,
                    std::int32_t* turnLock, double* anchor, std::int32_t* record, double* frame,
                    double* width, std::int32_t* colour, std::int32_t* style, std::int32_t* status,
                    std::size_t charactersLength, std::size_t fontLength) noexcept;
// The pieces of the figure of leader LEADER's terminator symbol, as tcvcom
// gives them: CODE and OUT (two end points and a centre) of piece PIECE. A
// leader without a symbol record leaves the outputs as they were.
void tcvayg(const std::int32_t* leader, const std::int32_t* piece, std::int32_t* code, double* out) noexcept;

// ---- Placement values -------------------------------------------------------------
// Each draws ELEMENT (tcvisu) and ends the run on every exit. A1..A7: the
// label anchor's attachment point, direction record (six reals), gap,
// distance, leader flag, arc sense and angle reference. tcvapi asks the
// anchor in mode 1 and gives B1..B5 the standard's placement values (case,
// the two six-character names, index, value count); tcvapi2 asks it in mode
// 2 into ANCHOR and gives MOVED 2 when ANCHOR lies at the placement check
// distance or farther from the label's check point, else 1. Failures: 999
// "ERREUR TCVISU", 129 "ERREUR TCBGLE", "ERREUR TCBMVP".
std::int32_t tcvapi(const std::int32_t* element, double* a1, double* a2, double* a3, double* a4,
                    std::int32_t* a5, std::int32_t* a6, std::int32_t* a7, std::int32_t* b1, char* b2,
                    char* b3, std::int32_t* b4, std::int32_t* b5, std::int32_t* status,
                    std::size_t b2Length, std::size_t b3Length) noexcept;
std::int32_t tcvapi2(const std::int32_t* element, double* anchor, double* a1, double* a2, double* a3,
                     double* a4, std::int32_t* a5, std::int32_t* a6, std::int32_t* a7, std::int32_t* moved,
                     std::int32_t* status) noexcept;

// ---- Extent of an element described by its entity key ---------------------------
// Draws the element of the 8-word KEY as the scratch annotation and ends the
// run on every exit. tcvenc: minimum x, maximum x, minimum y, maximum y of
// the placed label frame, the dimension line, the extension lines and the
// terminator symbols; tcven2: its corners (min x, min y), (min x, max y),
// (max x, max y), (max x, min y); tcven3: the placed label frame corners 1,
// 3, 4, 2. A key whose header block is that of type 2, subtype 3 is refused
// with status 2 and result 1, nothing drawn. Failures: 999 "ERREUR TCVINI",
// "ERREUR TCVMDL", status 1.
std::int32_t tcvenc(const std::int64_t* key, double* bounds, std::int32_t* status) noexcept;
std::int32_t tcven2(const std::int64_t* key, double* corners, std::int32_t* status) noexcept;
std::int32_t tcven3(const std::int64_t* key, double* corners, std::int32_t* status) noexcept;

// ---- Plain read-outs of the drawn label ------------------------------------------
// The label width and height and its top-left and bottom-right corners.
void tcvbox(double* width, double* height, double* topLeft, double* bottomRight) noexcept;
// The placed label frame corners (x, y each): tcveli corners 2, 1, 3, 4;
// tcvgen corners 1, 3, 4, 2.
void tcveli(double* corners) noexcept;
void tcvgen(double* corners) noexcept;
// The dimension's middle point and the direction there; its label
// reference point.
void tcvmid(double* middle, double* direction) noexcept;
void tcvacc(double* point) noexcept;

}  // extern "C"
