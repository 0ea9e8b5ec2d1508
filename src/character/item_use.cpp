// Using an item's spell or power: the grid, the test that the item is worn,
// the spell's refusals and aim, the miracle, and the break roll after every
// use, made or not.

#include "character/item_use.hpp"

#include <optional>
#include <string>

#include "character/casting_rules.hpp"
#include "character/item_grid.hpp"
#include "character/target_choice.hpp"
#include "core/numbers.hpp"
#include "core/random.hpp"
#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/items.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/spells.hpp"
#include "data/fields/terms.hpp"
#include "data/parameter_block.hpp"
#include "magic/miracle_menu.hpp"
#include "platform/platform.hpp"
#include "party/broken_item.hpp"
#include "party/slot_stats.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::character {
namespace {

using namespace tarno::literals;
namespace adv = data::adventurers;
namespace items = data::items;
namespace pb = data::pb;
namespace sp = data::spells;
namespace terms = data::terms;

constexpr int kSpellRefusalPauseMs = 600;
constexpr int kPowerRefusalPauseMs = 500;
constexpr int kFirstPanelRow = 15;

/// The item-use command's run: the user, the item picked and what its use left.
struct ItemUseRun {
  Context& ctx;
  Member user;
  ItemUseKind use;
  const magic::Spells& spells;
  int slot = 0;
  int item = 0;

  data::Tables& t() { return ctx.tables; }
  platform::Screen& screen() { return ctx.io.screen(); }

  void prompt() {
    ui::blankText(screen(), 10, 11, 44);
    screen().setColour(7);
    ui::printAt(screen(), 21, 11, "どの"_sj + terms::term(t(), terms::kItem) + "を使いますか ?"_sj);
  }

  void refuseUnworn() {
    screen().setColour(3);
    ui::printAt(screen(), 10, 11,
                "この"_sj + terms::term(t(), terms::kItem) + "は"_sj + terms::term(t(), terms::kEquipping) +
                    "していないと使えません"_sj);
    ctx.io.sleep(use == ItemUseKind::Spell ? kSpellRefusalPauseMs : kPowerRefusalPauseMs);
    screen().setColour(6);
  }

  /// The roll after every use, made or not: the item may turn into its
  /// follow-on item, or leave a hole in its slot.
  void breakRoll() {
    const int chance = use == ItemUseKind::Spell ? items::useBreakChance(t(), item) : items::powerBreakChance(t(), item);
    if (!itemBreaks(chance, ctx.random.next())) return;
    party::replaceBrokenItem(t(), user.row, slot);
    party::rebuildSlotStats(t());
  }

  /// Works miracle `miracle` unless it does nothing here; `place` is the
  /// member a one-member miracle acts on, or 0 to ask. The user stays the
  /// member of the screen.
  void workMiracle(int miracle, int place) {
    t().ParameterBlock(pb::kMiracleEffect) = miracle;
    if (miracleSkipped(miracle, partyInTown(t()))) return;
    t().ParameterBlock(pb::kMiracleMember) = place;
    ui::blankRows(screen(), 6, 23, 0, 79);
    screen().filledBox(136, 189, 526, 431, 0);
    spells.miracle(ctx, false);
    t().ParameterBlock(pb::kCharacter) = user.row;
  }

  /// A miracle spell held by the item: its effect chosen, then worked on
  /// the member it asks for; no seal stops it.
  void workMiracleOfSpell(int spell) {
    ui::blankRows(screen(), 16, 23, 0, 79);
    screen().filledBox(128, 189, 526, 430, 0);
    // Only the return to the town leaves a code; the spell stands in for none.
    t().ParameterBlock(pb::kSpellOrItem) = spell;
    t().ParameterBlock(pb::kMiracleSpell) = spell;
    magic::chooseMiracle(ctx);
    workMiracle(num::whole(t().ParameterBlock(pb::kMiracleEffect)), 0);
  }

  /// The spell's use; nothing when it is refused and the prompt comes back,
  /// and a use with no end when the target choice went back.
  enum class Outcome { Refused, Again, Used };

  Outcome castItemSpell(SpellCommandEnd& result) {
    if (!usableWhereCarried(t(), user.row, slot, use)) {
      refuseUnworn();
      return Outcome::Refused;
    }
    const int spell = items::useSpell(t(), item);
    if (spell == 0) return Outcome::Refused;
    const int kind = sp::effectKind(t(), spell);
    if (itemSpellRefused(spell, kind, partyInTown(t()))) return Outcome::Refused;
    if (kind == sp::holy::kMiracle) {
      workMiracleOfSpell(spell);
      result.code = num::whole(t().ParameterBlock(pb::kSpellOrItem));
      breakRoll();
      return Outcome::Used;
    }
    screen().filledBox(128, 189, 526, 430, 0);
    ui::blankRows(screen(), 9, 23, 0, 79);
    const std::optional<int> target = aimedRow(ctx, aimOf(spell, kind, sp::parameter(t(), spell, 1)), user.row);
    if (!target) return Outcome::Again;
    ui::blankRows(screen(), kFirstPanelRow, kFirstPanelRow - 1 + data::settings::maxPartySize(t()), 0, 80);
    t().ParameterBlock(pb::kSpellOrItem) = spell;
    if (!spellsSealedForParty(t())) {
      t().ParameterBlock(pb::kCasterAndTarget) = user.row * 100 + *target;
      spells.cast(ctx);
      t().ParameterBlock(pb::kCharacter) = user.row;
    }
    result.code = num::whole(t().ParameterBlock(pb::kSpellOrItem));
    breakRoll();
    result.end = endAfterSpell(ctx, result.code, kind);
    return Outcome::Used;
  }

  Outcome usePower(SpellCommandEnd& result) {
    const int miracle = items::miracle(t(), item);
    if (miracle == 0) return Outcome::Refused;
    if (!usableWhereCarried(t(), user.row, slot, use)) {
      refuseUnworn();
      return Outcome::Refused;
    }
    screen().filledBox(128, 189, 525, 431, 0);
    // Only the return to the town leaves a code here; an older one must not stay.
    t().ParameterBlock(pb::kSpellOrItem) = 0;
    workMiracle(miracle, user.place);
    result.code = num::whole(t().ParameterBlock(pb::kSpellOrItem));
    breakRoll();
    return Outcome::Used;
  }

  SpellCommandEnd run() {
    for (;;) {
      const GridCount grid = drawItemGrid(ctx, user.row, false);
      for (;;) {
        prompt();
        const std::optional<int> picked = pickItem(ctx, user.row, grid.drawn);
        if (!picked) return {};
        slot = *picked;
        item = adv::itemNumber(t(), user.row, slot);
        SpellCommandEnd result;
        const Outcome outcome = use == ItemUseKind::Spell ? castItemSpell(result) : usePower(result);
        if (outcome == Outcome::Used) return result;
        if (outcome == Outcome::Again) break;
      }
    }
  }
};

}  // namespace

bool usableWhereCarried(const data::Tables& t, int row, int slot, ItemUseKind use) {
  const int item = adv::itemNumber(t, row, slot);
  const int effect = use == ItemUseKind::Spell ? items::kSpellOnUse : items::kMiracleOnUse;
  return items::worksWhenCarried(t, item, effect) || adv::itemState(t, row, slot) != adv::ItemState::kCarried ||
         items::isBelonging(t, item);
}

SpellCommandEnd useItem(Context& ctx, Member user, ItemUseKind use, const magic::Spells& spells) {
  return ItemUseRun{ctx, user, use, spells}.run();
}

}  // namespace tarno::character
