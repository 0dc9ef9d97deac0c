#include "host/modacc/engine.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <unordered_map>

#include "formats/bytes.h"

namespace modacc {

// ---------------------------------------------------------------------------
// Compiled descriptions

namespace {

constexpr std::int64_t kMaxOccurrences = 1 << 16;

int fixedWidth(int type) {
  switch (type) {
    case T1: return 1;
    case T2: return 2;
    case T4: return 4;
    case R4: return 4;
    case R8: return 8;
    default: return type > 10 && type <= 90 ? type - 10 : 0;
  }
}

std::string padded8(std::string_view s) {
  std::string out(8, ' ');
  std::memcpy(out.data(), s.data(), std::min<std::size_t>(8, s.size()));
  return out;
}

// Name comparison over eight characters, trailing blanks ignored.
bool sameName(std::string_view a, std::string_view b) {
  auto trim = [](std::string_view s) {
    const auto e = s.find_last_not_of(' ');
    return e == std::string_view::npos ? std::string_view() : s.substr(0, e + 1);
  };
  return trim(a) == trim(b);
}

}  // namespace

struct Def {
  const Item* item = nullptr;  // null for the keyword's top level
  int parent = -1;
  std::vector<int> body;       // top level and nodes
  int lengthFrom = -1;         // variable text: its length attribute
  bool structural = false;     // attribute: a count, condition or length source
  bool repeatable = false;     // node: can occur more than once
  std::string_view name() const { return item && item->name ? item->name : ""; }
  bool isNode() const { return !item || item->kind == ItemKind::Node; }
};

class Schema {
 public:
  explicit Schema(const KeywordDescription& kw) : kw_(&kw) {
    defs_.push_back(Def{});
    std::vector<int> open{0};
    for (const Item& item : kw.items) {
      if (item.kind == ItemKind::End) {
        open.pop_back();
        continue;
      }
      Def d;
      d.item = &item;
      d.parent = open.back();
      if (item.kind == ItemKind::Attr && item.type == TVAR) {
        // The length is the attribute right before it in the same body.
        for (auto it = defs_[d.parent].body.rbegin(); it != defs_[d.parent].body.rend(); ++it)
          if (defs_[*it].item->kind == ItemKind::Attr) { d.lengthFrom = *it; break; }
      }
      if (item.kind == ItemKind::Node)
        d.repeatable = item.rule == Rule::Counted || (item.rule == Rule::Fixed && item.size > 1);
      const int index = static_cast<int>(defs_.size());
      defs_.push_back(d);
      defs_[defs_[index].parent].body.push_back(index);
      if (item.kind == ItemKind::Node) open.push_back(index);
    }
    // Attributes the structure depends on.
    std::vector<std::string_view> sources;
    for (const Def& d : defs_) {
      if (!d.item) continue;
      if (d.item->cond.first.attr) sources.push_back(d.item->cond.first.attr);
      if (d.item->cond.second.attr) sources.push_back(d.item->cond.second.attr);
      if (d.item->countAttr) sources.push_back(d.item->countAttr);
      if (d.lengthFrom >= 0) defs_[d.lengthFrom].structural = true;
    }
    for (Def& d : defs_)
      if (d.item && d.item->kind == ItemKind::Attr)
        for (auto s : sources)
          if (s == d.item->name) d.structural = true;
  }

  const KeywordDescription& keyword() const { return *kw_; }
  // Descriptors carry the schema's tag above the definition number, so that
  // a descriptor of another keyword is never taken for one of this one.
  int tag = 0;
  std::int32_t idOf(int def) const { return (tag << 16) | def; }
  int defOf(std::int32_t id) const {
    const int d = id & 0xFFFF;
    if ((id >> 16) != tag || d <= 0 || d >= defCount()) return -1;
    return defs_[d].item->kind == ItemKind::Attr ? d : -1;
  }
  const Def& def(int i) const { return defs_[i]; }
  int defCount() const { return static_cast<int>(defs_.size()); }

