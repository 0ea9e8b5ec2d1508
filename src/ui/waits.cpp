#include "ui/waits.hpp"

#include <cmath>

#include "core/sjis.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"

namespace tarno::ui {
namespace {

namespace pb = data::pb;

constexpr int kPollMs = 10;
constexpr int kBlinkCycle = 100;  // the count runs 0-100
constexpr int kFirstPromptAt = 1;
constexpr int kSecondPromptAt = 51;
constexpr int kFirstPromptTerm = 91;
constexpr int kSecondPromptTerm = 92;
constexpr double kEndlessMessageTime = 10000;

bool clicked(const Context& ctx) { return ctx.tables.ParameterBlock(pb::kClickFlag).value() != 0; }

void startWait(Context& ctx) {
  ctx.tables.ParameterBlock(pb::kClickFlag) = 0;
  ctx.io.clickEvent(true);
}

/// After a wait that a key ended the event is still on.
void endWait(Context& ctx) {
  if (!clicked(ctx)) ctx.io.clickEvent(false);
}

/// Blanks the prompt band of `row` and writes a prompt term centred on column 39.
void showPrompt(Context& ctx, int row, int term) {
  platform::Screen& screen = ctx.io.screen();
  screen.locate(24, row);
  screen.print(std::string(30, ' '));
  const std::string& text = ctx.tables.TermTable(term);
  screen.locate(sjis::centredColumn(39, text), row);
  screen.print(text);
}

/// Polls until a key or a click, alternating the two prompt terms on `row`
/// as `blink` counts the polls. Returns the key taken.
std::string blinkUntilInput(Context& ctx, int row, int& blink) {
  for (;;) {
    std::string key = ctx.io.inkey();
    if (clicked(ctx) || !key.empty()) return key;
    ++blink;
    ctx.io.sleep(kPollMs);
    if (blink > kBlinkCycle) blink = 0;
    if (blink == kFirstPromptAt) showPrompt(ctx, row, kFirstPromptTerm);
    if (blink == kSecondPromptAt) showPrompt(ctx, row, kSecondPromptTerm);
  }
}

}  // namespace

void armClickHandler(Context& ctx) {
  data::Tables& tables = ctx.tables;
  ctx.io.setClickHandler([&tables](int x, int y) {
    tables.ParameterBlock(pb::kClickX) = x;
    tables.ParameterBlock(pb::kClickY) = y;
    tables.ParameterBlock(pb::kClickFlag) = 1;
  });
}

Input waitForInput(Context& ctx) {
  startWait(ctx);
  std::string key;
  do {
    key = ctx.io.inkey();
    ctx.io.sleep(kPollMs);
  } while (!clicked(ctx) && key.empty());
  if (clicked(ctx)) return {"", true};
  ctx.io.clickEvent(false);
  return {key, false};
}

std::string waitForKeyOrArea(Context& ctx, std::span<const ClickArea> areas) {
  for (;;) {
    Input input = waitForInput(ctx);
    if (!input.clicked) return input.key;
    const int x = static_cast<int>(ctx.tables.ParameterBlock(pb::kClickX));
    const int y = static_cast<int>(ctx.tables.ParameterBlock(pb::kClickY));
    for (const ClickArea& area : areas) {
      if (area.holds(x, y)) return std::string(area.key);
    }
  }
}

void messageWait(Context& ctx) {
  const double time = ctx.tables.ParameterBlock(pb::kMessageTime);
  if (time == 0) return;
  if (time == kEndlessMessageTime) {
    platform::Screen& screen = ctx.io.screen();
    screen.setColour(4);
    startWait(ctx);
    int blink = 0;
    blinkUntilInput(ctx, 15, blink);
    // The whole prompt band, so that no letter of a longer prompt is left.
    screen.locate(24, 15);
    screen.print(std::string(30, ' '));
    screen.setColour(6);
    endWait(ctx);
    return;
  }
  // One uninterruptible pause; keys typed meanwhile stay queued.
  const int ms = static_cast<int>(std::floor(time / 20)) * kPollMs;
  if (ms > 0) ctx.io.sleep(ms);
}

void promptWait(Context& ctx) {
  ctx.tables.ParameterBlock(pb::kClickFlag) = 0;
  ctx.io.screen().setColour(4);
  ctx.io.clickEvent(true);
  int blink = 0;
  blinkUntilInput(ctx, 23, blink);
  endWait(ctx);
}

std::string waitKey(Context& ctx, int row, int& blink) { return blinkUntilInput(ctx, row, blink); }

}  // namespace tarno::ui
