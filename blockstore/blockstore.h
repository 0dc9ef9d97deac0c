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

// ==== Block rewriting ======================================================

// ==== Packed override block ================================================
