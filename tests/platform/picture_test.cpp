/*
 * Checks the decoding of BMP bytes and the life of a held picture: load by name, draw, free. The
 * inputs are written on the spot, either by SDL from one small pixel table or byte by byte with a
 * header that declares a chosen size. The same bytes can be passed straight to decodeBmp or left
 * in the fixture's temporary folder, where Picture finds them through a FileSystem. Failures of
 * load and draw are compared as error codes, and several tests then check that a refused load
 * leaves nothing held.
 */
#include "platform/picture.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/error_of.hpp"
#include "support/headless_fixture.hpp"
#include "support/held_folders.hpp"

namespace tarno::platform {
namespace {

using test::errorOf;

// A 3 × 2 picture (an odd width, so BMP rows carry padding), top row first.
constexpr std::array<Rgb, 6> kPixels = {0xFF0000, 0x00FF00, 0x0000FF, 0x123456, 0xFFFFFF, 0x000000};

// A file that cannot be opened gives an empty string, not an error, so the checks on the bytes are
// what notice it.
std::string readAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Saves kPixels with SDL in the given pixel format and returns the file's bytes.
std::string makeBmp(const std::filesystem::path& path, Uint32 format) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, SDL_BITSPERPIXEL(format), format);
  EXPECT_NE(surface, nullptr) << SDL_GetError();
  // A paletted surface needs its colours before the fill below: entry i takes the colour of pixel
  // i, so SDL_MapRGB finds an exact match, entry 3 for 0x123456, instead of the nearest colour in
  // some other palette.
  if (surface->format->palette != nullptr) {
    std::vector<SDL_Color> colours;
    for (const Rgb rgb : kPixels) colours.push_back({Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb), 255});
    SDL_SetPaletteColors(surface->format->palette, colours.data(), 0, int(colours.size()));
  }
  for (int i = 0; i < int(kPixels.size()); ++i) {
    // Index 4 gives column 4 % 3 = 1 and row 4 / 3 = 1, the middle of the bottom row.
    const SDL_Rect pixel{i % 3, i / 3, 1, 1};
    const Rgb rgb = kPixels[i];
    SDL_FillRect(surface, &pixel, SDL_MapRGB(surface->format, Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb)));
  }
  EXPECT_EQ(SDL_SaveBMP(surface, path.string().c_str()), 0) << SDL_GetError();
  SDL_FreeSurface(surface);
  return readAll(path);
}

class PictureTest : public ::testing::Test {
 protected:
  test::TempFolder folder;
  // Members are built in this order and destroyed in reverse, so the folder must stay above this
  // one: it has to exist before it is held and outlast the FileSystem.
  FileSystem files{test::holdFolder(folder.path())};
  Screen screen{Font::standard()};
  Picture picture;
};

TEST_F(PictureTest, DecodesTrueColourAndPalettedFiles) {
  const std::vector<std::pair<Uint32, int>> cases = {
      {SDL_PIXELFORMAT_RGB24, 24}, {SDL_PIXELFORMAT_INDEX8, 8}, {SDL_PIXELFORMAT_ARGB8888, 32}};
  for (const auto& [format, bitsPerPixel] : cases) {
    SCOPED_TRACE(SDL_GetPixelFormatName(format));
    const std::string bytes = makeBmp(folder.path() / "p.bmp", format);
    // Byte 28 of a BMP is the low byte of its bits per pixel. Checking it shows that SDL kept the
    // depth asked for, so the decoder really meets three different layouts.
    ASSERT_GT(bytes.size(), 29u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[28]), bitsPerPixel) << "the file's own depth";
    const auto image = decodeBmp(bytes);
    ASSERT_TRUE(image.has_value());
    ASSERT_EQ(image->width(), 3);
    ASSERT_EQ(image->height(), 2);
    for (int i = 0; i < int(kPixels.size()); ++i) EXPECT_EQ(image->at(i % 3, i / 3), kPixels[i]) << i;
  }
}

TEST_F(PictureTest, RejectsBytesThatAreNotABmp) {
  const std::string valid = makeBmp(folder.path() / "p.bmp", SDL_PIXELFORMAT_RGB24);
  std::string badMagic = valid;
  badMagic[0] = 'X';
  // The last input is a valid file cut to 20 bytes, past the 14-byte file header but inside the
  // 40-byte info header.
  for (const std::string& bytes : {std::string(), std::string("BM"), std::string("not a picture at all"), badMagic,
                                   valid.substr(0, 20)})
    EXPECT_FALSE(decodeBmp(bytes).has_value()) << bytes.size() << " bytes";
}

/// An RLE8 BMP of the declared size holding nothing but the end code: 1,080
/// bytes whatever the size it declares.
std::string emptyRle8(std::int32_t width, std::int32_t height) {
  // 14 bytes of file header, 40 of info header, 256 palette entries of 4 bytes and 2 bytes of
  // pixels make 1,080. Fields not set below stay zero.
  std::string bytes(1080, '\0');
  // Writes a 32-bit field lowest byte first, as BMP stores it: 1080 is 0x438, so 38 04 00 00.
  const auto put = [&bytes](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(v >> (8 * i));
  };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put(2, 1080);
  put(10, 1078);  // the pixels follow the 256-colour palette
  put(14, 40);
  put(18, static_cast<std::uint32_t>(width));
  // A negative height, which means top row first, keeps its two's complement bits: -4096 is stored
  // as 0xFFFFF000.
  put(22, static_cast<std::uint32_t>(height));
  bytes[26] = 1;  // one plane
  bytes[28] = 8;
  put(30, 1);  // RLE8
  put(34, 2);
  bytes[1079] = 1;  // 00 01: the end of the picture
  return bytes;
}

