// The temple: its menu, the list of those who need help, the fee and who
// pays it, and the outcome of the cure or revival.

#include <array>
#include <string>
#include <vector>

#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/terms.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"
#include "party/rosters.hpp"
#include "party/slots.hpp"
#include "town/click_tokens.hpp"
#include "town/fees.hpp"
#include "town/screen_text.hpp"
#include "town/temple_rules.hpp"
#include "town/visit_parts.hpp"
#include "ui/menu.hpp"
#include "ui/place_music.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::town {
namespace {

using namespace tarno::literals;
namespace adv = data::adventurers;
namespace terms = data::terms;

/// The words of `ConditionNames` the help list shows.
enum ConditionWord { kParalysedWord = 3, kPoisonedWord = 4, kStonedWord = 5, kDeadWord = 6, kSoulWord = 7 };
// Indexed by member slot to give the key a click stands for: kDigitKeys[3] is "3", and 8 is the
// last usable index.
constexpr std::array<std::string_view, 9> kDigitKeys{"0", "1", "2", "3", "4", "5", "6", "7", "8"};

// Each entry pairs a button with a click area of the same rectangle, whose token is the digit in
// its label. templeMenu branches on these tokens, so the two must change together.
std::vector<ui::MenuEntry> menuEntries(const data::Tables& t) {
  return {
      {260, 188, 372, 226, {260, 188, 372, 226, "1"}, 31, 11, "1   " + t.TermTable(terms::kResurrection) + "･回復"_sj},
      {260, 242, 372, 280, {260, 242, 372, 280, "2"}, 31, 14, "2   " + t.TermTable(terms::kUncursing)},
      {260, 296, 372, 334, {260, 296, 372, 334, "0"}, 31, 17, "0   外に出る"_sj},
  };
}

/// The condition's words: the soul, death or stone alone; else poison,
/// then paralysis after it.
std::string conditionWords(const data::Tables& t, int condition) {
  // The soul and death are tested first because the stone test also takes in worse states and
  // would name them as stone.
  if (condition == adv::condition::kBeyondDeath) return t.ConditionNames(kSoulWord);
  if (condition == adv::condition::kDead) return t.ConditionNames(kDeadWord);
  if (adv::condition::isStonedOrWorse(condition)) return t.ConditionNames(kStonedWord);
  // Poison and paralysis can hold together; their words are then joined with nothing between them.
  // A condition with neither gives an empty string.
  std::string words;
  if (adv::condition::isPoisoned(condition)) words = t.ConditionNames(kPoisonedWord);
  if (adv::condition::isParalysed(condition)) words += t.ConditionNames(kParalysedWord);
  return words;
}

// Entry n has a button 18 pixels high and its text on row n + 4: entry 1 spans y 90 to 107 on row
// 5, entry 19 spans y 414 to 431 on row 23.
void drawPatients(Context& ctx, const std::vector<int>& rows) {
  const data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(6);
  for (int n = 1; n <= static_cast<int>(rows.size()); ++n) {
    const int row = rows[n - 1];
    ui::drawButton(screen, 96, 18 * n + 72, 240, 18 * n + 89);
    ui::printAt(screen, 9, n + 4, ui::rightAligned(n, 2));
    ui::printAt(screen, 15, n + 4, t.CharacterNames(row));
    ui::printAt(screen, 45, n + 4, "Level "_sj + plainNumber(adv::level(t, row)));
    ui::printAt(screen, 59, n + 4, conditionWords(t, num::whole(t.CharacterTable(row, adv::field::kCondition))));
  }
}

/// The patient chosen (1 to `count`), or 0 for back. Entries from 10 on
/// answer to clicks alone.
int pickPatient(Context& ctx, int count) {
  std::vector<ui::ClickArea> areas{{382, 43, 450, 83, "0"}};
  // These rectangles repeat the formula in drawPatients, so a change to one needs the other.
  for (int n = 1; n <= count; ++n) areas.push_back({96, 18 * n + 72, 240, 18 * n + 89, listToken(n)});
  for (;;) {
    const std::string key = ui::waitForKeyOrArea(ctx, areas);
    if (key == "0") return 0;
    // A single character is read as a digit key, a longer token as a list number. A value outside
    // 1 to count is dropped and the wait starts again.
    const int n = key.size() == 1 ? ui::keyValue(key) : listNumber(key);
    if (n >= 1 && n <= count) return n;
  }
}

void drawFeeScreen(Context& ctx, int patient, int fee) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  party::drawFacilityRoster(screen, t);
  screen.setColour(6);
  for (int m = 1; m <= party::memberCount(t); ++m) {
    // Blanks 30 columns of the member's row before the gold goes in. Member m stands on row 2m +
    // 6: member 1 on row 8, member 4 on row 14.
    ui::printAt(screen, 49, 2 * m + 6, std::string(30, ' '));
    ui::printAt(screen, 9, 2 * m + 6, std::to_string(m));
    const int row = party::memberRow(t, m);
    ui::printAt(screen, 53, 2 * m + 6, plainNumber(num::whole(t.CharacterCounters(row, adv::counter::kGold))));
  }
  ui::printAt(screen, 23, 1, t.CharacterNames(patient));
  // The patient is not settled yet, so the condition still tells whether the fee is for a cure or
  // a revival.
  const bool cure = adv::condition::isCurable(t.CharacterTable(patient, adv::field::kCondition));
  ui::printAt(screen, 19, 2, cure ? "回復"_sj : t.TermTable(terms::kResurrection));
  ui::printAt(screen, 23, 2, "のための"_sj + t.TermTable(terms::kPrayer) + "料は "_sj + plainNumber(fee) + " です"_sj);
  screen.setColour(7);
  ui::printAt(screen, 10, 5, "だれが"_sj + t.TermTable(terms::kFee) + "を支払いますか ?"_sj);
  ui::drawButton(screen, 392, 84, 440, 114);
  screen.setColour(6);
  ui::printAt(screen, 47, 5, "0  戻る"_sj);
}

