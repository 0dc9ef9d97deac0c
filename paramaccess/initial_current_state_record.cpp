// The initial current-state record: the 2384-byte CURSTATE image with which a
// new current-state element is created. The image is computed at compile
// time from the record's layout and the value lists below; bytes that no
// U-name covers stay 0, texts are blank-padded to their width, reals are
// stored at the width of their U-name (4-byte reals rounded to the nearest
// 32-bit value).
#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

#include "blockstore/blockstore.h"
#include "paramaccess/current_state_layout_table.h"
#include "paramaccess/paramaccess.h"
#include "context/parameter_set.h"
#include "paramaccess/current_state_access.h"
#include "paramaccess/standard_making_current.h"
#include "formats/block_model.h"

namespace kor {
namespace {

using Image = std::array<unsigned char, kCurrentStateRecordBytes>;

// Every occurrence of each of these U-names holds the integer of its list.
constexpr std::string_view kOne[] = {
    "UBASMD", "UBASML", "UBASMP", "UBASMQ", "UBASMR", "UBASMS", "UCUMDI", "UCUMEX", "UDILEL",
    "UDITDI", "UEXTDI", "UFDUAL", "UFNPRG", "UFRACO", "UFSOCO", "UFSTCO", "UFSTST", "UFSTTX",
    "UFTASS", "UFTOLE", "UGEFON", "UGRAPH", "UGRPRG", "UJEVER", "UJFRAC", "UJFSOC", "UJFTAS",
    "UJFTOL", "UJMODT", "UJNMDT", "UJNMEN", "UKECOP", "ULEADA", "ULEADB", "ULEADC", "ULEADD",
    "ULEADE", "ULEADF", "ULEADG", "ULEAEL", "UMDVIS", "UMIRUL", "UMODTO", "UMOFAU", "UMOFOR",
    "UMOFUN", "UMOLEA", "UNBSUB", "UNBWHO", "UNMCOO", "UNMDTE", "UNMFAF", "UNMGEC", "UNOBAL",
    "UNUFAC", "UNUPRG", "UPEGAZ", "UPRCFA", "UPSCDI", "URATUR", "URELEA", "URETXT", "USCSUB",
    "USCWHO", "USENEC", "USERMB", "USPHER", "USURLI", "USYPOS", "UTEXEL", "UTEXTE", "UTNFAC",
    "UTNFOR", "UTNTYP", "UTPPRG", "UTYCOP", "UTYLEA", "UVIBLA", "UVISUA", "UVUSLO", "UVUWTA",
    "UVUWTC", "UVUWTG",
};
constexpr std::string_view kTwo[] = {"ULSLEA", "USOULI", "UTYCUR", "UTYMOD"};
constexpr std::string_view kThree[] = {
    "UBASMA", "UBASMB", "UBASMC", "UBASME", "UBASMH", "UBASMI", "UBASMJ", "UBASMK",
    "UBASMO", "UDILVI", "UDITSC", "UDITVI", "UEXTVI", "ULEASC", "ULEAVI", "UNBSLN",
    "UPSCSC", "UPSCVI", "USERMA", "USERMO", "UTEXSC", "UTEXVI", "UVUTLF",
};

struct IntegerValue {
  std::string_view name;
  std::int32_t value;
};
constexpr IntegerValue kOtherIntegers[] = {
    {"UDILFI", 5}, {"UTPTXT", 6}, {"UKRAIN", 8}, {"UBASMF", 9}, {"UPOUIC", 50}, {"UPOTEX", -1},
};

// Reals as written; a U-name of type 5 keeps the nearest 32-bit real.
struct RealValue {
  std::string_view name;
  double value;
};
constexpr RealValue kReals[] = {
    {"UECBLA", 1.0}, {"UECGEC", 1.0}, {"UECHEL", 1.0}, {"UECPRG", 1.0}, {"UECTEX", 1.0},
    {"UGEHAU", 1.0}, {"UVUWID", 1.0},
    {"UTNPRE", 0.1}, {"UVAPRE", 0.1}, {"UVAPRG", 0.1}, {"UVOLTY", 0.1},
    {"UVUWVP", 0.2}, {"UVUWSL", 0.25}, {"UHAULI", 3.5}, {"UPACLN", 1.4},
    // The 32-bit real nearest pi/18, widened.
    {"UVALTY", 0.1745329201221466},
};

struct TextValue {
  std::string_view name;
  std::string_view text;
};
// Blank texts have to be listed too: a text field that no row names keeps its zero bytes and is
// not filled with blanks.
constexpr TextValue kTexts[] = {
    {"UNMSTD", "ISO"},    {"UACTXT", "ALL"},    {"UCARSU", "$$$$"},   {"ULIBTY", "FAKE DIM"},
    {"UFACO1", "   1"},   {"UFACO3", "   1"},   {"UFAPR1", "   1"},   {"UFATX1", "   1"},
    {"UFACO2", "   *"},   {"UFACO4", "   *"},   {"UFAPR2", "   *"},   {"UFATX2", "   *"},
    {"ULAFIC", "   *"},
    // Blank texts.
    {"UNAMDS", ""},       {"UNMFIL", ""},       {"UNMMEM", ""},       {"UNOMOD", ""},
    {"UNOPRG", ""},
};

// Values given occurrence by occurrence.
constexpr std::int32_t kUclibe[] = {6, 5, 6, 5, 5, 4, 6, 5, 6, 5, 5, 4};
// Taken by position: value k goes to occurrence k, so the length of the list has to equal the
// occurrence count in the layout. The same holds for the other lists of this group.
constexpr std::int32_t kUjetyp[] = {1, 1, 1, 1, 1, 1, 1, 1, 8, 8, 8, 8};
constexpr std::int32_t kUnmenc[] = {1, 1, 1, 4};
// The 32-bit real nearest pi/360, widened.
constexpr double kHalfDegree = 0.008726646192371845;
constexpr double kUtolnu[] = {-0.1, 0.1, -kHalfDegree, kHalfDegree};
constexpr double kUjtoln[] = {-0.1, 0.1, -0.1, 0.1, -kHalfDegree, kHalfDegree, -0.1,
                              0.1,  -0.1, 0.1, -0.1, 0.1,          -0.1,        0.1};
constexpr std::string_view kUtolal[] = {"g6", "H7", "Min", "Max"};
constexpr std::string_view kUjtola[] = {"g6", "H7", "g6", "H7", "Min", "Max", "g6",
                                        "H7", "g6", "H7", "g6", "H7", "g6",  "H7"};
constexpr std::string_view kUlibel[] = {"Before", "After", "Insert", "Upper", "Lower", "TEXT",
                                        "Before", "After", "Insert", "Upper", "Lower", "TEXT"};

// Linear search by exact name that returns a reference into the layout table. It runs only while
// the image is computed, so its cost does not reach run time and a misspelled name stops the
// build.
constexpr const CurrentStateField& field(std::string_view name) {
  for (const CurrentStateField& f : kCurrentStateLayout)
    if (name == f.name) return f;
  throw "unknown U-name";  // a compile-time error in the image below
}

// Stores the lowest byte first by shifting, so the result does not depend on the byte order of the
// compiling machine. With bits 50 and width 2 the bytes are 32 and 00 in hexadecimal. An index
// past the end of the image is rejected during constant evaluation.
constexpr void putBytes(Image& image, int at, std::uint64_t bits, int width) {
  for (int k = 0; k < width; ++k) image[at + k] = static_cast<unsigned char>(bits >> (8 * k));
}

constexpr void putInteger(Image& image, const CurrentStateField& f, int occ, std::int32_t v) {
  const int at = f.offset + occ * f.step;
  // The step through the unsigned 32-bit type prevents sign extension: -1 becomes FFFFFFFF, not
  // sixteen F digits. putBytes then keeps the low bytes, so a listed value has to fit the width of
  // its field.
  const auto bits = static_cast<std::uint64_t>(static_cast<std::uint32_t>(v));
  switch (f.type) {
    case 1: putBytes(image, at, bits, 1); break;
    case 2: putBytes(image, at, bits, 2); break;
    case 4: putBytes(image, at, bits, 4); break;
    default: throw "integer value for a U-name of another type";
  }
}

constexpr void putReal(Image& image, const CurrentStateField& f, int occ, double v) {
  const int at = f.offset + occ * f.step;
  switch (f.type) {
    // The cast rounds before the bits are taken: 0.1 becomes 3DCCCCCD, stored as CD CC CC 3D.
    case 5: putBytes(image, at, std::bit_cast<std::uint32_t>(static_cast<float>(v)), 4); break;
    case 8: putBytes(image, at, std::bit_cast<std::uint64_t>(v), 8); break;
    default: throw "real value for a U-name of another type";
  }
}

constexpr void putText(Image& image, const CurrentStateField& f, int occ, std::string_view t) {
  // A text type code is the width plus 10, so codes 11 to 90 stand for 1 to 80 characters.
  if (f.type < 11 || f.type > 90) throw "text value for a U-name of another type";
  const int at = f.offset + occ * f.step;
  const int width = f.type - 10;
  // Longer text is cut at the width. Under type 14, "ISO" would be followed by one blank and an
  // empty text would give four.
  for (int k = 0; k < width; ++k)
    image[at + k] = static_cast<unsigned char>(k < static_cast<int>(t.size()) ? t[k] : ' ');
}

template <std::size_t N>
constexpr void putEvery(Image& image, const std::string_view (&names)[N], std::int32_t v) {
  for (std::string_view name : names) {
    const CurrentStateField& f = field(name);
    for (int occ = 0; occ < f.count; ++occ) putInteger(image, f, occ, v);
  }
}

template <class T, std::size_t N, class Put>
constexpr void putEach(Image& image, std::string_view name, const T (&values)[N], Put put) {
  const CurrentStateField& f = field(name);
  // A short list would leave occurrences at zero and a long one would lose values, so both are
  // refused at build time. kUnmenc with its four values needs a count of 4.
  if (f.count != N) throw "occurrence list of the wrong length";
  for (int occ = 0; occ < f.count; ++occ) put(image, f, occ, values[occ]);
}

// The steps write straight into one image, so if a name stood in two lists the later step would
// win without an error.
constexpr Image buildInitialRecord() {
  Image image{};
  putEvery(image, kOne, 1);
  putEvery(image, kTwo, 2);
  putEvery(image, kThree, 3);
  for (const IntegerValue& v : kOtherIntegers) {
    const CurrentStateField& f = field(v.name);
    for (int occ = 0; occ < f.count; ++occ) putInteger(image, f, occ, v.value);
  }
  for (const RealValue& v : kReals) {
    const CurrentStateField& f = field(v.name);
    for (int occ = 0; occ < f.count; ++occ) putReal(image, f, occ, v.value);
  }
  for (const TextValue& v : kTexts) {
    const CurrentStateField& f = field(v.name);
    for (int occ = 0; occ < f.count; ++occ) putText(image, f, occ, v.text);
  }
  putEach(image, "UCLIBE", kUclibe, putInteger);
  putEach(image, "UJETYP", kUjetyp, putInteger);
  putEach(image, "UNMENC", kUnmenc, putInteger);
  putEach(image, "UTOLNU", kUtolnu, putReal);
  putEach(image, "UJTOLN", kUjtoln, putReal);
  putEach(image, "UTOLAL", kUtolal, putText);
  putEach(image, "UJTOLA", kUjtola, putText);
  putEach(image, "ULIBEL", kUlibel, putText);
  return image;
}

// Being constexpr forces evaluation at compile time: a throw reached in the helpers becomes a
// build error, and the bytes are ready before any run-time initialization.
constexpr Image kInitialRecord = buildInitialRecord();

}  // namespace

// Points at constant static storage that lasts for the whole run. A caller must not free it, and
// has to copy the bytes before changing them.
const unsigned char* initialCurrentStateRecord() { return kInitialRecord.data(); }

}  // namespace kor
