/// The scenario's words: the entries of `TermTable` by role, the names of the
/// abilities, the word of an item kind, and the byte limits of the name
/// tables that the editors enforce. Texts are CP932 bytes.
#pragma once

#include "data/tables.hpp"

namespace tarno::data::terms {

// Entries of `TermTable`.
inline constexpr int kScenarioName = 0;
inline constexpr int kPub = 1;
inline constexpr int kShop = 2;
inline constexpr int kInn = 3;
inline constexpr int kTemple = 4;
inline constexpr int kCastle = 5;
inline constexpr int kWeapon = 6;  ///< item kinds 0-7 in entries 6-13
inline constexpr int kArmour = 7;
inline constexpr int kHelmet = 8;
inline constexpr int kShield = 9;
inline constexpr int kGauntlets = 10;
inline constexpr int kAccessory = 11;
inline constexpr int kBelongings = 12;
inline constexpr int kBoots = 13;
inline constexpr int kTrainingGrounds = 14;
inline constexpr int kSpell = 15;
inline constexpr int kHolySchool = 16;
inline constexpr int kMagicSchool = 17;
inline constexpr int kParty = 18;
inline constexpr int kMonster = 19;
inline constexpr int kTown = 20;
inline constexpr int kDungeonTitle = 21;
inline constexpr int kMaze = 22;
inline constexpr int kThiefSkill = 23;
inline constexpr int kClass = 24;
inline constexpr int kHitPoints = 25;
inline constexpr int kSpellPoints = 26;
inline constexpr int kRace = 27;
inline constexpr int kBreath = 28;
inline constexpr int kTreasureChest = 29;
inline constexpr int kAbilityValues = 30;
inline constexpr int kDispel = 31;
inline constexpr int kPrayer = 32;
inline constexpr int kAdventurer = 33;
inline constexpr int kPetrification = 34;
inline constexpr int kSoulState = 35;
inline constexpr int kLevel = 36;
inline constexpr int kExperience = 37;
inline constexpr int kArmourClass = 38;
inline constexpr int kResurrection = 39;
inline constexpr int kItem = 40;
inline constexpr int kEquipping = 41;
inline constexpr int kIdentifying = 42;
inline constexpr int kInnQuestion = 43;
inline constexpr int kLobbyRest = 44;
inline constexpr int kLargeRoom = 45;  ///< inn room grades 1-4 in entries 45-48
inline constexpr int kTwoPersonRoom = 46;
inline constexpr int kPrivateRoom = 47;
inline constexpr int kSpecialRoom = 48;
inline constexpr int kGold = 49;
inline constexpr int kGoldCarried = 50;
inline constexpr int kFee = 51;
inline constexpr int kTeleport = 52;
inline constexpr int kCongratulation = 53;
inline constexpr int kOfferEndItemQuestion = 54;
inline constexpr int kLordFirstLine = 55;
inline constexpr int kLordSecondLine = 56;
inline constexpr int kLordThirdLine = 57;
inline constexpr int kFurtherJudgementQuestion = 58;
inline constexpr int kShopping = 59;
inline constexpr int kInnPriceHeader = 60;
inline constexpr int kUncursing = 61;
inline constexpr int kSpecialPower = 62;
inline constexpr int kVehicle = 63;
inline constexpr int kElevator = 64;
inline constexpr int kPit = 65;
inline constexpr int kAltar = 66;
inline constexpr int kOfferingQuestion = 67;
inline constexpr int kOfferItemQuestion = 68;
inline constexpr int kFountain = 69;
inline constexpr int kRest = 70;
inline constexpr int kResume = 71;
inline constexpr int kDisband = 72;
inline constexpr int kEncounter = 73;
inline constexpr int kPartySurprised = 74;
inline constexpr int kMonstersSurprised = 75;
inline constexpr int kDirectAttack = 76;
inline constexpr int kGuard = 77;
inline constexpr int kHide = 78;
inline constexpr int kCast = 79;
inline constexpr int kSpellsSealed = 80;
inline constexpr int kSpellLost = 81;
inline constexpr int kDispelSucceeded = 82;
inline constexpr int kGlare = 83;
inline constexpr int kTheft = 84;
inline constexpr int kCompanions = 85;
inline constexpr int kDamage = 86;
inline constexpr int kTrap = 87;
inline constexpr int kPartyWipedOut = 88;
inline constexpr int kInsideRock = 89;
inline constexpr int kBlockedMove = 90;
inline constexpr int kClickPrompt = 91;
inline constexpr int kKeyPrompt = 92;

/// The first entries each system-file block stores: 0-12, 13-20, 21-32, and
/// 33-92 (format 2 only).
inline constexpr int kFirstBlock20Term = 13;
inline constexpr int kFirstBlock28Term = 21;
inline constexpr int kFirstFormat2Term = 33;

// Byte limits of the names, as the editors cut what is typed.
inline constexpr int kScenarioNameLimit = 36;
inline constexpr int kScenarioNameTitleLimit = 60;  ///< the game's own title screen
inline constexpr int kClassNameLimit = 12;
inline constexpr int kRaceNameLimit = 10;
inline constexpr int kChestTrapNameLimit = 16;
inline constexpr int kItemNameLimit = 16;
inline constexpr int kMonsterNameLimit = 16;  ///< padded with blanks to exactly 16
inline constexpr int kSpellNameLimit = 18;
inline constexpr int kCharacterNameLimit = 12;

/// The most bytes entry `entry` may hold where the program centres it on
/// the 80 columns, so that it starts at column 0 at the least: 77 for the
/// facilities' titles and the castle's lines (centred on column 38), 80 for
/// the pub's word and the party's (column 40), 79 for the two texts of the
/// blinking prompt (column 39), 69 for the dungeon's entry word (column 34);
/// 0 for an entry that is never centred.
int centredTermLimit(int entry);

/// Entry `entry` of `TermTable`.
const Text& term(const Tables& t, int entry);
void setTerm(Tables& t, int entry, const Text& word);

/// The name of ability 1-8 (`AbilityNames` element ability - 1).
const Text& abilityName(const Tables& t, int ability);
void setAbilityName(Tables& t, int ability, const Text& name);

/// Item kinds 8 and 9 are the large forms of kinds 0 and 3: they show the
/// word of that kind followed by "(大型)".
bool isLargeKind(int kind);
/// The entry whose word names item kind 0-9.
int itemKindEntry(int kind);
/// The word of item kind 0-9, with "(大型)" for the large kinds.
Text itemKindWord(const Tables& t, int kind);

}  // namespace tarno::data::terms
