// The description engine of the stand-in's description access: it parses a
// data image into occurrences by its keyword's description, walks it by node
// path, reads and changes values, rebuilds the image when a change alters its
// structure, builds empty images and removes one occurrence of a counted
// node. It works on byte spans only; the host operations (modacc.h) place the
// images in `data` and in work areas.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/modacc/language.h"

namespace modacc {

// Status codes of the description access (0 = done).
enum Status : std::int32_t {
  kDone = 0,
  kUnknownKeyword = 1,     // keyword not served, or its description not loaded
  kUnknownNode = 2,        // a path level names no node of the description there
  kUnknownAttribute = 3,   // no attribute of that name below the path
  kTooManyLevels = 4,      // more than 24 levels
  kMalformedImage = 5,     // counts, kinds or lengths that the item cannot hold
  kForeignDescriptor = 6,  // a descriptor that names no attribute of this image
  kShortStaging = 7,       // fewer staged words than the values need
  kBadMode = 8,            // a mode the operation does not offer
  kNoWorkArea = 9,         // no work area for the image
  kBadValue = 10,          // a count, kind or length that the format cannot take
  kNotCounted = 11,        // removal asked for a node that no count attribute counts
  kNoOccurrence = 12,      // removal asked for an occurrence that is not there
  kRefused = 13,           // a refusal injected by a test (host/fixture.h)
};

inline constexpr int kMaxLevels = 24;

// Descriptor of one attribute occurrence: bytes 0-3 name the attribute in
// its keyword's description, bytes 4-7 are the byte offset of its value from
// the image's first byte.
struct Descriptor {
  std::int32_t attribute = 0;
  std::int32_t offset = 0;
};
static_assert(sizeof(Descriptor) == 8);

struct Level {
  std::string_view node;  // node name, trailing blanks allowed
  std::int32_t index;     // occurrence index (see walk())
};

enum class WalkMode : std::int32_t { Attribute = 4, AllAttributes = 12, Node = 13 };

class Schema;

// The compiled description of a keyword; null when the keyword is not served.
// VALUBLOC and TOLRBLOC answer the same description.
const Schema* findSchema(std::string_view keyword);
// Serves one more keyword description (tests): its table must outlive the
// process. It is served at once, without loading; a keyword already served
// is not replaced. Answers the schema, or null when the keyword is taken.
const Schema* addDescription(const KeywordDescription& description);
// The name of the loaded description that answers the schema ("S9S1SE").
std::string_view descriptionOf(const Schema& schema);
std::string_view keywordOf(const Schema& schema);
// Name of the keyword's root node (its first top-level node).
std::string_view rootNodeOf(const Schema& schema);
// Whether the keyword's top level has a node of that name.
bool isTopLevelNode(const Schema& schema, std::string_view name);

struct AttributeInfo {
  std::string name;  // 8 characters, blank-padded
  bool structural = false;  // a count, selector, flag or text length
  bool countsFollowing = false;  // kind flag 1: counts the list positions after it
  int type = 0;      // value type code; 0 for a variable text
  int width = 0;     // fixed width in bytes, 0 for a variable text
};
// Name and type of the attribute a descriptor names; false when it names none.
bool describe(const Schema& schema, const Descriptor& d, AttributeInfo& out);

// A parsed image: the occurrence tree of one keyword's data.
class Image {
 public:
  Image();
  ~Image();
  Image(Image&&) noexcept;
  Image& operator=(Image&&) noexcept;
  Image(const Image& other);
  Image& operator=(const Image& other);

  // Parses `bytes` (the image, at most the item's length). A count, kind or
  // length that needs bytes beyond the span gives kMalformedImage.
  static std::int32_t parse(const Schema& schema, std::span<const std::uint8_t> bytes, Image& out);
  // The empty image: every count, flag and selector 0, every value 0.
  static Image empty(const Schema& schema);

  const Schema& schema() const { return *schema_; }
  // Bytes the parsed structure covers (the image's length).
  std::int32_t size() const;
  // The image's bytes as the tree holds them.
  std::vector<std::uint8_t> bytes() const;

  // Descriptors of a walk. Levels are matched by node name from the top of
  // the keyword. Occurrence index rule: at each level an index of 0 or below
  // selects every occurrence; an index k >= 1 selects exactly occurrence k,
  // except at the deepest level of the path whose node can repeat, where it
  // selects occurrences k, k + 1, ... provided occurrence k itself holds what
  // the rest of the path names, else nothing. So a one-value read or write
  // takes occurrence k, a count from index 1 sees every inner occurrence of
  // the outer occurrence named, and a part that occurrence k lacks is never
  // taken from a later one. Mode Attribute lists the occurrences of `name`
  // anywhere below the selected occurrences; AllAttributes every attribute
  // below them; Node every attribute of the first selected occurrence (the
  // first descriptor's offset is then that occurrence's first byte).
  std::int32_t walk(WalkMode mode, std::span<const Level> levels, std::string_view name,
                    std::vector<Descriptor>& out) const;

  // The value bytes of the attribute occurrence a descriptor names (a
  // variable text: its characters); null when it names none.
  const std::vector<std::uint8_t>* value(const Descriptor& d) const;
  // The integer value of a 1-, 2- or 4-byte attribute occurrence.
  bool integer(const Descriptor& d, std::int64_t& out) const;
  // The attribute occurrence that holds a variable text's length.
  bool lengthOf(const Descriptor& text, Descriptor& out) const;

  // One change: the descriptor and the new value's bytes (at least the
  // attribute's width; a variable text takes as many bytes as it holds).
  struct Change {
    Descriptor where;
    std::vector<std::uint8_t> bytes;
  };
  // Applies the changes. When none of them changes a count, selector, flag
  // or variable-text length the structure depends on, `rebuilt` is false and
  // `inPlace` lists (offset, bytes) to write into the image where it lies.
  // Otherwise `rebuilt` is true and `image` is the new image. The tree is
  // updated either way.
  struct Outcome {
    bool rebuilt = false;
    std::vector<std::uint8_t> image;
    std::vector<std::pair<std::int32_t, std::vector<std::uint8_t>>> inPlace;
  };
  std::int32_t modify(std::span<const Change> changes, Outcome& outcome);

  // Removes the occurrence of node `name` whose first attribute lies at
  // `firstOffset` and lowers its count attribute by one; `image` receives the
  // new image.
  std::int32_t removeOccurrence(std::string_view name, std::int32_t firstOffset,
                                std::vector<std::uint8_t>& image);

  struct Tree;

  // Checks `bytes` as one occurrence of the top-level node `node`: kDone
  // with its size, kUnknownNode, kMalformedImage when the bytes are too few,
  // or kBadValue with the name of the attribute whose value is outside the
  // format.
  static std::int32_t checkOccurrence(const Schema& schema, std::string_view node,
                                      std::span<const std::uint8_t> bytes, std::int32_t& size,
                                      std::string& badAttribute);

 private:
  const Schema* schema_ = nullptr;
  std::unique_ptr<Tree> tree_;
};

}  // namespace modacc
