#include "data/slots.hpp"

#include <array>
#include <span>
#include <vector>

#include "core/error.hpp"
#include "data/files/layout.hpp"
#include "data/tables.hpp"
#include "platform/files.hpp"

namespace tarno::data {
namespace {

constexpr int kDigitSlots = 9;  // slots 0-8 are "1"-"9"
/// The newer format first: a slot that holds both is read in format 2.
constexpr std::array<int, 2> kFormatsTried{2, 1};

/// The suffix that ends a file name of this format.
std::string_view formatEnding(int format) {
  if (format == 2) return "2.DAT";
  if (format == 1) return ".DAT";
  raise(error::kInvalidArgument);
}

bool opens(platform::FileSystem& files, const std::string& name) {
  try {
    files.openInput(name, data::files::kLargestSystemFile);
  } catch (const RuntimeError& e) {
    // A file left open by someone else is a fault, not a missing scenario.
    if (e.number() == error::kFileAlreadyOpen) throw;
    return false;
  }
  files.close();
  return true;
}

/// The names a slot is judged by: the system file and the user file of each
/// format tried, in that order.
constexpr std::size_t kNamesOfASlot = 2 * kFormatsTried.size();

std::vector<std::string> namesOf(std::string_view slot) {
  std::vector<std::string> names;
  for (const int format : kFormatsTried) {
    names.push_back(systemFileName(slot, format));
    names.push_back(userFileName(slot, format));
  }
  return names;
}

/// The `SlotFormats` value of a slot whose names `names` (as `namesOf` gives
/// them) are found as `found` tells.
int formatOf(platform::FileSystem& files, std::span<const std::string> names,
             std::span<const platform::Presence> found) {
  for (std::size_t i = 0; i < kFormatsTried.size(); ++i) {
    const std::size_t system = 2 * i;
    // A file the program does not read, at either name of the pair, is
    // someone's scenario all the same: the slot is neither offered nor
    // taken for an empty one.
    if (found[system] == platform::Presence::LeftOut || found[system + 1] == platform::Presence::LeftOut) {
      return kSlotNotAvailable;
    }
    if (found[system] == platform::Presence::Present && opens(files, names[system])) return kFormatsTried[i];
  }
  return 0;
}

}  // namespace

std::string slotCharacter(int slot) {
  if (slot < 0 || slot > kNamelessSlot) raise(error::kInvalidArgument);
  if (slot == kNamelessSlot) return "";
  if (slot < kDigitSlots) return std::string(1, static_cast<char>('1' + slot));
  return std::string(1, static_cast<char>('A' + slot - kDigitSlots));
}

std::optional<int> slotOfCharacter(std::string_view character) {
  if (character.empty()) return kNamelessSlot;
  if (character.size() != 1) return std::nullopt;
  const char c = character[0];
  if (c >= '1' && c <= '9') return c - '1';
  if (c >= 'A' && c <= 'Z') return kDigitSlots + (c - 'A');
  return std::nullopt;
}

std::string systemFileName(std::string_view slot, int format) {
  return std::string(slot).append("-S").append(formatEnding(format));
}

std::string userFileName(std::string_view slot, int format) {
  return std::string(slot).append("-C").append(formatEnding(format));
}

std::string floorFileName(std::string_view slot, int floor, int format) {
  if (floor < 1 || floor > kFloorCount) raise(error::kInvalidArgument);
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string name(slot);
  name += '-';
  if (floor >= 16) name += kHex[floor / 16];
  name += kHex[floor % 16];
  return name.append("F").append(formatEnding(format));
}

std::string titlePictureName(std::string_view slot) { return std::string(slot).append("-TITLE.BMP"); }

void probeSlotFormats(platform::FileSystem& files, Tables& tables) {
  files.recoverInterruptedSaves();
  if (files.isOpen()) raise(error::kFileAlreadyOpen);
  // Most slots hold no scenario: every slot's pair of names is looked for
  // in one reading of the folder, and only the system files there are
  // opened.
  std::vector<std::string> names;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const std::vector<std::string> its = namesOf(slotCharacter(slot));
    names.insert(names.end(), its.begin(), its.end());
  }
  const std::vector<platform::Presence> found = files.existAmong(names);
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const std::size_t first = static_cast<std::size_t>(slot) * kNamesOfASlot;
    tables.SlotFormats(slot) = formatOf(files, std::span(names).subspan(first, kNamesOfASlot),
                                        std::span(found).subspan(first, kNamesOfASlot));
  }
}

int slotFormat(platform::FileSystem& files, std::string_view slot) {
  if (files.isOpen()) raise(error::kFileAlreadyOpen);
  const std::vector<std::string> names = namesOf(slot);
  return formatOf(files, names, files.existAmong(names));
}

int scenarioFormatOf(const Tables& tables, int slot) {
  const int format = static_cast<int>(tables.SlotFormats(slot));
  return format == kSlotNotAvailable ? 0 : format;
}

bool slotIsFree(const Tables& tables, int slot) { return tables.SlotFormats(slot) == 0; }

bool slotNotAvailable(const Tables& tables, int slot) { return tables.SlotFormats(slot) == kSlotNotAvailable; }

}  // namespace tarno::data
