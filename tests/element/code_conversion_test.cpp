// Texts between the session's code set and the fonts of graphic
// descriptions: which codes copy and which convert, what each failure
// hands over and what it leaves in the output.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "context/descriptions.h"
#include "element/create/element_create.h"
#include "element/create/failure_chain.h"
#include "tests/element/label_fixture.h"

namespace {

using kor::element::ChainRecorder;

class CodeConversion : public kortest::LabelFixture {
 protected:
  struct Outcome {
    std::int32_t result, outCount, flag;
    std::string out;
  };
  // Converts COUNT bytes of "ABC" into an output that holds "xxxx" and an
  // output count of -7 beforehand.
  Outcome convert(std::int32_t icode, std::int32_t count, std::int32_t source,
                  std::int32_t target) {
    char in[4] = {'A', 'B', 'C', 'D'};
    char out[4] = {'x', 'x', 'x', 'x'};
    Outcome o{0, -7, 0, {}};
    std::int32_t status = -1;
    o.result = tcgitc(&icode, &count, in, &source, &target, &o.outCount, out, &o.flag, &status,
                      4, 4);
    EXPECT_EQ(status, 0);
    o.out.assign(out, 4);
    return o;
  }
  // QXIS and QXUS: the fonts of two graphic descriptions of the project.
  std::int32_t qxis() const { return kor::ctx::findDescription(3, kor::padded("*ISO-QXISGRAPHID", 16).c_str()); }
  std::int32_t qxus() const { return kor::ctx::findDescription(3, kor::padded("ISO-TEXT-3.5", 16).c_str()); }
  static constexpr std::int32_t kNoGraphic = 999;
};

TEST_F(CodeConversion, EachCodeCopiesOrConvertsOrIsRefused) {
  ASSERT_GT(qxis(), 0);
  ASSERT_GT(qxus(), 0);
  struct Case {
    std::int32_t icode, result, outCount, flag;
    const char* out;
  };
  // The code-set copies keep the bytes and report a conversion, so the
  // converting codes answer flag 2 with the bytes unchanged.
  const Case cases[] = {
      {0, 1, -7, 1, "xxxx"}, {1, 0, 3, 1, "ABCx"}, {2, 0, 3, 2, "ABCx"}, {3, 0, 3, 1, "ABCx"},
      {4, 0, 3, 2, "ABCx"},  {5, 0, 3, 2, "ABCx"}, {6, 0, 3, 2, "ABCx"}, {7, 1, -7, 1, "xxxx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.icode);
    ChainRecorder chain;
    const Outcome o = convert(c.icode, 3, qxis(), qxus());
    EXPECT_EQ(o.result, c.result);
    EXPECT_EQ(o.outCount, c.outCount);
    EXPECT_EQ(o.flag, c.flag);
    EXPECT_EQ(o.out, c.out);
    if (c.result == 1) {
      EXPECT_EQ(chain.numbers(), std::vector<std::int32_t>{1});
      EXPECT_EQ(chain.text(" VAL01"), "ICODE DOIT ETRE ENTRE 1 ET 6 ET ICI ICODE =");
      EXPECT_EQ(chain.integer(" VAL02"), c.icode);
    } else {
      EXPECT_TRUE(chain.numbers().empty());
    }
  }
}

TEST_F(CodeConversion, ACopyingCodeStillNeedsItsDescriptions) {
  {
    ChainRecorder chain;
    const Outcome o = convert(1, 3, qxis(), kNoGraphic);
    EXPECT_EQ(o.result, 1);
    EXPECT_EQ(o.out, "ABCx");
    EXPECT_EQ(o.outCount, 3);
    EXPECT_EQ(chain.numbers(), std::vector<std::int32_t>{111});
    EXPECT_EQ(chain.text(" VAL01"), "CAS DE IGRAPH2");
  }
  {
    ChainRecorder chain;
    const Outcome o = convert(3, 3, kNoGraphic, qxus());
    EXPECT_EQ(o.result, 1);
    EXPECT_EQ(o.out, "ABCx");
    EXPECT_EQ(chain.numbers(), std::vector<std::int32_t>{111});
    EXPECT_TRUE(chain.labels().empty());
  }
  // Code 3 resolves only the source, code 1 only the target.
  EXPECT_EQ(convert(3, 3, qxis(), kNoGraphic).result, 0);
  EXPECT_EQ(convert(1, 3, kNoGraphic, qxus()).result, 0);
}

TEST_F(CodeConversion, NoBytesAndNegativeCounts) {
  for (std::int32_t icode : {1, 3}) {
    SCOPED_TRACE(icode);
    const Outcome empty = convert(icode, 0, qxis(), qxus());
    EXPECT_EQ(empty.result, 0);
    EXPECT_EQ(empty.outCount, 0);
    EXPECT_EQ(empty.flag, 1);
    EXPECT_EQ(empty.out, "xxxx");

    ChainRecorder chain;
    const Outcome negative = convert(icode, -2, qxis(), qxus());
    EXPECT_EQ(negative.result, 1);
    EXPECT_EQ(negative.outCount, -7);
    EXPECT_EQ(negative.out, "xxxx");
    EXPECT_EQ(chain.numbers(), std::vector<std::int32_t>{1});
    EXPECT_EQ(chain.integer(" VAL02"), -2);
  }
}

TEST_F(CodeConversion, AConverterRefusingANegativeCount) {
  struct Case {
    std::int32_t icode;
    const char* message;
    std::vector<std::string> labels;
    std::vector<std::string> texts;  // the text values, in label order
    const char* countLabel;
  };
  const Case cases[] = {
      {4, "CAS DE CONVERSION SESSION -> POLICE , (ESCTSP)", {" VAL01", " VAL02", " VAL03", " VAL04"},
       {"", "QXUS"}, " VAL04"},
      {5, "CAS DE CONVERSION POLICE -> POLICE , (ESCTPP)",
       {" VAL01", " VAL02", " VAL03", " VAL04", " VAL05"}, {"QXIS", "QXUS", ""}, " VAL05"},
      {6, "CAS DE CONVERSION POLICE -> SESSION, (ESCTPS)", {" VAL01", " VAL02", " VAL03", " VAL04"},
       {"QXIS", ""}, " VAL04"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.icode);
    ChainRecorder chain;
    const Outcome o = convert(c.icode, -2, qxis(), qxus());
    EXPECT_EQ(o.result, 1);
    EXPECT_EQ(chain.numbers(), std::vector<std::int32_t>{130});
    EXPECT_EQ(chain.labels(), c.labels);
    EXPECT_EQ(chain.text(" VAL01"), c.message);
    for (std::size_t k = 0; k < c.texts.size(); ++k)
      EXPECT_EQ(chain.text(c.labels[k + 1]), c.texts[k]) << c.labels[k + 1];
    EXPECT_EQ(chain.integer(c.countLabel), -2);
  }
}

}  // namespace
