// Stand-in for the host's model database: elements with identifiers,
// numbers, type and subtype, their typed data items in `data`, sets, and the
// searches over them.
//
// Every argument is passed by reference; a text argument's length follows all
// other arguments, by value. Routines answer 0 when done and 1 when they
// failed. Element numbers and identifiers are 32-bit integers; a data item is
// addressed by its data code; lengths are in 64-bit words.
//
// Item addresses: an item that adres1 reports at address a has its data at
// `data` word w + a - 1 (counted from 0), w being the 64-bit integer at byte
// 64 of `decale`. The address stays valid until the item is rewritten longer
// (it then moves; the rewrite's address out says where) or removed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/basekit.h"

class VelmoraEntity;

// The attribute code of an element's secondary type in the records lectca
// lists.
inline constexpr std::int32_t kAttributeSecondaryType = 1;
// The query of uwlxxx that answers a link's kind.
inline constexpr std::int32_t kLinkQueryKind = 5;

extern "C" {

// ==== Items ====
// Result 1 with address 0 and length 0 when the element has no item with that
// code; otherwise the address and the item's length in words.
std::int32_t adres1(const std::int32_t* element, const std::int32_t* code,
                    std::int32_t* address, std::int32_t* length);
// As adres1; the further output is 0 when found, 1 when missing.
std::int32_t adress(const std::int32_t* element, const std::int32_t* code,
                    std::int32_t* address, std::int32_t* length, std::int32_t* further);
// Adds an item of length words copied from data; result 1 (status 1) when the
// element is unknown, the length negative or the item already exists.
std::int32_t defdes(const std::int32_t* element, const std::int32_t* code,
                    const std::int32_t* length, const void* data, std::int32_t* status);
// As defdes, also giving the new item's address; the flag byte is recorded.
std::int32_t ajodes(const std::int32_t* element, const std::int32_t* code,
                    const std::int32_t* length, const void* data, const std::uint8_t* flag,
                    std::int32_t* address, std::int32_t* status);
// Rewrites an existing item with length words copied from data (which may be
// the item's own current data or overlap it). A shorter or equal length
// stays in place; a longer one moves the item (only this item moves). The
// address out says where the item now lies. Result 1 (status 1, item
// unchanged) when the element or the item is missing or the length negative.
std::int32_t moddes(const std::int32_t* element, const std::int32_t* code,
                    const std::int32_t* length, const void* data, const std::uint8_t* flag,
                    std::int32_t* address, std::int32_t* status);
// The same as moddes, counted separately (used in batch mode).
std::int32_t moddat(const std::int32_t* element, const std::int32_t* code,
                    const std::int32_t* length, const void* data, const std::uint8_t* flag,
                    std::int32_t* address, std::int32_t* status);
// Called before a rewrite: both outputs 0; result 1 for an unknown element.
std::int32_t lecila(const std::int32_t* element, std::int32_t* first, std::int32_t* second);

// ==== Elements ====
// Type and subtype; an unknown element gives 0, 0, result 1 and, when a
// status is passed, status 1 (0 when found).
std::int32_t lectyp(const std::int32_t* element, std::int32_t* type, std::int32_t* subtype,
                    std::int32_t* status = nullptr);
// Number -> element identifier; status 0 when the number is kept, else 1
// (element 0, result 1).
std::int32_t giucnz(const std::int32_t* number, std::int32_t* element, std::int32_t* status);
// Element -> the number under which giucnz finds it again (0, result 1 when
// the element is unknown).
std::int32_t giupla(const std::int32_t* element, std::int32_t* number);
// The number of the current model (1 unless a test made another current;
// 0 when there is none), status 0. With a third argument it is the check
// form giunum(status, a, b): the first argument becomes 0 (1 when refused),
// the other two are left untouched. Callers from Fortran pass all three
// for the check form and two otherwise.
std::int32_t giunum(std::int32_t* number, std::int32_t* status, std::int32_t* checked = nullptr);
// The element's record word (its number); status 1, result 1 when unknown.
std::int32_t giurec(const std::int32_t* element, std::int32_t* record, std::int32_t* status);
// Next element of that type in the set after previous (0 = from the start),
// in the order the elements joined the set; next 0 and result 1 when none is
// left, the set is unknown or previous is not in the set.
std::int32_t recesc(const std::int32_t* set, const std::int32_t* previous, std::int32_t* next,
                    const std::int32_t* type);
// Next element of that type in the whole model after previous (0 = from the
// start), in creation order, with its subtype; result 1 at the end.
std::int32_t reclin(const std::int32_t* type, const std::int32_t* previous, std::int32_t* next,
                    std::int32_t* subtype);
// Creates an element of that type and subtype in the set, holding one item.
// The four integers and the one-character text are accepted and unused.
// Any element serves as a set. Result 1 (status 1, nothing created) when
// the set is unknown, the length negative or there is no room.
std::int32_t defele(const std::int32_t* set, const std::int32_t* type,
                    const std::int32_t* subtype, const std::int32_t* i1, const std::int32_t* i2,
                    const std::int32_t* i3, const std::int32_t* i4, const char* text,
                    const std::int32_t* code, const std::int32_t* length, const void* data,
                    std::int32_t* element, std::int32_t* status, std::size_t textLength);
// As defele, for an annotation element; the two integers after the subtype
// (1, 122) are recorded, no chain is created.
std::int32_t d2fel1(const std::int32_t* set, const std::int32_t* type,
                    const std::int32_t* subtype, const std::int32_t* one,
                    const std::int32_t* link, const std::int32_t* i1, const std::int32_t* i2,
                    const std::int32_t* i3, const std::int32_t* i4, const char* text,
                    const std::int32_t* code, const std::int32_t* length, const void* data,
                    std::int32_t* element, std::int32_t* status, std::size_t textLength);

// ==== Display attributes ====
// The host colour of a display item (1 unless a test sets it) and its
// opacity switch, set (1) when the host colour is to be used for every
// record of the item (0 unless a test sets it). An unknown item gives the
// defaults and answers 1.
std::int32_t velcol(const std::int32_t* item, std::int32_t* colour);
std::int32_t velopq(const std::int32_t* item, std::int32_t* opaque);
// Model type and subtype of an element of the model, as lectyp: an unknown
// element (or a refused call) gives 0, 0, status 1 and result 1. The model
// number is not looked at: identifiers are unique over every model.
std::int32_t girtps(const std::int32_t* model, const std::int32_t* element, std::int32_t* type,
                    std::int32_t* subtype, std::int32_t* status);

// ==== Parameter lists, chains and erasure ====
// An element's parameter list is an ordered list of (kind, element)
// entries; positions count from 1. Each operation answers 1 (changing
// nothing) when refused or when the element is unknown.
// Number of entries of the list (0: the element has no list of its own).
std::int32_t lectp0(const std::int32_t* element, std::int32_t* count);
// The elements of the first COUNT entries, in order; 1 when COUNT is
// negative or beyond the list.
std::int32_t lectp1(const std::int32_t* element, const std::int32_t* count, std::int32_t* list);
// The element of the entry at POSITION (0 and 1 outside the list). The kind
// asked for (74) is not looked at.
std::int32_t lecpar(const std::int32_t* holder, const std::int32_t* position,
                    std::int32_t* parameter, const std::int32_t* kind);
// The entry after PREVIOUS (0: the first): its position, kind and element;
// 1 when there is none.
std::int32_t lecpsu(const std::int32_t* holder, const std::int32_t* previous, std::int32_t* next,
                    std::int32_t* kind, std::int32_t* parameter);
// Removes the entry at POSITION; the later entries move one place down; 1
// outside the list.
std::int32_t suppar(const std::int32_t* holder, const std::int32_t* position);
// The element's space word (0 unless a test sets it).
std::int32_t recwsp(const std::int32_t* element, std::int32_t* answer);
// The element linked after PREVIOUS (0: the first) in the element's chain
// list of link LINK (122 for dimension systems); 1 at the end, for a link
// the element has no list of, and for a PREVIOUS not in the list.
std::int32_t lecchn(const std::int32_t* link, const std::int32_t* element,
                    const std::int32_t* previous, std::int32_t* next);
// Whether the element has a chain list of link LINK: COUNT its number of
// linked elements; 1 (count 0) when it has none or the element is unknown.
std::int32_t recchn(const std::int32_t* link, const std::int32_t* element, std::int32_t* count);
// The attributes of an element (those of a type-244 element give its
// secondary type) on a new pile of 8-byte records, COUNT of them: an int32
// attribute code, then its int32 value; attribute kAttributeSecondaryType
// (1) is the secondary type, absent when none is given. The caller gives the
// pile back (finpil), also when COUNT is 0. Result 1 (status 1, pile 0,
// count 0, no pile held) for an unknown element, a pile the host cannot
// create, or a refused call.
std::int32_t lectca(const std::int32_t* element, std::int32_t* pile, std::int32_t* count,
                    std::int32_t* status);
// Erases the element: its items, its place in every set, chain list and
// parameter list, and its own lists. ANSWER 0 when erased, 1 when the
// element is unknown (result 1).
std::int32_t mbueff(const std::int32_t* element, std::int32_t* answer);

// ==== Geometric links ====
// An annotation's links to other elements, kept under an application name
// ("ANND_LNK" for the annotation links). gmappl selects the application the
// other operations see (status 0). uwllnb counts the element's links; uwlsca
// gives link RANK (from 1): its identifier and the element it links to (0
// when it links to none); uwlxxx answers a query about a link, query
// kLinkQueryKind (5) giving the link kind. The model number is not looked
// at. Each answers 1 (status 1, outputs 0) when refused, for an unknown
// element or link, a rank outside 1..count, another query, or when no
// application was selected.
std::int32_t gmappl(const char* application, std::int32_t* status, std::size_t applicationLength);
std::int32_t uwllnb(const std::int32_t* model, const std::int32_t* element, std::int32_t* count,
                    std::int32_t* status);
std::int32_t uwlsca(const std::int32_t* model, const std::int32_t* element,
                    const std::int32_t* rank, std::int32_t* link, std::int32_t* linked,
                    std::int32_t* status);
std::int32_t uwlxxx(const std::int32_t* model, const std::int32_t* link,
                    const std::int32_t* query, std::int32_t* answer, std::int32_t* status);

// ==== Model switch and classification ====
// Makes the model current: status 0, result 0; result 1 (status 1) when the
// refusal is injected.
std::int32_t giuchg(const std::int32_t* model, std::int32_t* status, const std::int32_t* zero);
// The element's classification kind (1 unless a test sets it) and its
// twelve-character value (blanks unless a test sets it), written into the
// first min(12, VALUELENGTH) characters of VALUE. Result 1 (kind 0, value
// untouched) for an unknown element.
std::int32_t giutws(const std::int32_t* element, std::int32_t* kind, char* value,
                    std::size_t valueLength);
// Type and subtype of an element as the host reports them to a user (the
// stored ones); unknown: 0, 0, result 1.
std::int32_t giuuty(const std::int32_t* element, std::int32_t* type, std::int32_t* subtype);
// The checked conversion of a number into its element (the identity, as
// giucnz), refusable on its own: element 0, status 1, result 1 when refused
// or unknown.
std::int32_t giucnv(const std::int32_t* number, std::int32_t* element, std::int32_t* status);
// The element that owns ELEMENT (0 unless a test sets it); result 1 (owner
// 0) when it has none or is unknown.
std::int32_t rececc(const std::int32_t* element, std::int32_t* owner);
// The plane element of ELEMENT (0 unless a test sets it); result 1 for an
// unknown element.
std::int32_t lecnpl(const std::int32_t* element, std::int32_t* plane);
// Makes the 8-character user-data group current; status 0.
std::int32_t gmuppl(const char* group, std::int32_t* status, std::size_t groupLength);

// ==== Entities ====
// The model entity of an element (null, result 1, when the element is
// unknown). The entity stays valid until the host is reset.
std::int32_t igraplus(const std::int32_t* element, VelmoraEntity** entity);

// ==== Geometry ====
// Intersection of two line records (n.x, n.y, c, tmin, tmax: the points X
// with n.X = c): status 1 and the point when they meet, status 0 (point
// unchanged) when they are parallel. Result 0.
std::int32_t ylnln(const double* line1, const double* line2, double* point,
                   std::int32_t* status);

}  // extern "C"

