#include "data/line_format.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "core/error.hpp"
#include "core/numbers.hpp"
#include "platform/files.hpp"

namespace tarno::data {
namespace {

constexpr int kSingleDigits = 6;
constexpr int kComputedDigits = 15;
constexpr int kFinalMark = 0x1A;
constexpr std::string_view kLineEnd = "\r\n";
/// A stored number with its term (" 45123 " and CR LF) and a little more.
constexpr std::size_t kTypicalLineBytes = 10;

/// A positive value as its significant digits (no leading or trailing
/// zeros) and the power of ten of the first of them.
struct Decimal {
  std::string digits;
  int power = 0;
};

/// The exact decimal expansion of a finite positive double. Written as
/// M × 2^q with M odd, it has at most 17 + 0.302·q significant digits when
/// q ≥ 0 and at most 17 + 0.699·|q| when q < 0 (M × 5^|q| digits); asking
/// for that many leaves nothing to round.
Decimal exactDecimal(double magnitude) {
  int binaryExponent = 0;
  const double fraction = std::frexp(magnitude, &binaryExponent);
  auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  const int zeroBits = std::countr_zero(mantissa);
  const int q = binaryExponent - 53 + zeroBits;
  const int precision = q >= 0 ? 17 + (q * 302) / 1000 + 1 : 17 + (-q * 699) / 1000 + 1;

  std::array<char, 1100> buffer{};
  const auto written =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::scientific, precision);
  const std::string_view text(buffer.data(), written.ptr - buffer.data());
  const std::size_t e = text.find('e');

  Decimal result;
  result.digits.reserve(e);
  for (std::size_t i = 0; i < e; ++i) {
    if (text[i] != '.') result.digits += text[i];
  }
  result.digits.erase(result.digits.find_last_not_of('0') + 1);
  result.power = std::atoi(text.data() + e + 1);
  return result;
}

/// Rounded half up to at most `count` significant digits: the digit after
/// them decides, which is exact because the expansion is.
Decimal roundHalfUp(Decimal d, int count) {
  const auto keep = static_cast<std::size_t>(count);
  if (d.digits.size() > keep) {
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
      std::size_t i = keep;
      while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
      if (i == 0) {
        d.digits.assign(1, '1');  // 999999|5 → 1 at the next power
        ++d.power;
      } else {
        ++d.digits[i - 1];
      }
    }
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
  }
  return d;
}

/// The plain form while the digits fit in `count` places, else the exponent
/// form with `letter`.
std::string layout(const Decimal& d, int count, char letter) {
  const auto size = static_cast<int>(d.digits.size());
  const int e = d.power;
  if (e >= 0 && e < count) {
    std::string text = d.digits.substr(0, e + 1);
    if (size <= e) return text.append(e + 1 - size, '0');
    if (size > e + 1) text.append(".").append(d.digits, e + 1);
    return text;
  }
  if (e < 0 && (-e - 1) + size <= count) return std::string(".").append(-e - 1, '0').append(d.digits);

  std::string text(1, d.digits[0]);
  if (size > 1) text.append(".").append(d.digits, 1);
  text += letter;
  text += e < 0 ? '-' : '+';
  const int magnitude = std::abs(e);
  if (magnitude < 10) text += '0';
  return text.append(std::to_string(magnitude));
}

std::string numberText(double v, int count, char letter) {
  if (std::isnan(v)) raise(error::kInvalidArgument);
  if (std::isinf(v)) raise(error::kOverflow);
  if (v == 0) return "0";
  return layout(roundHalfUp(exactDecimal(std::fabs(v)), count), count, letter);
}

char signPosition(double v) { return v < 0 ? '-' : ' '; }

}  // namespace

bool readsBackWhole(std::string_view bytes) {
  if (!bytes.empty() && bytes.front() == '"') return false;
  return bytes.find_first_of(",:\r\n") == std::string_view::npos;
}

