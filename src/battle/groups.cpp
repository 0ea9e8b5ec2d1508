/*
 * Builds the monster groups and draws them. rollGroupSize settles name and size from the monster
 * row already stored for the group; formGroupMembers then draws the picture, writes the list line
 * and calls rollMember for each place, which fills the spell capacities through fillSpellCapacity.
 * The group to draw travels in BattleState rather than as an argument, so pictureGroup must be set
 * before drawGroupPicture. The dice share the context's random source, so the order of the calls
 * decides which roll gets which number.
 */
#include "battle/groups.hpp"

#include <algorithm>
#include <string>

#include "core/error.hpp"
#include "core/random.hpp"
#include "core/sjis.hpp"
#include "data/parameter_block.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/monsters.hpp"
#include "data/fields/party.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/line_format.hpp"
#include "platform/platform.hpp"

namespace tarno::battle {
namespace {

using namespace tarno::literals;
namespace ba = data::battle;
namespace mon = data::monsters;
namespace pb = data::pb;

// Nine tiles of 40 pixels fill the 120 × 120 square in drawTiles; a tenth would start below it.
constexpr int kLargestGroup = 9;

/// A die of `faces` sides: 1 to faces, and 1 for a die of no sides (drawn all the same).
int die(Random& random, int faces) { return num::intFloor(random.next() * faces + 1); }

// A count of 0 draws nothing and gives 0, leaving just the constant the caller adds.
int dice(Random& random, int count, int faces) {
  int sum = 0;
  for (int k = 0; k < count; ++k) sum += die(random, faces);
  return sum;
}

// The capacity digit strings by level, levels 4-1 and 9-5.
constexpr int kLowLevels[] = {0, 2, 23, 234, 2345, 3456, 4567, 5678, 6789, 7899};
// Level 9 reads 23456 for spell levels 9 down to 5 and 7899 for 4 down to 1. Level 1 would come to
// 9 - 1 + 2 = 10 and is held at 9 to stay one digit.
constexpr int kHighLevels[] = {0, 0, 0, 0, 0, 2, 23, 234, 2345, 23456};
constexpr int kFirstHighLevel = 5;

bool isPictureError(int number) {
  return number == error::kFileNotFound || number == error::kDeviceUnavailable || number == error::kDriveNotReady ||
         number == error::kNoPictureObject;
}

struct Corner {
  int x, y;
};
constexpr Corner kCorners[ba::kGroups] = {{10, 10}, {510, 10}, {10, 140}, {510, 140}};

void mark(platform::Screen& screen, int x, int y, int magnification) {
  screen.graphicText(x, y, "×"_sj, 5, magnification, magnification);
}

// Marks follow the number of able members, not their places: with size 4 and able 2, tiles 3 and 4
// get the cross. A single picture is marked only when nobody can act.
void drawTiles(Context& ctx, Corner c, int size, int able, bool onePicture) {
  platform::Screen& screen = ctx.io.screen();
  const platform::Picture& picture = ctx.io.picture();
  if (size == 1 || onePicture) {
    picture.draw(screen, c.x, c.y, 120, 120);
    if (able == 0) mark(screen, c.x + 20, c.y + 16, 5);
  } else if (size <= 4) {
    for (int k = 1; k <= size; ++k) {
      // Tiles 1-4 run left to right, then down: k = 3 gives x offset 0 and y offset 60.
      const int x = c.x + 60 * (1 - k % 2), y = c.y + 60 * (k / 3);
      picture.draw(screen, x, y, 60, 60);
      if (k > able) mark(screen, x + 12, y + 10, 2);
    }
  } else if (size <= 6) {
    // With five or six members the first gets the 80-pixel picture and the rest line its right and
    // lower edges; five leave the last corner empty.
    picture.draw(screen, c.x, c.y, 80, 80);
    if (able == 0) mark(screen, c.x + 16, c.y + 14, 3);
    const Corner small[] = {{c.x + 80, c.y}, {c.x + 80, c.y + 40}, {c.x, c.y + 80}, {c.x + 40, c.y + 80}, {c.x + 80, c.y + 80}};
    for (int k = 2; k <= size; ++k) {
      const Corner s = small[k - 2];
      picture.draw(screen, s.x, s.y, 40, 40);
      if (k > able) mark(screen, s.x + 12, s.y + 11, 1);
    }
  } else {
    for (int k = 1; k <= size; ++k) {
      const int x = c.x + 40 * ((k + 2) % 3), y = c.y + 40 * ((k - 1) / 3);
      picture.draw(screen, x, y, 40, 40);
      if (k > able) mark(screen, x + 12, y + 11, 1);
    }
  }
}

void writeMissingNote(platform::Screen& screen, int g, int number) {
  const int x = (g % 2) * 530 + 16, y = (g / 2) * 126 + 72;
  screen.graphicText(x - 8, y - 18, "Graphic Data", 15);
  screen.graphicText(x + 8, y, "No." + data::singleText(static_cast<float>(number)), 15);
  screen.graphicText(x, y + 18, "Not Found", 15);
}

/// The picture's file: its number in upper-case hexadecimal and "M.BMP".
}  // namespace

void rollGroupSize(Context& ctx, const BattleState& state, int g) {
  data::Tables& t = ctx.tables;
  const int row = ba::groupMonster(t, g);
  // With an ability scale of 18 and bestIdentify 9 the draw must stay below 18 / 54, a third. A
  // miss leaves the name column as it was.
  if (ctx.random.next() * (t.ParameterBlock(pb::kAbilityScale) * 3) < state.bestIdentify * 2)
    ba::setNameColumn(t, g, ba::kTrueName);
  const int size = mon::groupSizeConstant(t, row) + dice(ctx.random, mon::groupSizeDice(t, row), mon::groupSizeFaces(t, row));
  ba::setGroupSize(t, g, std::min(size, kLargestGroup));
}

void formGroupMembers(Context& ctx, BattleState& state, int g) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  const int row = ba::groupMonster(t, g);
  state.pictureGroup = g;
  drawGroupPicture(ctx, state);
  screen.setColour(7);
  screen.locate(20, g + 1);
  screen.print(data::printedNumber(g + 1));
  screen.setColour(6);
  screen.locate(24, g + 1);
  screen.print(t.MonsterNames(row, ba::nameColumn(t, g)));
  screen.locate(44, g + 1);
  screen.print(data::printedNumber(ba::groupSize(t, g)));
  for (int m = 0; m < ba::groupSize(t, g); ++m) rollMember(ctx, g, m);
}

