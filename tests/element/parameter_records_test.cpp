// Parameter records of an annotation and the parameter groups of its list
// holder: removal, renumbering, groups and their positions.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/bytes.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "host/fixture.h"
#include "host/fixture_blocks.h"
#include "tests/paramaccess/annotation_blocks_fixture.h"

namespace {

namespace fx = host::fixture;
using kor::element::ChainRecorder;
using kortest::messageText;

// A logical record: its group, and for types 3 the text (or value, LTYSTX 5
// or 6) it names.
struct Logical {
  std::int32_t group = 0;
  std::int32_t number = 0;  // 0: a record of type 1 naming nothing
  // Classes 5 and 6 make the number a value's; classes 1 and 2, also used here, make it a text's.
  // Texts and values are numbered apart, so text 2 and value 2 can stand side by side.
  std::int32_t textClass = 1;
  bool operator==(const Logical&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Logical& r) {
  return os << "{group " << r.group << ", number " << r.number << ", class " << r.textClass << "}";
}

struct Records {
  std::vector<Logical> logical;
  std::vector<std::int32_t> geometric;  // their groups
  bool operator==(const Records&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Records& r) {
  os << "{logical";
  for (const Logical& l : r.logical) os << " " << l;
  os << "; geometric";
  for (std::int32_t g : r.geometric) os << " " << g;
  return os << "}";
}

// A parameter element of model TYPE with a space word.
std::int32_t parameterOf(std::int32_t type, std::int32_t space = 0) {
  const std::int32_t p = fx::createElement(type, 1);
  fx::setSpaceWord(p, space);
  return p;
}

// Four groups in a holder's list: a | b1 b2 (type 28, different space
// words; b2 and c share theirs, so the group ends at b2) | c | d.
struct FourGroups {
  // Each construction creates five new elements in the host. Records name a group by its place in
  // the list: a is group 1, b1 and b2 are group 2, c is group 3 and d is group 4.
  std::int32_t a = parameterOf(5), b1 = parameterOf(28, 1), b2 = parameterOf(28, 2), c = parameterOf(5, 2),
               d = parameterOf(5);
  std::vector<std::int32_t> all() const { return {a, b1, b2, c, d}; }
};

// k counts from 0 but the nodes of a block from 1, so k = 0 gives REPRPGEO(1).
std::string at(const char* node, std::size_t k) { return std::string(node) + "(" + std::to_string(k + 1) + ")"; }

class ParameterRecords : public kortest::AnnotationBlocks {
 protected:
  static void putRecords(std::int32_t e, const Records& r) {
    fx::Block b("REPRBLOC");
    b.set("LNBPOP", static_cast<int>(r.geometric.size())).set("LNBPOL", static_cast<int>(r.logical.size()));
    for (std::size_t k = 0; k < r.geometric.size(); ++k) b.set(at("REPRPGEO", k), "LNUPAG", r.geometric[k]);
    for (std::size_t k = 0; k < r.logical.size(); ++k) {
      const Logical& l = r.logical[k];
      b.set(at("REPRPLOG", k), "LNTYPO", l.number == 0 ? 1 : 3).set(at("REPRPLOG", k), "LNUPAL", l.group);
      if (l.number == 0) {
        b.set(at("REPRPLOG", k) + " VALNUM(1)", "LCARAP", 1);  // a record of associative points
        continue;
      }
      const std::string text = at("REPRPLOG", k) + " CLASSTEX(1)";
      b.set(text, "LTYSTX", l.textClass).set(text, "LNUTXT", l.number);
    }
    fx::putBlock(e, b);
  }
  static Records records(std::int32_t e) {
    const std::vector<std::uint8_t> bytes = kortest::bytesOf(e, 162);
    const fx::Block b("REPRBLOC", bytes);
    Records r;
    // Counts, groups, types and classes are read as single bytes, so test data must keep them
    // below 256; only the text number is read as 16 bits.
    const int geometric = bytes[b.offsetOf("", "LNBPOP")], logical = bytes[b.offsetOf("", "LNBPOL")];
    for (int k = 0; k < geometric; ++k) r.geometric.push_back(bytes[b.offsetOf(at("REPRPGEO", k), "LNUPAG")]);
    for (int k = 0; k < logical; ++k) {
      Logical l;
      l.group = bytes[b.offsetOf(at("REPRPLOG", k), "LNUPAL")];
      // Records of another type keep the defaults, number 0 and class 1. A record that putRecords
      // wrote for number 0 therefore compares equal when read back, provided its class was left at
      // 1.
      if (bytes[b.offsetOf(at("REPRPLOG", k), "LNTYPO")] == 3) {
        const std::string text = at("REPRPLOG", k) + " CLASSTEX(1)";
        l.number = kor::get<std::int16_t>(bytes.data(), b.offsetOf(text, "LNUTXT"));
        l.textClass = bytes[b.offsetOf(text, "LTYSTX")];
      }
      r.logical.push_back(l);
    }
    return r;
  }
  // An element of TYPE and SUBTYPE holding the records.
  static std::int32_t holding(std::int32_t type, std::int32_t subtype, const Records& r) {
    const std::int32_t e = fx::createElement(type, subtype);
    const std::vector<std::uint8_t> head = kortest::headerBytes(1);
    fx::putItem(e, 160, head.data(), head.size());
    putRecords(e, r);
    return e;
  }
  static std::int32_t parameter(std::int32_t type, std::int32_t space = 0) { return parameterOf(type, space); }
  static void setList(std::int32_t holder, const std::vector<std::int32_t>& parameters) {
    std::vector<fx::ParameterEntry> entries;
    for (std::int32_t p : parameters) entries.push_back({74, p});
    fx::setParameterList(holder, entries);
  }
  static std::vector<std::int32_t> list(std::int32_t holder) {
    std::vector<std::int32_t> out;
    for (const fx::ParameterEntry& p : fx::parameterList(holder)) out.push_back(p.second);
    return out;
  }
  // In these tests kinds 1 and 5 act on logical records and kind 3 on geometric ones; the index
  // counts from 1 within that array. The call also takes the record's group out of the list when
  // no other record uses it, and then lowers the higher group numbers.
  static std::int32_t remove(std::int32_t e, std::int32_t kind, std::int32_t index) {
    const std::int32_t unused = 0;
    std::int32_t status = 0;
    return tcgiki(&e, &kind, &unused, &index, &status);
  }
};

TEST_F(ParameterRecords, GroupsAndTheirPositions) {
  const std::int32_t holder = holding(98, 2, {});
  const FourGroups g;
  // Group 5: x then three type-12 parameters chained one behind the other.
  const std::int32_t e1 = parameter(12), e2 = parameter(12), e3 = parameter(12), y = parameter(5);
  // Linked one behind the other, the three count as one group, while y is not linked and forms
  // group 6. With d as group 4 at position 5, the chain stands at positions 6 to 8 and y at 9.
  fx::linkChain(e1, {e2});
  fx::linkChain(e2, {e3});
  std::vector<std::int32_t> params = g.all();
  for (std::int32_t p : {e1, e2, e3, y}) params.push_back(p);
  setList(holder, params);
  struct Case {
    std::int32_t group;
    std::vector<std::int32_t> parameters, positions;
  };
  for (const Case& c : {Case{1, {g.a}, {1}}, Case{2, {g.b1, g.b2}, {2, 3}}, Case{3, {g.c}, {4}},
                        Case{5, {e1, e2, e3}, {6, 7, 8}}, Case{6, {y}, {9}}}) {
    SCOPED_TRACE(c.group);
    std::int32_t n = -1, status = -1;
    std::vector<std::int32_t> found(9, 0), positions;
    ASSERT_EQ(tcginp(&holder, &c.group, &n, found.data(), &status), 0);
    found.resize(static_cast<std::size_t>(n));
    EXPECT_EQ(found, c.parameters);
    positions.assign(static_cast<std::size_t>(n), 0);
    // Here n is an input: tcgidp returns as many positions as it is asked for, so the count from
    // tcginp has to come first.
    ASSERT_EQ(tcgidp(&holder, &c.group, &n, positions.data(), &status), 0);
    EXPECT_EQ(positions, c.positions);
  }
  // Group 0 has no positions; group 7 does not exist.
  std::int32_t n = -1, status = 0, found[9] = {};
  const std::int32_t none = 0, beyond = 7;
  EXPECT_EQ(tcginp(&holder, &none, &n, found, &status), 0);
  EXPECT_EQ(n, 0);
  {
    ChainRecorder chain;
    // A group beyond the last one is refused by the result alone, with no number handed to the
    // chain.
    EXPECT_EQ(tcginp(&holder, &beyond, &n, found, &status), 1);
    EXPECT_TRUE(chain.numbers().empty());
  }
  // Asking for more positions than the list has left fails.
  ChainRecorder chain;
  const std::int32_t last = 6, two = 2;
  // Group 6 is y alone at position 9, the end of the list; a second position would be 10.
  EXPECT_EQ(tcgidp(&holder, &last, &two, found, &status), 1);
  EXPECT_EQ(chain.numbers(), std::vector<std::int32_t>{130});
}

TEST_F(ParameterRecords, AChainedGroupLeavesFromItsLastPositionToItsFirst) {
  const std::int32_t x = parameter(5), e1 = parameter(12), e2 = parameter(12), e3 = parameter(12),
                     y = parameter(5);
  fx::linkChain(e1, {e2});
  fx::linkChain(e2, {e3});
  const std::int32_t e = holding(98, 2, {{{2, 1}, {3, 2}}, {}});
  setList(e, {x, e1, e2, e3, y});
  // The groups are x, the chain e1 to e3, and y. Record 1 is the only user of group 2, so
  // positions 4, 3 and 2 go; taken from the back, a removal does not shift the positions still to
  // come. The other record's group 3 becomes 2, while its text number stays 2.
  ASSERT_EQ(remove(e, 1, 1), 0) << messageText();
  EXPECT_EQ(list(e), (std::vector<std::int32_t>{x, y}));
  EXPECT_EQ(records(e), (Records{{{2, 2}}, {}}));
  EXPECT_EQ(fx::callCount("suppar"), 3);
}

TEST_F(ParameterRecords, ASystemHeadWithoutMembersSearchesItsOwnRecords) {
  // The head holds its own list; its LNCSYS is 0, so only its own records
  // can show that group 1 is still used.
  const std::int32_t head = holding(98, 3, {{{1, 1}, {1, 2}}, {1}});
  fx::putBlock(head, fx::Block("MODLBLOC").set("LTYSYS", 3).set("LNCSYS", 0));
  const std::int32_t p = parameter(5);
  setList(head, {p});
  // Logical record 2 and the geometric record still use group 1 afterwards, so p stays in the list
  // and no group is renumbered.
  ASSERT_EQ(remove(head, 1, 1), 0) << messageText();
  EXPECT_EQ(list(head), std::vector<std::int32_t>{p});
  EXPECT_EQ(records(head), (Records{{{1, 2}}, {1}}));
}

TEST_F(ParameterRecords, ContinuationAtTheEndAndOutsideTheList) {
  const std::int32_t holder = holding(98, 2, {});
  const FourGroups g;
  setList(holder, g.all());
  struct Case {
    std::int32_t position, answer;
  };
  // The list has five positions; 0 and 6 lie outside it and get the answer 1 with result 0, not a
  // refusal. Inside group 2 the answers differ: 1 for b1 at position 2, and 2 for b2 at position
  // 3.
  for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{2, 1}, Case{3, 2}, Case{5, 2}, Case{6, 1}}) {
    SCOPED_TRACE(c.position);
    std::int32_t answer = -1, status = 0;
    EXPECT_EQ(tcgitl(&holder, &c.position, &answer, &status), 0);
    EXPECT_EQ(answer, c.answer);
  }
}

// A system head with four groups in its list; a system block S and a
// dimension D are its members, S without a list of its own.
class SystemRecords : public ParameterRecords {
 protected:
  void SetUp() override {
    ParameterRecords::SetUp();
    groups_ = FourGroups();  // made after the host's reset
  }
  // Makes a new head, S and D on each call, so cases do not see each other's records; the
  // parameters in groups_ are shared by all of them. Only the head gets a list, so the group
  // numbers in the records of S and D refer to the head's list. LNCSYS is 2 to match the two
  // elements chained to the head.
  void build(const Records& s, const Records& d) {
    head_ = holding(98, 3, {});
    fx::Block modl("MODLBLOC");
    modl.set("LTYSYS", 3).set("LNCSYS", 2);
    fx::putBlock(head_, modl);
    setList(head_, groups_.all());
    s_ = holding(133, 2, s);
    d_ = holding(98, 2, d);
    fx::linkChain(head_, {s_, d_});
  }
  FourGroups groups_;
  std::int32_t head_ = 0, s_ = 0, d_ = 0;
};

TEST_F(SystemRecords, RemovingARecordAndItsGroup) {
  const Records s = {{{2, 1}, {3, 2}, {4, 3}}, {4, 1}};
  struct Case {
    const char* what;
    Records d;
    Records s, dAfter;
    std::vector<std::int32_t> list;
  };
  const FourGroups& g = groups_;
  const std::vector<Case> cases = {
      {"group 2 used by nothing else goes; 3 and 4 become 2 and 3 in both members and lists",
       {{{3, 1}}, {4, 1}},
       {{{2, 2}, {3, 3}}, {3, 1}},
       {{{2, 1}}, {3, 1}},
       {g.a, g.c, g.d}},
      {"group 2 shared with the other member's geometric record stays",
       {{{3, 1}}, {2}},
       {{{3, 2}, {4, 3}}, {4, 1}},
       {{{3, 1}}, {2}},
       g.all()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    build(s, c.d);
    // S's first record names group 2 and text 1. Whether group 2 may go depends on the records of
    // both members, since they share the head's list. Only group numbers move down; the remaining
    // records keep their text numbers 2 and 3.
    ASSERT_EQ(remove(s_, 1, 1), 0) << messageText();
    EXPECT_EQ(records(s_), c.s);
    EXPECT_EQ(records(d_), c.dAfter);
    EXPECT_EQ(list(head_), c.list);
  }
}

TEST_F(SystemRecords, GroupZeroAndGeometricRecords) {
  build({{{0, 1}, {3, 2}}, {4, 1}}, {{{3, 1}}, {4}});
  // Group 0 stands for no group in the list, so dropping this record changes neither the list nor
  // the group numbers.
  ASSERT_EQ(remove(s_, 5, 1), 0) << messageText();
  EXPECT_EQ(records(s_), (Records{{{3, 2}}, {4, 1}}));
  EXPECT_EQ(list(head_), groups_.all());
  // Geometric record 2 of S uses group 1, used nowhere else: it goes.
  ASSERT_EQ(remove(s_, 3, 2), 0) << messageText();
  // Group 1 was parameter a alone. The groups behind it move down by one in both members: 3
  // becomes 2 and 4 becomes 3.
  EXPECT_EQ(records(s_), (Records{{{2, 2}}, {3}}));
  EXPECT_EQ(records(d_), (Records{{{2, 1}}, {3}}));
  EXPECT_EQ(list(head_), (std::vector<std::int32_t>{groups_.b1, groups_.b2, groups_.c, groups_.d}));
}

TEST_F(SystemRecords, RefusedKindsAndIndexes) {
  build({{{2, 1}}, {4}}, {{{3, 1}}, {}});
  const Records before = records(s_);
  struct Case {
    std::int32_t kind, index;
  };
  // Kinds 0 and 6 are not accepted at all. For the accepted kinds, index 0 lies below the first
  // record and index 2 above the only one that S has in either array.
  for (const Case& c : {Case{0, 1}, Case{6, 1}, Case{1, 0}, Case{1, 2}, Case{2, 2}}) {
    SCOPED_TRACE(c.kind * 10 + c.index);
    ChainRecorder chain;
    EXPECT_EQ(remove(s_, c.kind, c.index), 1);
    EXPECT_EQ(chain.numbers(), (std::vector<std::int32_t>{31, 130, 51, 52, 131, 125}));
  }
  EXPECT_EQ(records(s_), before);
  EXPECT_EQ(list(head_), groups_.all());
}

TEST_F(SystemRecords, AFailedRemovalLeavesRecordsAndList) {
  const Records s = {{{2, 1}, {3, 2}, {4, 3}}, {4, 1}};
  const Records d = {{{3, 1}}, {4, 1}};
  struct Case {
    const char* what;
    const char* operation;
    int nth;
    std::int32_t exit;  // the first number handed
    std::vector<std::int32_t> list;
  };
  const FourGroups& g = groups_;
  // The writes: S's two arrays, D's two, the record's removal last; then
  // the group's positions 3 and 2.
  build(s, d);
  const long before = fx::callCount("moddes");
  ASSERT_EQ(remove(s_, 1, 1), 0);
  // A removal that succeeds is counted first, so the number of the last write is measured and not
  // fixed in the cases.
  const int writes = static_cast<int>(fx::callCount("moddes") - before);
  // The third write is D's first, after both arrays of S were changed, so this case also tests
  // that S is put back. The list is touched only after the writes, so a refused write leaves it
  // whole.
  for (const Case& c : {Case{"a member's write refused", "moddes", 3, 51, g.all()},
                        Case{"the record's removal refused", "moddes", writes, 131, g.all()},
                        Case{"the first position refused", "suppar", 1, 51, g.all()},
                        Case{"the second position refused: the first stays out", "suppar", 2, 51,
                             {g.a, g.b1, g.c, g.d}}}) {
    SCOPED_TRACE(c.what);
    build(s, d);
    build(s, d);
    ChainRecorder chain;
    fx::refuse(c.operation, c.nth);
    EXPECT_EQ(remove(s_, 1, 1), 1);
    ASSERT_FALSE(chain.numbers().empty());
    EXPECT_EQ(chain.numbers()[0], c.exit);
    // The records return to their old state in all four cases, but a parameter already taken out
    // is not put back: when the second position is refused, b2 is gone and b1 remains.
    EXPECT_EQ(records(s_), s);
    EXPECT_EQ(records(d_), d);
    EXPECT_EQ(list(head_), c.list);
  }
}

TEST_F(ParameterRecords, RemovingTheRecordsOfAText) {
  // Text 2 is named twice; text 4 becomes 3; text 1 and values stay.
  const Records r = {{{1, 2, 1}, {0, 4, 1}, {0, 2, 2}, {0, 1, 1}, {0, 2, 5}, {0, 3, 6}, {0, 0, 1}}, {}};
  struct Case {
    const char* what;
    std::int32_t block;
    Records after;
    std::size_t listLeft;
  };
  // Removing text 2 drops records 1 and 3; record 1 was the only user of group 1, so the list ends
  // up empty. Removing value 2 drops only record 5 and turns value 3 into 2; that record had group
  // 0, so the list keeps its parameter.
  const std::vector<Case> cases = {
      {"text block", 1, {{{0, 3, 1}, {0, 1, 1}, {0, 2, 5}, {0, 3, 6}, {0, 0, 1}}, {}}, 0},
      {"value block", 2, {{{1, 2, 1}, {0, 4, 1}, {0, 2, 2}, {0, 1, 1}, {0, 2, 6}, {0, 0, 1}}, {}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::int32_t e = holding(98, 2, r);
    setList(e, {parameter(5)});
    const std::int32_t n = 2;
    std::int32_t status = -1;
    ASSERT_EQ(tcgip1(&e, &n, &c.block, &status), 0) << messageText();
    EXPECT_EQ(records(e), c.after);
    EXPECT_EQ(list(e).size(), c.listLeft);

    std::int32_t index = -1;
    const std::int32_t three = 3, text = 1, value = 2;
    // tcgirp finds the record that names text 3, or value 3 in the next call, and gives 0 when
    // there is none. After the text removal the old text 4 is text 3 in record 1, and value 3 is
    // in record 4. After the value removal neither exists, as value 3 has become 2.
    ASSERT_EQ(tcgirp(&e, &three, &text, &index, &status), 0);
    EXPECT_EQ(index, c.block == 1 ? 1 : 0);
    ASSERT_EQ(tcgirp(&e, &three, &value, &index, &status), 0);
    EXPECT_EQ(index, c.block == 1 ? 4 : 0);
  }
}

TEST_F(ParameterRecords, AFailedTextRemovalLeavesTheRecords) {
  const Records r = {{{0, 2, 1}, {0, 4, 1}, {0, 2, 1}}, {}};
  const std::int32_t e = holding(98, 2, r);
  const std::int32_t n = 2, text = 1;
  std::int32_t status = -1;
  // The removal of the first record, the renumbering, then the second
  // removal refused.
  fx::refuse("moddes", 3);
  // Two writes have succeeded before the refusal, so both must be undone: the first record has to
  // return, and text 3 has to be 4 again.
  EXPECT_EQ(tcgip1(&e, &n, &text, &status), 1);
  EXPECT_EQ(records(e), r);
}

}  // namespace