namespace {

/// A number item checked against the number syntax: an optional sign,
/// digits with an optional point and fraction, an optional exponent (E or
/// D, an optional sign, digits). `normal` is the form std::from_chars takes;
/// `power` the power of ten of the first nonzero digit (meaningless for a
/// zero), which tells an overflow from an underflow.
struct ParsedNumber {
  std::string normal;
  bool zero = true;
  long power = 0;
};

ParsedNumber parseNumber(std::string_view item) {
  ParsedNumber parsed;
  std::size_t i = 0;
  if (i < item.size() && (item[i] == '+' || item[i] == '-')) {
    if (item[i] == '-') parsed.normal += '-';
    ++i;
  }
  const auto isDigit = [&](std::size_t at) { return at < item.size() && item[at] >= '0' && item[at] <= '9'; };
  long digitsBeforePoint = 0;
  long firstNonzero = -1;  // index among the mantissa's digits
  long mantissaDigits = 0;
  for (; isDigit(i); ++i, ++digitsBeforePoint, ++mantissaDigits) {
    if (item[i] != '0' && firstNonzero < 0) firstNonzero = mantissaDigits;
    parsed.normal += item[i];
  }
  if (i < item.size() && item[i] == '.') {
    parsed.normal += item[i++];
    for (; isDigit(i); ++i, ++mantissaDigits) {
      if (item[i] != '0' && firstNonzero < 0) firstNonzero = mantissaDigits;
      parsed.normal += item[i];
    }
  }
  if (mantissaDigits == 0) raise(error::kTypeMismatch);

  long exponent = 0;
  if (i < item.size() && (item[i] == 'E' || item[i] == 'e' || item[i] == 'D' || item[i] == 'd')) {
    parsed.normal += 'e';
    ++i;
    bool negative = false;
    if (i < item.size() && (item[i] == '+' || item[i] == '-')) {
      negative = item[i] == '-';
      parsed.normal += item[i++];
    }
    if (!isDigit(i)) raise(error::kTypeMismatch);
    for (; isDigit(i); ++i) {
      exponent = std::min(exponent * 10 + (item[i] - '0'), 1'000'000L);
      parsed.normal += item[i];
    }
    if (negative) exponent = -exponent;
  }
  if (i != item.size()) raise(error::kTypeMismatch);

  parsed.zero = firstNonzero < 0;
  parsed.power = digitsBeforePoint - 1 - firstNonzero + exponent;
  return parsed;
}

/// The nearest value of type T; error 6 beyond its range, 0 below it.
template <class T>
T nearest(const ParsedNumber& parsed) {
  if (parsed.zero) return 0;
  T value{};
  const auto [end, status] = std::from_chars(parsed.normal.data(), parsed.normal.data() + parsed.normal.size(), value);
  if (status == std::errc::result_out_of_range) {
    if (parsed.power >= 0) raise(error::kOverflow);
    return 0;
  }
  return value;
}

/// The most digits a whole number may have to be exact in a double.
constexpr std::size_t kExactWholeDigits = 15;

/// Below this magnitude a whole single's number text is its plain digits:
/// it has at most six of them.
constexpr float kPlainWholeLimit = 1e6F;
/// The longest item line of a whole number with its line end: the sign
/// position, ten digits, the blank, CR and LF.
constexpr std::size_t kLongestWholeLine = 14;

/// Whether a single's number text is its digits: most stored numbers are
/// whole and below a million.
bool isPlainWhole(float v) {
  return std::fabs(v) < kPlainWholeLimit && static_cast<float>(static_cast<std::int32_t>(v)) == v;
}

/// Below this magnitude a single holds every whole number.
constexpr float kEveryWholeLimit = 16777216.0F;

/// Whether a file keeps a single with all its digits rather than its number
/// text: a whole number of seven or eight digits whose last ones the six
/// digits of the text would round away: a cell that packs settings into its
/// digit groups (a temple cure's base rate above its fee) must come back
/// as it was.
bool keepsAllDigits(float v) {
  const float magnitude = std::fabs(v);
  if (magnitude < kPlainWholeLimit || magnitude >= kEveryWholeLimit) return false;
  const auto whole = static_cast<std::uint32_t>(magnitude);
  constexpr std::uint32_t kTenMillion = 10'000'000;
  return static_cast<float>(whole) == magnitude && whole % (whole < kTenMillion ? 10 : 100) != 0;
}

std::uint32_t magnitudeOf(std::int32_t v) {
  return static_cast<std::uint32_t>(v < 0 ? -static_cast<std::int64_t>(v) : v);
}

/// "00" to "99", two digits at a time.
constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
    pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

/// How many digits `v` has (counted without a loop: this runs for every
/// number of a file).
int digitCount(std::uint32_t v) {
  return 1 + (v >= 10) + (v >= 100) + (v >= 1000) + (v >= 10000) + (v >= 100000) + (v >= 1000000) +
         (v >= 10000000) + (v >= 100000000) + (v >= 1000000000);
}

/// Writes the item line of a whole number (sign position, digits, blank)
/// at `p` and returns where it ends.
char* putWholeLine(char* p, bool negative, std::uint32_t magnitude) {
  *p++ = negative ? '-' : ' ';
  char* const end = p + digitCount(magnitude);
  char* q = end;
  while (magnitude >= 100) {
    const std::size_t pair = 2 * (magnitude % 100);
    magnitude /= 100;
    *--q = kDigitPairs[pair + 1];
    *--q = kDigitPairs[pair];
  }
  if (magnitude >= 10) {
    *--q = kDigitPairs[2 * magnitude + 1];
    *--q = kDigitPairs[2 * magnitude];
  } else {
    *--q = static_cast<char>('0' + magnitude);
  }
  *end = ' ';
  return end + 1;
}

/// "000" to "999" as words, three digits at a time, the first digit in the
/// lowest byte: a table small enough to stay in the fastest cache while a
/// file is formatted.
constexpr std::array<std::uint32_t, 1000> kDigitTriples = [] {
  std::array<std::uint32_t, 1000> triples{};
  for (std::uint32_t i = 0; i < triples.size(); ++i) {
    const std::uint32_t digits[] = {i / 100, i / 10 % 10, i % 10};
    for (int place = 0; place < 3; ++place) triples[i] |= ('0' + digits[place]) << (8 * place);
  }
  return triples;
}();

/// Writes the item line of a whole number below a million and its line end
/// at `p`, where 14 bytes are free, and returns where it ends. Without a
/// branch: the six digit places come from two table words, the leading
/// zeros are shifted out, the blank and CR put after the digits, and the
/// word stored at once (the bytes past the line end are written over by the
/// next item).
char* putSmallWholeLine(char* p, bool negative, std::uint32_t magnitude) {
  constexpr int kPlaces = 6;
  constexpr int kTripleBits = 24;
  constexpr std::uint64_t kZeros = 0x3030'30303030ULL;
  constexpr std::uint64_t kBlankAndCr = 0x0D20;
  const std::uint32_t high = magnitude / 1000;
  const std::uint64_t places =
      kDigitTriples[high] | std::uint64_t{kDigitTriples[magnitude - high * 1000]} << kTripleBits;
  // The last place always shows, so a zero keeps its one digit.
  const int leadingZeros = std::countr_zero((places ^ kZeros) | std::uint64_t{1} << (8 * (kPlaces - 1))) / 8;
  const int shown = kPlaces - leadingZeros;
  std::uint64_t word = places >> (8 * leadingZeros) | kBlankAndCr << (8 * shown);
  // The word holds the line's bytes in the order of memory on a
  // little-endian machine.
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  *p++ = negative ? '-' : ' ';
  std::memcpy(p, &word, sizeof word);
  p += shown + 2;
  *p++ = '\n';
  return p;
}

/// Writes the line end at `p` and returns where it ends.
char* putLineEnd(char* p) {
  *p++ = '\r';
  *p++ = '\n';
  return p;
}

}  // namespace

