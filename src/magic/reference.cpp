/*
 * Runs the spell reference as a small state machine: each step draws or waits, then returns the
 * step that follows. The overview lists both schools and leads to the question, whose answer opens
 * one school's table or ends the screen; the table leads back to the overview. The chosen school
 * is the one thing remembered between steps. The text of a table row comes from effectDescription,
 * which joins fixed phrases with the scenario's own words, picked by school and effect kind.
 */
#include "magic/reference.hpp"

#include <array>
#include <optional>

#include "core/flow.hpp"
#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/spells.hpp"
#include "data/fields/terms.hpp"
#include "magic/spellbook_list.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::magic {
namespace {

using namespace tarno::literals;
namespace sp = data::spells;
namespace terms = data::terms;

// --- the effect descriptions: pieces of text and of the scenario's words ---

enum class Suffix { None, InBattle, OutOfBattle, InBattleForOneBattle };

/// A piece of a description: a word of `TermTable`, or a text of our own.
struct Piece {
  // A negative term marks a text piece. Places left out of a description keep these defaults and
  // so add nothing to the line.
  int term = -1;
  const char* text = "";
};
Piece word(int term) { return Piece{term, ""}; }
// Only the pointer is kept, so the characters must outlive the piece; the tables below pass string
// literals. Conversion from UTF-8 waits until effectDescription.
Piece text(const char* utf8) { return Piece{-1, utf8}; }

// Up to four pieces joined in order, then a suffix that tells when the spell can be used.
struct Description {
  std::array<Piece, 4> pieces;
  Suffix suffix;
};

constexpr int kKinds = 18;

// Entry 0 describes effect kind 1, entry 17 kind 18, so the order must follow the kind numbers. A
// forgotten entry at the end would still compile and give a blank description. The table is built
// on the first call and shared afterwards.
const std::array<Description, kKinds>& holyDescriptions() {
  static const std::array<Description, kKinds> kHoly{{
      {{word(terms::kHitPoints), text("の回復")}, Suffix::None},
      {{text("状態の回復")}, Suffix::None},
      {{text("味方の"), word(terms::kArmourClass), text("を下げる")}, Suffix::InBattleForOneBattle},
      {{text("味方の"), word(terms::kAbilityValues), text("を増す(一回の戦闘)")}, Suffix::None},
      {{text("攻撃の命中率を増す")}, Suffix::InBattle},
      {{text("敵に"), word(terms::kDamage), text("を与える")}, Suffix::InBattle},
      {{text("敵の"), word(terms::kHitPoints), text("を奪って回復")}, Suffix::InBattle},
      {{text("敵を麻痺させる")}, Suffix::InBattle},
      {{text("敵を死亡させる")}, Suffix::InBattle},
      {{text("敵の"), word(terms::kSpell), text("能力を無くす")}, Suffix::InBattle},
      {{text("敵の"), word(terms::kSpell), text("の残りを奪う")}, Suffix::InBattle},
      {{text("敵の"), word(terms::kSpell), text("抵抗力を減す")}, Suffix::InBattle},
      {{text("敵の正体を知る")}, Suffix::None},
      {{word(terms::kTown), text("に"), word(terms::kTeleport), text("で戻る")}, Suffix::None},
      {{text("奇跡を起こす")}, Suffix::None},
      {{word(terms::kMaze), text("内を明るくする")}, Suffix::None},
      {{word(terms::kTrap), text("の種類を判別する")}, Suffix::OutOfBattle},
      {{text("失った"), word(terms::kLevel), text("の回復")}, Suffix::OutOfBattle},
  }};
  return kHoly;
}

// Laid out like the holy table, but the same kind means something else here: kind 1 heals in the
// holy table and does fire damage in this one. A kind number says nothing without its school.
const std::array<Description, kKinds>& magicDescriptions() {
  static const std::array<Description, kKinds> kMagic{{
      {{text("火炎で"), word(terms::kDamage), text("を与える")}, Suffix::InBattle},
      {{text("吹雪で"), word(terms::kDamage), text("を与える")}, Suffix::InBattle},
      {{text("爆発・電撃で"), word(terms::kDamage)}, Suffix::InBattle},
      {{word(terms::kAbilityValues), text("の放射で"), word(terms::kDamage)}, Suffix::InBattle},
      {{text("敵を確実に消滅させる")}, Suffix::InBattle},
      {{text("敵を死亡させる")}, Suffix::InBattle},
      {{text("敵の状態を変える")}, Suffix::InBattle},
      {{text("敵の特殊能力を無くす")}, Suffix::InBattle},
      {{text("敵の"), word(terms::kArmourClass), text("を増加させる")}, Suffix::InBattle},
      {{text("味方の"), word(terms::kArmourClass), text("を減少する")}, Suffix::InBattle},
      {{text("味方の"), word(terms::kAbilityValues), text("を増す(一回の戦闘)")}, Suffix::None},
      {{text("味方の武器の力を増す")}, Suffix::InBattle},
      {{text("敵の"), word(terms::kSpell), text("から守る")}, Suffix::InBattle},
      {{word(terms::kTeleport), text("する")}, Suffix::None},
      {{text("奇跡を起こす")}, Suffix::None},
      {{text("特殊な移動をする")}, Suffix::OutOfBattle},
      {{text("位置を確認する")}, Suffix::OutOfBattle},
      {{word(terms::kTreasureChest), text("の"), word(terms::kTrap), text("を解除する")}, Suffix::OutOfBattle},
  }};
  return kMagic;
}

/// Holy kind 3, parameter 3: 1 lasts one battle, 2 the whole expedition.
constexpr int kDurationParameter = 3;
constexpr int kOneBattle = 1;

// --- the overview and its question ---

constexpr int kRowsPerColumn = 20;
// Two columns of this width, forty names in all, fill one half of the overview, which is why the
// magic half starts at column 40.
constexpr int kOverviewColumnWidth = 20;
constexpr int kMagicHalfColumn = 40;
// With the two digits of the number, 18 bytes of name fill the 20 columns exactly at one column a
// byte; a longer name would run into its neighbour.
constexpr std::size_t kOverviewNameBytes = 18;
constexpr int kQuestionColumn = 25;
constexpr int kQuestionRow = 21;
constexpr int kButtonTop = 400;
constexpr int kButtonBottom = 430;
constexpr int kLabelY = 406;
constexpr int kButtonWidth = 116;
/// The band blanked on the way back: from the first key to the last button.
constexpr int kBandLeft = 156;
constexpr int kBandRight = 593;
constexpr int kNumberColour = 7;
constexpr int kNameColour = 6;
constexpr int kTitleColour = 5;
constexpr int kLabelColour = 13;

// --- the school table ---

constexpr int kRowsPerPage = 20;
constexpr int kLevelHeaderColumn = 20;
constexpr int kCostHeaderColumn = 67;
constexpr int kLevelColumn = 23;
constexpr int kDescriptionColumn = 27;
constexpr int kBranchColumn = 59;
constexpr int kCostColumn = 69;
constexpr int kCastersColumn = 76;
constexpr int kLastBlankedRow = 22;
constexpr int kFullRow = 80;

// Short labels for the TYPE column. A code outside the four named cases gets the monster label.
std::string castersWord(int casters) {
  switch (casters) {
    case sp::kEveryone: return "共通"_sj;
    case sp::kAdventurersOnly: return "キャ"_sj;
    case sp::kAdventurersAndForcedFightMonsters: return "キ固"_sj;
    case sp::kAdventurersAndOtherMonsters: return "キ普"_sj;
    default: return "モン"_sj;
  }
}

// Holds what the steps share. One object must serve the whole run, because question stores the
// school that table reads.
class ReferenceScreen {
 public:
  explicit ReferenceScreen(Context& ctx) : ctx_(ctx), t_(ctx.tables), screen_(ctx.io.screen()) {}

