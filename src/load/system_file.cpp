/*
 * Draws the opening screens of a load and reads the system file's blocks into the tables. Control
 * goes from the picture to the system file, its end step and then the user file, with each step
 * returning the LoadStep that follows it. The steps share LoadRun: errorSite names the stage under
 * way, and titleShown tells the reading step whether a picture already stands. The kFileLoadPhase
 * cell marks how much of a file has been read.
 */
#include "load/system_file.hpp"

#include <array>
#include <span>
#include <string>

#include "core/sjis.hpp"
#include "data/builtin_words.hpp"
#include "data/fields/file_prefix.hpp"
#include "data/fields/terms.hpp"
#include "data/files/editor_readers.hpp"
#include "data/files/layout.hpp"
#include "data/files/text_cut.hpp"
#include "data/parameter_block.hpp"
#include "data/startup_tables.hpp"
#include "data/slots.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/title.hpp"

namespace tarno::load {
namespace {

using namespace tarno::literals;
using data::files::Block;

constexpr int kPictureLeft = 70, kPictureTop = 5, kPictureWidth = 500, kPictureHeight = 400;
constexpr int kLoadingPauseMs = 200;
constexpr int kTitleFill = 10;
constexpr int kNameRow = 17;
constexpr int kNameCentre = 33;

const std::string kSystemLoading = "ただいま　ＳＹＳＴＥＭ　ＤＡＴＡ　読み込み中"_sj;
const std::string kUserLoading = "　ただいま　ＵＳＥＲ　ＤＡＴＡ　読み込み中　"_sj;
const std::string kNameLabel = "シナリオ名   "_sj;

// Both bounds count from 1 and are inclusive: systemBlocks(2, 5) skips one block and yields four,
// the entries at indexes 1 to 4.
std::span<const Block> systemBlocks(int first, int last) {
  return std::span<const Block>(data::files::kSystemFile).subspan(static_cast<std::size_t>(first - 1),
                                                            static_cast<std::size_t>(last - first + 1));
}

/// The clear grey-blue screen with the title lines and the scenario's name,
/// cut to its kept length in the table.
void drawLoaderTitle(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  screen.filledBox(0, 0, 639, 431, kTitleFill);
  ui::drawTitle(screen);
  screen.locate(10, 9);
  screen.print(std::string(65, ' '));
  data::Text& name = ctx.tables.TermTable(data::terms::kScenarioName);
  // Without a name the screen keeps its title lines but gets no label either.
  if (name.empty()) return;
  name = data::files::cutText(name, kTitleNameBytes);
  // The start column is worked out from the name's bytes alone, and the label is printed in front
  // of it: a name of 20 bytes starts the line at column 33 - 10 = 23.
  screen.locate(kNameCentre - static_cast<int>(name.size() / 2), kNameRow);
  screen.print(kNameLabel + name);
}

/// What only a format-2 system file holds, back to 0 and the start-up
/// words, so that a format-1 scenario keeps nothing of one read earlier.
void resetFormat2Parts(data::Tables& t) {
  data::files::resetSystemFormat2Parts(t, data::startupTables()->TermTable);
}

}  // namespace

// A view into kUserLoading, which stands earlier in the same file and so is initialised first; the
// string has to live as long as the view is used.
const std::string_view kUserLoadingLine = kUserLoading;

void showLoadingLine(Context& ctx, std::string_view text) {
  ui::printAt(ctx.io.screen(), 20, 23, text);
  ctx.io.sleep(kLoadingPauseMs);
}

LoadStep showTitlePicture(Context& ctx, LoadRun& run) {
  run.errorSite = site::kTitlePicture;
  // Stays false until the picture has been drawn, so a load broken off in between leaves the
  // reading step free to draw its own title.
  run.titleShown = false;
  platform::Picture& picture = ctx.io.picture();
  picture.load(ctx.io.files(), data::titlePictureName(ctx.tables.FilePrefix(data::prefix::kSlot)));
  ctx.io.screen().clear();
  picture.draw(ctx.io.screen(), kPictureLeft, kPictureTop, kPictureWidth, kPictureHeight);
  ctx.io.files().closeAll();
  picture.free();
  run.titleShown = true;
  return LoadStep::SystemFile;
}

LoadStep readSystemFile(Context& ctx, LoadRun& run) {
  data::Tables& t = ctx.tables;
  t.ParameterBlock(data::pb::kFileLoadPhase) = phase::kEssential;
  // Anything other than 2 in the cell counts as format 1.
  const int format = t.ParameterBlock(data::pb::kScenarioFormat) == 2 ? 2 : 1;
  ctx.io.files().openInput(data::systemFileName(t.FilePrefix(data::prefix::kSlot), format),
                           data::files::kLargestSystemFile);
  // Must come before the first read, because the blocks of the file then overwrite the start-up
  // words with the scenario's own.
  if (format < 2) resetFormat2Parts(t);
  data::ItemReader in(ctx.io.files());
  const data::files::Target target(t, run.system);
  // The first block is read in two pieces, entry 0 and then entries 1 to 12, because the title
  // screen needs the scenario's name before the rest is in.
  static constexpr std::array<Block, 2> kFirstBlock{data::files::layout::list(data::files::Data::TermTable, 0, 0),
                                                    data::files::layout::list(data::files::Data::TermTable, 1, 12)};
  data::files::readBlocks(in, target, std::span(kFirstBlock).first(1));
  showLoadingLine(ctx, kSystemLoading);
  // Straight after showTitlePicture the site is still kTitlePicture, and this branch merely moves
  // it on. The loader's title is drawn when the site has already changed and no picture was shown.
  if (run.errorSite == site::kTitlePicture) {
    run.errorSite = site::kSystemFile;
  } else if (!run.titleShown) {
    drawLoaderTitle(ctx);
  }
  data::files::readBlocks(in, target, std::span(kFirstBlock).subspan(1));
  data::files::readBlocks(in, target, systemBlocks(2, data::files::kSystemEssentialBlocks));
  // Changed once the essential blocks are in, so the phase tells whether a read that breaks off
  // has left the tables without something they need.
  t.ParameterBlock(data::pb::kFileLoadPhase) = phase::kSystemRest;
  const int last = format < 2 ? data::files::kSystemFormat1Blocks : static_cast<int>(data::files::kSystemFile.size());
  data::files::readBlocks(in, target, systemBlocks(data::files::kSystemEssentialBlocks + 1, last));
  return LoadStep::SystemFileEnd;
}

LoadStep finishSystemFile(Context& ctx, LoadRun& run) {
  ctx.io.files().closeAll();
  // Needs the scenario's terms in the table, so it cannot run before the reading step.
  data::composeTermWords(ctx.tables);
  showLoadingLine(ctx, kUserLoading);
  // The phase still says kSystemRest here; the user file starts again with blocks that must be
  // present.
  ctx.tables.ParameterBlock(data::pb::kFileLoadPhase) = phase::kEssential;
  run.errorSite = site::kUserFormat2;
  return LoadStep::UserFormat2;
}

}  // namespace tarno::load