std::string singleDigits(float v) { return numberText(v, kSingleDigits, 'E'); }

std::string singleText(float v) { return signPosition(v) + singleDigits(v); }

std::string singleLine(float v) {
  if (!isPlainWhole(v)) return singleText(v) + ' ';
  std::array<char, kLongestWholeLine> line{};
  return {line.data(), putWholeLine(line.data(), v < 0, static_cast<std::uint32_t>(std::fabs(v)))};
}

std::string longLine(std::int32_t v) {
  std::array<char, kLongestWholeLine> line{};
  return {line.data(), putWholeLine(line.data(), v < 0, magnitudeOf(v))};
}

std::string printedNumber(double v) { return singleLine(static_cast<float>(v)); }

std::string computedText(double v) { return signPosition(v) + numberText(v, kComputedDigits, 'D'); }

// --- writing ---

LineWriter::LineWriter(platform::FileSystem& files, std::string_view name, std::size_t lines) : files_(files) {
  files_.openOutput(name);
  size_ = std::max(lines * kTypicalLineBytes, kLongestWholeLine);
  bytes_ = std::make_unique_for_overwrite<char[]>(size_);
}

LineWriter::~LineWriter() {
  if (open_) files_.closeAll();
}

char* LineWriter::room(std::size_t count) {
  if (used_ + count > size_) {
    size_ = std::max(2 * size_, used_ + count);
    auto larger = std::make_unique_for_overwrite<char[]>(size_);
    std::memcpy(larger.get(), bytes_.get(), used_);
    bytes_ = std::move(larger);
  }
  return bytes_.get() + used_;
}

