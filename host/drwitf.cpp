// Drawing-set containers and the casts that reach their mapping tables.
#include "host/drwitf.h"

#include <memory>

#include "host/fixture.h"

namespace {

// A container that is also a font mapping table.
class MappedContainer : public KorIContainer, public basekit::MappingTable {
 public:
  using basekit::MappingTable::MappingTable;
};

class BareContainer : public KorIContainer {};

}  // namespace

KorIContainer_var KorPlugAsContainer(VelmoraPlug* plug) {
  auto* p = dynamic_cast<KorContainerPlug*>(plug);
  return p ? p->Container() : KorIContainer_var();
}

namespace host::fixture {

void setMappingTable(std::int32_t set, std::vector<std::pair<std::string, std::string>> entries) {
  KorIContainer_var c(new MappedContainer(std::move(entries)));
  setPlug(set, std::make_shared<KorContainerPlug>(std::move(c)));
}

void setContainerWithoutTable(std::int32_t set) {
  KorIContainer_var c(new BareContainer());
  setPlug(set, std::make_shared<KorContainerPlug>(std::move(c)));
}

}  // namespace host::fixture
