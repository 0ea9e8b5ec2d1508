/*
 * Takes the adventurers of another slot's scenario into the one just loaded. The source is read
 * into the same tables the own scenario uses, so the choice first saves the own slot and series
 * cells in LoadRun. The last step then takes the scramble off, compares the two series, and either
 * puts the own cells back and normalises the roster or refuses. After a refusal the tables hold
 * the source's data and FilePrefix still names its slot, so play cannot go on from there.
 */
#include "load/transfer.hpp"

#include <array>
#include <optional>
#include <span>
#include <string>

#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/file_prefix.hpp"
#include "data/fields/party.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/files/layout.hpp"
#include "data/parameter_block.hpp"
#include "data/scramble.hpp"
#include "data/slots.hpp"
#include "load/system_file.hpp"
#include "load/unpack.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/slot_grid.hpp"
#include "ui/waits.hpp"

namespace tarno::load {

using namespace tarno::literals;

const std::string kRefusedLine = "適正なデータではありません"_sj;

namespace {

namespace adv = data::adventurers;
namespace field = adv::field;
namespace pe = data::party::element;
using data::scramble::Table;

constexpr double kItemsKeptFrom = 10000;  // the series cell of the rules: moved adventurers keep their items
constexpr int kSeriesRows = 11;  // field 51 of rows 0-10
// The own series cells go back for the rows below this one; row 10 is left to
// setAdventurersMovedIn.
constexpr int kTransferMarkRow = 10;
/// The user file's blocks that hold the shop's stock, which the move skips.
constexpr int kStockBlock = 6;
// Both block numbers are indexes from 0, compared directly with the loop counter of
// readTransferSource.
constexpr int kLaterStockBlock = 9;

// A slot can be a source when it holds a scenario of some format and is not the one being loaded.
// The comparison uses the slot's file character, since ownSlot comes from FilePrefix and is not a
// grid number.
bool available(const data::Tables& t, const LoadRun& run, int slot) {
  return data::scenarioFormatOf(t, slot) != 0 && data::slotCharacter(slot) != run.ownSlot;
}

// Needs run.ownSlot to be set, because available() compares against it to show the own slot as
// closed.
void drawSlots(Context& ctx, const LoadRun& run) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  ui::drawChoiceGrid(screen, [&](int slot) {
    if (data::slotNotAvailable(t, slot)) return ui::SlotLook{ui::SlotState::NotAvailable};
    return ui::SlotLook{available(t, run, slot) ? ui::SlotState::Open : ui::SlotState::Closed,
                        data::scenarioFormatOf(t, slot)};
  });
  screen.setColour(6);
  screen.locate(59, 9);
  screen.print("0　　中　止"_sj);
  screen.locate(20, 6);
  screen.print("（キャラクターの移動は１回しかできません）"_sj);
  screen.setColour(7);
  screen.locate(20, 4);
  screen.print("キャラクタデータを移動してくるシナリオは ?"_sj);
}

/// Takes `key`'s terms off every cell that `each` visits (zeros too unless
/// the table leaves them).
template <class Each>
void removeSourceTerms(Table table, double key, Each&& each) {
  const bool keepZeros = data::scramble::skipsStoredZero(table);
  // The visitor hands over each cell with its own subscripts, because the term to subtract depends
  // on the cell's position as well as on the key.
  each([&](auto& cell, std::span<const int> s) {
    if (keepZeros && static_cast<double>(cell) == 0) return;
    cell = static_cast<double>(cell) - data::scramble::termAt(table, key, s);
  });
}

/// The other scenario's roster, counters, walked squares and party made
/// plain with its key. The shop's stock stays the scenario's own.
void removeSourceScramble(data::Tables& t, double key) {
  // Builds a visitor for a two-dimensional table. It holds the table by reference and the counts
  // by value, and goes through the fields of one row before the next row.
  const auto rows = [](auto& array, int rowsCount, int fields) {
    return [&array, rowsCount, fields](auto&& fn) {
      for (int r = 0; r < rowsCount; ++r) {
        for (int f = 0; f < fields; ++f) {
          const std::array<int, 2> s{r, f};
          fn(array(r, f), s);
        }
      }
    };
  };
  removeSourceTerms(Table::CharacterTable, key, rows(t.CharacterTable, data::kRosterSize, 55));
  removeSourceTerms(Table::CharacterCounters, key, rows(t.CharacterCounters, data::kRosterSize, 6));
  removeSourceTerms(Table::ExploredMarks, key, [&](auto&& fn) {
    for (int x = 0; x < data::kFloorSide; ++x) {
      for (int y = 0; y < data::kFloorSide; ++y) {
        for (int g = 0; g < 6; ++g) {
          const std::array<int, 3> s{x, y, g};
          fn(t.ExploredMarks(x, y, g), s);
        }
      }
    }
  });
  removeSourceTerms(Table::PartyState, key, [&](auto&& fn) {
    // Element 30 is included, so 31 elements are made plain.
    for (int i = 0; i <= 30; ++i) {
      const std::array<int, 1> s{i};
      fn(t.PartyState(i), s);
    }
  });
}

/// Every adventurer back in town, the party in town with no lasting
/// effects, nothing walked, the source's parked sound settings dropped, and
/// each row normalised to the scenario's rules.
void bringBackToTown(data::Tables& t) {
  for (int r = 0; r < data::kRosterSize; ++r) {
    // Keeps the last three digits and drops the thousands: 3012 becomes 12.
    t.CharacterTable(r, field::kPlaceAndLevel) = num::mod(t.CharacterTable(r, field::kPlaceAndLevel), 1000);
    t.CharacterTable(r, field::kRestingSquare) = 0;
    t.CharacterTable(r, field::kAcBonus) = 0;
    t.CharacterTable(r, field::kLastExtension) = 0;
  }
  // Clears a whole run of elements, so it relies on the lasting effects standing between these two
  // in the numbering; elements outside the run keep the source's values.
  for (int i = pe::kFloorAndFacing; i <= pe::kInvisibleSteps; ++i) t.PartyState(i) = 0;
  t.ExploredMarks.fill(0);
  for (const int row : {adv::kParkedMusicRow, adv::kParkedSoundRow}) {
    // A cell of 23456 becomes 3456. The player's own settings were already moved to ParameterBlock
    // by unpack and are not touched.
    t.CharacterTable(row, field::kParkedSetting) = num::mod(t.CharacterTable(row, field::kParkedSetting), 10000);
  }
  for (int r = 0; r < data::kRosterSize; ++r) {
    // Hit points are only ever lowered here; a wounded adventurer stays wounded.
    if (t.CharacterTable(r, field::kHitPoints) > t.CharacterTable(r, field::kMaxHitPoints)) {
      t.CharacterTable(r, field::kHitPoints) = t.CharacterTable(r, field::kMaxHitPoints).value();
    }
    // The floors' one-time marks above the first four abilities go.
    for (const int f : {field::kFirstAbilities, field::kFirstAbilities + 1}) {
      t.CharacterTable(r, f) = num::mod(t.CharacterTable(r, f), 10000);
    }
    // Matching has to precede the cut: it copies a value from the partner ability, which may lie
    // above the maximum of the ability that receives it.
    matchSwitchedOffAbilities(t, r);
    capAbilities(t, r);
  }
}

}  // namespace