void LineWriter::line(std::string_view bytes) {
  endLine(putLineEnd(std::copy(bytes.begin(), bytes.end(), room(bytes.size() + kLineEnd.size()))));
}

void LineWriter::endLine(char* end) { used_ = static_cast<std::size_t>(end - bytes_.get()); }

void LineWriter::text(std::string_view bytes) {
  if (!readsBackWhole(bytes)) raise(error::kInvalidArgument);
  line(bytes);
}

void LineWriter::single(Single v) {
  const float f = v.value();
  if (!isPlainWhole(f) && !keepsAllDigits(f)) {
    line(singleLine(f));
    return;
  }
  endLine(putLineEnd(putWholeLine(room(kLongestWholeLine), f < 0, static_cast<std::uint32_t>(std::fabs(f)))));
}

void LineWriter::integer(Long v) {
  endLine(putLineEnd(putWholeLine(room(kLongestWholeLine), v.value() < 0, magnitudeOf(v.value()))));
}

void LineWriter::singles(const Single* first, std::ptrdiff_t stride, int count) {
  // Room for the whole run at once; only a number that is not a plain whole
  // one takes the general way, after which the room is asked for again.
  char* p = room(static_cast<std::size_t>(count) * kLongestWholeLine);
  for (int i = 0; i < count; ++i) {
    const float f = first[i * stride].value();
    const float magnitude = std::fabs(f);
    // A plain whole number, as `isPlainWhole` tells, converted once.
    const auto whole = static_cast<std::uint32_t>(magnitude < kPlainWholeLimit ? magnitude : 0);
    if (magnitude < kPlainWholeLimit && static_cast<float>(whole) == magnitude) {
      p = putSmallWholeLine(p, f < 0, whole);
      continue;
    }
    endLine(p);
    single(first[i * stride]);
    p = room(static_cast<std::size_t>(count - i - 1) * kLongestWholeLine);
  }
  endLine(p);
}

void LineWriter::integers(const Long* first, std::ptrdiff_t stride, int count) {
  char* p = room(static_cast<std::size_t>(count) * kLongestWholeLine);
  for (int i = 0; i < count; ++i) {
    const std::int32_t v = first[i * stride].value();
    p = putLineEnd(putWholeLine(p, v < 0, magnitudeOf(v)));
  }
  endLine(p);
}

void LineWriter::close() {
  open_ = false;
  files_.closeWith(std::string_view(bytes_.get(), used_));
}

// --- reading ---

int ItemReader::peek() {
  while (position_ < bytes_.size() && bytes_[position_] == 0) ++position_;
  if (position_ >= bytes_.size()) return -1;
  const int byte = static_cast<unsigned char>(bytes_[position_]);
  if (byte == kFinalMark && position_ + 1 == bytes_.size()) return -1;
  return byte;
}

namespace {

constexpr ItemReader::StopBytes stopBytes(std::string_view ends) {
  ItemReader::StopBytes stops{};
  stops[0] = true;
  stops[kFinalMark] = true;
  for (const char c : ends) stops[static_cast<unsigned char>(c)] = true;
  return stops;
}

constexpr ItemReader::StopBytes kQuotedStops = stopBytes("\"");
constexpr ItemReader::StopBytes kTextStops = stopBytes(",:\r");
constexpr ItemReader::StopBytes kNumberStops = stopBytes(",:\r ");

}  // namespace

