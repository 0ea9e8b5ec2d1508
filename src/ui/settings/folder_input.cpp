// The folder typed below a drive's root, shown as the pattern of the music
// file names it gives and confirmed with yes or no. A name that cannot
// serve is asked for again, as is one the user turns down.

#include <array>
#include <optional>
#include <string>

#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/fields/file_prefix.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"
#include "ui/settings/screens.hpp"
#include "ui/settings/sound_prefix.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"
#include "ui/yes_no.hpp"

namespace tarno::ui::settings {
namespace {

using namespace tarno::literals;
namespace pb = data::pb;

constexpr ui::YesNoPlace kButtons{.yesLeft = 215, .yesRight = 293, .noLeft = 303, .noRight = 381, .top = 320, .bottom = 358,
                                  .yesLabelX = 230, .noLabelX = 326, .labelY = 330};

/// The prefix for the name the user types, once it is one that can serve.
std::string typedPrefix(Context& ctx, char drive) {
  platform::Screen& screen = ctx.io.screen();
  const std::string slot = slotPart(ctx.tables.FilePrefix(data::prefix::kSoundSet));
  for (;;) {
    screen.clear();
    screen.setColour(7);
    screen.locate(20, 8);
    const std::string typed = ctx.io.lineInput("フォルダ名は何にしますか ?  "_sj);
    ui::printAt(screen, 20, 8, std::string(40, ' '));
    if (std::optional<std::string> prefix = typedFolderPrefix(drive, typed, slot)) return *prefix;
  }
}

bool confirmed(Context& ctx, const std::string& prefix) {
  platform::Screen& screen = ctx.io.screen();
  const data::Tables& t = ctx.tables;
  screen.graphicText(50, 150, prefix + "-????." + t.SoundStrings(num::whole(t.ParameterBlock(pb::kSoundFormat))), 13,
                     2, 2);
  screen.setColour(7);
  ui::printAt(screen, 30, 15, "よろしいですか ?"_sj);
  const auto buttons = ui::yesNoButtons(kButtons);
  ui::drawMenu(screen, buttons);
  return ui::waitForYesNo(ctx, buttons).yes;
}

}  // namespace

std::string askTypedFolder(Context& ctx, char drive) {
  for (;;) {
    const std::string prefix = typedPrefix(ctx, drive);
    if (confirmed(ctx, prefix)) return prefix;
  }
}

}  // namespace tarno::ui::settings