void rollMember(Context& ctx, int g, int m) {
  data::Tables& t = ctx.tables;
  const int row = ba::groupMonster(t, g);
  ba::setMemberAgility(t, g, m, mon::agilityConstant(t, row) + dice(ctx.random, mon::agilityDice(t, row), mon::agilityFaces(t, row)));
  const int hp = mon::hitPointConstant(t, row) + dice(ctx.random, mon::hitPointDice(t, row), mon::hitPointFaces(t, row));
  ba::setMemberState(t, g, m, ba::member::kMaxHitPoints, hp);
  // One roll fills both fields, so a new member starts with full hit points.
  ba::setMemberState(t, g, m, ba::member::kHitPoints, hp);
  ba::setMemberState(t, g, m, ba::member::kArmourClass, mon::armourClass(t, row));
  ba::setMemberState(t, g, m, ba::member::kSpellEvasion, mon::spellFailChance(t, row));
  if (const int holy = mon::holySpellLevel(t, row); holy > 0) fillSpellCapacity(t, g, m, ba::member::kHolyCapacity, holy);
  if (const int magic = mon::magicSpellLevel(t, row); magic > 0) fillSpellCapacity(t, g, m, ba::member::kMagicCapacity, magic);
}

// `level` indexes tables of ten entries and must not pass 9. Level 5 gives 2 × 5 × 5 = 50 points,
// or the digits 3456 in `first` (three casts of level 4 up to six of level 1) and 2 in `first + 1`
// for level 5.
void fillSpellCapacity(data::Tables& t, int g, int m, int first, int level) {
  if (data::settings::spellSystem(t) == data::settings::kSpellPoints) {
    ba::setMemberState(t, g, m, first + 1, 0);
    ba::setMemberState(t, g, m, first, 2 * level * level);
    return;
  }
  ba::setMemberState(t, g, m, first, kLowLevels[level]);
  if (level >= kFirstHighLevel) ba::setMemberState(t, g, m, first + 1, kHighLevels[level]);
}

void drawGroupPicture(Context& ctx, BattleState& state) {
  data::Tables& t = ctx.tables;
  const int g = state.pictureGroup;
  if (!data::settings::monsterPicturesShown(t)) return;
  // The cell is a count and g starts at 0: with 2, groups 0 and 1 get pictures.
  if (t.ParameterBlock(pb::kGroupsWithPictures) <= g) return;
  const int row = ba::groupMonster(t, g);
  state.pictureNumber = ba::nameColumn(t, g) == ba::kTrueName ? mon::truePicture(t, row) : mon::unidentifiedPicture(t, row);
  if (state.pictureNumber == 0) return;
  try {
    ctx.io.picture().load(ctx.io.files(), mon::pictureFile(state.pictureNumber));
    const bool onePicture = data::party::onePictureAlways(t);
    drawTiles(ctx, kCorners[g], ba::groupSize(t, g), ba::ableMembers(t, g), onePicture);
  } catch (const RuntimeError& e) {
    if (isPictureError(e.number())) writeMissingNote(ctx.io.screen(), g, state.pictureNumber);
  }
  ctx.io.files().closeAll();
  ctx.io.picture().free();
}

}  // namespace tarno::battle