  ReferenceStep run(ReferenceStep step) {
    switch (step) {
      case ReferenceStep::Overview: return overview();
      case ReferenceStep::Question: return question();
      case ReferenceStep::Table: return table();
      case ReferenceStep::Done: break;
    }
    return ReferenceStep::Done;
  }

 private:
  // Draws the lists, the question and the buttons but reads no input; that is left to the question
  // step.
  ReferenceStep overview() {
    screen_.clear();
    overviewHalf(School::Holy, 0);
    overviewHalf(School::Magic, kMagicHalfColumn);
    screen_.setColour(kNumberColour);
    ui::printAt(screen_, kQuestionColumn, kQuestionRow, "どちらの"_sj + t_.TermTable(terms::kSpell) + " ?");
    ui::drawMenu(screen_, referenceButtons(t_));
    return ReferenceStep::Question;
  }

  void overviewHalf(School school, int firstColumn) {
    const std::vector<int> listed = spellbookList(t_, school);
    for (int k = 1; k <= int(listed.size()); ++k) {
      // The integer division comes before the multiplication: entry 20 stays in the first column
      // at row 19, while entry 21 gives 20 / 20 * 20 = 20 columns to the right and row 0.
      const int column = firstColumn + (k - 1) / kRowsPerColumn * kOverviewColumnWidth;
      screen_.setColour(kNumberColour);
      ui::printAt(screen_, column, (k - 1) % kRowsPerColumn, ui::rightAligned(k, 2));
      screen_.setColour(kNameColour);
      screen_.print(sjis::cutToBytes(t_.SpellNames(listed[std::size_t(k - 1)]), kOverviewNameBytes));
    }
  }

