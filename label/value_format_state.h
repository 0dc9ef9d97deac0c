// The value-format state: the inputs of number formatting, set by the value
// and tolerance builders before each value, and what the formatting steps
// hand each other. Program-wide, one instance.
#pragma once

#include <cstdint>

namespace kor::label {

struct ValueFormatState {
  double value = 0;            // in model units on entry, then rounded in the display unit
  double workingValue = 0;     // what is left below the levels written, in units of the level
  double precision = 0;        // LVAPRE; inverted for precision kind 2
  std::int32_t numberFormat = 0;          // LNMFOR
  std::int32_t toleranceDescription = 0;  // 0 for a main value
  std::int32_t factorLevel = 0;           // LNUFAC, the level L of the value
  std::int32_t levelCount = 0;            // K; see the levels step
  std::int16_t precisionKind = 0;         // 1 decimal, 2 denominator
  std::int16_t context = 1;               // 1 main, 2 upper, 3 lower tolerance, 4 false dimension
  std::int16_t signMode = 1;              // 1 none, 2 minus, 3 always, 4 plus-minus
  std::int16_t fractionLayout = 1;        // 1 flat, other stacked
  std::int16_t zeroDisplay = 0;
  std::int16_t unitTextMode = 0;
  std::int16_t partCount = 0;             // value-part groups made for the value
  std::uint8_t secondValue = 0;           // 255 for the dual value
  std::uint8_t alignment = 0;             // upper and lower tolerance texts aligned
  std::int32_t upperIntegerLength = 0;
  std::int32_t lowerIntegerLength = 0;
  std::int32_t upperIntegerGroup = 0;
  std::int32_t upperIntegerGroupLength = 0;
  std::int32_t upperValueGroup = 0;       // the group of the upper tolerance's remainder text
};

ValueFormatState& valueFormatState();

// The working fields of label pass 1 that its builders share.
struct PassOneWork {
  std::int32_t component = 0;    // the text-line element in hand (from 1)
  std::int32_t valueNumber = 0;  // current value number
  // Its second copy: the value a tolerance belongs to.
  std::int32_t valueNumberKept = 0;
  std::int32_t textNumber = 0;   // current text number
  std::int16_t context = 1;      // value context of the element (1 or 4)
  std::uint8_t secondValue = 0;  // second-value flag of the element (255 or 0)
  // Decoration groups made by the most recent false-dimension step of the
  // pass (0 before the first); later direct groups count them.
  std::int32_t decorationGroups = 0;
};

PassOneWork& passOneWork();

// Answers that label pass 1 finds once per run: nothing in the pass writes
// what they come from (the open annotation's header, the standards table,
// the separator table and the descriptions it was found in). tcbgl1 clears
// them and sets `running` for its duration only; a formatting step called
// on its own finds everything afresh.
struct PassOneAnswers {
  bool running = false;
  std::int32_t version = 0;           // the header's version level
  std::int32_t jisStandard = 0;       // the standard number asked, 0 none yet
  bool jis = false;                   // whether its name starts with "JIS"
  std::int32_t separatorCode = 0;     // the separator code asked, 0 none yet
  char separator = ' ';               // its character
};

PassOneAnswers& passOneAnswers();
// The version level: the run's answer while pass 1 runs.
std::int32_t passVersionLevel();

}  // namespace kor::label
