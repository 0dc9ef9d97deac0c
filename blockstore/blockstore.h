// Annotation block store: locates, reads, writes, creates and copies the
// typed data blocks of an annotation element in the host model, packs and
// unpacks the override block, and loads descriptions and drafting standards.
#pragma once

#include <cstddef>
#include <cstdint>

// Each behaviour below has its own section; keep additions inside it.

// ==== Block model and block location =======================================

// ==== Parameter access by description path =================================

// ==== Current-state and standard parameter dictionaries ====================

// ==== Element block creation and description definition ===================

// ==== Loading descriptions and drafting standards ==========================

// ==== Block layouts ========================================================
// The layout dictionaries of the five fixed-format blocks: HEADBLOC
// (tctdth), TEXTBLOC (tctdte), REPRBLOC (tctdtr), VALUBLOC with its
// tolerance records (tctdtv) and TXCTBLOC (tctdtx). BLOCK is the index of the
// block's first word of `data` counted from 1 (base index + 1); MODE >= 1 is
// the record asked for, 0 asks for the block length, a negative MODE asks
// for a place after the last record. POS is the field's position (offset + 1)
// in the block, 0 when the field is absent, or the length. STATUS is set to 0
// and left so. Result 0, or 1 when the field cannot exist in that record or
// the block cannot be read (POS 0 then).
extern "C" {
std::int32_t tctdth(const std::int64_t* block, const std::int32_t* mode, const char* name,
                    std::int32_t* pos, std::int32_t* status, std::size_t nameLength);
std::int32_t tctdte(const std::int64_t* block, const std::int32_t* mode, const char* name,
                    std::int32_t* pos, std::int32_t* status, std::size_t nameLength);
std::int32_t tctdtr(const std::int64_t* block, const std::int32_t* mode, const char* name,
                    std::int32_t* pos, std::int32_t* status, std::size_t nameLength);
std::int32_t tctdtv(const std::int64_t* block, const std::int32_t* mode, const char* name,
                    std::int32_t* pos, std::int32_t* status, std::size_t nameLength);
std::int32_t tctdtx(const std::int64_t* block, const std::int32_t* mode, const char* name,
                    std::int32_t* pos, std::int32_t* status, std::size_t nameLength);
}

// ==== Block rewriting ======================================================

// ==== Packed override block ================================================
