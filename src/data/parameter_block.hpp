/// The names of the `ParameterBlock` cells that more than one part of the
/// program shares, sorted by cell: what each holds and who writes it. A
/// routine that hands values over through a cell uses the name here.
#pragma once

namespace tarno::data::pb {

inline constexpr int kCharacter = 1;             ///< the roster row a routine works on; set by its caller
inline constexpr int kFirstCommandFlag = 2;      ///< cells 2-8: 1 when battle command 1-7 is usable for the member at the command menu, else 0; set by the command menu
inline constexpr int kFirstInspectedMark = 2;    ///< cells 2-9: 1 once party slot 1-8 has inspected the chest's trap; set by the chest, cleared when a chest is found
inline constexpr int kFirstMiracleEntry = 2;     ///< cells 2-6: the effects of the miracle menu's entries 1-5, 0 past the last; set by the miracle menu
inline constexpr int kEncounterGrace = 8;        ///< steps left without the encounter test; set by the floor changes and the battle, counted down by the walk
inline constexpr int kEncounterKind = 9;         ///< the kind of encounter; set by the dungeon before a fight
inline constexpr int kViewSlotAsked = 10;         ///< the view slot asked for, or a compass direction in, a view value out; set by the 3D view and the map
inline constexpr int kMiracleMember = 9;         ///< the party slot a miracle acts on, 0 to ask; set by the miracle's caller
inline constexpr int kMiracleEffect = 10;        ///< the miracle effect 1-38, 0 for none; set by the miracle menu or the miracle's caller
inline constexpr int kSpellOrItem = 11;          ///< the argument of a spell or item routine (the spell, the item slot, the level), a cast's out-code after; set by its caller; the way out after a battle, a cast or the character screen (`way_out`)
inline constexpr int kCasterAndTarget = 12;      ///< who casts and at whom; set by the caster's menu
inline constexpr int kPricedListKind = 13;       ///< what a priced item list offers; set by the facility that lists
inline constexpr int kBattleKind = 14;           ///< the running battle's encounter kind 1-4, + 10 × the living members for the chest; set by the battle
inline constexpr int kPanelRow = 15;             ///< the text row the party panel's first line follows; set by the screen that shows the panel
inline constexpr int kMiracleSpell = 16;         ///< the miracle spell whose effect the miracle menu chooses; set by the menu's caller
inline constexpr int kListedCount = 17;          ///< how many items the last priced list showed; set by the item lists
inline constexpr int kSchoolQuestionY = 18;     ///< the school question's base y in, the school out (0 holy, 1 magic, 2 back); set by the caster's screen, then by the spell list
inline constexpr int kListFirstRow = 19;        ///< the spell list's base text row in, the entries listed out; set by the caster's screen, then by the spell list
inline constexpr int kRecountOnly = 20;          ///< 1 when the spellbook only recounts the spell points after a level change, 0 to learn; set by its callers. Also the castable-spell lookup's list position in and spell out
inline constexpr int kFileLoadPhase = 21;        ///< which part of a file the load reads; set by the loader
inline constexpr int kMessageTime = 22;          ///< the message time; set by the message-time dialogs and the load
inline constexpr int kAbilityScale = 23;         ///< the ability scale of the scenario; set by the load
inline constexpr int kMoveFlag = 24;             ///< 1 when the walk's last key was a move; set by the walk, read by the battle
inline constexpr int kChainedFight = 26;         ///< 1 while a chest's alarm calls a chained fight; set by the chest, cleared by the battle
inline constexpr int kGroupsWithPictures = 27;   ///< monster groups shown with pictures; set by the settings
inline constexpr int kCarriedDisplayDigit = 28;  ///< the tens digit of the saved display settings, kept from save to save; set by the load
inline constexpr int kSpellMapEffect = 29;       ///< the locate spell's map effect: 0 none, 1 coordinates, 2 walked part, 3 whole floor; set by the caster
inline constexpr int kTravelSpell = 30;          ///< 1 while the travel spell calls the floor change; set by the spell
inline constexpr int kScreenDisplayMode = 31;    ///< the display mode; set by the settings and the load
inline constexpr int kModeAndReturnCode = 32;    ///< the top menu's choice in (`mode`), the editor's return code out (`editor_return`); set by the shell and the editor
inline constexpr int kClickFlag = 33;            ///< 1 while a click waits; set by the click handler, cleared by the waits
inline constexpr int kClickX = 34;               ///< the last click's x; set by the click handler
inline constexpr int kClickY = 35;               ///< the last click's y; set by the click handler
inline constexpr int kHolySpellsInUse = 36;      ///< holy spells 1-40 and 81-100 with a use digit and a learning rate; set by the load
inline constexpr int kMagicSpellsInUse = 37;     ///< magic spells 41-80 and 101-120 counted alike; set by the load
inline constexpr int kMusicOff = 39;             ///< 1 when music is off; set by the settings and the load
inline constexpr int kSoundFormat = 40;          ///< the music file format; set by the settings and the load
inline constexpr int kViewMode = 41;             ///< 0 the 3D view, 1-3 a lasting map from the locate spell, 99 dark areas shown; set by the spell and the map editor, cleared by a floor change and the return to town
inline constexpr int kTestPlayState = 42;        ///< 0 play, 1 the editor runs, above 1 test play (`test_play`); set by the shell, the editor, the load and the walk
inline constexpr int kTablesPrepared = 43;       ///< 1 once the tables are set up for play; set by the load
inline constexpr int kNotStepped = 44;           ///< 1 from the dungeon entry to the first forward key, 2 when the battle fled up to the town
inline constexpr int kSpellEditorList = 44;      ///< in the editor: 1 the spell editor edits the magic spells, 0 the holy ones; set by the system editor's menu
inline constexpr int kFirstOneTimeMark = 45;     ///< 45 + setting: the square's one-time event has acted; set by the square events, cleared by a step
inline constexpr int kMapKey = 51;               ///< 1 while the walk screen's map key shows the map; set by the walk screen
inline constexpr int kListPage = 52;            ///< the page 0-2 of the item or monster list drawn next; set by the list's callers
inline constexpr int kScenarioFormat = 53;       ///< the scenario's file format 1 or 2; set by the scenario choice and the generator's floor pass
inline constexpr int kEndItemPick = 54;         ///< the end-item picker's mode in (1 typed), the chosen item out; set by the system editor and the picker
inline constexpr int kItemOneDimmed = 55;      ///< 1 shows item 1 dimmed on the item lists' first page; set by the system editor
inline constexpr int kSquareSetting = 56;        ///< the setting of the square a battle is fought for; set by the walk before a fight

/// `kSpellOrItem` after a battle, a cast or the character screen: the way
/// out the caller follows (0 when there is none).
namespace way_out {
inline constexpr int kMovedOutsideBattle = 1000;  ///< a spell cast outside battle moved the party on the dungeon's floors
inline constexpr int kMoved = 2000;        ///< a spell moved the party to another square or floor
inline constexpr int kSentToTown = 2500;   ///< a spell took the party to the town
inline constexpr int kInRock = 8000;       ///< the party was moved into rock
inline constexpr int kAboveGround = 9000;  ///< the party was moved above the surface
}  // namespace way_out

/// `kModeAndReturnCode`: the top menu's choice going in, the editor's return
/// code coming out.
namespace mode {
inline constexpr int kPlay = 1;     ///< play a scenario
inline constexpr int kCreate = 2;   ///< create a scenario
inline constexpr int kModify = 3;   ///< modify a scenario
}  // namespace mode
namespace editor_return {
inline constexpr int kPlayFromFiles = 1;  ///< load the slot of `FilePrefix` 1 and play it
inline constexpr int kTopMenu = 4;        ///< back to the top menu
inline constexpr int kTestPlay = 99;      ///< play the tables in memory
}  // namespace editor_return

/// `kTestPlayState`.
namespace test_play {
inline constexpr int kNone = 0;           ///< the game is played for real
inline constexpr int kEditorRunning = 1;  ///< the editor runs after a test play, or is called for one
inline constexpr int k3d = 2;             ///< test play with the 3D view
inline constexpr int k2d = 3;             ///< test play with the map in place of the 3D view

/// At the editor's start: it comes back from a test play (or runs for one).
constexpr bool returnFromTestPlay(double state) { return state > kNone; }
/// On a game screen: the party is test-played from the editor.
constexpr bool inTestPlay(double state) { return state > kEditorRunning; }
/// The test play's flip between the 3D view and the map.
constexpr double flipView(double state) { return k3d + k2d - state; }
}  // namespace test_play

}  // namespace tarno::data::pb
