// Geometric links of the model: per annotation, the links that tie it to
// other elements under an application name, each with a link kind; and the
// fixture that lays down a link's point group as user data.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/fixture.h"
#include "host/model_store.h"
#include "host/modbase.h"
#include "host/standin.h"
#include "host/udbkit.h"

namespace {

struct Link {
  std::int32_t id = 0;
  std::int32_t annotation = 0;
  std::int32_t linked = 0;
  std::int32_t kind = 0;
  std::string application;
};

struct Links {
  std::vector<Link> all;  // in the order they were made
  std::string selected;   // the application gmappl selected ("" none)
  std::int32_t nextId = 9001;
};

Links& links() {
  static Links l;
  static const bool registered = [] {
    host::fixture::onReset([] { links() = Links{}; });
    return true;
  }();
  (void)registered;
  return l;
}

std::string trimmed(const char* p, std::size_t n) {
  while (n > 0 && p[n - 1] == ' ') --n;
  return std::string(p, n);
}

// The links of the annotation under the selected application, in order.
std::vector<const Link*> linksOf(std::int32_t annotation) {
  std::vector<const Link*> out;
  const Links& l = links();
  for (const Link& k : l.all)
    if (k.annotation == annotation && k.application == l.selected) out.push_back(&k);
  return out;
}

std::int32_t refuse(std::int32_t* status) {
  *status = 1;
  return 1;
}

// Whether links can be listed for the element: known, and an application
// selected.
bool listable(std::int32_t element) {
  return host::model::find(element) != nullptr && !links().selected.empty();
}

}  // namespace

extern "C" {

std::int32_t gmappl(const char* application, std::int32_t* status, std::size_t applicationLength) {
  if (host::refused<"gmappl">()) return refuse(status);
  links().selected = trimmed(application, applicationLength);
  *status = 0;
  return 0;
}

std::int32_t uwllnb(const std::int32_t* /*model*/, const std::int32_t* element, std::int32_t* count,
                    std::int32_t* status) {
  *count = 0;
  if (host::refused<"uwllnb">() || !listable(*element)) return refuse(status);
  *count = static_cast<std::int32_t>(linksOf(*element).size());
  *status = 0;
  return 0;
}

std::int32_t uwlsca(const std::int32_t* /*model*/, const std::int32_t* element,
                    const std::int32_t* rank, std::int32_t* link, std::int32_t* linked,
                    std::int32_t* status) {
  *link = 0;
  *linked = 0;
  if (host::refused<"uwlsca">() || !listable(*element)) return refuse(status);
  const std::vector<const Link*> list = linksOf(*element);
  if (*rank < 1 || static_cast<std::size_t>(*rank) > list.size()) return refuse(status);
  *link = list[*rank - 1]->id;
  *linked = list[*rank - 1]->linked;
  *status = 0;
  return 0;
}

std::int32_t uwlxxx(const std::int32_t* /*model*/, const std::int32_t* link,
                    const std::int32_t* query, std::int32_t* answer, std::int32_t* status) {
  *answer = 0;
  if (host::refused<"uwlxxx">() || *query != kLinkQueryKind) return refuse(status);
  for (const Link& k : links().all)
    if (k.id == *link) {
      *answer = k.kind;
      *status = 0;
      return 0;
    }
  return refuse(status);
}

}  // extern "C"

namespace host::fixture {

std::int32_t addLink(std::int32_t annotation, std::int32_t linked, std::int32_t kind,
                     const std::string& application) {
  Links& l = links();
  const std::int32_t id = l.nextId++;
  l.all.push_back({id, annotation, linked, kind, application});
  return id;
}

std::string selectedApplication() { return links().selected; }

void setLinkPoints(std::int32_t element, const LinkPoints& points, std::int32_t model) {
  std::int32_t word = 0, handle = 0, status = 0, number = 0;
  gmbrjc(&model, &word, &handle, &status);
  if (handle != 0) gmbitd(&handle, "SA0GMAO ", &number, &status, 8);
  if (number == 0) {
    number = 1;
    gmbdec(&model, "SA0GMAO ", "SA0GMAO", &number, &handle, &status, 8, 7);
  }
  gmbcud(&model, &element, &number, &handle, &status);
  const std::int32_t levels = 1;
  for (std::int32_t k = 1; k <= 6; ++k) {
    unsigned char area[80] = {};
    for (int c = 0; c < 2; ++c) {
      std::memcpy(area, &points[k - 1][c], 8);
      gmbwat(&model, &element, &number, &handle, c == 0 ? "XCOOR   " : "YCOOR   ", &levels,
             "GRPPOINT", &k, area, &status, 8, 8);
    }
  }
  if (status != 0) throw std::runtime_error("the link points could not be written");
}

}  // namespace host::fixture
