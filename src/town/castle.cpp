// The castle: its arrival with the quest test, the quest delivery, the
// greeting, the member choice, the judgement with the level-up, its hit
// points and spells, the shortfall and the question after a judgement.

#include <string>

#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/items.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/terms.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"
#include "party/abilities.hpp"
#include "party/slots.hpp"
#include "town/age_check.hpp"
#include "town/castle_rules.hpp"
#include "town/screen_text.hpp"
#include "town/visit_parts.hpp"
#include "ui/place_music.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"
#include "ui/yes_no.hpp"

namespace tarno::town {
namespace {

using namespace tarno::literals;
namespace adv = data::adventurers;
namespace pb = data::pb;
namespace rules = data::settings;
namespace terms = data::terms;

constexpr int kCastleColour = 6;
constexpr int kHighestLevel = 999;
constexpr int kQuestLines = 10;
constexpr int kQuestPauseMs = 500;
constexpr int kRefusedColour = 5;
constexpr ui::YesNoPlace kQuestButtons{220, 288, 308, 376, 382, 410, 230, 326, 387};
constexpr ui::YesNoPlace kQuestionButtons{220, 288, 308, 376, 400, 428, 230, 326, 405};

void printCentred(platform::Screen& screen, int row, const std::string& text) {
  ui::printAt(screen, sjis::centredColumn(38, text), row, text);
}

/// The castle's frame on a cleared screen; its name follows, by the caller
/// or the member chooser.
void drawFrame(platform::Screen& screen) {
  screen.clear();
  screen.filledBox(0, 0, 639, 431, kCastleColour);
  screen.filledBox(20, 20, 619, 419, 0);
}

void drawTitle(platform::Screen& screen, const data::Tables& t) {
  screen.setColour(6);
  printCentred(screen, 2, t.TermTable(terms::kCastle));
}

/// After NO or at the level cap: a party of one leaves, a larger one
/// chooses again.
TownStep nextMember(const Visit& v) {
  return party::memberCount(v.ctx.tables) == 1 ? TownStep::CastleLeave : TownStep::CastleChoice;
}

}  // namespace

// The quest test only looks at the packs. Nothing is taken until YES in questGift, and a party
// with the item goes there instead of to the greeting.
TownStep castleArrival(Visit& v) {
  ui::startPlaceMusic(v.ctx, "CASTLE");
  drawFrame(v.ctx.io.screen());
  drawTitle(v.ctx.io.screen(), v.ctx.tables);
  return castle::questItemCarried(v.ctx.tables) ? TownStep::QuestGift : TownStep::Greeting;
}

// NO leaves the packs as they are, so a later arrival with the item still carried asks again.
// Either answer goes on to the member choice, which draws the frame anew on the screen cleared
// here.
TownStep questGift(Visit& v) {
  data::Tables& t = v.ctx.tables;
  platform::Screen& screen = v.ctx.io.screen();
  for (int line = 1; line <= kQuestLines; ++line) {
    screen.setColour((15 - line) % 7 + 1);
    printCentred(screen, 2 * line + 2, t.TermTable(terms::kCongratulation));
  }
  v.ctx.io.sleep(kQuestPauseMs);
  ui::messageWait(v.ctx);
  // Rows 18, 20 and 22 hold the last three of the ten lines; they are blanked to make room for the
  // question on row 19 and its buttons.
  for (const int row : {18, 20, 22}) ui::blankText(screen, 25, row, 50);
  screen.setColour(7);
  ui::printAt(screen, 23, 19,
              t.ItemNames(rules::endItem(t), data::items::kTrueName) + " " + t.TermTable(terms::kOfferEndItemQuestion));
  const auto buttons = ui::yesNoButtons(kQuestButtons);
  ui::drawMenu(screen, buttons);
  if (ui::waitForYesNo(v.ctx, buttons).yes) castle::deliverQuestItem(t);
  screen.clear();
  return TownStep::CastleChoice;
}

TownStep greeting(Visit& v) {
  const data::Tables& t = v.ctx.tables;
  platform::Screen& screen = v.ctx.io.screen();
  screen.setColour(6);
  printCentred(screen, 7, t.TermTable(terms::kLordFirstLine));
  printCentred(screen, 10, t.TermTable(terms::kLordSecondLine));
  printCentred(screen, 13, t.TermTable(terms::kLordThirdLine));
  v.ctx.tables.ParameterBlock(pb::kClickFlag) = 0;
  screen.setColour(4);
  v.ctx.io.clickEvent(true);
  // A wait that hands back a key switches clicks off here; after an empty answer this step leaves
  // them alone.
  if (!ui::waitKey(v.ctx, 18, v.promptBlink).empty()) v.ctx.io.clickEvent(false);
  return TownStep::CastleChoice;
}

TownStep castleChoice(Visit& v) {
  data::Tables& t = v.ctx.tables;
  platform::Screen& screen = v.ctx.io.screen();
  drawFrame(screen);
  if (party::memberCount(t) == 1) {
    drawTitle(screen, t);
    v.values.chosenSlot = 1;
  } else {
    // The chooser may answer with another step than Judge, which is passed on before `chosenSlot`
    // is used.
    const TownStep chosen = chooseUnderTitle(v, terms::kCastle, TownStep::Judge);
    if (chosen != TownStep::Judge) return chosen;
  }
  const int row = party::memberRow(t, v.values.chosenSlot);
  // A fresh judgement for each choice, so that no figures or shortfall of the member judged before
  // carry over.
  v.values.judgement = Judgement{.row = row};
  // checkAge reads its member from this cell, so it is set before the call. After a retirement the
  // slots have closed up and `chosenSlot` no longer names the same member, so the choice runs
  // again.
  t.ParameterBlock(pb::kCharacter) = row;
  if (checkAge(v.ctx, v.values.chosenSlot, v.promptBlink)) return TownStep::CastleChoice;
  return TownStep::Judge;
}

// Also reached from the question's YES, for the same `row`, so experience, level and requirement
// are read anew each time. A member at level 998 is judged for 999; one at 999 gets 1000 here and
// is passed over before anything is drawn.
TownStep judge(Visit& v) {
  data::Tables& t = v.ctx.tables;
  Judgement& j = v.values.judgement;
  j.experience = num::whole(t.CharacterCounters(j.row, adv::counter::kExperience));
  j.newLevel = adv::level(t, j.row) + 1;
  if (j.newLevel > kHighestLevel) return nextMember(v);
  // Set again because a repeated judgement comes straight from the question, after the spell step
  // has handed control elsewhere.
  t.ParameterBlock(pb::kCharacter) = j.row;
  j.requirement = party::nextLevelExperience(t, j.row);
  v.ctx.io.screen().clear();
  j.shortfall = false;
  // Experience equal to the requirement is enough: 1500 against 1500 raises the level, 1499 leaves
  // a shortfall of 1.
  return j.requirement > j.experience ? TownStep::Shortfall : TownStep::LevelUp;
}

TownStep levelUp(Visit& v) {
  data::Tables& t = v.ctx.tables;
  platform::Screen& screen = v.ctx.io.screen();
  const Judgement& j = v.values.judgement;
  screen.setColour(7);
  ui::printAt(screen, 19, 3,
              t.CharacterNames(j.row) + " は "_sj + plainNumber(j.newLevel) + " " + t.TermTable(terms::kLevel) + "になった"_sj);
  adv::setLevel(t, j.row, j.newLevel);
  const castle::HitPoints hp = castle::newHitPoints(t, v.ctx.random, j.row, j.newLevel);
  // At a maximum that is already 9999 neither the lines nor the store happen. Otherwise a rise
  // from 40 to 47 prints 47 and a gain of 7, both taken from `hp`, which keeps the old maximum.
  if (hp.changed) {
    screen.setColour(6);
    ui::printAt(screen, 49, 6, plainNumber(hp.newMaximum));
    ui::printAt(screen, 23, 6,
                t.TermTable(terms::kHitPoints) + "が "_sj + plainNumber(hp.newMaximum - hp.oldMaximum) + " 上昇した"_sj);
    castle::storeHitPoints(t, j.row, hp);
  }
  return TownStep::Abilities;
}

// Bonus points and drift lead on to the spell step themselves, even for a member lost while
// allotting points; only a retirement by drift leaves this chain.
TownStep abilities(Visit& v) {
  switch (castle::abilityStepAt(v.ctx.tables, v.values.judgement.newLevel)) {
    case castle::AbilityStep::BonusPoints: return TownStep::BonusPoints;
    case castle::AbilityStep::Drift: return TownStep::Drift;
    case castle::AbilityStep::None: break;
  }
  return TownStep::SpellStep;
}

TownStep spellStep(Visit& v) {
  data::Tables& t = v.ctx.tables;
  const Judgement& j = v.values.judgement;
  // Runs after the ability step, so that it works on the ability values that step left behind.
  party::applyAbilitySwitches(t, j.row);
  t.ParameterBlock(pb::kCharacter) = j.row;
  // The learning hand-over is given the context alone; the member and its new level reach it
  // through these cells, so they are written before the call.
  t.ParameterBlock(pb::kSpellOrItem) = j.newLevel;
  t.ParameterBlock(pb::kRecountOnly) = 0;
  if (v.handovers.spells.learn) v.handovers.spells.learn(v.ctx);
  return TownStep::Question;
}

// Entered only with the requirement above the experience, so the printed difference is at least 1:
// 1500 needed and 1200 held prints 300.
TownStep shortfall(Visit& v) {
  const data::Tables& t = v.ctx.tables;
  platform::Screen& screen = v.ctx.io.screen();
  Judgement& j = v.values.judgement;
  screen.setColour(7);
  ui::printAt(screen, 29, 4, t.CharacterNames(j.row));
  screen.setColour(6);
  ui::printAt(screen, 37, 6, t.ClassNames(adv::classRow(t, j.row)));
  ui::printAt(screen, 37, 7, "LEVEL  " + plainNumber(adv::level(t, j.row)));
  const std::int32_t missing = num::longDifference(j.requirement, j.experience);
  ui::printAt(screen, 19, 9,
              "次の"_sj + t.TermTable(terms::kLevel) + "になるには "_sj + t.TermTable(terms::kExperience) + "が "_sj +
                  plainNumber(missing) + " 不足です"_sj);
  // Makes the question refuse YES; judge sets it back to false for the next judgement.
  j.shortfall = true;
  return TownStep::Question;
}

TownStep question(Visit& v) {
  const data::Tables& t = v.ctx.tables;
  platform::Screen& screen = v.ctx.io.screen();
  const Judgement& j = v.values.judgement;
  screen.setColour(7);
  ui::printAt(screen, 23, 21, t.CharacterNames(j.row) + " は"_sj + t.TermTable(terms::kFurtherJudgementQuestion));
  auto buttons = ui::yesNoButtons(kQuestionButtons);
  // After a shortfall YES is drawn refused and refused by key and click.
  buttons[0].enabled = !j.shortfall;
  buttons[0].refusedColour = kRefusedColour;
  ui::drawMenu(screen, buttons);
  for (;;) {
    // A YES that still comes back after a shortfall is dropped and the wait starts again, so NO is
    // then the only way out.
    if (!ui::waitForYesNo(v.ctx, buttons).yes) return nextMember(v);
    if (!j.shortfall) return TownStep::Judge;
  }
}

}  // namespace tarno::town
