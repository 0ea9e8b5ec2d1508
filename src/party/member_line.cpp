/*
 * Turns one member's stored values into the text, marker and colour shown for them.
 * printMemberLine takes a slot counted from 1, finds its roster row and passes that row on to
 * printHitPoints. Marker and armour class also read the slot's PartySlotStats row, so the slot
 * stats must be rebuilt before a line is printed. conditionWords and healthBarColour work from the
 * condition number alone.
 */
#include "party/member_line.hpp"

#include <algorithm>
#include <cmath>

#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/line_format.hpp"
#include "party/slot_stats.hpp"
#include "party/slots.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::party {
namespace {

namespace field = data::adventurers::field;

// `ConditionNames` entries.
constexpr int kFitWord = 1;
constexpr int kParalysedWord = 3;
constexpr int kPoisonedWord = 4;
constexpr int kTenThousandsWord = 5;  // the scenario's own term
constexpr int kDeadWord = 6;
constexpr int kBeyondDeathWord = 7;
constexpr int kLostWord = 8;

}  // namespace

std::string memberMarker(const data::Tables& t, int slot) {
  const double regeneration = t.PartySlotStats(slot - 1, data::battle::slot::kRegeneration);
  const bool poisoned = data::adventurers::isPoisoned(t, memberRow(t, slot));
  // Minus is tested first, so a poisoned member whose items restore HP still shows "-".
  if (regeneration < 0 || poisoned) return "-";
  if (regeneration > 0) return "+";
  return " ";
}

std::vector<int> conditionWords(double condition) {
  namespace cond = data::adventurers::condition;
  if (condition == cond::kLost) return {kLostWord};
  if (condition == cond::kBeyondDeath) return {kBeyondDeathWord};
  if (condition == cond::kDead) return {kDeadWord};
  std::vector<int> words;
  if (cond::isPoisoned(condition)) words.push_back(kPoisonedWord);
  // The chain adds at most one word after the poison word. kFit is compared exactly, so a member
  // who is fit but poisoned gets the poison word alone.
  if (cond::isStonedOrWorse(condition)) {
    words.push_back(kTenThousandsWord);
  } else if (cond::isParalysed(condition)) {
    words.push_back(kParalysedWord);
  } else if (condition == cond::kFit) {
    words.push_back(kFitWord);
  }
  return words;
}

int healthBarColour(double condition) {
  namespace cond = data::adventurers::condition;
  if (condition == cond::kFit) return 13;
  return condition == cond::kFitAndPoisoned ? 7 : 5;
}

double shownArmourClass(const data::Tables& t, int slot) {
  // PartySlotStats rows count from 0, while the bonus sits in the member's roster row. A slot
  // value of 6 with a bonus of 2 shows 4.
  return t.PartySlotStats(slot - 1, data::battle::slot::kArmourClass) - t.CharacterTable(memberRow(t, slot), field::kAcBonus);
}

void printMemberLine(platform::Screen& screen, const data::Tables& t, int slot, int textRow, const LineColumns& at) {
  const int row = memberRow(t, slot);
  ui::printAt(screen, at.name, textRow, data::adventurers::name(t, row));
  if (data::settings::alignmentUsed(t)) {
    ui::printAt(screen, at.alignment, textRow, t.AlignmentNames(data::adventurers::alignment(t, row)));
  }
  ui::printAt(screen, at.className, textRow, t.ClassNames(data::adventurers::classRow(t, row)));
  ui::printAt(screen, at.armourClass, textRow, data::printedNumber(shownArmourClass(t, slot)));
  ui::printAt(screen, at.marker, textRow, memberMarker(t, slot));
  printHitPoints(screen, t, row, textRow, at);
}

void printHitPoints(platform::Screen& screen, const data::Tables& t, int row, int textRow, const LineColumns& at) {
  // Four positions and " /" make six characters: from column 55 they end at 60, and the maximum
  // stands at 61. With 12345 hit points the text is seven long and the maximum starts at 62.
  const std::string hitPoints = ui::rightAligned(std::llround(t.CharacterTable(row, field::kHitPoints).value()), 4) + " /";
  ui::printAt(screen, at.hitPoints, textRow, hitPoints);
  // A value past its four positions pushes the maximum on, so the " /" stands.
  const int maxColumn = std::max(at.maxHitPoints, at.hitPoints + static_cast<int>(hitPoints.size()));
  ui::printAt(screen, maxColumn, textRow, data::singleLine(t.CharacterTable(row, field::kMaxHitPoints).value()));
}

}  // namespace tarno::party