TEST_F(PictureTest, RefusesADeclaredSizeBeyondTheBoundBeforeDecoding) {
  struct Case {
    std::int32_t width, height;
    bool taken;
  };
  // A side of 4096 is taken and 4097 refused, and a negative height is bounded by its magnitude.
  for (const Case& c : {Case{30000, 30000, false}, Case{4097, 1, false}, Case{1, -4097, false},
                        Case{4096, 2, true}, Case{2, -4096, true}, Case{0, 5, false}}) {
    EXPECT_EQ(decodeBmp(emptyRle8(c.width, c.height)).has_value(), c.taken) << c.width << " x " << c.height;
  }
  // The temporary stream closes at the end of this statement, so the bytes are on disk before load
  // reads them.
  std::ofstream(folder.path() / "G.BMP", std::ios::binary) << emptyRle8(30000, 30000);
  EXPECT_EQ(errorOf([&] { picture.load(files, "G.BMP"); }), error::kBadPicture);
  EXPECT_FALSE(picture.held());
}

/// A file larger than the largest picture's (sparse, 3 GB) is refused
/// unread, as a picture that is not one; a small compressed file of the
/// largest size is taken, and draws.
TEST_F(PictureTest, AFileLargerThanTheLargestPictureIsRefusedUnread) {
  std::ofstream(folder.path() / "HUGE.BMP", std::ios::binary) << emptyRle8(4096, 4096);
  // The header declares sides within the bound, so the length is what is wrong here. The shift
  // needs the wide type: 3 << 30 does not fit a 32-bit int.
  std::filesystem::resize_file(folder.path() / "HUGE.BMP", std::uintmax_t{3} << 30);
  EXPECT_EQ(errorOf([&] { picture.load(files, "HUGE.BMP"); }), error::kBadPicture);
  EXPECT_FALSE(picture.held());

  std::ofstream(folder.path() / "WIDE.BMP", std::ios::binary) << emptyRle8(4096, -4096);
  picture.load(files, "WIDE.BMP");
  ASSERT_TRUE(picture.held());
  picture.draw(screen, 0, 0, 640, 432);
}

/// A file stored without compression that lacks the pixels its header
/// declares is refused before decoding.
TEST_F(PictureTest, AnUncompressedFileWithoutItsPixelsIsRefused) {
  std::string bytes = makeBmp(folder.path() / "P.BMP", SDL_PIXELFORMAT_RGB888);
  ASSERT_TRUE(decodeBmp(bytes).has_value());
  // The same bytes decoded a line earlier, so the one missing byte alone causes the refusal.
  bytes.resize(bytes.size() - 1);
  EXPECT_FALSE(decodeBmp(bytes).has_value());
}

TEST_F(PictureTest, LoadsByNameWhateverItsCaseAndDrawsStretched) {
  makeBmp(folder.path() / "Title.bmp", SDL_PIXELFORMAT_RGB24);
  picture.load(files, "TITLE.BMP");
  ASSERT_TRUE(picture.held());
  // At twice the size each source pixel covers 2 x 2: (15, 23) is offset (5, 3), which maps to
  // column 5 * 3 / 6 = 2 and row 3 * 2 / 4 = 1, kPixels[5].
  picture.draw(screen, 10, 20, 6, 4);
  picture.draw(screen, 100, 100, 3, 2);
  EXPECT_EQ(screen.graphicsPlane().at(10, 20), kPixels[0]);
  EXPECT_EQ(screen.graphicsPlane().at(15, 23), kPixels[5]);
  EXPECT_EQ(screen.graphicsPlane().at(101, 101), kPixels[4]);
  ASSERT_EQ(screen.drawLog().size(), 2u);
  EXPECT_EQ(screen.drawLog()[0].kind, DrawOp::Kind::Picture);
  // The log keeps the name as load was given it, not the spelling on disk.
  EXPECT_EQ(screen.drawLog()[0].text, "TITLE.BMP");

  // Freeing drops the picture but not what it has already drawn.
  picture.free();
  EXPECT_FALSE(picture.held());
  EXPECT_EQ(screen.graphicsPlane().at(10, 20), kPixels[0]);
}

TEST_F(PictureTest, LoadAndDrawErrors) {
  makeBmp(folder.path() / "GOOD.BMP", SDL_PIXELFORMAT_RGB24);
  std::ofstream(folder.path() / "BAD.BMP") << "this is text";
  EXPECT_EQ(errorOf([&] { picture.draw(screen, 0, 0, 10, 10); }), error::kNoPictureObject);
  EXPECT_EQ(errorOf([&] { picture.load(files, "MISSING.BMP"); }), error::kFileNotFound);
  // GOOD.BMP does exist in the held folder; the drive letter alone decides this error.
  EXPECT_EQ(errorOf([&] { picture.load(files, "Q:\\GOOD.BMP"); }), error::kDriveNotReady);
  EXPECT_EQ(errorOf([&] { picture.load(files, "BAD.BMP"); }), error::kBadPicture);
  EXPECT_FALSE(picture.held());
  picture.load(files, "GOOD.BMP");
  // A second load needs a free first: it is refused with the same code as drawing with nothing
  // held, and the first picture stays.
  EXPECT_EQ(errorOf([&] { picture.load(files, "GOOD.BMP"); }), error::kNoPictureObject);
  EXPECT_TRUE(picture.held());
}

}  // namespace
}  // namespace tarno::platform
