/*
 * Tests the text lines in which numbers and strings are written to data files, and the reader that
 * takes them apart again. Tests write with LineWriter or put raw bytes on disk, then compare the
 * file byte for byte or read it item by item through ItemReader. A number line is a sign position,
 * the digits and a closing blank, followed by CR LF. Runs of numbers and plainly written whole
 * numbers have quicker ways of their own, which are held against the general ones and must agree
 * with them. errorOf turns a raised error into its number, so failures can be compared like
 * values.
 */
#include "data/line_format.hpp"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/error.hpp"
#include "core/error_of.hpp"
#include "core/sjis.hpp"
#include "platform/files.hpp"
#include "support/held_folders.hpp"
#include "support/temp_folder.hpp"

namespace tarno::data {
namespace {

using test::errorOf;
using namespace tarno::literals;

// GoogleTest builds the fixture anew for each test, so no test sees another's files.
class LineFormatTest : public ::testing::Test {
 protected:
  void put(const std::string& name, const std::string& bytes) {
    // The stream is a temporary that closes at the end of the statement, so the bytes are on disk
    // before files_ opens the file.
    std::ofstream(folder_.path() / name, std::ios::binary) << bytes;
  }
  std::string contents(const std::string& name) const {
    std::ifstream in(folder_.path() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  /// Opens a file holding `bytes` for reading.
  ItemReader readerOver(const std::string& bytes) {
    // The reader works on the file that is open in files_. A test that calls this in a loop
    // therefore closes files_ before the next round.
    put("IN.DAT", bytes);
    files_.openInput("IN.DAT");
    return ItemReader(files_);
  }

  // Must stay above files_, whose initializer uses its path: members are built in the order of
  // their declaration.
  test::TempFolder folder_;
  platform::FileSystem files_{::tarno::test::holdFolder(folder_.path())};
};

// --- number texts ---

struct LineCase {
  double value;
  // Chooses integer and readLong instead of single and readSingle.
  bool isLong;
  const char* line;
  // What the written digits are worth, which differs from value where digits were lost: 123456.7
  // is written as 123457 and reads back as that.
  double readsBack;
};

const LineCase kLineCases[] = {
    {0, false, " 0 ", 0},
    {12, false, " 12 ", 12},
    {-30, false, "-30 ", -30},
    {1.25, false, " 1.25 ", 1.25},
    {0.5, false, " .5 ", 0.5},
    {0.05, false, " .05 ", 0.05},
    {0.15, false, " .15 ", 0.15},
    {123456.7, false, " 123457 ", 123457},
    {999999, false, " 999999 ", 999999},
    {-999999, false, "-999999 ", -999999},
    {-0.0, false, " 0 ", 0},
    {1000000, false, " 1E+06 ", 1000000},
    // A whole number that six digits would change keeps all its digits.
    {1234567, false, " 1234567 ", 1234567},
    {-1348391, false, "-1348391 ", -1348391},
    {16777215, false, " 16777215 ", 16777215},
    {12345600, false, " 1.23456E+07 ", 12345600},
    {16777216, false, " 1.67772E+07 ", 16777200},
    {0.0000015, false, " 1.5E-06 ", 0.0000015},
    {0.000001, false, " .000001 ", 0.000001},
    {-0.000012, false, "-.000012 ", -0.000012},
    {-0.0000123, false, "-1.23E-05 ", -0.0000123},
    // A tie in the seventh digit goes up, even when the sixth is even.
    {123456.5, false, " 123457 ", 123457},
    {1234565.5, false, " 1.23457E+06 ", 1234570},
    // A carry through nines adds a digit and raises the exponent.
    {999999.5, false, " 1E+06 ", 1000000},
    {9.999999, false, " 10 ", 10},
    {1e10, false, " 1E+10 ", 1e10},
    {FLT_MAX, false, " 3.40282E+38 ", 3.40282e38},
    {FLT_TRUE_MIN, false, " 1.4013E-45 ", 1.4013e-45},
    {1999999999, true, " 1999999999 ", 1999999999},
    {-2147483648.0, true, "-2147483648 ", -2147483648.0},
    {0, true, " 0 ", 0},
};

TEST_F(LineFormatTest, EveryCaseWritesItsLineAndReadsBackTheValueItShows) {
  std::string expected;
  {
    LineWriter writer(files_, "OUT.DAT");
    for (const LineCase& c : kLineCases) {
      if (c.isLong) {
        writer.integer(c.value);
      } else {
        writer.single(c.value);
      }
      expected += std::string(c.line) + "\r\n";
    }
    // Has to come before the file is read. The tests of refused input fail ahead of this call and
    // find the old contents in place.
    writer.close();
  }
  EXPECT_EQ(contents("OUT.DAT"), expected);

  files_.openInput("OUT.DAT");
  ItemReader reader(files_);
  for (const LineCase& c : kLineCases) {
    SCOPED_TRACE(c.line);
    if (c.isLong) {
      EXPECT_EQ(reader.readLong(), Long(c.readsBack));
    } else {
      EXPECT_EQ(reader.readSingle(), Single(c.readsBack));
    }
  }
  // The items are used up, so one more read must fail. A number here would mean the lines hold
  // more items than were written.
  EXPECT_EQ(errorOf([&] { reader.readSingle(); }), error::kPastEnd);
}

TEST_F(LineFormatTest, ARunOfNumbersIsWrittenAsEachOneAlone) {
  // Every digit count of both signs, the edges of the plain whole numbers,
  // and numbers that take the general way in the middle of a run.
  std::vector<Single> singles;
  for (double v : {0.0, -0.0, 0.5, 999999.0, 999999.5, 1e6, 1e10, 12.75, -3.0}) singles.emplace_back(v);
  // For the power 1000 this adds 999, 1000, 1001, -999 and -1000, so the numbers on both sides of
  // a change in digit count are covered with either sign.
  for (double power = 1; power <= 1e6; power *= 10) {
    for (double v : {power - 1, power, power + 1, -(power - 1), -power}) singles.emplace_back(v);
  }
  std::vector<Long> integers;
  for (double v : {0.0, 9.0, 10.0, -2147483648.0, 2147483647.0, 45123.0}) integers.emplace_back(v);
  {
    LineWriter writer(files_, "ONE.DAT");
    for (const Single v : singles) writer.single(v);
    writer.integer(integers[1]);
    writer.integer(integers[3]);
    for (const Long v : integers) writer.integer(v);
    writer.close();
  }
  {
    LineWriter writer(files_, "RUN.DAT", 1);
    writer.singles(singles.data(), 1, static_cast<int>(singles.size()));
    // The arguments are the start, the step and the count. Step 2 and count 2 from the second
    // element pick integers[1] and integers[3], that is 9 and -2147483648, the two written singly
    // above.
    writer.integers(integers.data() + 1, 2, 2);
    writer.integers(integers.data(), 1, static_cast<int>(integers.size()));
    writer.close();
  }
  EXPECT_EQ(contents("RUN.DAT"), contents("ONE.DAT"));
}

TEST_F(LineFormatTest, EveryPlainWholeMagnitudeInARunIsWrittenWithAllItsDigits) {
  // Every magnitude the quick way of a run can take, the odd ones negative:
  // its sign position, its digits as the standard conversion writes them,
  // the blank. Some are also held against the general formatter.
  constexpr int kLargest = 999999;
  // An odd step, so the samples alternate between odd and even magnitudes and thus between signs:
  // 997 is checked as negative, 1994 as positive.
  constexpr int kFormatterStride = 997;
  std::vector<Single> singles;
  std::string expected;
  // The longest line takes ten bytes: the sign position, six digits, the blank, CR and LF.
  expected.reserve(static_cast<std::size_t>(kLargest) * 10);
  for (int magnitude = 0; magnitude <= kLargest; ++magnitude) {
    const bool negative = magnitude % 2 == 1;
    // Whole numbers up to 999999 are exact in a single, so nothing is lost before the writer sees
    // them.
    singles.emplace_back(negative ? -magnitude : magnitude);
    std::array<char, 12> line{};
    line[0] = negative ? '-' : ' ';
    // std::to_chars adds no ending zero. It returns the place after the last digit, which is where
    // the blank goes.
    char* end = std::to_chars(line.data() + 1, line.data() + line.size(), magnitude).ptr;
    *end++ = ' ';
    const std::string_view text(line.data(), static_cast<std::size_t>(end - line.data()));
    if (magnitude % kFormatterStride == 0) {
      ASSERT_EQ(text, singleText(singles.back().value()) + " ");
    }
    expected.append(text).append("\r\n");
  }
  {
    LineWriter writer(files_, "RUN.DAT");
    writer.singles(singles.data(), 1, static_cast<int>(singles.size()));
    writer.close();
  }
  EXPECT_EQ(contents("RUN.DAT"), expected);
}

struct RunEdgeCase {
  const char* name;
  // A float, so that the table holds the very single meant and no later conversion can round it.
  float value;
};

// Just below 1000000 singles are 1/16 apart, so 999999.9375 is the last one before it. Like
// 999999.5 it rounds up to 1E+06 at six digits although it is less than a million, so a choice
// made by size alone would write it wrongly.
const RunEdgeCase kRunEdgeCases[] = {
    {"zero", 0.0F},
    {"negative zero", -0.0F},
    {"smallest denormal", FLT_TRUE_MIN},
    {"largest denormal", std::bit_cast<float>(std::uint32_t{0x007FFFFF})},
    {"smallest normal", FLT_MIN},
    {"largest", FLT_MAX},
    {"most negative", -FLT_MAX},
    {"half below the quick way's end", 999999.5F},
    {"just below it", 999999.9375F},
    {"the first number past it", 1e6F},
    {"half below a whole", 999998.5F},
    {"a tie in the seventh digit", 123456.5F},
    {"just below a half", 0.49999997F},
    {"a half", 0.5F},
    {"beyond 2^24", 16777218.0F},
    {"negative with a fraction", -12.75F},
};

TEST_F(LineFormatTest, RunEdgeValuesAreWrittenAsTheGeneralFormatterWritesThem) {
  for (const RunEdgeCase& c : kRunEdgeCases) {
    SCOPED_TRACE(c.name);
    // Between two plain whole numbers, so that each way hands over to the other.
    const std::vector<Single> run = {Single(7), std::bit_cast<Single>(c.value), Single(-45123)};
    {
      LineWriter writer(files_, "RUN.DAT");
      writer.singles(run.data(), 1, static_cast<int>(run.size()));
      writer.close();
    }
    // singleText gives no closing blank, so the expected line adds it. The plain numbers on both
    // sides show that an odd value disturbs neither neighbour.
    EXPECT_EQ(contents("RUN.DAT"), " 7 \r\n" + singleText(c.value) + " \r\n-45123 \r\n");
  }
}

TEST_F(LineFormatTest, ARunHoldingNoNumberIsNotWritten) {
  put("RUN.DAT", "old\r\n");
  for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    // The general formatter sets the error that the run has to raise for the same value.
    const int expected = errorOf([&] { singleText(bad); });
    // std::bit_cast copies the bits as they are, so the bad value gets into a Single without
    // passing through its conversion from a number.
    const std::vector<Single> run = {Single(7), std::bit_cast<Single>(bad)};
    EXPECT_EQ(errorOf([&] {
                LineWriter writer(files_, "RUN.DAT");
                writer.singles(run.data(), 1, static_cast<int>(run.size()));
                writer.close();
              }),
              expected);
    // -1 stands for no error. Without this check, a formatter and a run that both accepted the
    // value would agree and pass.
    EXPECT_NE(expected, -1);
    // The 7 ahead of the bad value is a good number, yet no part of the run may replace the old
    // file.
    EXPECT_EQ(contents("RUN.DAT"), "old\r\n");
  }
}

TEST(NumberTextTest, JoinedAndComputedForms) {
  // singleText has the sign position but no closing blank, singleLine has both, and singleDigits
  // leaves the sign out.
  EXPECT_EQ(singleText(12), " 12");
  // The screen shows six digits even where a file keeps them all.
  EXPECT_EQ(singleLine(1234567), " 1.23457E+06 ");
  // A tie at six digits that goes up: rounding to the even digit would give 1.23456E+06.
  EXPECT_EQ(singleLine(1234565), " 1.23457E+06 ");
  EXPECT_EQ(singleText(-30), "-30");
  EXPECT_EQ(singleText(-0.0F), " 0");
  EXPECT_EQ(singleDigits(-1.25F), "1.25");

  EXPECT_EQ(computedText(1999999999), " 1999999999");
  // Computed numbers show up to fifteen digits, with D as the exponent letter. 999999999999999
  // just fits and stays plain, while 1e15 would need sixteen digits and becomes 1D+15.
  EXPECT_EQ(computedText(1.0 / 3), " .333333333333333");
  EXPECT_EQ(computedText(-2.5), "-2.5");
  EXPECT_EQ(computedText(0.1), " .1");
  EXPECT_EQ(computedText(999999999999999), " 999999999999999");
  EXPECT_EQ(computedText(1e15), " 1D+15");
  EXPECT_EQ(computedText(123456789012345678.0), " 1.23456789012346D+17");
  EXPECT_EQ(computedText(1e-300), " 1D-300");
  EXPECT_EQ(errorOf([] { computedText(1.0 / 0.0); }), error::kOverflow);
}

// --- writing ---

TEST_F(LineFormatTest, TextsAreWrittenAsTheirBytes) {
  // The second byte of a Shift JIS character is 0x40 or higher, so it cannot be mistaken for a
  // comma, a colon, a quote or a line end.
  const std::string japanese = "メニュー"_sj;
  {
    LineWriter writer(files_, "OUT.DAT");
    writer.text("");
    writer.text("Hit Any Key   ");
    writer.text(japanese);
    writer.text("a\"b");
    writer.close();
  }
  EXPECT_EQ(contents("OUT.DAT"), "\r\nHit Any Key   \r\n" + japanese + "\r\na\"b\r\n");

  files_.openInput("OUT.DAT");
  ItemReader reader(files_);
  EXPECT_EQ(reader.readText(), "");
  // The file keeps the three blanks at the end, but the reader drops them from unquoted text, so
  // such a text comes back shorter.
  EXPECT_EQ(reader.readText(), "Hit Any Key");
  EXPECT_EQ(reader.readText(), japanese);
  // A quote inside a text is an ordinary character. One at the start would open a quoted item,
  // which is why the writer refuses it.
  EXPECT_EQ(reader.readText(), "a\"b");
}

TEST_F(LineFormatTest, TextThatWouldNotReadBackIsRefusedAndTheOldFileStays) {
  put("OUT.DAT", "old\r\n");
  // A comma, a colon or a CR would split the text in two on reading, and enclosing quotes would be
  // lost. An LF is refused as well, though the reader takes a lone one as part of the text.
  for (const std::string bad : {"a,b", "a:b", "a\rb", "a\nb", "\"quoted\""}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(errorOf([&] {
                LineWriter writer(files_, "OUT.DAT");
                writer.text("first");
                writer.text(bad);
                writer.close();
              }),
              error::kInvalidArgument);
    // The writer was destroyed as the error left the lambda, and it must not leave a file open
    // behind it.
    EXPECT_FALSE(files_.isOpen());
    EXPECT_EQ(contents("OUT.DAT"), "old\r\n");
  }
}

TEST_F(LineFormatTest, NumbersOutOfTheirCellsRangeAreNotWritten) {
  LineWriter writer(files_, "OUT.DAT");
  // The largest single is about 3.4E+38, and the largest 32-bit integer is 2147483647, one less
  // than the value tried next.
  EXPECT_EQ(errorOf([&] { writer.single(1e39); }), error::kOverflow);
  EXPECT_EQ(errorOf([&] { writer.integer(2147483648.0); }), error::kOverflow);
}

// --- reading ---

struct TextCase {
  const char* name;
  // A std::string because some cases hold zero bytes, which would end a C string. Their literals
  // carry the s suffix for the same reason.
  std::string bytes;
  // The count matters as much as the texts: after the last one the next read must report the end
  // of the file.
  std::vector<std::string> items;
};

TEST_F(LineFormatTest, TextItemsEndWhereTheReadingRulesSay) {
  using namespace std::string_literals;
  // A CR ends an item and takes a following LF with it, even with a zero byte between them. So x
  // CR y CR CR LF holds three items: x, y and an empty one. 0x1A marks the end only as the last
  // byte of the file; anywhere before that it belongs to the text.
  const TextCase cases[] = {
      {"empty line", "\r\n", {""}},
      {"blanks at both ends", "  abc  \r\n", {"abc"}},
      {"separators", "a,b:c\r\nd", {"a", "b", "c", "d"}},
      {"lone LF is ordinary", "a\nb\r\n", {"a\nb"}},
      {"lone CR ends", "x\ry\r\r\n", {"x", "y", ""}},
      {"zero bytes dropped", "\0a\0b\0\r\0\n"s, {"ab"}},
      {"quoted keeps separators and blanks", "\"x, y: \"\r\nz\r\n", {"x, y: ", "z"}},
      {"after a closing quote", "  \"q\" junk,next\r\n", {"q", "next"}},
      {"unclosed quote", "\"open\r\nline", {"open\r\nline"}},
      {"final 0x1A after the last line", "abc\r\n\x1A", {"abc"}},
      {"final 0x1A ends an item", "abc\x1A", {"abc"}},
      {"0x1A inside is ordinary", "a\x1A\x1A\r\n\x1A", {"a\x1A\x1A"}},
      {"trailing blanks are the end", "abc\r\n  \0 "s, {"abc"}},
      {"empty file", "", {}},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    ItemReader reader = readerOver(c.bytes);
    for (const std::string& item : c.items) EXPECT_EQ(reader.readText(), item);
    EXPECT_EQ(errorOf([&] { reader.readText(); }), error::kPastEnd);
    files_.close();
  }
}

struct NumberCase {
  const char* name;
  std::string bytes;
  std::vector<double> items;
};

TEST_F(LineFormatTest, NumberItemsEndAtABlankAndTakeTheirLineEnd) {
  using namespace std::string_literals;
  // A blank ends a number, so " 1 2" holds two. Blanks before a comma or CR are taken together
  // with it; otherwise an empty item would stand between the 7 and the 8. 16777217 lies midway
  // between the singles 16777216 and 16777218 and goes to the one with the even last bit.
  const NumberCase cases[] = {
      {"written lines", " 12 \r\n-30 \r\n 1E+06 \r\n", {12, -30, 1e6}},
      {"exponent D, no blank", "1.5D-06\r\n2e3", {1.5e-6, 2000}},
      {"signs and points", "+5,-.5:1.\r\n", {5, -0.5, 1}},
      {"blank then another number", " 1 2\r\n", {1, 2}},
      {"blanks before the comma", " 7  ,8\r\n", {7, 8}},
      {"blanks before the CR", " 7   \r\n8", {7, 8}},
      {"zero bytes", "\0 3\0 \0\r\n"s, {3}},
      {"too small for a single", "1e-60\r\n-0\r\n", {0, 0}},
      {"nearest single", "0.1\r\n16777217\r\n", {0.1F, 16777216}},
      {"final 0x1A", " 4 \r\n\x1A", {4}},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.name);
    ItemReader reader = readerOver(c.bytes);
    for (double item : c.items) EXPECT_EQ(reader.readSingle(), Single(item));
    EXPECT_EQ(errorOf([&] { reader.readSingle(); }), error::kPastEnd);
    files_.close();
  }
}

TEST_F(LineFormatTest, BadNumberItemsAreErrors) {
  // An empty line is an item that holds no number, hence a type mismatch. Blanks before a final
  // 0x1A make no item at all, hence the end of the file. 1e39 is well formed but too large, so it
  // gives an overflow.
  const struct {
    std::string bytes;
    int error;
  } cases[] = {
      {"\r\n", error::kTypeMismatch},     {"abc\r\n", error::kTypeMismatch}, {"12abc\r\n", error::kTypeMismatch},
      {"1e\r\n", error::kTypeMismatch},   {"--1\r\n", error::kTypeMismatch}, {"1.2.3\r\n", error::kTypeMismatch},
      {".\r\n", error::kTypeMismatch},    {"-\r\n", error::kTypeMismatch},   {"\"5\"\r\n", error::kTypeMismatch},
      {"&H10\r\n", error::kTypeMismatch}, {"1e39\r\n", error::kOverflow},    {"-4E+38\r\n", error::kOverflow},
      {"\x1A", error::kPastEnd},          {"  \x1A", error::kPastEnd},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    ItemReader reader = readerOver(c.bytes);
    EXPECT_EQ(errorOf([&] { reader.readSingle(); }), c.error);
    files_.close();
  }
}

/// What reading one number item gave: its bits or the error it raised, and
/// the text item after it.
struct NumberRead {
  // Stays 0 when the read fails, so two failures are equal when their errors and following texts
  // are.
  std::uint32_t bits = 0;
  // -1 means that no error was raised.
  int error = -1;
  // Shows where the number item ended: too many or too few bytes taken would change this text.
  std::string next;
  bool operator==(const NumberRead&) const = default;
  friend void PrintTo(const NumberRead& r, std::ostream* os) {
    *os << "bits 0x" << std::hex << r.bits << std::dec << ", error " << r.error << ", then \"" << r.next << '"';
  }
};

// A number item as the writers leave it takes a short way; the same bytes
// behind a zero byte, which the item rules drop, take the general one. Both
// must give the same bits (a "-0" is a plain 0) or the same error, and leave
// the file where the next item starts.
TEST_F(LineFormatTest, WrittenWholeNumbersReadAsTheGeneralRulesReadThem) {
  using namespace std::string_literals;
  // The last pair is 2^53 + 2^29 + 1 with either sign. Singles are 2^30 apart there, so the
  // midpoint is 2^53 + 2^29 and the right result is the neighbour farther from zero. Doubles are 2
  // apart there and cannot hold the odd number.
  const std::string texts[] = {
      "0",  "-0",       "+0",       "7",          "-7",          "+7",          "000012",          "16777217",
      "16777219",       "-16777221", "2147483647", "-2147483648", "2147483648",  "-2147483649",
      "123456789012345", "-999999999999999", "1000000000000000", "9999999999999999", "12345678901234567890",
      // Just past a tie of two singles: rounded through a double first, it
      // would land on the tie and go down.
      "9007199791611905", "-9007199791611905",
  };
  // What stands before and after the item's text; the text item "next"
  // follows.
  const std::pair<std::string, std::string> shapes[] = {
      {" ", " \r\n"}, {"", "\r\n"}, {"", ","}, {"", ":"}, {" ", "   \r\n"},
      {"", " \r"},    {" ", " "},     {"-", " \r\n"}, {"", "\r\0\n"s},
  };
  std::vector<std::string> items;
  for (const std::string& text : texts) {
    // The shape that starts with "-" turns "-7" into "--7", so malformed numbers are in the mix
    // and both ways have to fail alike. 21 texts in nine shapes make 189 items.
    for (const auto& [before, after] : shapes) items.push_back(before + text + after);
  }
  // Puts all items in one file, each behind lead and followed by "next", and records what every
  // read gave. An item that ends in the wrong place also upsets the reads after it.
  const auto readAll = [&](const std::string& lead, bool single) {
    std::string bytes;
    for (const std::string& item : items) bytes += lead + item + "next\r\n";
    ItemReader reader = readerOver(bytes);
    std::vector<NumberRead> reads(items.size());
    for (NumberRead& read : reads) {
      // An error is recorded and the loop goes on, because the reader must find the following text
      // even after a bad number.
      read.error = errorOf([&] {
        // Bits are kept instead of the number, since 0 and -0 compare equal as floats and a wrong
        // sign would go unnoticed.
        read.bits = single ? std::bit_cast<std::uint32_t>(reader.readSingle().value())
                           : static_cast<std::uint32_t>(reader.readLong().value());
      });
      read.next = reader.readText();
    }
    files_.close();
    return reads;
  };
  for (const bool single : {true, false}) {
    const std::vector<NumberRead> written = readAll("", single);
    // The s suffix makes a string of one zero byte. The plain literal would become an empty
    // string, and both calls would read the same bytes.
    const std::vector<NumberRead> general = readAll("\0"s, single);
    for (std::size_t i = 0; i < items.size(); ++i) {
      SCOPED_TRACE(testing::Message() << (single ? "single " : "integer ") << testing::PrintToString(items[i]));
      EXPECT_EQ(written[i].next, "next");
      EXPECT_EQ(written[i], general[i]);
    }
  }
}

TEST_F(LineFormatTest, IntegerItemsRoundTiesToEvenWithinTheirRange) {
  // 2.5, 3.5 and -2.5 tell the rounding rules apart: ties to even give 2, 4 and -2, while halves
  // away from zero would give 3, 4 and -3.
  ItemReader reader = readerOver("2.5\r\n3.5\r\n-2.5\r\n2147483647\r\n-2147483648\r\n1E9\r\n2147483648\r\n");
  EXPECT_EQ(reader.readLong(), Long(2));
  EXPECT_EQ(reader.readLong(), Long(4));
  EXPECT_EQ(reader.readLong(), Long(-2));
  EXPECT_EQ(reader.readLong().value(), 2147483647);
  // Written as a difference because 2147483648 does not fit a 32-bit int, so its negation would
  // have a wider type.
  EXPECT_EQ(reader.readLong().value(), -2147483647 - 1);
  EXPECT_EQ(reader.readLong().value(), 1000000000);
  EXPECT_EQ(errorOf([&] { reader.readLong(); }), error::kOverflow);
}

}  // namespace
}  // namespace tarno::data
