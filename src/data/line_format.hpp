/// The line format of the scenario files, and the number texts the screens
/// show. A data file is a sequence of items, one a line, each line ending in
/// CR LF: a text is its bytes unchanged; a single is the sign position ("-"
/// or a blank), its number text and one blank; a 32-bit integer is the sign
/// position, all its digits and one blank.
///
/// The number text of a single keeps at most six significant digits,
/// rounded half up from the value's exact decimal expansion, and uses the
/// plain form ("12", "1.25", ".05") while that is short enough, otherwise the
/// exponent form ("1E+06", "1.5E-06"). A computed value keeps up to fifteen
/// digits and writes its exponent with D.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/cells.hpp"

namespace tarno::platform {
class FileSystem;
}

namespace tarno::data {

/// The number text of a single's magnitude, without sign position: "0",
/// "12", ".5", "1.23457E+06".
std::string singleDigits(float v);
/// A single with its sign position and no trailing blank: what joins a
/// number to a message (" 12", "-30").
std::string singleText(float v);
/// A single's item line (without CR LF), also what printing it shows:
/// " 12 ", "-30 ".
std::string singleLine(float v);
/// A number as printing it shows it: rounded to a single first, then its
/// item line (" 12 ", "-30 ").
std::string printedNumber(double v);
/// A 32-bit integer's item line (without CR LF): " 1999999999 ".
std::string longLine(std::int32_t v);
/// A computed value (an expression's result or a 32-bit integer) with its
/// sign position: up to fifteen significant digits, exponent letter D
/// (" 1.23456789012346D+20"). No trailing blank.
std::string computedText(double v);

/// Whether a text can be written as one item that reads back the same (apart
/// from the blanks at its ends): it holds no comma, colon, CR or LF and does
/// not begin with a double quote.
bool readsBackWhole(std::string_view bytes);

/// Writes items to a file through the one file channel. The constructor
/// opens the file for output; the items are formatted into one buffer, and
/// `close` writes it in one go and completes the file. A writer that is
/// destroyed before `close` (an error on the way) discards the unfinished
/// file, and the old file of that name stays.
class LineWriter {
 public:
  /// `lines` is how many items are coming, if known, so that the buffer
  /// is made large enough once.
  LineWriter(platform::FileSystem& files, std::string_view name, std::size_t lines = 0);
  ~LineWriter();
  LineWriter(const LineWriter&) = delete;
  LineWriter& operator=(const LineWriter&) = delete;

  /// A text item. A text that could not be read back as this one item (one
  /// holding a comma, a colon, a CR or a LF, or beginning with a double
  /// quote) is refused with error 5 rather than written: it would shift
  /// every later item of the file.
  void text(std::string_view bytes);
  /// A single-precision item. A double argument is stored into a single
  /// first (error 6 when out of range). A whole number below 2^24 that the
  /// six digits of its number text would change is written with all its
  /// digits, so that it reads back as itself.
  void single(Single v);
  /// A 32-bit integer item. A double argument is rounded ties to even first
  /// (error 6 when out of range).
  void integer(Long v);
  /// `count` single items, from `first` on, each `stride` elements after
  /// the one before: what `single` writes for each.
  void singles(const Single* first, std::ptrdiff_t stride, int count);
  /// `count` 32-bit integer items, laid out as for `singles`.
  void integers(const Long* first, std::ptrdiff_t stride, int count);
  void close();

 private:
  /// Where `count` more bytes go (the buffer grows as needed).
  char* room(std::size_t count);
  /// Adds `bytes` and the line end.
  void line(std::string_view bytes);
  /// The buffer is used up to `end`.
  void endLine(char* end);

  platform::FileSystem& files_;
  /// The file's bytes, `size_` of them, used up to `used_`. Made without
  /// setting them first: every byte is written before it is used.
  std::unique_ptr<char[]> bytes_;
  std::size_t size_ = 0;
  std::size_t used_ = 0;
  bool open_ = true;
};

/// Reads items from the file open for input on the one file channel.
///
/// Zero bytes are dropped everywhere, and blanks before an item skipped. An
/// item beginning with a double quote runs to the next double quote, and the
/// rest of it up to its end is dropped. Any other item ends at a comma, a
/// colon, a CR (with a LF right after it), the end of the file, or a 0x1A
/// that is the file's last byte; a lone LF belongs to the item. A number
/// also ends at a blank; further blanks and then its end (CR LF, comma or
/// colon), when they come next, go with it.
///
/// Error 54 at the end of the file, where a final 0x1A, and blanks or zero
/// bytes with nothing after them, count as the end; error 13 for a number
/// item that is empty, quoted or not a number.
class ItemReader {
 public:
  /// Which bytes end a run of an item's bytes: a zero byte, a 0x1A and the
  /// bytes that may end the item.
  using StopBytes = std::array<bool, 256>;

  explicit ItemReader(platform::FileSystem& files) : files_(files) {}

  /// A text item without its trailing blanks (a quoted one keeps them).
  std::string readText();
  /// A number item rounded to the nearest single; error 6 beyond its range.
  Single readSingle();
  /// A number item rounded to the nearest whole number, ties to even;
  /// error 6 outside the 32-bit range.
  Long readLong();

 private:
  /// Collects the next item's bytes into item_; returns whether it was quoted.
  /// Parses from the file's bytes in memory and leaves the file's reading
  /// position after the item, also when it raises.
  bool readItem(bool number);
  /// The next byte with zero bytes dropped, or -1 at the end of the file.
  int peek();
  /// Takes the byte that `peek` just returned.
  char take() { return bytes_[position_++]; }
  /// Adds the bytes up to the next stop byte to the item, and returns
  /// `peek`: the next byte, which the caller takes or not.
  int takeRun(const StopBytes& stops);
  /// Takes a comma, a colon or a CR (and a LF after it) when it comes next.
  void takeItemEnd();
  /// A number item in the shape the writers leave it (blanks, a whole number
  /// of at most 15 digits with an optional sign, blanks, then CR LF, a comma
  /// or a colon), taken straight from the file's bytes in one pass: most
  /// items of the scenario files. Nothing, and nothing taken, for any other
  /// shape, which the general item rules read.
  std::optional<double> takeWrittenWhole();
  /// The bytes of a number item; error 13 when it is quoted.
  std::string_view numberItem();

  platform::FileSystem& files_;
  std::string item_;
  /// The input file and the position within it while an item is read.
  std::string_view bytes_;
  std::size_t position_ = 0;
};

}  // namespace tarno::data
