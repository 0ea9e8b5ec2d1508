/*
 * Writes the generated words and blank floor texts; the words are converted from UTF-8 to
 * Shift-JIS, and their position in kTerms is the TermTable row.
 */
#include "generator/terms.hpp"

#include <array>
#include <string_view>

#include "core/sjis.hpp"
#include "data/fields/floor.hpp"

namespace tarno::generator {
namespace {

constexpr std::array<std::string_view, 14> kTerms{
    "謎の迷宮", "居酒屋", "商店", "宿屋", "神殿", "宮殿", "武器", "鎧", "兜", "楯", "小手", "装身具", "持ち物", "靴",
};

}  // namespace

void setGeneratedTerms(data::Tables& t) {
  for (std::size_t i = 0; i < kTerms.size(); ++i) t.TermTable(static_cast<int>(i)) = sjis::fromUtf8(kTerms[i]);
}

void blankFloorTexts(data::Tables& t) {
  for (int text = 0; text < data::kFloorTextCount; ++text) {
    // Blanks rather than an empty string, so each text has its full byte length.
    t.FloorTextStrings(text) = std::string(data::floor::kTextBytes, ' ');
  }
}

}  // namespace tarno::generator