  // Node definitions named `name` directly in the bodies of `parents`.
  std::vector<int> childNodes(const std::vector<int>& parents, std::string_view name) const {
    std::vector<int> out;
    for (int p : parents)
      for (int c : defs_[p].body)
        if (defs_[c].item->kind == ItemKind::Node && sameName(defs_[c].name(), name)) out.push_back(c);
    return out;
  }
  // Whether an attribute named `name` is defined anywhere below `roots`.
  bool definesAttribute(const std::vector<int>& roots, std::string_view name) const {
    for (int r : roots)
      for (int c : defs_[r].body) {
        const Def& d = defs_[c];
        if (d.item->kind == ItemKind::Attr && sameName(d.name(), name)) return true;
        if (d.item->kind == ItemKind::Node && definesAttribute({c}, name)) return true;
      }
    return false;
  }

 private:
  const KeywordDescription* kw_;
  std::vector<Def> defs_;
};

namespace {

struct Registry {
  std::vector<std::unique_ptr<Schema>> schemas;
  std::vector<std::pair<std::string, const Schema*>> byKeyword;
  std::map<const Item*, const Schema*> byItems;
  const Schema* add(const KeywordDescription& kw) {
    const Schema*& s = byItems[kw.items.data()];
    if (!s) {
      schemas.push_back(std::make_unique<Schema>(kw));
      schemas.back()->tag = static_cast<int>(schemas.size());
      s = schemas.back().get();
    }
    byKeyword.emplace_back(kw.keyword, s);
    return s;
  }
  Registry() {
    for (const KeywordDescription& kw : blockDescriptions()) add(kw);
    for (const KeywordDescription& kw : dictionaryDescriptions()) add(kw);
  }
};

Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

const Schema* findSchema(std::string_view keyword) {
  for (const auto& [name, schema] : registry().byKeyword)
    if (sameName(name, keyword)) return schema;
  return nullptr;
}

const Schema* addDescription(const KeywordDescription& description) {
  if (findSchema(description.keyword)) return nullptr;
  return registry().add(description);
}

std::string_view descriptionOf(const Schema& schema) { return schema.keyword().description; }
std::string_view keywordOf(const Schema& schema) { return schema.keyword().keyword; }

std::string_view rootNodeOf(const Schema& schema) {
  for (int c : schema.def(0).body)
    if (schema.def(c).item->kind == ItemKind::Node) return schema.def(c).name();
  return {};
}

bool isTopLevelNode(const Schema& schema, std::string_view name) {
  return !schema.childNodes({0}, name).empty();
}

bool describe(const Schema& schema, const Descriptor& d, AttributeInfo& out) {
  const int i = schema.defOf(d.attribute);
  if (i < 0) return false;
  const Def& def = schema.def(i);
  out.name = padded8(def.name());
  out.type = def.item->type;
  out.width = fixedWidth(def.item->type);
  out.structural = def.structural;
  out.countsFollowing = def.item->countsFollowing;
  return true;
}

// ---------------------------------------------------------------------------
// Occurrence tree

namespace {

struct Occ;

struct Ent {
  int def = 0;
  std::int32_t offset = 0;
  std::int32_t length = 0;
  std::vector<std::uint8_t> value;  // attribute
  std::unique_ptr<Occ> occ;         // node occurrence
  bool isNode() const { return occ != nullptr; }
};

struct Occ {
  int def = 0;
  std::int32_t start = 0;
  std::int32_t end = 0;
  std::vector<Ent> ents;  // in data order
};

std::optional<std::int64_t> decodeInteger(int type, const std::vector<std::uint8_t>& v) {
  switch (type) {
    case T1: return v.size() >= 1 ? std::optional<std::int64_t>(v[0]) : std::nullopt;
    case T2: return v.size() >= 2 ? std::optional<std::int64_t>(kor::get<std::int16_t>(v.data(), 0)) : std::nullopt;
    case T4: return v.size() >= 4 ? std::optional<std::int64_t>(kor::get<std::int32_t>(v.data(), 0)) : std::nullopt;
    default: return std::nullopt;
  }
}

void encodeInteger(int type, std::int64_t value, std::vector<std::uint8_t>& v) {
  switch (type) {
    case T1: v.assign(1, static_cast<std::uint8_t>(value)); break;
    case T2: v.assign(2, 0); kor::put<std::int16_t>(v.data(), 0, static_cast<std::int16_t>(value)); break;
    case T4: v.assign(4, 0); kor::put<std::int32_t>(v.data(), 0, static_cast<std::int32_t>(value)); break;
    default: break;
  }
}

// The occurrences being built, outermost first.
using Scope = std::vector<const Occ*>;

const Ent* findIn(const Schema& s, const Occ& occ, std::string_view name) {
  for (auto it = occ.ents.rbegin(); it != occ.ents.rend(); ++it) {
    if (it->isNode()) {
      if (const Ent* e = findIn(s, *it->occ, name)) return e;
    } else if (sameName(s.def(it->def).name(), name)) {
      return &*it;
    }
  }
  return nullptr;
}

std::optional<std::int64_t> lookup(const Schema& s, const Scope& scope, std::string_view name) {
  for (auto it = scope.rbegin(); it != scope.rend(); ++it)
    if (const Ent* e = findIn(s, **it, name)) return decodeInteger(s.def(e->def).item->type, e->value);
  return std::nullopt;
}

bool holds(const Schema& s, const Scope& scope, const Test& t) {
  if (t.op == Op::None) return true;
  const auto v = lookup(s, scope, t.attr);
  if (!v) return false;
  switch (t.op) {
    case Op::Eq: return *v == t.value;
    case Op::Ne: return *v != t.value;
    case Op::Gt: return *v > t.value;
    case Op::Ge: return *v >= t.value;
    case Op::Lt: return *v < t.value;
    case Op::In: return *v >= 0 && *v < 64 && ((t.mask >> *v) & 1) != 0;
    case Op::NotIn: return !(*v >= 0 && *v < 64 && ((t.mask >> *v) & 1) != 0);
    case Op::Bit: return ((*v >> t.value) & 1) != 0;
    case Op::AnyBits: return (static_cast<std::uint64_t>(*v) & t.mask) != 0;
    case Op::None: return true;
  }
  return false;
}

bool holds(const Schema& s, const Scope& scope, const Cond& c) {
  if (c.first.op == Op::None) return true;
  if (holds(s, scope, c.first)) return true;
  return c.second.op != Op::None && holds(s, scope, c.second);
}

// Number of occurrences of a node item in the occurrence being built.
std::int32_t occurrences(const Schema& s, const Scope& scope, const Item& item, std::int64_t& n) {
  if (!holds(s, scope, item.cond)) {
    n = 0;
    return kDone;
  }
  switch (item.rule) {
    case Rule::Once: n = 1; return kDone;
    case Rule::Fixed: n = item.size; return kDone;
    case Rule::Counted: {
      const auto v = lookup(s, scope, item.countAttr);
      n = v.value_or(0);
      return n < 0 || n > kMaxOccurrences ? kBadValue : kDone;
    }
  }
  return kDone;
}

std::int32_t roundUp(std::int32_t at, int multiple) {
  return multiple > 1 ? (at + multiple - 1) / multiple * multiple : at;
}

// ---- parsing ----

struct Parser {
  const Schema& s;
  std::span<const std::uint8_t> in;
  std::string badAttribute;  // the attribute whose value broke the format

