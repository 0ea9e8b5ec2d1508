// The message-file square: a page of up to 20 lines from a file of its own,
// shared by every scenario, or the report that the file is not there; then
// the walk screen again. The file's errors come back through the walk's
// error handling (walk.cpp), which resumes at the report or at the wait.

#include <cstdint>
#include <cstdio>
#include <string>

#include "core/sjis.hpp"
#include "data/parameter_block.hpp"
#include "dungeon/square_events.hpp"
#include "dungeon/walk_parts.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::dungeon {
namespace {

namespace pb = data::pb;

constexpr int kPageLines = 20;
constexpr int kFirstColumn = 9;
/// A line longer than the row from its first column would wrap into the
/// next row: it stops at the row's end instead.
constexpr std::size_t kLineBytes = 80 - kFirstColumn;
constexpr int kPromptRow = 22;
/// The most a message file holds: a page of 20 lines, however long, and
/// far more. A larger file is refused unread, with the report of a file
/// that is not there.
constexpr std::size_t kLargestMessageFile = 64 * 1024;

std::string fileOfSquare(Walk& w) { return messageFileName(squareParameter(w, 0)); }

}  // namespace

std::string messageFileName(int number) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%X", static_cast<std::uint32_t>(number));
  return std::string(digits) + "C.DAT";
}

void showMessagePage(platform::FileSystem& files, platform::Screen& screen, std::string_view name) {
  files.openInput(name, kLargestMessageFile);
  screen.clear();
  for (int row = 1; row <= kPageLines; ++row) {
    const std::string line = files.readLine();
    ui::printAt(screen, kFirstColumn, row, sjis::cutToBytes(line, kLineBytes));
  }
  files.close();
}

DungeonStep showMessageFile(Walk& w) {
  w.state.savedErrorSite = w.state.errorSite;
  w.state.errorSite = kMessageFileSite;
  w.ctx.io.screen().setColour(6);
  showMessagePage(w.ctx.io.files(), w.ctx.io.screen(), fileOfSquare(w));
  return DungeonStep::MessageFileWait;
}

DungeonStep reportMissingMessageFile(Walk& w) {
  platform::Screen& screen = w.ctx.io.screen();
  screen.setColour(3);
  ui::printAt(screen, 31, 8, "MESSAGE DATA FILE");
  ui::printAt(screen, 36, 10, fileOfSquare(w));
  ui::printAt(screen, 35, 12, "NOT FOUND");
  return DungeonStep::MessageFileWait;
}

DungeonStep waitAfterMessageFile(Walk& w) {
  data::Tables& t = w.t();
  platform::Screen& screen = w.ctx.io.screen();
  t.ParameterBlock(pb::kClickFlag) = 0;
  screen.setColour(4);
  w.ctx.io.clickEvent(true);
  if (!ui::waitKey(w.ctx, kPromptRow, w.state.promptBlink).empty()) w.ctx.io.clickEvent(false);
  screen.clear();
  screen.setColour(6);
  screen.box(5, 17, 635, 413, 15);
  w.state.errorSite = w.state.savedErrorSite;
  if (Detour d = redraw(w)) return *d;
  if (t.ParameterBlock(pb::kScreenDisplayMode) < 2) drawPanel(w);
  return DungeonStep::Input;
}

}  // namespace tarno::dungeon
