/*
 * Builds a headless platform over a temporary folder, and lists the graphic texts in a screen's
 * draw log in the order they were drawn.
 */
#include "support/headless_fixture.hpp"

#include <string>

#include "core/sjis.hpp"
#include "support/held_folders.hpp"

namespace tarno::test {

// Members are built in the order they are declared: the folder exists before it is held, and the
// device and files before the platform takes them.
HeadlessRig::HeadlessRig(platform::Script script)
    : device(std::move(script)),
      files(holdFolder(folder.path())),
      platform(device, files, platform::Font::standard()) {}

std::vector<std::string> graphicTextsOf(const platform::Screen& screen) {
  std::vector<std::string> texts;
  for (const platform::DrawOp& op : screen.drawLog()) {
    if (op.kind != platform::DrawOp::Kind::GraphicText) continue;
    texts.push_back(std::to_string(op.x1) + " " + std::to_string(op.y1) + " " + std::to_string(op.hmag) + "x" +
                    std::to_string(op.vmag) + " " + std::to_string(op.colour) + " " + sjis::toUtf8(op.text));
  }
  return texts;
}

}  // namespace tarno::test