/// The paying member's slot, or 0 for back.
int pickPayer(Context& ctx) {
  const int members = party::memberCount(ctx.tables);
  std::vector<ui::ClickArea> areas{{392, 84, 440, 114, "0"}};
  // Each area surrounds the member's text row: for member 1 it is y 139 to 166, around row 8.
  for (int m = 1; m <= members; ++m) areas.push_back({86, 36 * m + 103, 218, 36 * m + 130, kDigitKeys[m]});
  for (;;) {
    const std::string key = ui::waitForKeyOrArea(ctx, areas);
    if (key == "0") return 0;
    const int m = ui::keyValue(key);
    if (m >= 1 && m <= members) return m;
  }
}

std::string outcomeMessage(const data::Tables& t, const std::string& name, const TempleOutcome& o) {
  if (o.success) return name + " は回復した"_sj;
  if (o.revival) return name + " は"_sj + t.TermTable(terms::kResurrection) + "に失敗した !"_sj;
  return name + " は回復に失敗した !"_sj;
}

}  // namespace

TownStep templeMenu(Visit& v) {
  const data::Tables& t = v.ctx.tables;
  platform::Screen& screen = v.ctx.io.screen();
  ui::startPlaceMusic(v.ctx, "GOD");
  screen.clear();
  screen.filledBox(0, 0, 639, 431, 4);
  screen.filledBox(20, 20, 619, 419, 0);
  screen.setColour(6);
  const std::string& name = t.TermTable(terms::kTemple);
  ui::printAt(screen, sjis::centredColumn(38, name), 2, name);
  screen.setColour(7);
  ui::printAt(screen, 29, 7, "目的はどちらですか ?"_sj);
  const std::vector<ui::MenuEntry> entries = menuEntries(t);
  ui::drawMenu(screen, entries);
  for (;;) {
    const std::string key = ui::waitForEntry(v.ctx, entries);
    if (key == "1") return TownStep::TempleList;
    if (key == "2") return TownStep::UncurseChoice;
    if (key == "0") return leave(v, Outcome::BackToTown);
  }
}

// Entered from the menu and again after each outcome, so the list is rebuilt from the tables as
// they now stand. With nobody to help it goes straight back to the menu.
TownStep templeList(Visit& v) {
  const data::Tables& t = v.ctx.tables;
  platform::Screen& screen = v.ctx.io.screen();
  screen.filledBox(20, 1, 619, 421, 0);
  ui::blankRows(screen, 2, 17, 20, 50);
  const std::vector<int> rows = patientRows(t);
  if (rows.empty()) return TownStep::TempleMenu;
  drawPatients(v.ctx, rows);
  ui::drawButton(screen, 382, 43, 450, 83);
  screen.setColour(6);
  ui::printAt(screen, 46, 3, "0   戻る"_sj);
  screen.setColour(7);
  ui::printAt(screen, 20, 3, "だれを助けますか ?"_sj);
  const int n = pickPatient(v.ctx, static_cast<int>(rows.size()));
  if (n == 0) return TownStep::TempleMenu;
  // Found again by the list's one rule: entry n is the same adventurer.
  v.values.templePatient = patientRows(t)[n - 1];
  // The fee is worked out once and kept with the visit, so templePay charges the same amount that
  // it shows.
  v.values.templeFee = templeFee(t, v.values.templePatient);
  return TownStep::TemplePay;
}

TownStep templePay(Visit& v) {
  data::Tables& t = v.ctx.tables;
  drawFeeScreen(v.ctx, v.values.templePatient, v.values.templeFee);
  for (;;) {
    const int slot = pickPayer(v.ctx);
    // Going back leads to the menu, with nothing paid and the patient unchanged.
    if (slot == 0) return TownStep::TempleMenu;
    const int payer = party::memberRow(t, slot);
    // A payer short of the fee is passed over without a message and the choice is asked again.
    // Gold equal to the fee is enough: 500 against a fee of 500 leaves 0.
    if (v.values.templeFee > t.CharacterCounters(payer, adv::counter::kGold)) continue;
    // Paid before the outcome is drawn; templeResult gives nothing back when the cure or revival
    // fails.
    t.CharacterCounters(payer, adv::counter::kGold) = t.CharacterCounters(payer, adv::counter::kGold) - v.values.templeFee;
    return TownStep::TempleResult;
  }
}

TownStep templeResult(Visit& v) {
  data::Tables& t = v.ctx.tables;
  platform::Screen& screen = v.ctx.io.screen();
  screen.filledBox(86, 84, 540, 430, 0);
  for (int row = 1; row <= 22; ++row) ui::printAt(screen, 5, row, std::string(70, ' '));
  const int patient = v.values.templePatient;
  // This draws the chance and writes the patient's new condition, so it must run once per payment.
  const TempleOutcome outcome = settlePatient(t, v.ctx.random, patient);
  screen.setColour(outcome.success ? 5 : 3);
  ui::printAt(screen, 23, 8, outcomeMessage(t, t.CharacterNames(patient), outcome));
  screen.setColour(6);
  ui::messageWait(v.ctx);
  // The list is built afresh there: a patient whose cure failed is listed once more and can be
  // paid for again.
  return TownStep::TempleList;
}

}  // namespace tarno::town
