// Test-facing interface of the stand-in host: reset, building the model,
// reading it back, injecting refusals and counting what is still held.
// The library itself never includes this header.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/modbase.h"

namespace host::fixture {

// ---- Reset --------------------------------------------------------------
// A fresh host: the shared areas get their load-time contents again, every
// element, item, work area, pile, injected refusal, call count and logged
// error is forgotten, the switches get their defaults, then every hook
// registered with onReset runs (in registration order).
void reset();
// Registers a hook that reset runs (host modules register their own resets).
void onReset(std::function<void()> hook);

// ---- Building the model -------------------------------------------------
// A new set element. Any element can serve as a set: it keeps the elements
// created in it in joining order; this only gives it the usual set type.
std::int32_t createSet(std::int32_t type = 46, std::int32_t subtype = 46);
// A new element in the set (0: in no set; an unknown set throws).
// Identifiers count up from 1001 in creation order.
std::int32_t createElement(std::int32_t type, std::int32_t subtype, std::int32_t set = 0);
// Stores (or replaces) the element's item: the bytes, padded with zeros to
// whole words. A replaced item may move.
void putItem(std::int32_t element, std::int32_t code, std::span<const std::byte> bytes);
void putItem(std::int32_t element, std::int32_t code, const void* bytes, std::size_t count);
void putItemWords(std::int32_t element, std::int32_t code, std::span<const std::uint64_t> words);
// Removes the item; false when it is missing.
bool removeItem(std::int32_t element, std::int32_t code);
// A copy of the item's data (empty when missing) and its presence.
std::vector<std::byte> item(std::int32_t element, std::int32_t code);
bool hasItem(std::int32_t element, std::int32_t code);
// Base index (first word in `data`) of the item's data, -1 when missing.
std::int64_t itemBase(std::int32_t element, std::int32_t code);
// Data codes of the element's items, in the order they were added.
std::vector<std::int32_t> itemCodes(std::int32_t element);
// The flag byte of the last ajodes, moddes or moddat of the item (0 if none).
std::uint8_t itemFlag(std::int32_t element, std::int32_t code);
// Elements of the set, in the order they joined it.
std::vector<std::int32_t> setMembers(std::int32_t set);
// Lays the element's items down as a contiguous directory in `data`: a count
// word (int16 item count in bytes 0-1), then per item a header word (int16
// data code in bytes 2-3, int32 length in words including the header in
// bytes 4-7) and the item's data. Answers the directory's base index (its
// count word), -1 for an unknown element. The copy is a snapshot in an area
// of its own, freed by reset; it is not a work area.
std::int64_t directoryImage(std::int32_t element);

// Per-element attributes.
void setKind(std::int32_t element, std::int32_t kind);               // giutws
void setValue(std::int32_t element, const std::string& twelve);       // giutws, blank-padded
void setOwner(std::int32_t element, std::int32_t owner);             // rececc
void setPlane(std::int32_t element, std::int32_t plane);             // lecnpl
void setPlug(std::int32_t element, VelmoraPlug_var plug);  // GetPlug
// The two integers that d2fel1 recorded after the subtype (0, 0 if none).
std::pair<std::int32_t, std::int32_t> creationLink(std::int32_t element);
// The user-data group that gmuppl made current (blanks trimmed).
std::string currentGroup();

// Parameter lists, space words and chains (lectp0, lecpar, suppar, recwsp,
// lecchn, ...). An unknown element throws.
using ParameterEntry = std::pair<std::int32_t, std::int32_t>;  // (kind, element)
// Replaces the element's parameter list; parameterList reads it back.
void setParameterList(std::int32_t holder, std::vector<ParameterEntry> entries);
std::vector<ParameterEntry> parameterList(std::int32_t holder);
void setSpaceWord(std::int32_t element, std::int32_t value);  // recwsp
// Sets (or replaces) one attribute of the element that lectca lists; an
// element's secondary type is attribute kAttributeSecondaryType.
void setAttribute(std::int32_t element, std::int32_t code, std::int32_t value);
// The host colour (velcol, default 1) and the opacity switch (velopq,
// default 0) of an element as a display item.
void setHostColour(std::int32_t element, std::int32_t colour);
void setOpacity(std::int32_t element, std::int32_t opaque);
// Links a chain of link LINK: the head's list holds the members in order;
// each member's list holds the head, then the other members in order.
void linkChain(std::int32_t head, const std::vector<std::int32_t>& members,
               std::int32_t link = 122);
// The element's chain list of link LINK (empty when none).
std::vector<std::int32_t> chainList(std::int32_t element, std::int32_t link = 122);
// Geometric links (gmappl, uwllnb, uwlsca, uwlxxx): a link of the
// annotation to LINKED (0: to no element) with the link kind, under the
// application; answers the link's identifier. selectedApplication gives
// what gmappl selected last (blanks trimmed, "" after a reset).
std::int32_t addLink(std::int32_t annotation, std::int32_t linked, std::int32_t kind,
                     const std::string& application = "ANND_LNK");
std::string selectedApplication();
// The link point group of ELEMENT: user data of the definition "SA0GMAO "
// (declared as number 1 in MODEL's user-data base when missing), group
// "GRPPOINT" occurrences 1 to 6, attributes "XCOOR   " and "YCOOR   " (the
// real in the first 8 bytes of each 80-byte slot). Written through gmbrjc,
// gmbitd, gmbdec, gmbcud and gmbwat, so those calls are counted.
using LinkPoints = std::array<std::array<double, 2>, 6>;
void setLinkPoints(std::int32_t element, const LinkPoints& points, std::int32_t model = 1);
// Whether the model holds the element.
bool hasElement(std::int32_t element);

// Switches.
void setBatch(bool on);              // lbatch
void setCodingChange(std::int32_t);  // kjscur
void setFacility(bool on);           // mntpl
bool projectServicesStarted();       // stproj was called
void setOpenProject(bool open);      // stproj answers true (-1): a project is open
std::int32_t projectOpenedForUpdate();  // prjint calls with (1, 1)
std::int32_t errorDisplay();         // the switch gueact keeps
void setPileCapacity(std::size_t items);  // empile answers 1 beyond it
void setCodeSetWord(std::int32_t word);   // extvs (0 after a reset)

// ---- Refusals and observation -------------------------------------------
// The n-th call of the operation from now on (1: the next one) is refused:
// it answers 1 (and its status 1 where it has one) and changes nothing.
// Operations that can be refused: altes, alpatt, crccop, adres1, adress,
// defdes, ajodes, moddes, moddat, defele, d2fel1, giucnz, giucnv, giurec, giunum,
// giuchg, gmuppl, lecila, inipil, empile, crcsup, crksup, crktst, crcent,
// bcnv, sori4, lectp0, lectp1, lecpar, lecpsu, suppar, recwsp, lecchn,
// lectca, mbueff, sorr8, girtps.
void refuse(std::string_view operation, int nth = 1);
// The n-th adres1 (or adress) from now on that finds its item answers
// result 0 with address 0 and the item's length: the way a host may report
// an item it does not hand out. Same as refuse("adres1 address 0", nth).
void zeroAddress(std::string_view operation = "adres1", int nth = 1);
// Calls of the operation since the last reset.
long callCount(std::string_view operation);

// ---- Models -------------------------------------------------------------
// A further model (numbers from 2; model 1 exists from the start). Elements
// made while a model is current belong to it; prjrec and tctrea see the
// current model's project element.
std::int32_t createModel();
// Makes a model current without the host's model switch (0: none).
void setCurrentModel(std::int32_t model);
std::int32_t currentModel();

// ---- Fatal errors -------------------------------------------------------
// Every KorFatalError since the last reset.
struct FatalError {
  std::string message, source;
  int line;
};
const std::vector<FatalError>& fatalErrors();
// Misuse the host detected since the last reset (double detes, ...).
const std::vector<std::string>& errors();
// Work areas of altes, attached areas of alpatt and piles still held.
std::size_t liveWorkAreas();
std::size_t liveAttachedAreas();
std::size_t livePiles();
// Element lists of gusini still held, and the 4-byte items of a live list
// (empty when the handle is unknown).
std::size_t liveElementLists();
std::vector<std::int32_t> elementList(std::int32_t handle);
// First words in `data` of the live chunks (items, work areas, images)
// whose guard word, the word just past the chunk, has been overwritten.
// Every chunk is checked, not only those given back so far.
std::vector<std::int64_t> brokenGuardWords();

}  // namespace host::fixture