LoadStep chooseTransferSource(Context& ctx, LoadRun& run) {
  data::Tables& t = ctx.tables;
  // Noted before the grid is drawn and before FilePrefix is changed below; takeAdventurersIn later
  // restores the slot from it.
  run.ownSlot = t.FilePrefix(data::prefix::kSlot);
  drawSlots(ctx, run);
  int chosen = 0;
  for (;;) {
    const std::string key = ui::waitForKeyOrArea(ctx, ui::choiceGridAreas());
    // A cancel leaves here before any table is changed, so the scenario goes on with its own
    // roster.
    if (key == "0") return LoadStep::DerivedValues;
    const std::optional<int> slot = ui::slotOfKey(key);
    // A key that names no slot, or a slot that is closed, is ignored and the wait starts again.
    if (slot && available(t, run, *slot)) {
      chosen = *slot;
      break;
    }
  }
  // The source's user file will overwrite these cells, so this is the last moment to save them.
  for (int row = 0; row < kSeriesRows; ++row) run.ownSeriesCells[row] = t.CharacterTable(row, field::kSeries);
  // From here until takeAdventurersIn restores it, file names are built for the source's slot.
  t.FilePrefix(data::prefix::kSlot) = data::slotCharacter(chosen);
  showLoadingLine(ctx, kUserLoadingLine);
  t.ParameterBlock(data::pb::kFileLoadPhase) = phase::kEssential;
  run.errorSite = site::kTransfer;
  return LoadStep::TransferFormat2;
}

