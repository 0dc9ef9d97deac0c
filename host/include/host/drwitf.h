// Stand-in for the host's drafting interfaces: the document container that
// a drawing set's entity carries as its plug, and the casts that lead from
// the plug to the set's font mapping table (KorIDrwMappingTable, declared
// with the base services).
#pragma once

#include <string>
#include <vector>

#include "host/basekit.h"
#include "host/modbase.h"

// A drawing set's document container. It offers a font mapping table when
// the object also is a KorIDrwMappingTable (cast with KorIDrwMappingTable_var).
class KorIContainer : public virtual KorIUnknown {};
using KorIContainer_var = KorVar<KorIContainer>;

// Interface cast of an entity's plug to a container; null when the plug is
// none.
KorIContainer_var KorPlugAsContainer(const VelmoraPlug_var& plug);

namespace host::fixture {

// Gives the set's entity a container with a font mapping table of these
// (legacy name, font name) pairs.
void setMappingTable(std::int32_t set, std::vector<std::pair<std::string, std::string>> entries);
// Gives the set's entity a container without a mapping table.
void setContainerWithoutTable(std::int32_t set);

}  // namespace host::fixture
