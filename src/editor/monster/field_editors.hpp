/// The field editors: each stores into the monster's row through the
/// accessors and returns to the edit screen.
#pragma once

#include <optional>
#include <string_view>

#include "core/context.hpp"
#include "editor/monster/monster_editor.hpp"
#include "editor/monster/value_grid.hpp"
#include "editor/number_picker.hpp"

namespace tarno::editor::monster {

/// "5" and "6": the true or the unidentified name (`MonsterNames` column),
/// typed; an empty answer keeps a stored name.
void editName(Context& ctx, int monster, int column);
/// "7": the type on two rows of boxes.
void editType(Context& ctx, int monster);
/// "8": the level, typed, 1-200 (a fraction rounded down).
void editLevel(Context& ctx, int monster);
/// "9" and "A": the highest holy or magic spell level the monster casts,
/// 0 to the scenario's highest.
enum class SpellKind { Holy, Magic };
void editSpellLevel(Context& ctx, int monster, SpellKind kind);
/// "B": the number of attacks; the dice of the attacks beyond it are cleared.
void editAttackCount(Context& ctx, int monster);
/// "C"-"H": the dice of attack 1-6: faces, dice and constant, each stored
/// as it is answered; on grids after a click, typed after a key.
void editDice(Context& ctx, int monster, int attack, KeyMode mode);
/// A typed answer to a dice question: "0" exactly gives 0, and for the
/// constant "-1" exactly gives -1; any other answer must read, as typed,
/// from 1 to 90 and gives that number rounded half away from zero. Nothing
/// when the answer is refused.
std::optional<int> diceAnswer(const TypedAnswer& answer, bool constant);
/// "I": the poisoning attack switched, without a question.
void switchPoison(Context& ctx, int monster);
/// "M": the levels a draining hit takes, 0-9.
void editDrain(Context& ctx, int monster);

/// "R": the group size's faces, dice and constant (0-9 each), then the
/// encounter frequency (1-10), each stored as it is chosen.
void editGroup(Context& ctx, int monster);
/// "S": the hit points' faces (0-99), dice (0-300) and constant (0-99),
/// typed, each stored as it is answered.
void editHitPoints(Context& ctx, int monster);

/// "T": the armour class, -60 to 20 or 99 for "every attack fails": typed
/// after a key, on its own grid after a click (a click-only wait).
void editArmourClass(Context& ctx, int monster, KeyMode mode);
/// The armour class's grid: slots 0-80 for -60 to 20 and the box of 99.
ValueGrid armourGrid();
/// A typed armour class: rounded down, -60 to 20 or 99.
std::optional<int> armourAnswer(const TypedAnswer& answer);
/// "U" and "V": the hit points regained each turn (0-99) or the chance a
/// spell at it fails (0-100): typed after a key ("0" exactly for 0), on the
/// picker's grid after a click.
void editRegeneration(Context& ctx, int monster, KeyMode mode, bool spellEvasion);
/// "W", "X" and "Y": the damage cut of an element, and for fire and cold the
/// other's increase; "W" first flips its switch and asks only when it turns on.
enum class Resistance { Lightning, Fire, Cold };
void editResistance(Context& ctx, int monster, Resistance r, KeyMode mode);
/// "Z": the sleep resistance switched, without a question.
void switchSleepResistance(Context& ctx, int monster);

/// "N": the breath's kind, stored at once, then for a breath its power
/// (0 the scenario's own, 1-500 %): typed when the kind was chosen by a
/// digit key, on a grid of 5-500 and the scenario's box when clicked.
void editBreath(Context& ctx, int monster);
ValueGrid breathPowerGrid();

/// "=": how readily it wakes, 0-9.
void editWaking(Context& ctx, int monster, KeyMode mode);
/// "-" and "+": a monster that flees or calls for help is switched off at
/// once; otherwise the chance 1-9 is asked and switches it on.
enum class ChanceSwitch { Flight, Help };
void editChanceSwitch(Context& ctx, int monster, ChanceSwitch which, KeyMode mode);
/// "*": the never-negotiates flag flipped; when it turns to "may", the
/// chance 1-100 is asked on the grid, or a notice says the scenario does
/// not set it per monster.
void editFriendliness(Context& ctx, int monster);
/// The friendliness recommended for a type.
int recommendedFriendliness(int type);
/// "O": the gaze on four boxes: 0 none, 1 sleep, 3 paralysis, 2 petrification.
void editGaze(Context& ctx, int monster);
/// The stored gaze a click in the strip chooses (split at x 304, 400, 500),
/// or a key "0"-"3" (in the order none, sleep, paralysis, petrification).
std::optional<int> gazeAt(int x, int y);
std::optional<int> gazeOfKey(std::string_view key);

/// "@": the experience for defeating it, typed, 0-60000.
void editExperience(Context& ctx, int monster);
/// A typed experience: the nearest whole number, a half to the even one,
/// from 0 to 60000.
std::optional<int> experienceAnswer(const TypedAnswer& answer);
/// "\" and "&": the treasure rank (1-30) as a wandering monster or a
/// room's guard; typed after a key, on the grid after a click.
void editTreasureRank(Context& ctx, int monster, bool room, KeyMode mode);
/// "/" and "$": whether the party cannot flee from it, and whether it is
/// large, switched without a question.
void switchPartyCannotFlee(Context& ctx, int monster);
void switchLarge(Context& ctx, int monster);
/// "#": the agility's faces and dice on a row of digit boxes, stored at
/// once, then the constant (0-30): typed when the dice were keyed, on the
/// grid when they were clicked.
void editAgility(Context& ctx, int monster);
/// "%": the intelligence on the scale 1-9.
void editIntelligence(Context& ctx, int monster, KeyMode mode);
/// "!" and "?": the picture number when identified (0-460) or not (0-99),
/// typed; 0 shows none.
void editPictureNumber(Context& ctx, int monster, bool unidentified);

/// "Q": the attack pattern, 1-28, on its own screen.
void editPattern(Context& ctx, int monster);
/// The pattern a click chooses: rows of buttons 36k + 52 to 36k + 71 (the
/// bands between refused), columns split at x 228 and 428; row 10 has the
/// left column only.
std::optional<int> patternAt(int x, int y);
/// The pattern a key chooses: "1"-"9", then "A"-"S" of either case for 10-28.
std::optional<int> patternOfKey(std::string_view key);

/// "J", "K" and "L": a special attack and the resistance to it, set
/// together on four boxes (attack and resistance, attack alone, resistance
/// alone, neither).
enum class Special { Paralysis, Petrification, CriticalHit };
void editSpecial(Context& ctx, int monster, Special special);

/// The four boxes' choice c (1-4): the attack for 1 and 2, the resistance
/// for 1 and 3.
struct SpecialChoice {
  bool attack, resistance;
  bool operator==(const SpecialChoice&) const = default;
};
SpecialChoice specialChoice(int c);

}  // namespace tarno::editor::monster
