/*
 * Fills the scenario tables in memory in one fixed sequence and, in a separate call, hands them to
 * the scenario writer. The baseline is built first for both modes; a party then gets an overlay
 * that rewrites parts of it, so no overlay step can move ahead of its baseline step. All phases
 * share the tables and the random generator in the context, which makes the order of the drawing
 * phases part of the result. Saving expects the tables to be complete.
 */
#include "generator/build_order.hpp"

#include <string_view>

#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/fields/file_prefix.hpp"
#include "data/fields/scenario_stamp.hpp"
#include "data/files/scenario_files.hpp"
#include "data/tables.hpp"
#include "generator/classes_races.hpp"
#include "generator/items.hpp"
#include "generator/monsters.hpp"
#include "generator/roster.hpp"
#include "generator/rules.hpp"
#include "generator/spells.hpp"
#include "generator/terms.hpp"
#include "generator/treasure.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::generator {
namespace {

constexpr int kProgressColour = 6;

// Converts the text to Shift-JIS before printing and leaves the screen in the progress colour.
void progress(Context& ctx, int column, int row, std::string_view utf8) {
  ctx.io.screen().setColour(kProgressColour);
  ui::printAt(ctx.io.screen(), column, row, sjis::fromUtf8(utf8));
}

/// Step 1: no PIN and a fresh four-digit identity number (one draw).
void stampScenario(data::Tables& t, Random& random) {
  t.ScenarioPin(data::stamp::kPin) = 0;
  t.ScenarioStamp(data::stamp::kIdentity) = data::stamp::drawIdentity(random);
}

/// Steps 21-23: what a party of six changes.
void runPartyOverlay(Context& ctx, const Choices& choices) {
  data::Tables& t = ctx.tables;
  overlayRules(t, choices);
  removeHero(t);
  overlayMonsters(t, ctx.random);
  emptyParty(t);
  overlayShopStock(t);
  overlayEncounterGroups(t);

  // These steps rework baseline rows in place: overlayClasses, for one, replaces some fields of
  // four classes and relies on the rest being filled already.
  overlayRace(t);
  overlayClasses(t);
  overlayChestTraps(t);
  overlayTreasureRanks(t, choices);
  overlaySpells(t);
  overlayItems(t);

  addSampleParty(t, choices);
}

}  // namespace

void buildScenarioTables(Context& ctx, const Choices& choices) {
  data::Tables& t = ctx.tables;
  // Takes the first number from the shared generator. Moving it behind buildMonsters would change
  // both the identity and the monsters a given seed yields.
  stampScenario(t, ctx.random);
  setGeneratedTerms(t);
  // Step 3, the words of the monsters' names, are constants of the naming.
  blankFloorTexts(t);
  ctx.io.screen().clear();
  progress(ctx, 23, 3, "ただいま ＳＹＳＴＥＭ ＤＡＴＡ 作成中");
  nameSpells(t);
  nameClassesAndRaces(t);
  nameItems(t);
  nameMonsters(t);
  t.ScenarioStamp(data::stamp::kPinUpper) = 0;
  t.ScenarioStamp(data::stamp::kPinLower) = 0;
  buildClassesAndRaces(t, choices);
  setBaselineRules(t, choices);
  buildEncounters(t);
  buildChestTraps(t);
  buildSpells(t);
  buildTreasureRanks(t, choices);
  clearFloorEntryRules(t);
  buildItems(t);
  buildMonsters(t, ctx.random, choices);
  buildRoster(t, choices);
  stockShop(t);
  if (choices.mode == Mode::Party) runPartyOverlay(ctx, choices);
  progress(ctx, 25, 6, "作成終了 ＳＡＶＥします");
}

void saveGeneratedScenario(Context& ctx) {
  data::files::writeScenario(ctx.io.files(), ctx.tables, ctx.random, ctx.tables.FilePrefix(data::prefix::kSlot),
                             data::files::kGeneratorSave);
}

}  // namespace tarno::generator
