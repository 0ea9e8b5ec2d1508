/*
 * Runs a battle as a chain of steps: Fight::run carries out one step and returns the next, and
 * drive repeats this from Opening to Done. After the banner and set-up, rounds circle from
 * RoundStart through music, screen, commands and action phase to RoundEnd until an outcome is
 * stored in the shared BattleState. A treasure can lead back to EncounterMusic for a chained fight
 * within the same call. Errors are looked up by the picture site last set, which lets a failed
 * flash frame be skipped.
 */
#include "battle/fight.hpp"

#include <string>

#include "battle/action_phase.hpp"
#include "battle/groups.hpp"
#include "battle/negotiation.hpp"
#include "battle/round_end.hpp"
#include "battle/round_head.hpp"
#include "battle/settlement.hpp"
#include "battle/setup.hpp"
#include "battle/surprise.hpp"
#include "core/flow.hpp"
#include "core/sjis.hpp"
#include "data/fields/file_prefix.hpp"
#include "data/parameter_block.hpp"
#include "data/fields/party.hpp"
#include "data/fields/terms.hpp"
#include "platform/platform.hpp"
#include "party/panel.hpp"
#include "party/slot_stats.hpp"
#include "party/slots.hpp"
#include "ui/place_music.hpp"

namespace tarno::battle {
namespace {

namespace pb = data::pb;

constexpr int kAny = ResumeRule<BattleStep>::kAny;
constexpr const char* kFlashFrames = "3DTARNOF.BMP";

/// Picture sites of the flash frames.
namespace site {
constexpr int kNone = 0;
constexpr int kFirstFrame = 1;
constexpr int kSecondFrame = 3;
constexpr int kThirdFrame = 4;
}  // namespace site

/// A flash frame that cannot be shown, whatever the reason, is skipped.
const ResumeTable<BattleStep>& frameFallbacks() {
  static const ResumeTable<BattleStep> table{
      {kAny, site::kFirstFrame, kAny, BattleStep::EncounterMusic},
      {kAny, site::kSecondFrame, kAny, BattleStep::PauseAfterSecondFrame},
      {kAny, site::kThirdFrame, kAny, BattleStep::FramesDone},
  };
  return table;
}

struct Fight {
  Context& ctx;
  const BattleSides& sides;
  BattleState state{};

  data::Tables& t() { return ctx.tables; }
  platform::Screen& screen() { return ctx.io.screen(); }
  bool musicOff() { return num::whole(t().ParameterBlock(pb::kMusicOff)) == 1; }
  int format() { return num::whole(t().ParameterBlock(pb::kSoundFormat)); }
  std::string encounterMusic() {
    return ui::musicFileName(t().FilePrefix(data::prefix::kSoundSet), "ENCOUN", t().SoundStrings(format()));
  }

  // The site is set before the load, so a failed load is looked up under the right frame. A throw
  // skips the closing and freeing here; the error handler in fight() does both instead.
  void showFrame(int siteNumber, int left, int top, int side) {
    state.pictureSite = siteNumber;
    ctx.io.picture().load(ctx.io.files(), kFlashFrames);
    ctx.io.picture().draw(screen(), left, top, side, side);
    ctx.io.files().closeAll();
    ctx.io.picture().free();
  }

  BattleStep opening() {
    // The battle's own working storage: a way out sets it again.
    t().ParameterBlock(pb::kSpellOrItem) = 0;
    screen().clear();
    t().ParameterBlock(data::pb::kPanelRow) = 15;
    party::drawPartyPanel(screen(), t());
    // Category and floor are read once per call. A chained fight does not pass here again:
    // victoryTail sets its category and the floor stays.
    state.category = num::whole(t().ParameterBlock(pb::kEncounterKind));
    state.floor = data::party::floor(t());
    screen().box(200, 38, 440, 88, 13);
    screen().setColour(7);
    screen().locate(29, 3);
    screen().print(data::terms::term(t(), data::terms::kMonster) + data::terms::term(t(), data::terms::kEncounter));
    screen().setColour(6);
    // The first two frames frame the encounter music, so without music, or without its file, the
    // banner goes straight to the third.
    if (musicOff()) return BattleStep::ThirdFrame;
    return ctx.io.files().exists(encounterMusic()) ? BattleStep::FirstFrame : BattleStep::ThirdFrame;
  }

