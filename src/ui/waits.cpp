#include "ui/waits.hpp"

#include <algorithm>
#include <cmath>

#include "core/sjis.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"

namespace tarno::ui {
namespace {

namespace pb = data::pb;

constexpr int kPollMs = 10;
/// The most polls a wait for nothing but input lets pass at once.
constexpr int kLongestIdleSteps = 100;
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

/// `blink` one poll further on: the count wraps after its cycle.
int nextBlink(int blink) { return blink + 1 > kBlinkCycle ? 0 : blink + 1; }

/// The polls until the count reaches the next prompt change.
int pollsToNextPrompt(int blink) {
  int polls = 1;
  for (int b = nextBlink(blink); b != kFirstPromptAt && b != kSecondPromptAt; b = nextBlink(b)) ++polls;
  return polls;
}

/// Polls until a key or a click, alternating the two prompt terms on `row`
/// as `blink` counts the polls. Between two prompt changes nothing is drawn,
/// so the wait idles through those polls at once. Returns the key taken.
std::string blinkUntilInput(Context& ctx, int row, int& blink) {
  for (;;) {
    std::string key = ctx.io.inkey();
    if (clicked(ctx) || !key.empty()) return key;
    for (int passed = ctx.io.idle(pollsToNextPrompt(blink)); passed > 0; --passed) {
      blink = nextBlink(blink);
      if (blink == kFirstPromptAt) showPrompt(ctx, row, kFirstPromptTerm);
      if (blink == kSecondPromptAt) showPrompt(ctx, row, kSecondPromptTerm);
    }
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
    // A key still gets the poll's sleep, in which a click may overrule it.
    if (key.empty() && !clicked(ctx)) {
      ctx.io.idle(kLongestIdleSteps);
    } else {
      ctx.io.sleep(kPollMs);
    }
  } while (!clicked(ctx) && key.empty());
  if (clicked(ctx)) return {"", true};
  ctx.io.clickEvent(false);
  return {key, false};
}

Click waitForClick(Context& ctx) {
  startWait(ctx);
  while (!clicked(ctx)) ctx.io.yield();
  return lastClick(ctx);
}

Click lastClick(const Context& ctx) {
  return {static_cast<int>(ctx.tables.ParameterBlock(pb::kClickX)), static_cast<int>(ctx.tables.ParameterBlock(pb::kClickY))};
}

std::string waitForKeyOrArea(Context& ctx, std::span<const ClickArea> areas) {
  return waitForMeaning(
      ctx, [](const std::string& key) { return std::optional<std::string>(key); },
      [areas](Click c) -> std::optional<std::string> {
        for (const ClickArea& area : areas) {
          if (area.holds(c.x, c.y)) return std::string(area.key);
        }
        return std::nullopt;
      });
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

void blinkingWait(Context& ctx, int column, int row, int colour, BlinkCounts counts) {
  platform::Screen& screen = ctx.io.screen();
  startWait(ctx);
  screen.setColour(colour);
  int counter = 0;
  int shown = -1;
  int passed = 1;
  for (;;) {
    const std::string key = ctx.io.inkey();
    if (clicked(ctx)) return;
    if (!key.empty()) break;
    // Each poll that passed counts, so the words change as often as when
    // every poll woke the program.
    for (; passed > 0; --passed) counter = counter + 1 > counts.restartAfter ? 0 : counter + 1;
    if (counter >= counts.firstAt) {
      const int phase = (counter - counts.firstAt) / counts.turn % 2;
      if (phase != shown) {
        screen.locate(column, row);
        screen.print(phase == 0 ? "Click Left Button" : "   Hit Any Key   ");
        shown = phase;
      }
    }
    // One wait up to the next change of words or the count's restart,
    // which input ends early.
    const int toChange = counter < counts.firstAt ? counts.firstAt - counter
                                                  : counts.turn - (counter - counts.firstAt) % counts.turn;
    passed = ctx.io.idle(std::max(1, std::min(toChange, counts.restartAfter + 1 - counter)));
  }
  ctx.io.clickEvent(false);
}

std::string waitKey(Context& ctx, int row, int& blink) { return blinkUntilInput(ctx, row, blink); }

void dropWaitingKeys(Context& ctx) {
  while (!ctx.io.pendingKey().empty()) {
  }
}

}  // namespace tarno::ui
