/*
 * Loads floor files into the store of all floors, leaving them scrambled. For each floor the
 * entries are cleared, the format 2 file is tried, then the format 1 file, and if neither exists
 * the floor gets a missing mark. A phase number in ParameterBlock tells the error steering which
 * file was being handled, and FloorFileState records how much was found. Items that a short file
 * lacks are padded last, once the file's key is known.
 */
#include "data/files/floor_store.hpp"

#include <span>

#include "core/flow.hpp"
#include "core/site_ranges.hpp"
#include "data/fields/floor.hpp"
#include "data/files/block_io.hpp"
#include "data/files/layout.hpp"
#include "data/parameter_block.hpp"
#include "data/slots.hpp"
#include "platform/files.hpp"

namespace tarno::data::files {
namespace {

// These values are written to the tables as the load phase and matched again in the steering rows,
// so both uses must agree.
constexpr int kPhaseFormat2 = 2;
constexpr int kPhaseFormat1 = 3;

enum class Step { Format2 = sites::kDataFloorStore.first, Format1, Missing, End };
static_assert(sites::keepsTo(sites::kDataFloorStore, Step::Format2, Step::End), "the steps keep to their site range");

// Takes the store's index, which starts at 0, so floor 1 is cleared with f = 0. Clearing first
// keeps data of an earlier scenario from showing through where a file is short or missing.
void clearStoredFloor(Tables& t, int f) {
  for (int x = 0; x < kFloorSide; ++x) {
    for (int y = 0; y < kFloorSide; ++y) {
      for (int l = 0; l < kFloorLayers; ++l) t.AllFloorsStore(f, x, y, l) = 0;
    }
  }
  for (int i = 0; i < 3; ++i) t.FloorFileKeys(f, i) = 0;
  for (int text = 0; text < kFloorTextCount; ++text) {
    for (int p = 0; p < kFloorTextLength; ++p) t.StoredFloorTexts(f, text, p) = 0;
  }
  for (int i = 0; i < 5; ++i) t.StoredFloorSettings(f, i) = 0;
  t.FloorFileState(f) = kNoFloorFile;
}

}  // namespace

void loadStoredFloor(platform::FileSystem& files, Tables& t, std::string_view slot, int floor) {
  const std::string format2Name = floorFileName(slot, floor, 2);
  const int f = floor - 1;
  clearStoredFloor(t, f);
  Single& phase = t.ParameterBlock(pb::kFileLoadPhase);
  phase = kPhaseFormat2;
  FileValues values{};
  const Target target(t, values, f);
  // A format 2 file may end early and still counts as read. Format 1 has no such row, so its early
  // end is not absorbed here and the padding below is not reached.
  const ResumeTable<Step> steering{
      {error::kFileNotFound, ResumeRule<Step>::kAny, kPhaseFormat2, Step::Format1},
      {error::kFileNotFound, ResumeRule<Step>::kAny, kPhaseFormat1, Step::Missing},
      {error::kPastEnd, ResumeRule<Step>::kAny, kPhaseFormat2, Step::End},
  };
  const std::span<const Block> wholeLayout(kFloorFile);
  std::span<const Block> layout;  // that of the file being read
  std::size_t itemsRead = 0;
  const auto run = [&](Step step) {
    switch (step) {
      case Step::Format2: {
        files.openInput(format2Name, kLargestFloorFile);
        // Set only after the open succeeds, so a missing file leaves kNoFloorFile from the
        // clearing.
        t.FloorFileState(f) = kOlderFloorFile;
        // The whole layout is kept although it is read in two parts: the count runs on across both
        // calls, and the padding measures it against all blocks.
        layout = wholeLayout;
        itemsRead = 0;
        ItemReader in(files);
        readBlocks(in, target, layout.first(kFloorFormat1Blocks), itemsRead);
        // Reached only when the blocks shared with format 1 are complete. A file that ends later
        // keeps this state, and its tail is padded.
        t.FloorFileState(f) = kFullFloorFile;
        readBlocks(in, target, layout.subspan(kFloorFormat1Blocks), itemsRead);
        return Step::End;
      }
      case Step::Format1: {
        // Set before the open, since with the format 2 phase a second missing file would be
        // steered back to this step again and again.
        phase = kPhaseFormat1;
        files.openInput(floorFileName(slot, floor, 1), kLargestFloorFile);
        t.FloorFileState(f) = kOlderFloorFile;
        layout = wholeLayout.first(kFloorFormat1Blocks);
        itemsRead = 0;
        ItemReader in(files);
        readBlocks(in, target, layout, itemsRead);
        return Step::End;
      }
      case Step::Missing:
        // The layout is still empty here, because the failed open came before it was set, so the
        // padding after the loop has nothing to do and the cleared entries remain 0.
        t.StoredFloorSettings(f, floor::store::kMissingMark) = 1;
        return Step::End;
      case Step::End:
        break;
    }
    return Step::End;
  };
  drive(Step::Format2, Step::End, run, [&](const RuntimeError& e) {
    files.closeAll();
    return steering.lookup(e.number(), ResumeRule<Step>::kAny, num::whole(phase));
  });
  files.closeAll();
  // What a file that ended early did not supply decodes to 0, not to the
  // negative of its term.
  padUnread(target, layout, itemsRead, t.FloorFileKeys(f, floor::store::kFileKey));
}

void loadFloorStore(platform::FileSystem& files, Tables& t, std::string_view slot, int floorCount) {
  // A count of 0 reads nothing. An error that leaves loadStoredFloor ends the loop, and the floors
  // after it keep what they held.
  for (int floor = 1; floor <= floorCount; ++floor) loadStoredFloor(files, t, slot, floor);
}

}  // namespace tarno::data::files
