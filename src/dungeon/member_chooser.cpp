/*
 * Keeps drawing and waiting apart, so a caller can refuse a choice and wait again over the member
 * buttons already on screen. A click or a key is turned into one result, a slot, back or nothing,
 * and chooseMember loops on nothing. Member buttons are drawn and hit-tested through the same two
 * edge functions, which keeps what is seen and what answers in step.
 */
#include "dungeon/member_chooser.hpp"

#include "core/sjis.hpp"
#include "data/parameter_block.hpp"
#include "platform/platform.hpp"
#include "shell/party/slots.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::dungeon {
namespace {

using namespace tarno::literals;
namespace pb = data::pb;

constexpr int kBack = 0;
// Kept apart from 0, which is a real answer, and from the slots, which start at 1.
constexpr int kNone = -1;

int buttonLeft(int slot) { return 30 * slot + 171; }
int buttonRight(int slot) { return 30 * slot + 199; }

void drawBackAndQuestion(platform::Screen& screen, const std::string& question) {
  ui::drawButton(screen, 390, 186, 438, 211);
  screen.graphicText(374, 190, "0  戻る"_sj, 13);
  screen.graphicText(212, 190, question, 15);
}

// Both drawn edges of a member button count; the one-pixel gap between neighbours, such as x 230
// between slots 1 and 2, gives kNone.
int clickedMember(int x, int y, int members) {
  if (x >= 390 && x <= 438 && y >= 190 && y <= 211) return kBack;
  if (y < 218 || y > 241 || x < 201 || x > buttonRight(members)) return kNone;
  for (int slot = 1; slot <= members; ++slot) {
    if (x >= buttonLeft(slot) && x <= buttonRight(slot)) return slot;
  }
  return kNone;
}

int keyedMember(const std::string& key, int members) {
  if (key == "0") return kBack;
  const int slot = ui::keyValue(key);
  return slot >= 1 && slot <= members ? slot : kNone;
}

}  // namespace

void drawMemberChooser(Walk& w, const std::string& question) {
  platform::Screen& screen = w.ctx.io.screen();
  for (int slot = 1; slot <= shell::party::memberCount(w.t()); ++slot) {
    ui::drawButton(screen, buttonLeft(slot), 218, buttonRight(slot), 241);
    screen.graphicText(30 * slot + 178, 221, std::to_string(slot), 13, 2, 1);
  }
  drawBackAndQuestion(screen, question);
}

int chooseMember(Walk& w) {
  const int members = shell::party::memberCount(w.t());
  for (;;) {
    const ui::Input input = ui::waitForInput(w.ctx);
    const int choice = input.clicked ? clickedMember(num::whole(w.t().ParameterBlock(pb::kClickX)),
                                                     num::whole(w.t().ParameterBlock(pb::kClickY)), members)
                                     : keyedMember(input.key, members);
    if (choice != kNone) return choice;
  }
}

void flashRefusal(Walk& w, const std::string& refusal) {
  platform::Screen& screen = w.ctx.io.screen();
  // The box spans the back button as well as the question, which is why refuseInChooser draws both
  // again afterwards.
  screen.filledBox(210, 186, 438, 211, 0);
  screen.graphicText(226, 190, refusal, 7);
  ui::messageWait(w.ctx);
  screen.filledBox(210, 186, 438, 211, 0);
}

void refuseInChooser(Walk& w, const std::string& refusal, const std::string& question) {
  flashRefusal(w, refusal);
  drawBackAndQuestion(w.ctx.io.screen(), question);
}

}  // namespace tarno::dungeon
