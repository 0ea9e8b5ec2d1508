/*
 * Lists the trap kinds in two passes over the same kinds, names first and sentences second. Both
 * passes start at the same row and skip the kinds that `inUse` rejects, which is what puts a name
 * and its sentence side by side. The sentences are put together from fixed pieces and the
 * scenario's own terms.
 */
#include "ui/trap_kinds.hpp"

#include "core/sjis.hpp"
#include "data/fields/terms.hpp"
#include "data/fields/treasure.hpp"
#include "data/tables.hpp"
#include "platform/geometry.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::ui {
namespace {

using namespace tarno::literals;
namespace terms = data::terms;

constexpr int kFirstRow = 3;
// Names have the 30 columns from here to the sentences at 39.
constexpr int kNameColumn = 9;
constexpr int kSentenceColumn = 39;

}  // namespace

// The pieces that several kinds share are built first, whatever the kind; kinds 6 and 7, for
// instance, differ only in the school put before `casters`.
std::string trapKindSentence(const data::Tables& t, int kind) {
  const std::string disarmer = t.TermTable(terms::kTrap) + "の解除を試みた者が"_sj;
  const std::string some = "何人かが"_sj;
  const std::string damage = t.TermTable(terms::kDamage) + "を受ける"_sj;
  const std::string casters = "の使い手が麻痺･"_sj + t.TermTable(terms::kPetrification) + "する"_sj;
  switch (kind) {
    case 0: return disarmer + "毒に侵される"_sj;
    case 1: return disarmer + damage;
    case 2: return "全員が少しの"_sj + damage;
    case 3: return some + "毒に侵される"_sj;
    case 4: return some + damage;
    case 5: return t.TermTable(terms::kMonster) + "を呼び寄せる"_sj;
    case 6: return t.TermTable(terms::kMagicSchool) + casters;
    case 7: return t.TermTable(terms::kHolySchool) + casters;
    case 8: return disarmer + "麻痺する"_sj;
    case 9: return "どこか別の場所へ"_sj + t.TermTable(terms::kTeleport) + "される"_sj;
    case 10: return some + t.TermTable(terms::kItem) + "を失う"_sj;
    case 11: return some + t.TermTable(terms::kSpell) + "の残りが減少する"_sj;
    case 12: return "何人かの年齢が増加する"_sj;
    case 13: return "誰か１人の"_sj + t.TermTable(terms::kAbilityValues) + "が減少する"_sj;
    // Kind 14, and also any number outside 0 to 13, so a wrong kind still yields a sentence.
    default: return "誰か１人が"_sj + t.TermTable(terms::kSoulState) + "となる"_sj;
  }
}

void showTrapKinds(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  const data::Tables& t = ctx.tables;
  screen.clear();
  int row = kFirstRow;
  for (int kind = 0; kind < data::chest_traps::kKindCount; ++kind) {
    // The row advances only for a kind in use: with just kinds 0 and 2 in use, they stand in rows
    // 3 and 4 with no gap.
    if (data::chest_traps::inUse(t, kind)) ui::printAt(screen, kNameColumn, row++, t.ChestTrapNames(kind));
  }
  // Back to the top; the test in this pass must stay the same as in the first, or sentences would
  // slip beside other names.
  row = kFirstRow;
  for (int kind = 0; kind < data::chest_traps::kKindCount; ++kind) {
    // A sentence made long by long words is cut at the row's end rather than
    // running into the next kind's row.
    if (data::chest_traps::inUse(t, kind)) {
      ui::printAt(screen, kSentenceColumn, row++,
              std::string(sjis::cutToBytes(trapKindSentence(t, kind), platform::kColumns - kSentenceColumn)));
    }
  }
  ui::promptWait(ctx);
}

}  // namespace tarno::ui
