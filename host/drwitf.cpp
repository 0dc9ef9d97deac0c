// Drawing-set containers and the casts that reach their mapping tables.
#include "host/drwitf.h"

#include "host/fixture.h"

namespace {

// A container that is also a font mapping table.
class MappedContainer : public KorIContainer, public basekit::MappingTable {
 public:
  using basekit::MappingTable::MappingTable;
};

class BareContainer : public KorIContainer {};

}  // namespace

KorIContainer_var KorPlugAsContainer(const VelmoraPlug_var& plug) {
  return KorIContainer_var(plug);
}

namespace host::fixture {

void setMappingTable(std::int32_t set, std::vector<std::pair<std::string, std::string>> entries) {
  setPlug(set, VelmoraPlug_var(new MappedContainer(std::move(entries))));
}

void setContainerWithoutTable(std::int32_t set) {
  setPlug(set, VelmoraPlug_var(new BareContainer()));
}

}  // namespace host::fixture
