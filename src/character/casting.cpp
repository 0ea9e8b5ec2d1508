// Casting from the character screen: the list, the refusals, the cost
// question, the aim, the cast with its payment, and the price of a level or
// of the spell taken after it.

#include "character/casting.hpp"

#include <string>

#include "character/casting_rules.hpp"
#include "character/item_choice.hpp"
#include "character/sheet.hpp"
#include "character/target_choice.hpp"
#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/spells.hpp"
#include "data/fields/terms.hpp"
#include "data/parameter_block.hpp"
#include "magic/cost_question.hpp"
#include "magic/miracle_menu.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::character {
namespace {

using namespace tarno::literals;
namespace adv = data::adventurers;
namespace pb = data::pb;
namespace sp = data::spells;
namespace terms = data::terms;
namespace way_out = data::pb::way_out;

constexpr magic::SpellbookPlace kScreenList{379, 14};
constexpr int kEntriesPerColumn = 8;
constexpr int kTeleport = 14;  ///< the kind that moves the party, in either school
constexpr ui::ClickArea kListBack{450, 388, 539, 422, "0"};
constexpr int kBackByKey = 0, kBackByClick = -1;

void drawListFrame(Context& ctx) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(7);
  ui::printAt(screen, 19, 22, "どの"_sj + t.TermTable(terms::kSpell) + "を唱えますか ?"_sj);
  screen.setColour(6);
  ui::printAt(screen, 23, 23,
              adv::spellPointsAreTotals(t) ? "緑字は必要"_sj + t.TermTable(terms::kSpellPoints)
                                           : "緑字は"_sj + t.TermTable(terms::kSpell) + "レベル"_sj);
  ui::drawButton(screen, kListBack.left, kListBack.top, kListBack.right, kListBack.bottom);
  ui::printAt(screen, 55, 22, "0    戻る"_sj);
}

/// Waits on the list until back (`kBackByKey` or `kBackByClick`) or an
/// entry that names a spell the caster may cast here; returns the spell.
int chooseListedSpell(Context& ctx, int row, const magic::SpellbookList& list) {
  data::Tables& t = ctx.tables;
  const int inUse = num::whole(
      t.ParameterBlock(list.school == magic::School::Holy ? pb::kHolySpellsInUse : pb::kMagicSpellsInUse));
  const magic::ListCells cells = magic::listCells(inUse);
  for (;;) {
    const int n = ui::waitForMeaning(
        ctx,
        [](const std::string& key) -> std::optional<int> {
          if (key == "0") return kBackByKey;
          const int entry = magic::entryOfKey(key);
          return entry == 0 ? std::nullopt : std::optional(entry);
        },
        [&](ui::Click c) -> std::optional<int> {
          const std::optional<int> at = listEntryAt(c.x, c.y, list.listed, cells);
          return at == 0 ? std::optional(kBackByClick) : at;
        });
    if (n <= 0) return n;
    ctx.io.screen().setColour(6);
    const int spell = magic::castableSpell(t, row, list.school, n);
    if (spell == 0) continue;
    const int kind = sp::effectKind(t, spell);
    if (castRefused(spell, kind, partyInTown(t))) continue;
    return spell;
  }
}

/// A miracle spell from the list: its effect chosen, then paid for; the
/// effects that act on a battle, or send a party in the town to the town,
/// do nothing, and a sealed square or floor stops the rest. The caster
/// stays the member of the screen whomever the miracle acted on.
void workListedMiracle(Context& ctx, int row, int spell, const magic::Spells& spells) {
  data::Tables& t = ctx.tables;
  ui::blankRows(ctx.io.screen(), 14, 23, 0, 79);
  t.ParameterBlock(pb::kMiracleSpell) = spell;
  magic::chooseMiracle(ctx);
  const int effect = num::whole(t.ParameterBlock(pb::kMiracleEffect));
  t.ParameterBlock(pb::kCharacter) = row;
  t.ParameterBlock(pb::kSpellOrItem) = spell;
  spells.pay(ctx);
  if (miracleSkipped(effect, partyInTown(t)) || spellsSealedForParty(t)) return;
  t.ParameterBlock(pb::kMiracleMember) = 0;
  spells.miracle(ctx, false);
  t.ParameterBlock(pb::kCharacter) = row;
}

