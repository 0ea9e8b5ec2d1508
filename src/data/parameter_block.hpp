/// The names of the `ParameterBlock` cells that more than one part of the
/// program shares, sorted by cell: what each holds and who writes it. A
/// routine that hands values over through a cell uses the name here.
#pragma once

namespace tarno::data::pb {

inline constexpr int kCharacter = 1;             ///< the roster row a routine works on; set by its caller
inline constexpr int kEncounterKind = 9;         ///< the kind of encounter; set by the dungeon before a fight
inline constexpr int kSpellOrItem = 11;          ///< the spell or item in hand; set by the caster's menu; the battle's way out (2500 sent to the town, 2000 moved, else 0)
inline constexpr int kCasterAndTarget = 12;      ///< who casts and at whom; set by the caster's menu
inline constexpr int kBattleKind = 14;           ///< the running battle's encounter kind 1-4, + 10 × the living members for the chest; set by the battle
inline constexpr int kFileLoadPhase = 21;        ///< which part of a file the load reads; set by the loader
inline constexpr int kMessageTime = 22;          ///< the message time; set by the message-time dialogs and the load
inline constexpr int kAbilityScale = 23;         ///< the ability scale of the scenario; set by the load
inline constexpr int kChainedFight = 26;         ///< 1 while a chest's alarm calls a chained fight; set by the chest, cleared by the battle
inline constexpr int kGroupsWithPictures = 27;   ///< monster groups shown with pictures; set by the settings
inline constexpr int kCarriedDisplayDigit = 28;  ///< the tens digit of the stored display settings, kept from save to save; set by the load
inline constexpr int kScreenDisplayMode = 31;    ///< the display mode; set by the settings and the load
inline constexpr int kModeAndReturnCode = 32;    ///< the editor's mode in, its return code out; set by the shell and the editor
inline constexpr int kClickFlag = 33;            ///< 1 while a click waits; set by the click handler, cleared by the waits
inline constexpr int kClickX = 34;               ///< the last click's x; set by the click handler
inline constexpr int kClickY = 35;               ///< the last click's y; set by the click handler
inline constexpr int kMusicOff = 39;             ///< 1 when music is off; set by the settings and the load
inline constexpr int kSoundFormat = 40;          ///< the music file format; set by the settings and the load
inline constexpr int kMapMode = 41;              ///< above 0: the dungeon shows the 2D map; switched by the map editor's preview, cleared by the editor after a floor
inline constexpr int kTestPlayState = 42;        ///< 0 play, 1 the editor runs, above 1 test play; set by the editor and the load
inline constexpr int kTablesPrepared = 43;       ///< 1 once the tables are set up for play; set by the load
inline constexpr int kScenarioFormat = 53;       ///< the scenario's file format 1 or 2; set by the scenario choice and the generator's floor pass
inline constexpr int kSquareSetting = 56;        ///< the setting (0, 1) of the square a fight is for; set by the dungeon

}  // namespace tarno::data::pb