  BattleStep encounterMusicStep() {
    // A chained fight comes here without the opening's test of the music.
    ui::startPlaceMusic(ctx, "ENCOUN");
    ctx.io.sleep(700);
    // Wipes the first frame, 40 × 40 from (300, 160), before the larger second one is drawn.
    screen().filledBox(300, 160, 340, 200, 0);
    return BattleStep::SecondFrame;
  }

  // Only the leader's group is formed here. The others wait for the Followers step, after surprise
  // and negotiation, so a negotiated end never forms them.
  BattleStep setUp() {
    setResistanceTargets(t());
    resetBattle(ctx, state);
    formLeaderGroup(ctx, state);
    return BattleStep::Surprise;
  }

  BattleStep negotiation() {
    if (!offerNegotiation(ctx, state)) return BattleStep::Followers;
    // waitForAnswer runs only once an offer has been made; an answer that carryOutAnswer does not
    // accept leads on to the fight.
    if (!carryOutAnswer(ctx, waitForAnswer(ctx))) return BattleStep::Followers;
    state.outcome = BattleOutcome::kNegotiated;
    return BattleStep::RoomClear;
  }

  BattleStep afterMonsterPhase() {
    const int out = num::whole(t().ParameterBlock(pb::kSpellOrItem));
    // Only these two values end the battle. Anything else in the cell, 0 included, goes on to the
    // end of the round.
    if (out != pb::way_out::kSentToTown && out != pb::way_out::kMoved) return BattleStep::RoundEnd;
    state.outcome = out == pb::way_out::kSentToTown ? BattleOutcome::kSpellToTown : BattleOutcome::kSpellMoved;
    return BattleStep::ArmourRefit;
  }

  BattleStep commands() {
    switch (sides.commands(ctx, state)) {
      case Commands::kGiven:
      // A failed escape takes the same path as given commands, so the round is still fought.
      case Commands::kEscapeFailed: return BattleStep::MonsterPhase;
      case Commands::kEscaped: return BattleStep::Escaped;
      // A win reported by the command side is tested again by testForVictory, whose answer may
      // still be another round.
      case Commands::kWon: return BattleStep::VictoryTest;
      case Commands::kFledToTown: break;
    }
    state.outcome = BattleOutcome::kFledToTown;
    return BattleStep::FightEnd;
  }

  BattleStep afterRound(RoundEnd end) {
    switch (end) {
      case RoundEnd::kNextRound: return BattleStep::RoundStart;
      case RoundEnd::kLost: state.outcome = BattleOutcome::kLost; return BattleStep::ArmourRefit;
      case RoundEnd::kWon: break;
    }
    state.outcome = BattleOutcome::kWon;
    // Without sharers awardExperience is skipped, but the treasure in VictoryTail still follows.
    return state.sharerCount > 0 ? BattleStep::Victory : BattleStep::VictoryTail;
  }

  BattleStep victoryTail() {
    // True from openTreasure means another fight: it re-enters at EncounterMusic, past the
    // opening, and SetUp then resets the battle and forms a new leader group. False closes the
    // battle.
    if (!openTreasure(ctx, state, sides)) return BattleStep::BattleClose;
    state.category = 3;
    state.chained = true;
    return BattleStep::EncounterMusic;
  }

