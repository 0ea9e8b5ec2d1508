/// What the system editor's screens share while it runs: a local of one
/// call of the system editor, all 0 at each call, passed to every screen.
#pragma once

namespace tarno::editor::system {

struct SystemState {
  /// The menu entry chosen last, 0-17: "1"-"9" are 0-8, "A"-"I" 9-17.
  int chosenEntry = 0;
  /// 1 when the last entry, item or rule was chosen by a key, 0 by a click;
  /// it makes the number entries typed or clicked.
  int chosenByKey = 0;
  /// The class editor's page, 0-2; 0 at every dispatch of the menu.
  int classPage = 0;
  /// 1 while the chest-trap screen is to reopen the chosen trap's menu after
  /// redrawing itself; 0 when the menu dispatches that screen.
  int trapMenuOpen = 0;
  /// 1 while the class or the race table singles out the class or race
  /// being edited.
  int chosenClassMark = 0;
  /// The class being edited, a `ClassTable` row 0-14; set only by the class
  /// choice.
  int editedClass = 0;
  /// The race being edited, a `RaceTable` row 0-7; set only by the race
  /// choice.
  int editedRace = 0;
  /// The largest and the smallest initial value of an ability in use over
  /// the races in use, as the ability settings screen last computed them.
  int raceInitialMax = 0;
  int raceInitialMin = 0;
  /// The ability 1-8 whose modifier tables are shown; set by their chooser.
  int currentAbility = 0;
  /// What the head of a modifier table screen left: the top score listed,
  /// the normal limit above which scores are marked, and the rows listed.
  int topScore = 0;
  int normalLimit = 0;
  int rowCount = 0;
  /// The chest-trap kind being changed, 0-14; set by the trap choice and kept
  /// until the user goes back to it.
  int chosenTrapKind = 0;
  /// The treasure rank being changed, 1-45; set on the rank list and kept
  /// until the list shows again.
  int treasureRank = 0;
  /// The rank's gold entry under way: 1-3 gold 1-3, 4 the multiplier.
  int goldEntry = 0;
  /// The rank's item line under way, 1-4.
  int itemLine = 0;
  /// The monsters-per-floor table's page, 0 or 1; 0 at every entry.
  int encounterPage = 0;
  /// The floor's row of `FloorEncounterTable` being changed.
  int encounterRow = 0;
  /// The category (1-3) being changed on the floor's menu.
  int encounterCategory = 0;
  /// 1 when the category was chosen by a key (its monster numbers are
  /// typed), 0 by a click (they are picked on the monster list).
  int encounterTyped = 0;
  /// The inn's item being typed, 1-8; set by the inn's choice.
  int innItem = 0;
  /// The temple's entry being edited, 1-12; set by the temple's choice.
  int templeEntry = 0;
  /// The terms' page, 1-5 (1 on every entry), and the row being typed, 1-20.
  int termPage = 1;
  int termRow = 0;
};

}  // namespace tarno::editor::system