  std::int32_t body(Occ& occ, Scope& scope, std::int32_t& at) {
    for (int c : s.def(occ.def).body) {
      const Item& item = *s.def(c).item;
      switch (item.kind) {
        case ItemKind::Attr: {
          if (!holds(s, scope, item.cond)) break;
          std::int64_t width = fixedWidth(item.type);
          if (item.type == TVAR) {
            width = 0;
            for (auto it = occ.ents.rbegin(); it != occ.ents.rend(); ++it)
              if (!it->isNode() && it->def == s.def(c).lengthFrom) {
                width = decodeInteger(s.def(it->def).item->type, it->value).value_or(-1);
                break;
              }
            if (width < 0) return kMalformedImage;
          }
          if (at + width > static_cast<std::int64_t>(in.size())) return kMalformedImage;
          Ent e;
          e.def = c;
          e.offset = at;
          e.length = static_cast<std::int32_t>(width);
          e.value.assign(in.begin() + at, in.begin() + at + width);
          if (item.maxValue >= 0) {
            const auto v = decodeInteger(item.type, e.value);
            if (v && *v > item.maxValue) {
              badAttribute = padded8(item.name);
              return kBadValue;
            }
          }
          occ.ents.push_back(std::move(e));
          at += static_cast<std::int32_t>(width);
          break;
        }
        case ItemKind::Fill:
          if (!holds(s, scope, item.cond)) break;
          if (at + item.size > static_cast<std::int64_t>(in.size())) return kMalformedImage;
          at += item.size;
          break;
        case ItemKind::Align:
          at = roundUp(at, item.size);
          if (at > static_cast<std::int64_t>(in.size())) return kMalformedImage;
          break;
        case ItemKind::Node: {
          std::int64_t n = 0;
          if (occurrences(s, scope, item, n) != kDone) return kMalformedImage;
          std::int32_t endBefore = at;
          if (item.overlay && n > 0) {
            for (auto it = occ.ents.rbegin(); it != occ.ents.rend(); ++it)
              if (it->isNode()) { at = it->occ->start; break; }
          }
          for (std::int64_t k = 0; k < n; ++k) {
            Ent e;
            e.def = c;
            e.occ = std::make_unique<Occ>();
            e.occ->def = c;
            e.occ->start = at;
            scope.push_back(e.occ.get());
            const std::int32_t st = body(*e.occ, scope, at);
            scope.pop_back();
            if (st != kDone) return st;
            e.occ->end = at;
            e.offset = e.occ->start;
            e.length = at - e.occ->start;
            occ.ents.push_back(std::move(e));
          }
          if (item.overlay && n > 0) at = std::max(at, endBefore);
          break;
        }
        case ItemKind::End: break;
      }
    }
    return kDone;
  }
};

// ---- laying out (empty images and rebuilds) ----

struct Emitter {
  const Schema& s;
  std::vector<std::uint8_t> out;
  // Source entry -> the new entry (its occurrence and place in it).
  std::unordered_map<const Ent*, std::pair<const Occ*, std::size_t>> moved;