int ItemReader::takeRun(const StopBytes& stops) {
  const std::size_t start = position_;
  while (position_ < bytes_.size() && !stops[static_cast<unsigned char>(bytes_[position_])]) ++position_;
  item_.append(bytes_.substr(start, position_ - start));
  return peek();
}

void ItemReader::takeItemEnd() {
  const int byte = peek();
  if (byte == ',' || byte == ':') {
    take();
  } else if (byte == '\r') {
    take();
    if (peek() == '\n') take();
  }
}

bool ItemReader::readItem(bool number) {
  const platform::FileSystem::InputView input = files_.input();
  bytes_ = input.bytes;
  position_ = input.position;
  struct KeepPosition {
    const ItemReader& reader;
    std::size_t& position;
    ~KeepPosition() { position = reader.position_; }
  } keep{*this, input.position};

  item_.clear();
  int byte = peek();
  while (byte == ' ') {
    take();
    byte = peek();
  }
  // Blanks or zero bytes before the end count as the end.
  if (byte < 0) raise(error::kPastEnd);

  if (byte == '"') {
    take();
    while ((byte = takeRun(kQuotedStops)) >= 0 && byte != '"') item_ += take();
    if (byte == '"') take();
    // Whatever stands between the closing quote and the item's end is dropped.
    while ((byte = peek()) >= 0 && byte != ',' && byte != ':' && byte != '\r') take();
    takeItemEnd();
    return true;
  }

  const auto endsItem = [number](char c) { return c == ',' || c == ':' || c == '\r' || (number && c == ' '); };
  while ((byte = takeRun(number ? kNumberStops : kTextStops)) >= 0 && !endsItem(static_cast<char>(byte))) {
    item_ += take();
  }
  if (byte == ' ') {
    // A number ended by a blank: its line end goes with it when only blanks
    // stand before it; anything else starts the next item.
    while ((byte = peek()) == ' ') take();
    if (byte != ',' && byte != ':' && byte != '\r') return false;
  }
  takeItemEnd();
  return false;
}

std::string ItemReader::readText() {
  const bool quoted = readItem(false);
  std::string text = item_;
  if (!quoted) text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string_view ItemReader::numberItem() {
  if (readItem(true)) raise(error::kTypeMismatch);
  return item_;
}

std::optional<double> ItemReader::takeWrittenWhole() {
  const platform::FileSystem::InputView input = files_.input();
  const char* const first = input.bytes.data();
  const char* const last = first + input.bytes.size();
  const char* p = first + input.position;
  while (p != last && *p == ' ') ++p;
  const bool negative = p != last && *p == '-';
  if (p != last && (*p == '-' || *p == '+')) ++p;
  // One digit more than an exact whole number may have is read, to see it
  // is too long; the magnitude still fits.
  const char* const digits = p;
  std::int64_t magnitude = 0;
  while (p != last && *p >= '0' && *p <= '9' && static_cast<std::size_t>(p - digits) <= kExactWholeDigits) {
    magnitude = magnitude * 10 + (*p++ - '0');
  }
  const auto count = static_cast<std::size_t>(p - digits);
  if (count == 0 || count > kExactWholeDigits) return std::nullopt;
  while (p != last && *p == ' ') ++p;
  // Anything but the item's end next (a zero byte, the file's end, another
  // item on the line) is left to the item rules.
  if (p == last) return std::nullopt;
  const char end = *p++;
  if (end == '\r') {
    if (p != last && *p == '\n') {
      ++p;
    } else if (p != last && *p == 0) {
      return std::nullopt;
    }
  } else if (end != ',' && end != ':') {
    return std::nullopt;
  }
  input.position = static_cast<std::size_t>(p - first);
  // Such a value is exact in a double, so storing it rounds it once, as the
  // full parse would; "-0" is a plain 0.
  const auto value = static_cast<double>(magnitude);
  return negative && magnitude != 0 ? -value : value;
}

Single ItemReader::readSingle() {
  if (const std::optional<double> whole = takeWrittenWhole()) return *whole;
  return nearest<float>(parseNumber(numberItem()));
}

Long ItemReader::readLong() {
  if (const std::optional<double> whole = takeWrittenWhole()) return *whole;
  return nearest<double>(parseNumber(numberItem()));
}

}  // namespace tarno::data