LoadStep readTransferSource(Context& ctx, LoadRun& run, int format) {
  data::Tables& t = ctx.tables;
  ctx.io.files().openInput(data::userFileName(t.FilePrefix(data::prefix::kSlot), format),
                           data::files::kLargestUserFile);
  // Kept for the series check, which refuses a format-1 source.
  run.sourceFormat = format;
  data::ItemReader in(ctx.io.files());
  // The header values go to run.source, which supplies the key for taking the scramble off.
  const data::files::Target target(t, run.source);
  const int blocks = format < 2 ? data::files::kUserFormat1Blocks : static_cast<int>(data::files::kUserFile.size());
  const std::span<const data::files::Block> layout(data::files::kUserFile);
  for (int b = 0; b < blocks; ++b) {
    if (b == kStockBlock || b == kLaterStockBlock) {
      // The file is read in sequence, so the stock's lines must still be consumed; otherwise the
      // next block would start with stock values. The values are dropped and the tables keep the
      // scenario's own stock.
      for (int line = 0; line < layout[b].lines(); ++line) in.readSingle();
      continue;
    }
    data::files::readBlocks(in, target, layout.subspan(static_cast<std::size_t>(b), 1));
  }
  ctx.io.files().closeAll();
  run.errorSite = site::kTitlePicture;
  return LoadStep::TransferTakeIn;
}

LoadStep takeAdventurersIn(Context& ctx, LoadRun& run) {
  data::Tables& t = ctx.tables;
  // Comes before the comparison, because the series cells lie in CharacterTable and are scrambled
  // with the rest of it.
  removeSourceScramble(t, run.source.header[0]);
  // seriesCode reads its cells from the table, so the own cells are put there briefly to get the
  // own code, and the source's cells are then put back for the check.
  std::array<double, kSeriesRows> sourceCells{};
  for (int row = 0; row < kSeriesRows; ++row) sourceCells[row] = t.CharacterTable(row, field::kSeries);
  for (int row = 0; row < kSeriesRows; ++row) t.CharacterTable(row, field::kSeries) = run.ownSeriesCells[row];
  const int ownCode = adv::seriesCode(t);
  for (int row = 0; row < kSeriesRows; ++row) t.CharacterTable(row, field::kSeries) = sourceCells[row];
  // A format-1 user file holds no series cells at all.
  const bool fits = run.sourceFormat == 2 && adv::seriesPosition(t) == data::settings::seriesPosition(t) - 1 && adv::seriesCode(t) == ownCode;
  // A scenario at position 3 accepts a source at position 2 with the same series code; positions 1
  // and 3 are refused, as is a different code.
  if (!fits) {
    platform::Screen& screen = ctx.io.screen();
    screen.clear();
    screen.setColour(7);
    screen.locate(30, 10);
    screen.print(kRefusedLine);
    run.outcome = Outcome::TransferRefused;
    return LoadStep::Done;
  }
  // Later file names must be built from the scenario's own slot again.
  t.FilePrefix(data::prefix::kSlot) = run.ownSlot;
  bringBackToTown(t);
  // The scenario keeps its own place in the series, so that the next
  // scenario of the series finds this one's position in its file.
  for (int row = 0; row < kTransferMarkRow; ++row) t.CharacterTable(row, field::kSeries) = run.ownSeriesCells[row];
  // unpack tests this mark, so once the user file is saved the next load goes straight to the
  // derived values.
  adv::setAdventurersMovedIn(t, true);
  // A cell of exactly 10000 keeps the items; below that, the consecutive item slots of every
  // roster row are emptied.
  if (t.SystemSettings(data::settings::kMonsterHitShopSeriesCell) < kItemsKeptFrom) {
    for (int r = 0; r < data::kRosterSize; ++r) {
      for (int slot = 0; slot < adv::kItemSlotCount; ++slot) t.CharacterTable(r, field::kFirstItemSlot + slot) = 0;
    }
  }
  return LoadStep::DerivedValues;
}

}  // namespace tarno::load