  void write(std::int32_t at, const std::uint8_t* p, std::size_t n) {
    if (out.size() < at + n) out.resize(at + n, 0);
    if (n) std::memcpy(out.data() + at, p, n);
  }
  void zeros(std::int32_t at, std::size_t n) {
    if (out.size() < at + n) out.resize(at + n, 0);
    std::memset(out.data() + at, 0, n);
  }

  // Lays down the body of `dst` (its def set), taking values from `src`
  // (the same node's old occurrence, or null for a new one).
  std::int32_t body(const Occ* src, Occ& dst, Scope& scope, std::int32_t& at) {
    // The source's entries of each definition, in order.
    std::unordered_map<int, std::vector<const Ent*>> from;
    if (src)
      for (const Ent& e : src->ents) from[e.def].push_back(&e);
    for (int c : s.def(dst.def).body) {
      const Item& item = *s.def(c).item;
      switch (item.kind) {
        case ItemKind::Attr: {
          if (!holds(s, scope, item.cond)) break;
          std::int64_t width = fixedWidth(item.type);
          if (item.type == TVAR) {
            width = 0;
            for (auto it = dst.ents.rbegin(); it != dst.ents.rend(); ++it)
              if (!it->isNode() && it->def == s.def(c).lengthFrom) {
                width = decodeInteger(s.def(it->def).item->type, it->value).value_or(-1);
                break;
              }
            if (width < 0 || width > kMaxOccurrences) return kBadValue;
          }
          Ent e;
          e.def = c;
          e.offset = at;
          e.length = static_cast<std::int32_t>(width);
          const auto f = from.find(c);
          const Ent* old = f != from.end() && !f->second.empty() ? f->second.front() : nullptr;
          if (old) e.value = old->value;
          e.value.resize(static_cast<std::size_t>(width), 0);
          if (item.maxValue >= 0) {
            const auto v = decodeInteger(item.type, e.value);
            if (v && *v > item.maxValue) return kBadValue;
          }
          write(at, e.value.data(), e.value.size());
          at += static_cast<std::int32_t>(width);
          dst.ents.push_back(std::move(e));
          if (old) moved[old] = {&dst, dst.ents.size() - 1};
          break;
        }
        case ItemKind::Fill:
          if (!holds(s, scope, item.cond)) break;
          if (out.size() < static_cast<std::size_t>(at + item.size)) out.resize(at + item.size, 0);
          std::memset(out.data() + at, item.fillByte, static_cast<std::size_t>(item.size));
          at += item.size;
          break;
        case ItemKind::Align: {
          const std::int32_t to = roundUp(at, item.size);
          zeros(at, static_cast<std::size_t>(to - at));
          at = to;
          break;
        }
        case ItemKind::Node: {
          std::int64_t n = 0;
          if (const std::int32_t st = occurrences(s, scope, item, n); st != kDone) return st;
          std::int32_t endBefore = at;
          if (item.overlay && n > 0) {
            for (auto it = dst.ents.rbegin(); it != dst.ents.rend(); ++it)
              if (it->isNode()) { at = it->occ->start; break; }
          }
          const auto f = from.find(c);
          for (std::int64_t k = 0; k < n; ++k) {
            const Ent* old = f != from.end() && k < static_cast<std::int64_t>(f->second.size())
                                 ? f->second[static_cast<std::size_t>(k)] : nullptr;
            Ent e;
            e.def = c;
            e.occ = std::make_unique<Occ>();
            e.occ->def = c;
            e.occ->start = at;
            scope.push_back(e.occ.get());
            const std::int32_t st = body(old ? old->occ.get() : nullptr, *e.occ, scope, at);
            scope.pop_back();
            if (st != kDone) return st;
            e.occ->end = at;
            e.offset = e.occ->start;
            e.length = at - e.occ->start;
            dst.ents.push_back(std::move(e));
          }
          if (item.overlay && n > 0) at = std::max(at, endBefore);
          break;
        }
        case ItemKind::End: break;
      }
    }
    return kDone;
  }
};

// Pre-order visit of every attribute entry below an occurrence.
template <class F>
void eachAttribute(const Occ& occ, F&& f) {
  for (const Ent& e : occ.ents) {
    if (e.isNode()) eachAttribute(*e.occ, f);
    else f(e);
  }
}

// The attribute entry of definition `def` at `offset`.
Ent* findAttribute(Occ& occ, int def, std::int32_t offset) {
  for (Ent& e : occ.ents) {
    if (e.isNode()) {
      if (offset >= e.occ->start && offset <= e.occ->end)
        if (Ent* r = findAttribute(*e.occ, def, offset)) return r;
    } else if (e.def == def && e.offset == offset) {
      return &e;
    }
  }
  return nullptr;
}

bool sameLayout(const Occ& a, const Occ& b) {
  if (a.def != b.def || a.start != b.start || a.end != b.end || a.ents.size() != b.ents.size()) return false;
  for (std::size_t i = 0; i < a.ents.size(); ++i) {
    const Ent& x = a.ents[i];
    const Ent& y = b.ents[i];
    if (x.def != y.def || x.offset != y.offset || x.length != y.length || x.isNode() != y.isNode()) return false;
    if (x.isNode() && !sameLayout(*x.occ, *y.occ)) return false;
  }
  return true;
}

}  // namespace

struct Image::Tree {
  Occ top;
};

Image::Image() = default;
Image::~Image() = default;
Image::Image(Image&&) noexcept = default;
Image& Image::operator=(Image&&) noexcept = default;

Image::Image(const Image& other) : schema_(other.schema_) {
  if (other.tree_) {
    const std::vector<std::uint8_t> b = other.bytes();
    Image copy;
    if (parse(*other.schema_, b, copy) == kDone) tree_ = std::move(copy.tree_);
  }
}

Image& Image::operator=(const Image& other) {
  if (this != &other) *this = Image(other);
  return *this;
}

std::int32_t Image::parse(const Schema& schema, std::span<const std::uint8_t> bytes, Image& out) {
  Image img;
  img.schema_ = &schema;
  img.tree_ = std::make_unique<Tree>();
  Parser p{schema, bytes, {}};
  Scope scope{&img.tree_->top};
  std::int32_t at = 0;
  const std::int32_t st = p.body(img.tree_->top, scope, at);
  if (st != kDone) return kMalformedImage;
  img.tree_->top.end = at;
  out = std::move(img);
  return kDone;
}

std::int32_t Image::checkOccurrence(const Schema& schema, std::string_view node,
                                    std::span<const std::uint8_t> bytes, std::int32_t& size,
                                    std::string& badAttribute) {
  const std::vector<int> defs = schema.childNodes({0}, node);
  if (defs.empty()) return kUnknownNode;
  Parser p{schema, bytes, {}};
  Occ top;
  Occ occ;
  occ.def = defs.front();
  Scope scope{&top, &occ};
  std::int32_t at = 0;
  const std::int32_t st = p.body(occ, scope, at);
  badAttribute = p.badAttribute;
  size = at;
  return st == kBadValue ? kBadValue : st == kDone ? kDone : kMalformedImage;
}

Image Image::empty(const Schema& schema) {
  Image img;
  img.schema_ = &schema;
  img.tree_ = std::make_unique<Tree>();
  Emitter em{schema, {}, {}};
  Scope scope{&img.tree_->top};
  std::int32_t at = 0;
  em.body(nullptr, img.tree_->top, scope, at);  // all counts 0: cannot fail
  img.tree_->top.end = at;
  return img;
}

std::int32_t Image::size() const { return tree_ ? tree_->top.end : 0; }

std::vector<std::uint8_t> Image::bytes() const {
  std::vector<std::uint8_t> out(static_cast<std::size_t>(size()), 0);
  if (!tree_) return out;
  // Fillers: lay the structure again, then the values over it.
  Emitter em{*schema_, {}, {}};
  Occ scratch;
  Scope scope{&scratch};
  std::int32_t at = 0;
  if (em.body(&tree_->top, scratch, scope, at) == kDone) out = em.out;
  out.resize(static_cast<std::size_t>(size()), 0);
  eachAttribute(tree_->top, [&](const Ent& e) {
    if (!e.value.empty()) std::memcpy(out.data() + e.offset, e.value.data(), e.value.size());
  });
  return out;
}

std::int32_t Image::walk(WalkMode mode, std::span<const Level> levels, std::string_view name,
                         std::vector<Descriptor>& out) const {
  out.clear();
  if (mode != WalkMode::Attribute && mode != WalkMode::AllAttributes && mode != WalkMode::Node) return kBadMode;
  if (levels.size() > static_cast<std::size_t>(kMaxLevels)) return kTooManyLevels;
  const Schema& s = *schema_;
  // Definitions along the path, and its deepest repeatable level.
  std::vector<std::vector<int>> defsAt;
  std::vector<int> parents{0};
  int open = -1;
  for (std::size_t l = 0; l < levels.size(); ++l) {
    std::vector<int> here = s.childNodes(parents, levels[l].node);
    if (here.empty()) return kUnknownNode;
    for (int d : here)
      if (s.def(d).repeatable) open = static_cast<int>(l);
    defsAt.push_back(here);
    parents = here;
  }
  if (mode == WalkMode::Attribute && !s.definesAttribute(parents, name)) return kUnknownAttribute;

  // Depth-first, so that each occurrence of the repeating level can be told
  // apart: running on from occurrence k is allowed only when occurrence k
  // itself yields something, so that a part it lacks is never taken from a
  // later occurrence.
  bool done = false;  // mode Node: the first selected occurrence was listed
  std::function<void(const Occ&, std::size_t, std::vector<Descriptor>&)> descend =
      [&](const Occ& o, std::size_t l, std::vector<Descriptor>& list) {
        if (done) return;
        if (l == levels.size()) {
          eachAttribute(o, [&](const Ent& e) {
            if (mode == WalkMode::Attribute && !sameName(s.def(e.def).name(), name)) return;
            list.push_back(Descriptor{s.idOf(e.def), e.offset});
          });
          if (mode == WalkMode::Node) done = true;
          return;
        }
        const std::int32_t k = levels[l].index;
        const bool runOn = static_cast<int>(l) == open && k >= 1;
        std::int32_t ordinal = 0;
        for (const Ent& e : o.ents) {
          if (done) return;
          if (!e.isNode() || !sameName(s.def(e.def).name(), levels[l].node)) continue;
          ++ordinal;
          if (k <= 0 || ordinal == k) {
            const std::size_t before = list.size();
            descend(*e.occ, l + 1, list);
            if (runOn && ordinal == k && list.size() == before) return;  // k holds nothing
            if (!runOn && k >= 1) return;
          } else if (runOn && ordinal > k) {
            descend(*e.occ, l + 1, list);
          }
        }
      };
  descend(tree_->top, 0, out);
  return kDone;
}

const std::vector<std::uint8_t>* Image::value(const Descriptor& d) const {
  const int def = tree_ ? schema_->defOf(d.attribute) : -1;
  if (def < 0) return nullptr;
  const Ent* e = findAttribute(tree_->top, def, d.offset);
  return e ? &e->value : nullptr;
}

bool Image::integer(const Descriptor& d, std::int64_t& out) const {
  const auto* v = value(d);
  if (!v) return false;
  const auto i = decodeInteger(schema_->def(schema_->defOf(d.attribute)).item->type, *v);
  if (!i) return false;
  out = *i;
  return true;
}

bool Image::lengthOf(const Descriptor& text, Descriptor& out) const {
  const int def = tree_ ? schema_->defOf(text.attribute) : -1;
  if (def < 0 || schema_->def(def).lengthFrom < 0) return false;
  const int from = schema_->def(def).lengthFrom;
  struct Search {
    static const Occ* holder(const Occ& o, int def, std::int32_t offset) {
      for (const Ent& e : o.ents) {
        if (e.isNode()) {
          if (const Occ* r = holder(*e.occ, def, offset)) return r;
        } else if (e.def == def && e.offset == offset) {
          return &o;
        }
      }
      return nullptr;
    }
  };
  const Occ* o = Search::holder(tree_->top, def, text.offset);
  if (!o) return false;
  for (const Ent& e : o->ents)
    if (!e.isNode() && e.def == from) {
      out = Descriptor{schema_->idOf(from), e.offset};
      return true;
    }
  return false;
}

std::int32_t Image::modify(std::span<const Change> changes, Outcome& outcome) {
  outcome = Outcome{};
  const Schema& s = *schema_;
  // Validate every descriptor and value before changing anything.
  std::vector<Ent*> targets;
  bool structural = false;
  for (const Change& c : changes) {
    const int def = s.defOf(c.where.attribute);
    Ent* e = def < 0 ? nullptr : findAttribute(tree_->top, def, c.where.offset);
    if (!e) return kForeignDescriptor;
    if (c.bytes.size() < e->value.size()) return kShortStaging;
    targets.push_back(e);
    if (s.def(e->def).structural) structural = true;
  }
  // The new values, in order (a later change of the same attribute wins).
  std::vector<std::vector<std::uint8_t>> saved;
  for (Ent* e : targets) saved.push_back(e->value);
  for (std::size_t i = 0; i < changes.size(); ++i)
    targets[i]->value.assign(changes[i].bytes.begin(), changes[i].bytes.begin() + targets[i]->value.size());
  if (!structural) {
    for (std::size_t i = 0; i < changes.size(); ++i)
      outcome.inPlace.emplace_back(targets[i]->offset, targets[i]->value);
    return kDone;
  }
  Emitter em{s, {}, {}};
  auto fresh = std::make_unique<Tree>();
  Scope scope{&fresh->top};
  std::int32_t at = 0;
  const std::int32_t st = em.body(&tree_->top, fresh->top, scope, at);
  if (st != kDone) {
    for (std::size_t i = targets.size(); i-- > 0;) targets[i]->value = saved[i];
    return st;
  }
  fresh->top.end = at;
  // Overlaid readings of the same bytes: the changed values have the last word.
  for (Ent* e : targets) {
    const auto m = em.moved.find(e);
    if (m == em.moved.end()) continue;
    const Ent& to = m->second.first->ents[m->second.second];
    if (!to.value.empty()) std::memcpy(em.out.data() + to.offset, to.value.data(), to.value.size());
  }
  em.out.resize(static_cast<std::size_t>(at), 0);
  if (sameLayout(tree_->top, fresh->top)) {
    for (std::size_t i = 0; i < changes.size(); ++i)
      outcome.inPlace.emplace_back(targets[i]->offset, targets[i]->value);
    return kDone;
  }
  tree_ = std::move(fresh);
  // Values in the rebuilt tree follow the bytes laid down.
  std::vector<std::uint8_t>& bytes = em.out;
  struct Sync {
    static void run(Occ& o, const std::vector<std::uint8_t>& b) {
      for (Ent& e : o.ents) {
        if (e.isNode()) run(*e.occ, b);
        else e.value.assign(b.begin() + e.offset, b.begin() + e.offset + e.length);
      }
    }
  };
  Sync::run(tree_->top, bytes);
  outcome.rebuilt = true;
  outcome.image = std::move(bytes);
  return kDone;
}

std::int32_t Image::removeOccurrence(std::string_view name, std::int32_t firstOffset,
                                     std::vector<std::uint8_t>& image) {
  const Schema& s = *schema_;
  // Find the occurrence and its parent.
  struct Found {
    Occ* parent = nullptr;
    std::size_t index = 0;
    Scope scope;
  } found;
  std::function<bool(Occ&, Scope&)> search = [&](Occ& o, Scope& scope) {
    for (std::size_t i = 0; i < o.ents.size(); ++i) {
      Ent& e = o.ents[i];
      if (!e.isNode()) continue;
      if (sameName(s.def(e.def).name(), name)) {
        std::int32_t first = -1;
        eachAttribute(*e.occ, [&](const Ent& a) {
          if (first < 0) first = a.offset;
        });
        if (first == firstOffset) {
          found.parent = &o;
          found.index = i;
          found.scope = scope;
          return true;
        }
      }
      scope.push_back(e.occ.get());
      const bool r = search(*e.occ, scope);
      scope.pop_back();
      if (r) return true;
    }
    return false;
  };
  Scope scope{&tree_->top};
  if (!search(tree_->top, scope)) return kNoOccurrence;
  const Item& item = *s.def(found.parent->ents[found.index].def).item;
  if (item.rule != Rule::Counted) return kNotCounted;
  // The count attribute, where the layout looks it up.
  Ent* count = nullptr;
  for (auto it = found.scope.rbegin(); it != found.scope.rend() && !count; ++it)
    count = const_cast<Ent*>(findIn(s, **it, item.countAttr));
  if (!count) return kNotCounted;
  const auto n = decodeInteger(s.def(count->def).item->type, count->value);
  if (!n || *n < 1) return kMalformedImage;
  const std::vector<std::uint8_t> oldCount = count->value;
  encodeInteger(s.def(count->def).item->type, *n - 1, count->value);
  Ent removed = std::move(found.parent->ents[found.index]);
  found.parent->ents.erase(found.parent->ents.begin() + static_cast<std::ptrdiff_t>(found.index));

  Emitter em{s, {}, {}};
  auto fresh = std::make_unique<Tree>();
  Scope fs{&fresh->top};
  std::int32_t at = 0;
  const std::int32_t st = em.body(&tree_->top, fresh->top, fs, at);
  if (st != kDone) {
    found.parent->ents.insert(found.parent->ents.begin() + static_cast<std::ptrdiff_t>(found.index),
                              std::move(removed));
    count->value = oldCount;
    return st;
  }
  fresh->top.end = at;
  em.out.resize(static_cast<std::size_t>(at), 0);
  tree_ = std::move(fresh);
  image = std::move(em.out);
  return kDone;
}

}  // namespace modacc
