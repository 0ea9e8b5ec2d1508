/*
 * Compares pictures and texts with stored goldens, or rewrites the goldens when the environment
 * asks for it. Pictures from a file are decoded by readPng and then take the same path as drawn
 * ones. On a mismatch the actual result is written to a separate folder before the failure is
 * added, so the golden stays as it was. Failures are added without throwing, and the calling test
 * goes on.
 */
#include "support/golden.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include "platform/named_file.hpp"

namespace tarno::test {

namespace fs = std::filesystem;

std::optional<platform::Image> readPng(const fs::path& path) {
  int width = 0, height = 0, channels = 0;
  // The last argument asks for three channels whatever the file holds, so the loop below can step
  // by three bytes. The pointer frees the buffer on every return.
  std::unique_ptr<stbi_uc, void (*)(void*)> bytes(stbi_load(path.c_str(), &width, &height, &channels, 3),
                                                   stbi_image_free);
  if (!bytes) return std::nullopt;
  platform::Image image(width, height);
  const stbi_uc* p = bytes.get();
  for (auto& pixel : image.pixels()) {
    // Red goes highest: the bytes 0x12, 0x34, 0x56 become 0x123456.
    pixel = platform::Rgb(p[0]) << 16 | platform::Rgb(p[1]) << 8 | platform::Rgb(p[2]);
    p += 3;
  }
  return image;
}

namespace {

// The value must be exactly "1"; unset or anything else means comparing.
bool updating() {
  const char* flag = std::getenv("TARNO_UPDATE_GOLDEN");
  return flag != nullptr && std::string_view(flag) == "1";
}

bool writeInto(const fs::path& path, const platform::Image& image) {
  // An error here is dropped because a folder that could not be made shows up as a failed write.
  std::error_code ignored;
  fs::create_directories(path.parent_path(), ignored);
  return platform::writePng(platform::reachNamedFile(path.string()), image);
}

}  // namespace

void expectMatchesGolden(const platform::Image& image, const std::string& name) {
  const fs::path golden = fs::path(TARNO_GOLDEN_DIR) / (name + ".png");
  // Updating returns before any comparison, so such a run checks nothing but that the picture
  // could be written.
  if (updating()) {
    EXPECT_TRUE(writeInto(golden, image)) << "cannot write " << golden;
    return;
  }
  const fs::path actual = fs::path(TARNO_GOLDEN_ACTUAL_DIR) / (name + ".png");
  const std::optional<platform::Image> expected = readPng(golden);
  if (!expected) {
    writeInto(actual, image);
    ADD_FAILURE() << "no golden image " << golden << " (actual picture: " << actual
                  << "; run with TARNO_UPDATE_GOLDEN=1 to create it)";
    return;
  }
  // Sizes are compared first, since the pixel loop uses one index for both pictures: 2 x 8 and 4 x
  // 4 have equal counts but different rows.
  if (expected->width() != image.width() || expected->height() != image.height()) {
    writeInto(actual, image);
    ADD_FAILURE() << "golden image " << name << " is " << expected->width() << " x " << expected->height()
                  << ", the drawn one " << image.width() << " x " << image.height() << " (actual picture: " << actual
                  << ")";
    return;
  }
  std::size_t differing = 0;
  // Each comparison adds 0 or 1, which makes the sum the number of differing pixels.
  for (std::size_t i = 0; i < image.pixels().size(); ++i) differing += image.pixels()[i] != expected->pixels()[i];
  if (differing != 0) {
    writeInto(actual, image);
    ADD_FAILURE() << differing << " pixels differ from golden image " << name << " (actual picture: " << actual
                  << "; run with TARNO_UPDATE_GOLDEN=1 to accept it)";
  }
}

void expectPngMatchesGolden(const fs::path& png, const std::string& name) {
  // Checked before the golden is touched, so an unreadable picture cannot replace it in an
  // updating run.
  const std::optional<platform::Image> image = readPng(png);
  if (!image) {
    ADD_FAILURE() << "no readable picture " << png;
    return;
  }
  expectMatchesGolden(*image, name);
}

void expectTextMatchesGolden(const std::string& text, const std::string& name) {
  const fs::path golden = fs::path(TARNO_GOLDEN_DIR) / (name + ".txt");
  // Binary mode keeps the bytes as they are, which the byte for byte comparison relies on.
  auto writeTo = [&](const fs::path& path) {
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    std::ofstream(path, std::ios::binary) << text;
  };
  if (updating()) {
    writeTo(golden);
    return;
  }
  std::ifstream in(golden, std::ios::binary);
  // A golden that cannot be opened reads as empty, so any text with content then differs from it
  // and is reported.
  const std::string expected{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (expected != text) {
    const fs::path actual = fs::path(TARNO_GOLDEN_ACTUAL_DIR) / (name + ".txt");
    writeTo(actual);
    ADD_FAILURE() << "the screen differs from golden transcript " << golden << " (actual: " << actual
                  << "; run with TARNO_UPDATE_GOLDEN=1 to accept it)";
  }
}

}  // namespace tarno::test