/// A spell from the list: paid for, then cast unless a sealed square or
/// floor stops it.
void castListedSpell(Context& ctx, int row, int spell, int target, const magic::Spells& spells) {
  data::Tables& t = ctx.tables;
  ui::blankRows(ctx.io.screen(), 12, 23, 0, 79);
  t.ParameterBlock(pb::kCharacter) = row;
  t.ParameterBlock(pb::kSpellOrItem) = spell;
  spells.pay(ctx);
  if (spellsSealedForParty(t)) return;
  t.ParameterBlock(pb::kSpellOrItem) = spell;
  t.ParameterBlock(pb::kCasterAndTarget) = row * 100 + target;
  spells.cast(ctx);
  t.ParameterBlock(pb::kCharacter) = row;
}

/// The price after the cast: the experience back to the start of the
/// level the payment left, and the spell forgotten. Only the per-level
/// counts know these prices.
void takeLevelAndSpell(data::Tables& t, int row, int spell) {
  if (adv::spellPointsAreTotals(t)) return;
  const int code = sp::costCode(t, spell);
  if (code % 2 == 1) t.CharacterCounters(row, adv::counter::kExperience) = levelStartExperience(t, row);
  if (code >= sp::kForgetSpell) adv::setKnowsSpell(t, row, spell, false);
}

}  // namespace

std::optional<int> listEntryAt(int x, int y, int listed, magic::ListCells cells) {
  if (x > 449 && x < 540 && y > 387 && y < 423) return 0;
  if (y > 376 || y < 234) return std::nullopt;
  for (int i = 0; i < listed; ++i) {
    const int top = 18 * (i % kEntriesPerColumn);
    const int left = 8 * (i / kEntriesPerColumn) * cells.pitch;
    if (y > 233 + top && y < 251 + top && x > 9 + left && x < 16 + left + 8 * cells.width) return i + 1;
  }
  return std::nullopt;
}

std::optional<ScreenEnd> endAfterSpell(Context& ctx, int code, int kind) {
  if (code == way_out::kInRock) return ScreenEnd::InRock;
  if (kind != kTeleport) return std::nullopt;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  if (code == way_out::kAboveGround) {
    ui::printAt(screen, 27, 9, "空中に飛び出してしまった !"_sj);
    graveMessageWait(ctx);
    return ScreenEnd::AboveSurface;
  }
  if (code == way_out::kMovedOutsideBattle) return ScreenEnd::Moved;
  if (partyInTown(ctx.tables)) return ScreenEnd::InTown;
  return std::nullopt;
}

SpellCommandEnd castFromSpellbook(Context& ctx, Member caster, const magic::Spells& spells) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  const int row = caster.row;
  for (;;) {
    ui::blankRows(screen, 21, 23, 0, 79);
    ui::blankText(screen, 79, 21, 1);
    t.ParameterBlock(pb::kCharacter) = row;
    const std::optional<magic::SpellbookList> list = magic::chooseSchoolAndList(ctx, row, kScreenList);
    if (!list) return {};
    drawListFrame(ctx);
    const int spell = chooseListedSpell(ctx, row, *list);
    if (spell <= 0) {
      screen.filledBox(1, 234, spell == kBackByClick ? 638 : 639, 422, 0);
      ui::blankRows(screen, 12, 23, 0, 79);
      return {};
    }
    const int code = sp::costCode(t, spell);
    if (code != sp::kKeepSpell && !adv::spellPointsAreTotals(t)) {
      ui::blankRows(screen, 6, 15, 10, 70);
      screen.filledBox(0, 107, 639, 431, 0);
      if (!magic::confirmCastCost(ctx, code)) {
        screen.filledBox(0, 106, 639, 283, 0);
        ui::blankText(screen, 27, 8, 34);
        drawSheet(ctx, row);
        continue;
      }
    }
    screen.filledBox(1, 107, 638, 422, 0);
    ui::blankText(screen, 27, 8, 34);

    const int kind = sp::effectKind(t, spell);
    const Aim aim = aimOf(spell, kind, sp::parameter(t, spell, 1));
    const std::optional<int> target = aimedRow(ctx, aim, row);
    if (!target) continue;

    if (aim == Aim::Miracle) {
      workListedMiracle(ctx, row, spell, spells);
    } else {
      castListedSpell(ctx, row, spell, *target, spells);
    }
    const int out = num::whole(t.ParameterBlock(pb::kSpellOrItem));
    if (out == way_out::kInRock) return {out, ScreenEnd::InRock};
    // A caster the payment left without a level is lost: no price is left
    // to take and the screen goes on, whatever the spell did.
    if (adv::level(t, row) < 1) return {out};
    takeLevelAndSpell(t, row, spell);
    return {out, endAfterSpell(ctx, out, kind)};
  }
}

}  // namespace tarno::character
