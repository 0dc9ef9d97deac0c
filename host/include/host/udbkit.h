// Stand-in for the host's user-data base: per model a base of user-data
// definitions; per element and definition a set of slots, each addressed by
// slot name, path name, path level count and occurrence, holding 80 bytes.
//
// Every argument is passed by reference; text lengths follow all other
// arguments. Routines answer 0 when done and 1 when they failed. gmbrjc,
// gmbitd, gmbdec and gmbrat are counted and can be refused (result 1,
// status 1, nothing changed).
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

// The model's user-data base: handle out (0 when the model has none yet);
// the first output is set to 0. Status 0.
std::int32_t gmbrjc(const std::int32_t* model, std::int32_t* word, std::int32_t* handle,
                    std::int32_t* status);
// The number of the named (8-character) definition in the base (0 when it is
// not defined). Result 1 (status 1) for an unknown handle.
std::int32_t gmbitd(const std::int32_t* handle, const char* name, std::int32_t* number,
                    std::int32_t* status, std::size_t nameLength);
// Declares the definition under the given number in the model's base (the
// base is created when the model has none) and gives the base's handle.
std::int32_t gmbdec(const std::int32_t* model, const char* name, const char* shortName,
                    const std::int32_t* number, std::int32_t* handle, std::int32_t* status,
                    std::size_t nameLength, std::size_t shortLength);
// Gives the element user data of the definition. Status 855 (result 0) when
// it already has them; status 1 (result 1) for an unknown base or definition.
std::int32_t gmbcud(const std::int32_t* model, const std::int32_t* element,
                    const std::int32_t* number, const std::int32_t* handle,
                    std::int32_t* status);
// Writes the first 80 bytes of the value area into the slot. Result 1
// (status 1) when the element has no user data of that definition.
std::int32_t gmbwat(const std::int32_t* model, const std::int32_t* element,
                    const std::int32_t* number, const std::int32_t* handle, const char* slot,
                    const std::int32_t* levels, const char* path,
                    const std::int32_t* occurrence, const void* value, std::int32_t* status,
                    std::size_t slotLength, std::size_t pathLength);
// Confirms the writes of the element's user data; status 0.
std::int32_t gmbacc(const std::int32_t* model, const std::int32_t* element,
                    const std::int32_t* number, std::int32_t* status);
// Reads the slot's 80 bytes into the value area; the further output is set
// to 0. Result 1 (status 1) when the slot was never written.
std::int32_t gmbrat(const std::int32_t* model, const std::int32_t* element,
                    const std::int32_t* number, const std::int32_t* handle, const char* slot,
                    const std::int32_t* levels, const char* path,
                    const std::int32_t* occurrence, std::int32_t* further, void* value,
                    std::int32_t* status, std::size_t slotLength, std::size_t pathLength);

}  // extern "C"
