/// The steps of the training grounds and what they share. Each step runs,
/// then returns the step to continue at; `Finished` ends the visit. A
/// step's value is the number the unrecoverable-error screen shows for an
/// error raised in it.
#pragma once

#include "core/context.hpp"
#include "core/site_ranges.hpp"
#include "training/creation_rules.hpp"
#include "training/handovers.hpp"

namespace tarno::training {

enum class TrainStep {
  Menu = 1901,  ///< the menu drawn from scratch by the roster's first and last rows
  MenuWait,     ///< the prompt and the wait, nothing redrawn
  NewRecord,    ///< the free row claimed and cleared, its heading
  Name,         ///< a typed or provisional name
  Alignment,
  Sex,
  Race,         ///< the race list and the bonus points, or on to the roll
  Allocation,   ///< the bonus points spent on the abilities
  Roll,         ///< the abilities rolled until some class fits
  ClassChoice,  ///< the class and the starting values
  HolySchool,   ///< the holy school and the first holy spells
  MagicSchool,  ///< the magic school and the first magic spells
  RosterList,   ///< the list of the adventurers in use
  CharacterSheet,  ///< the chosen adventurer's sheet, then its menu
  CharacterMenu,   ///< the adventurer's menu under the sheet
  Rename,
  InDungeon,     ///< the refusal of a change while the adventurer is in the dungeon
  ClassChange,
  DeleteOne,
  Reorder,
  AskDeleteAll,
  AskStartAnew,
  ClearRoster,   ///< every row and the party emptied
  RulesGeneral,  ///< the scenario's rules: the general page, then a wait
  RulesClasses,  ///< the classes that can be chosen, then a wait
  ExperiencePage,  ///< the next page of the experience table with a class in use
  Finished,
};
static_assert(sites::keepsTo(sites::kTrainingGrounds, TrainStep::Menu, TrainStep::Finished),
              "the training grounds' steps keep to their site range");

/// The locals of one visit, all zero at its start; they keep their values
/// from one creation to the next until the visit ends.
struct TrainState {
  int trainChoice = 0;   ///< the menu entry that started the creation: 1 typed name, 7 provisional
  int newRow = 0;        ///< the roster row being created
  int newAlignment = 0;  ///< 1-3, or 0 when the scenario uses no alignments
  int newRace = 0;
  int bonusPoints = 0;   ///< the points still to spend on the allocation
  int newClass = 0;
  /// The sex modifiers of the adventurer being created, kept here rather
  /// than in the shared parameter block (whose elements other screens use).
  SexModifiers sexModifiers{};
  int markedAbility = 1;  ///< the allocation's marker, 1-8
  bool classFits = false; ///< some class fitted at the allocation's last class list
  int selectedRow = 0;    ///< the roster row chosen on the roster list
  int experiencePage = 0; ///< the first page of the experience table not shown yet
};

/// What every step works with.
struct Train {
  Context& ctx;
  const Handovers& handovers;
  TrainState s;
};

TrainStep showMenu(Train& tr);
TrainStep menuWait(Train& tr);
TrainStep newRecord(Train& tr);
TrainStep chooseName(Train& tr);
TrainStep chooseAlignment(Train& tr);
TrainStep chooseSex(Train& tr);
TrainStep chooseRace(Train& tr);
TrainStep allocate(Train& tr);
TrainStep roll(Train& tr);
TrainStep chooseClass(Train& tr);
TrainStep holySchool(Train& tr);
TrainStep magicSchool(Train& tr);
TrainStep rosterList(Train& tr);
TrainStep characterSheet(Train& tr);
TrainStep characterMenu(Train& tr);
TrainStep rename(Train& tr);
TrainStep inDungeon(Train& tr);
TrainStep changeClass(Train& tr);
TrainStep deleteOne(Train& tr);
TrainStep reorder(Train& tr);
TrainStep askDeleteAll(Train& tr);
TrainStep askStartAnew(Train& tr);
TrainStep clearRosterStep(Train& tr);
TrainStep showRulesGeneral(Train& tr);
TrainStep showRulesClasses(Train& tr);
TrainStep showExperiencePage(Train& tr);

/// Ends a creation before its class is taken: the row is freed again and
/// the menu follows.
TrainStep abandonCreation(Train& tr);

}  // namespace tarno::training
