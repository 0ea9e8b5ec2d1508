/*
 * Takes prefixes apart and builds them by stepping over whole Shift-JIS characters, never single
 * bytes. `folderPart` and `slotPart` rest on the same test, so the two results joined always give
 * the prefix back.
 */
#include "ui/settings/sound_prefix.hpp"

#include "core/sjis.hpp"

namespace tarno::ui::settings {
namespace {

constexpr std::size_t kLongestSearch = 260;
/// The longest place word with its "-" and ".", and an extension.
constexpr std::size_t kLongestFileEnd = std::string_view("-ENCOUN.").size() + 3;
constexpr std::string_view kForbidden = "<>:|?*";

/// Where the prefix's last character starts (a "\" byte may be the second
/// byte of a two-byte character).
std::size_t lastCharacterAt(std::string_view prefix) {
  // For "C:\BGM\A" the walk ends with 7, the place of "A"; an empty prefix gives 0.
  std::size_t last = 0;
  for (std::size_t i = 0; i < prefix.size(); i += sjis::charLength(prefix, i)) last = i;
  return last;
}

bool hasSlotCharacter(std::string_view prefix) {
  return !prefix.empty() && prefix.substr(lastCharacterAt(prefix)) != "\\";
}

}  // namespace

std::string folderPart(std::string_view prefix) {
  return std::string(hasSlotCharacter(prefix) ? prefix.substr(0, lastCharacterAt(prefix)) : prefix);
}

std::string slotPart(std::string_view prefix) {
  return hasSlotCharacter(prefix) ? std::string(prefix.substr(lastCharacterAt(prefix))) : std::string();
}

std::optional<std::string> typedFolderPrefix(char drive, std::string_view typed, std::string_view slot) {
  std::string prefix{drive, ':', '\\'};
  // Only a character's first byte is tested, so a second byte that equals "|" is not refused.
  for (std::size_t i = 0; i < typed.size(); i += sjis::charLength(typed, i)) {
    const auto byte = static_cast<unsigned char>(typed[i]);
    if (byte < 0x20 || byte == 0x7F || kForbidden.find(typed[i]) != std::string_view::npos) return std::nullopt;
    if (typed[i] == '/') {
      prefix += '\\';
    } else {
      prefix += typed.substr(i, sjis::charLength(typed, i));
    }
  }
  prefix += '\\';
  prefix += slot;
  // The file end takes 8 + 3 = 11 bytes, so a prefix of 249 bytes still passes and one of 250 does
  // not.
  if (prefix.size() + kLongestFileEnd > kLongestSearch) return std::nullopt;
  return prefix;
}

}  // namespace tarno::ui::settings
