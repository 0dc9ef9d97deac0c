// Characters of drafting symbols and separators, and the symbol fonts in
// which the label writes them.
#include <cstring>
#include <string_view>

#include "common/entry.h"
#include "blockstore/blockstore.h"
#include "common/bytes.h"
#include "common/failure_report.h"
#include "common/fixed_text.h"
#include "context/context.h"
#include "context/graphic_lookups.h"
#include "context/symbol_tables.h"
#include "host/syrcom.h"
#include "blockstore/standards_loading.h"
#include "context/standards_table.h"

namespace {

constexpr std::int32_t kFamily = kor::kFamilyBlockStore;
constexpr std::size_t kNameBytes = 16;

bool symbolCharacter(std::int32_t number, std::uint8_t* character) {
  for (const kor::ctx::SymbolCharacter& s : kor::ctx::symbolCharacterTable) {
    if (s.number == number) {
      *character = s.character;
      return true;
    }
  }
  return false;
}

std::int32_t wrongSymbol(std::int32_t* status, std::int32_t number) {
  return kor::reportFailure(status, kor::kKeepStatus, "NUMERO DU SYMBOLE INCORRECT", kFamily, 97,
                            {kor::errInt("NUMERO", number)});
}

bool ansiBase(const char* base) { return kor::equalsPadded(base, kNameBytes, "ANSI"); }

}  // namespace

extern "C" KOR_API std::int32_t tcbsdt(const char* standard, const std::int32_t* symbol, char* font,
                               std::uint8_t* character, std::int32_t* status,
                               std::size_t standardLength, std::size_t fontLength) KOR_ENTRY {
  *status = 0;
  std::uint8_t c = 0;
  if (!symbolCharacter(*symbol, &c)) return wrongSymbol(status, *symbol);
  // The 8-character name followed by 8 blanks.
  char wanted[kNameBytes];
  std::memset(wanted, ' ', kNameBytes);
  std::memcpy(wanted, standard, std::min<std::size_t>(standardLength, 8));
  char name[kNameBytes], base[kNameBytes];
  std::int32_t found = 0;
  if (tcbsn1(wanted, name, base, &found, kNameBytes, kNameBytes, kNameBytes) != 0 || found > 0)
    return kor::reportFailure(status, kor::kKeepStatus, "ERREUR TCBSN1", kFamily, kor::kCalleeFailed,
                              {kor::errText("NOM.", std::string_view(wanted, kNameBytes))});
  kor::copyFixed(font, fontLength, ansiBase(base) ? "QXFT" : "QXIS");
  *character = c;
  return 0;
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcbsym(const std::int32_t* standard, const std::int32_t* symbol,
                               std::int32_t* graphic, std::uint8_t* character,
                               std::int32_t* status) KOR_ENTRY {
  *status = 0;
  std::uint8_t c = 0;
  if (!symbolCharacter(*symbol, &c)) return wrongSymbol(status, *symbol);
  char name[kNameBytes], base[kNameBytes];
  std::int32_t found = 0;
  if (tcbsnm(standard, name, base, &found, kNameBytes, kNameBytes) != 0 || found > 0)
    return kor::reportFailure(status, kor::kKeepStatus, "ERREUR TCBSNM", kFamily, kor::kCalleeFailed,
                              {kor::errInt("NUM.", *standard)});
  *character = c;
  const std::int32_t k =
      kor::ctx::firstGraphicNamed(ansiBase(base) ? "*ANS-QXFTGRAPHID" : "*ISO-QXISGRAPHID");
  if (k == 0)
    return kor::reportFailure(status, kor::kKeepStatus, "DESCRIPTION CACHEES QXFT OU QXIS NON TROUVEE",
                              kFamily, 20);
  *graphic = k;
  return 0;
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcbuse(const std::int32_t* code, std::uint8_t* character,
                               std::int32_t* graphic, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  *graphic = 0;
  if (kor::get<std::int32_t>(syrcom::gesvir, kor::kGesvirDescriptionsHandle) == 0) {
    const std::int32_t zero = 0;
    std::int32_t loadStatus = 0;
    if (tctprj(&zero, &zero, &loadStatus) != 0 || loadStatus != 0)
      return kor::reportFailure(status, kor::kKeepStatus, "ERREUR TCTREA", kFamily, 110);
  }
  const std::int32_t k = *code < 1 || *code > static_cast<std::int32_t>(kor::ctx::kSeparatorCount) ? 1 : *code;
  *character = kor::ctx::separatorTable[static_cast<std::size_t>(k - 1)];
  const std::int32_t g = kor::ctx::firstGraphicNamed("*ISO-QXISGRAPHID");
  if (g == 0)
    return kor::reportFailure(status, kor::kKeepStatus, "DESCRIPTION *ISO-QXISGRAPHID NON TROUVEE",
                              kFamily, 20);
  *graphic = g;
  return 0;
} KOR_ENTRY_END