  ReferenceStep question() {
    // Built by the same function that overview drew from, so the click areas lie on the visible
    // buttons.
    const std::vector<ui::MenuEntry> buttons = referenceButtons(t_);
    const std::vector<ui::ClickArea> areas = ui::menuAreas(buttons);
    const std::string choice = ui::waitForMeaning(
        ctx_,
        [](const std::string& key) -> std::optional<std::string> {
          // Keys and clicks end in the same three answers. Keys for 1 and 2 are rewritten as plain
          // digits, and other keys give no meaning, so the wait goes on.
          if (key == "0") return key;
          const int value = ui::keyValue(key);
          if (value == 1 || value == 2) return std::to_string(value);
          return std::nullopt;
        },
        [&](ui::Click click) -> std::optional<std::string> {
          for (const ui::ClickArea& a : areas) {
            if (a.holds(click.x, click.y)) return std::string(a.key);
          }
          return std::nullopt;
        });
    if (choice == "0") {
      // Only the band with the buttons is blanked; the spell lists stay on the screen.
      screen_.filledBox(kBandLeft, kButtonTop, kBandRight, kButtonBottom, 0);
      return ReferenceStep::Done;
    }
    school_ = choice == "1" ? School::Holy : School::Magic;
    return ReferenceStep::Table;
  }

  // The headers in row 0 are drawn once and stay while the pages below them change. The branch and
  // cost headers depend on two settings, and printRow must test the same two or a column would
  // lack its heading.
  ReferenceStep table() {
    screen_.clear();
    screen_.setColour(kNumberColour);
    ui::printAt(screen_, kLevelHeaderColumn, 0, t_.TermTable(terms::kLevel));
    if (data::settings::spellSchoolsUsed(t_)) ui::printAt(screen_, kBranchColumn, 0, "系統"_sj);
    if (data::adventurers::spellPointsAreTotals(t_)) {
      ui::printAt(screen_, kCostHeaderColumn, 0, "必要"_sj + t_.TermTable(terms::kSpellPoints));
    }
    ui::printAt(screen_, kCastersColumn, 0, "TYPE");
    screen_.setColour(kTitleColour);
    ui::printAt(screen_, 0, 0, t_.TermTable(school_ == School::Holy ? terms::kHolySchool : terms::kMagicSchool));
    int onPage = 0;
    // Runs on across pages, so a spell has the same number here as in the overview, which walks
    // the same list.
    int number = 1;
    for (const int spell : spellbookList(t_, school_)) {
      printRow(spell, onPage + 1, number);
      ++number;
      // A full page waits at once and resets the count, so exactly 20 spells wait here and not
      // again after the loop, while 25 wait a second time for the last five. An empty list never
      // waits and goes straight back to the overview.
      if (++onPage == kRowsPerPage) {
        ui::promptWait(ctx_);
        ui::blankRows(screen_, 1, kLastBlankedRow, 0, kFullRow);
        onPage = 0;
      }
    }
    if (onPage > 0) ui::promptWait(ctx_);
    return ReferenceStep::Overview;
  }

