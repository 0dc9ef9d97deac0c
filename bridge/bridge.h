// Host bridge: the class-based interface for the host's current drafting
// modules and the visualisation entry routines that the host calls.
#pragma once

#include <cstddef>
#include <cstdint>

// Each behaviour below has its own section; keep additions inside it.

// ==== Text primitive version ===============================================
namespace kor::bridge {

// The program-wide text graphic-primitive version number (0 at load). The
// text measuring service reads it directly.
std::int32_t& textGpVersionNumber();

// Maps a version number to the text primitive level: 51803 and 51904 give
// 18300; then below 51800 0, below 52000 18000, below 62100 20000, else 21000.
std::int32_t mapTextGpVersion(std::int32_t version);

}  // namespace kor::bridge

// ==== Visualisation entries ================================================
// The host's display code has one element drawn: v2sco1 prepares its model
// and standard, v2sco2 names it and the members of its dimension system,
// v2sco3 starts, computes and assembles the run, v2sco4 ends it. Each
// switches the host's visualisation mode on for its duration and off before
// it returns (v2sco4 only switches it off). None reports a status.
extern "C" {
// Element NUMBER's subtype; WORD 0; READY 1 when its project standard was
// tested and loaded, the standards rescaled and its block map built, else 0.
// The second and third arguments are not used.
void v2sco1(const std::int32_t* number, const void* unused1, const void* unused2,
            std::int32_t* subtype, std::int32_t* word, std::int32_t* ready) noexcept;
// MEMBERS(1) = the element of NUMBER; from mode 2 on, the members of its
// dimension system follow (a failed read is recorded and dropped).
void v2sco2(const std::int32_t* number, const std::int32_t* mode, std::int32_t* members) noexcept;
// Runs start, compute and assembly for ELEMENT as item INDEX (1..BOUND);
// the note frame switch is on when NOTE_FRAMES is not 0. A failed run leaves
// the host an empty list.
void v2sco3(const std::int32_t* element, const std::int32_t* index, const std::int32_t* bound,
            const std::int32_t* noteFrames, const std::int32_t* colourSource) noexcept;
// Ends the run: every work area and the list's work table given back.
void v2sco4() noexcept;
}  // extern "C"
