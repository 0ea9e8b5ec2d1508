/// The picture square's file name and the rectangles of its four sizes.
#pragma once

#include <string>

namespace tarno::dungeon {

/// The error site while a square's picture is loaded and shown: whatever
/// the error, the square goes on at `PictureEnd`, without the picture.
inline constexpr int kPictureSite = 3;

/// Picture `number` in upper-case hexadecimal and "G.BMP": 10 gives "AG.BMP".
std::string squarePictureFile(int number);

struct PictureRect {
  int left, top, width, height;
  bool operator==(const PictureRect&) const = default;
};

/// Size 0-3 (the map editor's 1-4), centred on the view or filling it; any
/// other size draws as size 0.
PictureRect squarePictureRect(int size);

}  // namespace tarno::dungeon