// A plug is any host object attached to an entity; callers reach its
// interfaces (a container, a font mapping table, ...) by cast.
using VelmoraPlug = KorIUnknown;
using VelmoraPlug_var = KorVar<VelmoraPlug>;

// The model entity of one element.
class VelmoraModel;

class VelmoraEntity {
 public:
  explicit VelmoraEntity(std::int32_t element) : element_(element) {}
  // The element number of the entity.
  std::int32_t GetJele() const { return element_; }
  // The model that holds the element, or null when it cannot be found.
  VelmoraModel* IsOfModel() const;
  // The plug attached to the entity, or a null reference.
  VelmoraPlug_var GetPlug() const;

 private:
  std::int32_t element_;
};

// One model of the host. Elements belong to the model that was current when
// they were made; the whole-model scans (reclin, prjrec) and the standards
// loaded (tctrea) are those of the current model.
class VelmoraModel {
 public:
  explicit VelmoraModel(std::int32_t number) : number_(number) {}
  // The current model, or null when there is none.
  static VelmoraModel* GetCurrent();
  // The entity of an element number of this model; null for 0, an unknown
  // number or an element of another model.
  VelmoraEntity* EntityFromJele(std::int32_t element) const;
  // Makes this model current; the standard library then reloads on its next
  // read (tctrea).
  void MakeCurrent();
  std::int32_t GetNumber() const { return number_; }

 private:
  std::int32_t number_;
};

