// Description S9S2SE (group MAOGRPT): the description dictionary, keyword
// DESCRIPT.
//
// A 48-byte header of 32-bit words (version, then per family its count and
// the most entries allowed in conflict; the array count last), then the five
// family tables in the order graphics, number formats, frames, tolerances,
// arrays. Every entry begins with its 16-character name under its header
// node; the rest of an entry is the library's: it is described as opaque
// texts, so that a rebuilt dictionary (a raised count) keeps every entry's
// bytes.
#include "host/modacc/language.h"

namespace modacc {
namespace {

constexpr Item kDescript[] = {
    attr("NUVERS", T4),                                // 0
    attr("NBGRAP", T4),                                // 4
    attr("MXGRAP", T4),                                // 8
    attr("NBNUMR", T4),                                // 12
    attr("MXNUMR", T4),                                // 16
    attr("NBFRAM", T4),                                // 20
    attr("MXFRAM", T4),                                // 24
    attr("NBTOLR", T4),                                // 28
    attr("MXTOLR", T4),                                // 32
    attr("NBARRA", T4),                                // 36
    fill(8),                                           // 40-47
    counted("GRPHIDES", "NBGRAP"),                     // 80 bytes each
      node("GRAPHDES"),
        attr("GNMGRC", text(16)),                      // +0
      end(),
      attr("GBODY1", text(64)),                        // +16-79
    end(),
    counted("NUMERDES", "NBNUMR"),                     // 328 bytes each
      node("NUMHEADR"),
        attr("FNMVAL", text(16)),                      // +0
      end(),
      attr("FBODY1", text(80)),                        // +16-95
      attr("FBODY2", text(80)),                        // +96-175
      attr("FBODY3", text(80)),                        // +176-255
      attr("FBODY4", text(72)),                        // +256-327
    end(),
    counted("FRAMEDES", "NBFRAM"),                     // 64 bytes each
      node("FRMHEADR"),
        attr("ENMENC", text(16)),                      // +0
      end(),
      attr("EBODY1", text(48)),                        // +16-63
    end(),
    counted("TOLERDES", "NBTOLR"),                     // 312 bytes each
      node("TOLRHEAD"),
        attr("TNMTOL", text(16)),                      // +0
      end(),
      attr("TBODY1", text(80)),                        // +16-95
      attr("TBODY2", text(80)),                        // +96-175
      attr("TBODY3", text(80)),                        // +176-255
      attr("TBODY4", text(56)),                        // +256-311
    end(),
    counted("ARRAYDES", "NBARRA"),                     // 64 bytes each
      node("ARRHEADR"),
        attr("CNMCOO", text(16)),                      // +0
      end(),
      attr("CBODY1", text(48)),                        // +16-63
    end(),
};

constexpr KeywordDescription kDictionary[] = {
    {"DESCRIPT", "S9S2SE", kDescript},
};

}  // namespace

std::span<const KeywordDescription> dictionaryDescriptions() { return kDictionary; }

}  // namespace modacc