  void printRow(int spell, int row, int number) {
    screen_.setColour(kNumberColour);
    ui::printAt(screen_, 0, row, ui::rightAligned(number, 2) + " ");
    screen_.setColour(kNameColour);
    // Printed where the number and its space ended, at column 3, which leaves 20 columns before
    // the level.
    screen_.print(t_.SpellNames(spell));
    ui::printAt(screen_, kLevelColumn, row, std::to_string(sp::level(t_, spell)));
    ui::printAt(screen_, kDescriptionColumn, row, effectDescription(t_, spell));
    if (data::settings::spellSchoolsUsed(t_)) {
      const int branch = sp::school(t_, spell);
      // Branch 0 is shown with the word for common, any other as its number, set in by two spaces.
      ui::printAt(screen_, kBranchColumn, row, branch == 0 ? "共通"_sj : "  " + std::to_string(branch));
    }
    if (data::adventurers::spellPointsAreTotals(t_)) {
      ui::printAt(screen_, kCostColumn, row, ui::rightAligned(sp::pointCost(t_, spell), 3));
    }
    ui::printAt(screen_, kCastersColumn, row, castersWord(sp::casters(t_, spell)));
  }

  Context& ctx_;
  data::Tables& t_;
  platform::Screen& screen_;
  // The starting value is never shown, since question sets the school before it leads to the
  // table.
  School school_ = School::Holy;
};

// The drawn box and the click area get the same corners, so they must change together. The key
// stands left of the box and the label inside it: the first button spans 170 to 286, with its key
// at 156 and its label at 196.
ui::MenuEntry button(int left, const char* key, std::string label, int keyX, int labelX) {
  return ui::MenuEntry{
      .left = left,
      .top = kButtonTop,
      .right = left + kButtonWidth,
      .bottom = kButtonBottom,
      .area = {left, kButtonTop, left + kButtonWidth, kButtonBottom, key},
      .label = std::move(label),
      .colour = kLabelColour,
      .graphic = ui::GraphicLabel{.x = labelX, .y = kLabelY, .magnification = 1, .keyX = keyX, .keyY = kLabelY},
  };
}

}  // namespace

std::vector<ui::MenuEntry> referenceButtons(const data::Tables& t) {
  return {button(170, "1", t.TermTable(terms::kHolySchool), 156, 196),
          button(324, "2", t.TermTable(terms::kMagicSchool), 310, 350),
          button(478, "0", "戻る"_sj, 464, 520)};
}

std::string effectDescription(const data::Tables& t, int spell) {
  const int kind = sp::effectKind(t, spell);
  // Checked before the lookup, as the tables have no entry for other kinds.
  if (kind < 1 || kind > kKinds) return {};
  const Description& d = (sp::isHoly(spell) ? holyDescriptions() : magicDescriptions())[std::size_t(kind - 1)];
  std::string line;
  // The scenario's words are taken as stored and our own texts are converted here, so the whole
  // line ends up in one encoding.
  for (const Piece& p : d.pieces) line += p.term >= 0 ? t.TermTable(p.term) : sjis::fromUtf8(p.text);
  switch (d.suffix) {
    case Suffix::InBattleForOneBattle:
      // With a duration of 1 the case falls through and gets the in-battle suffix; with 2 the
      // effect outlasts the battle and the line ends without one.
      if (sp::parameter(t, spell, kDurationParameter) != kOneBattle) break;
      [[fallthrough]];
    case Suffix::InBattle: line += "(戦闘中)"_sj; break;
    case Suffix::OutOfBattle: line += "(非戦闘時)"_sj; break;
    case Suffix::None: break;
  }
  return line;
}

void showSpellReference(Context& ctx) {
  ReferenceScreen screen(ctx);
  drive(ReferenceStep::Overview, ReferenceStep::Done,
        [&](ReferenceStep step) { return atSite(static_cast<int>(step), [&] { return screen.run(step); }); });
}

}  // namespace tarno::magic
