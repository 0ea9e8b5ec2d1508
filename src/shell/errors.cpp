#include "shell/errors.hpp"

#include <cmath>
#include <string>

#include "core/flow.hpp"
#include "core/sjis.hpp"
#include "data/line_format.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"
#include "ui/waits.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::shell {
namespace {

using namespace tarno::literals;
namespace pb = data::pb;

constexpr int kAny = ResumeRule<Step>::kAny;
constexpr int kFirstAlias = 3;

const ResumeTable<Step>& mainHandler() {
  static const ResumeTable<Step> table{
      {error::kFileNotFound, kAny, kAny, Step::MissingScenario},
      {kAny, kAny, kAny, Step::Unrecoverable},
  };
  return table;
}

/// Closes the media alias of the current sound format. A sound format that
/// names no alias (a damaged user file) sends nothing: raising here would
/// lead straight back to the screen that called this.
void closeMusic(Context& ctx) {
  const long index = std::lround(kFirstAlias + ctx.tables.ParameterBlock(pb::kSoundFormat));
  if (index < 0 || index >= static_cast<long>(ctx.tables.SoundStrings.extent(0))) return;
  ctx.io.mci("CLOSE " + ctx.tables.SoundStrings(index));
}

bool clickInside(const Context& ctx, int left, int top, int right, int bottom) {
  const double x = ctx.tables.ParameterBlock(pb::kClickX);
  const double y = ctx.tables.ParameterBlock(pb::kClickY);
  return x >= left && x <= right && y >= top && y <= bottom;
}

}  // namespace

std::optional<Step> dispatchError(Context& ctx, ShellState& state, const RuntimeError& error) {
  ctx.io.files().closeAll();
  state.errorNumber = error.number();
  state.errorSite = error.site();
  const int phase = static_cast<int>(ctx.tables.ParameterBlock(pb::kFileLoadPhase));
  return mainHandler().lookup(error.number(), error.site(), phase);
}

Step missingScenario(Context& ctx, ShellState& state) {
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  screen.locate(30, 13);
  screen.print("シナリオデータがありません"_sj);
  ctx.tables.ParameterBlock(pb::kClickFlag) = 0;
  ctx.io.clickEvent(true);
  ui::waitKey(ctx, 15, state.promptBlink);
  if (ctx.tables.ParameterBlock(pb::kClickFlag).value() == 0) ctx.io.clickEvent(false);
  return Step::Restart;
}

Step unrecoverableError(Context& ctx, const ShellState& state) {
  closeMusic(ctx);
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(6);
  screen.locate(26, 10);
  screen.print("回復不可能なエラーが発生しました"_sj);
  screen.locate(28, 12);
  screen.print("ウィンドウを閉じてください"_sj);
  screen.locate(30, 15);
  screen.print(data::printedNumber(state.errorNumber) +
               data::printedNumber(state.errorSite));
  // Only closing the window ends this; it throws out of the idle round.
  for (;;) ctx.io.yield();
}

Step closeWait(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  ui::drawButton(screen, 270, 392, 370, 431);
  screen.graphicText(296, 404, "閉じる"_sj, 13);
  closeMusic(ctx);
  for (;;) {
    // Keys are not read here; only a click counts.
    ui::waitForClick(ctx);
    if (clickInside(ctx, 270, 393, 370, 431)) return Step::EndProgram;
  }
}

Step endProgram(Context& ctx) {
  ctx.io.screen().clear();
  return Step::Ended;
}

}  // namespace tarno::shell
