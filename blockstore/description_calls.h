// The block store's calls into the host's description access, gathered in
// one place: every routine of the block store walks, reads and writes the
// block description through these.
#pragma once

#include <cstddef>
#include <cstdint>
#include "blockstore/override_block.h"

namespace kor::desc {

// Loads the block description S9S1SE of group MAOGRPT; the host's status is
// not looked at.
void loadBlockDescription();

// Loads the block store's descriptions as every entry of the block store
// does first (tctini); its status is not looked at.
void loadDescriptions();

// Has the host's standard library read the current standard and its
// description library; false when it could not.
bool loadStandards();

// Result of a walk: the host's answer (1: the list was too small), the
// count of descriptors it found and its status.
struct WalkResult {
  std::int32_t answer;
  std::int32_t count;
  std::int32_t status;
};
// Walks the description from the block keyword over the block's data at
// word `base`, in `mode`, along `levels` nodes (8 characters each) with their
// indices, for the attribute name (8 characters), into `list` of `capacity`.
WalkResult walk(const char* keyword, std::int64_t base, std::int32_t mode, std::int32_t levels,
                const char* nodes, const std::int32_t* indices, const char* attribute,
                std::uint64_t* list, std::int32_t capacity);

// Name (8 characters), value type code and kind flag of an attribute.
struct AttributeInfo {
  std::int32_t answer;
  char name[8];
  std::int32_t type;
  std::int32_t kind;
};
AttributeInfo attribute(const char* keyword, std::uint64_t descriptor);

// One value read through the description; a variable-length text comes back
// as type -length. A text over 80 characters lies at longTextBase +
// longTextIndex - 1 in an area to be given back with releaseLongText.
struct ValueRead {
  std::int32_t answer;
  std::int32_t status;
  std::int32_t type;
};
struct ValueOut {
  std::uint8_t* byteValue;
  std::int32_t* intValue;
  double* realValue;
  char* text;  // 80 characters
  char* longTextBase;
  std::int32_t* longTextHandle;
  std::int64_t* longTextIndex;
};
ValueRead read(const char* keyword, std::int64_t base, std::uint64_t descriptor,
               std::int32_t type, const ValueOut& out);
// Gives back an area that the description access handed out (a long text
// or a modified image) and sets the handle to 0.
void releaseLongText(std::int32_t* handle);
// One value read for its fixed-width outputs and its type alone: the text
// outputs are scratch, and a long text that the read hands out is given
// back at once.
ValueRead readFixed(const char* keyword, std::int64_t base, std::uint64_t descriptor,
                    std::int32_t type, std::uint8_t& byteValue, std::int32_t& intValue,
                    double& realValue);

// Stores `words` staged 8-byte values into `occurrences` occurrences of the
// list (of `capacity`). When the image had to be rebuilt, `resized` is set
// and the new image lies `offsetWords` past the block's data in an area
// (`handle`) of `newSizeBytes` bytes.
struct ModifyResult {
  std::int32_t answer;
  std::int32_t status;
  std::int32_t resized;
  std::int32_t handle;
  std::int64_t offsetWords;
  std::int64_t newSizeBytes;
};
ModifyResult modify(const char* keyword, std::int64_t base, const std::uint64_t* list,
                    const std::uint64_t* values, std::int32_t words, std::int32_t occurrences,
                    std::int32_t capacity);

// Byte offset of an attribute's value from the start of its block's data.
inline std::int32_t valueOffset(std::uint64_t descriptor) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(descriptor >> 32));
}

}  // namespace kor::desc
