#include "support/headless_fixture.hpp"

#include <atomic>
#include <string>

#include "core/sjis.hpp"
#include <unistd.h>

namespace tarno::test {

TempFolder::TempFolder() {
  static std::atomic<int> counter{0};
  path_ = std::filesystem::temp_directory_path() /
          ("tarno-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

HeadlessRig::HeadlessRig(platform::Script script)
    : device(std::move(script)),
      files(folder.path(), folder.path() / "drives"),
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