  BattleStep run(BattleStep step) {
    switch (step) {
      case BattleStep::Opening: return opening();
      case BattleStep::FirstFrame: showFrame(site::kFirstFrame, 300, 160, 40); return BattleStep::EncounterMusic;
      case BattleStep::EncounterMusic: return encounterMusicStep();
      case BattleStep::SecondFrame: showFrame(site::kSecondFrame, 280, 140, 80); return BattleStep::PauseAfterSecondFrame;
      case BattleStep::PauseAfterSecondFrame: ctx.io.sleep(700); return BattleStep::ThirdFrame;
      case BattleStep::ThirdFrame:
        state.pictureSite = site::kThirdFrame;
        screen().filledBox(280, 140, 360, 220, 0);
        showFrame(site::kThirdFrame, 240, 100, 160);
        return BattleStep::FramesDone;
      case BattleStep::FramesDone:
        // No row of frameFallbacks is keyed to site 0, so an error in a later step is not taken
        // for a skipped frame.
        state.pictureSite = site::kNone;
        ctx.io.sleep(1000);
        return BattleStep::SetUp;
      case BattleStep::SetUp: return setUp();
      case BattleStep::Surprise:
        decideSurprise(ctx, state);
        // A party that surprised the monsters skips negotiation and goes straight to the remaining
        // groups.
        return state.surprise == Surprise::kByParty ? BattleStep::Followers : BattleStep::Negotiation;
      case BattleStep::Negotiation: return negotiation();
      case BattleStep::Followers: formFollowerGroups(ctx, state); return BattleStep::BattleStart;
      case BattleStep::BattleStart: startBattle(ctx); return BattleStep::FightMusic;
      case BattleStep::RoundStart: redrawGroups(ctx, state); return BattleStep::FightMusic;
      case BattleStep::FightMusic:
        playFightMusicAndListGroups(ctx);
        rollInitiative(ctx, state);
        return BattleStep::RoundScreen;
      case BattleStep::RoundScreen:
        // True from refreshRoundScreen passes over the party's commands for this round.
        return refreshRoundScreen(ctx, state) ? BattleStep::MonsterPhase : BattleStep::Commands;
      case BattleStep::Commands:
        return commands();
      case BattleStep::MonsterPhase: runActionPhase(ctx, state, sides); return afterMonsterPhase();
      case BattleStep::RoundEnd: return afterRound(endRound(ctx, state));
      case BattleStep::VictoryTest: return afterRound(testForVictory(ctx, state));
      case BattleStep::Victory: awardExperience(ctx, state); return BattleStep::VictoryTail;
      case BattleStep::VictoryTail: return victoryTail();
      case BattleStep::Escaped:
        state.outcome = BattleOutcome::kFled;
        finishEscape(ctx);
        return BattleStep::BattleClose;
      // The ways out join this tail at different steps: victory and escape here, negotiation at
      // RoomClear, defeat and a spell's way out at ArmourRefit, flight to the town at FightEnd.
      // Moving a step changes which endings run it.
      case BattleStep::BattleClose: closeBattle(ctx); return BattleStep::RoomClear;
      case BattleStep::RoomClear: clearRoom(t()); return BattleStep::ArmourRefit;
      case BattleStep::ArmourRefit: party::refitArmourClass(t()); return BattleStep::FightEnd;
      case BattleStep::FightEnd: endFight(ctx); return BattleStep::Done;
      case BattleStep::Done: break;
    }
    return BattleStep::Done;
  }
};

}  // namespace

BattleOutcome fight(Context& ctx, const BattleSides& sides) {
  Fight f{ctx, sides};
  drive(
      BattleStep::Opening, BattleStep::Done,
      [&](BattleStep step) { return atSite(static_cast<int>(step), [&] { return f.run(step); }); },
      [&](const RuntimeError& e) {
        ctx.io.files().closeAll();
        ctx.io.picture().free();
        // The rows leave the error number open, so the picture site alone picks the step to resume
        // at.
        return frameFallbacks().lookup(e.number(), f.state.pictureSite, kAny);
      });
  return f.state.outcome;
}

}  // namespace tarno::battle
