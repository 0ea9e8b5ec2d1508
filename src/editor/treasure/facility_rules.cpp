/*
 * Turns clicks and keys into choice numbers for the percentage grid, the inn, the lobby's time,
 * the temple and the uncursing fee. Input that means nothing gives nullopt, so a caller can go on
 * waiting. The pixel bounds are kept apart from the drawing code, as with the inn's rows in
 * inn_settings.cpp, so a button that moves must be changed in both places.
 */
#include "editor/treasure/facility_rules.hpp"

namespace tarno::editor::treasure {
namespace {

constexpr int kGridLeft = 110, kGridRight = 562, kGridHeight = 120;
constexpr int kColumnStep = 80, kButtonWidth = 52;
constexpr int kLowerRowFrom = 61;
constexpr int kUpperColumns = 6, kLowerColumns = 5;

}  // namespace

std::optional<int> percentStepAt(int top, int x, int y) {
  if (x < kGridLeft || x > kGridRight || y < top || y > top + kGridHeight) return std::nullopt;
  // With top 100, a click at (200, 165) is in the lower row, since 165 ≥ 161, and in column 1 (x
  // 190-242), which gives step 7. An x between two buttons, such as 170, gives nothing.
  const bool lower = y >= top + kLowerRowFrom;
  for (int k = 0; k < (lower ? kLowerColumns : kUpperColumns); ++k) {
    const int left = kGridLeft + kColumnStep * k;
    if (x >= left && x <= left + kButtonWidth) return lower ? k + kUpperColumns : k;
  }
  return std::nullopt;
}

std::optional<int> percentStepOfKey(std::string_view key) {
  if (key.size() != 1) return std::nullopt;
  const char c = key[0];
  if (c >= '0' && c <= '9') return c - '0';
  if (c == 'A' || c == 'a') return 10;
  return std::nullopt;
}

std::optional<int> innChoiceAt(int x, int y, bool lobbyOffered) {
  if (x >= 464 && x <= 528 && y >= 372 && y <= 402) return kInnBack;
  if (lobbyOffered && x >= 232 && x <= 408 && y >= 300 && y <= 329) return kInnLobbyTime;
  if (x < 232 || x > 540 || y < 102 || y > 276) return std::nullopt;
  constexpr int kFirstHealingRow = 2;
  for (int r = 0; r < 5; ++r) {
    // Rows are 36 pixels apart but 31 tall, so y 133-137 belongs to no row. At y 180 the row is 2:
    // x 300 gives item 1 and x 400 item 6.
    if (y < 36 * r + 102 || y > 36 * r + 132) continue;
    if (x >= 381) return r + 4;
    return r >= kFirstHealingRow ? std::optional(r - 1) : std::nullopt;
  }
  return std::nullopt;
}

std::optional<int> innChoiceOfKey(std::string_view key, bool lobbyOffered) {
  if (key.size() != 1 || key[0] < '0' || key[0] > '9') return std::nullopt;
  const int n = key[0] - '0';
  if (n == kInnLobbyTime && !lobbyOffered) return std::nullopt;
  return n;
}

int innItemRoom(int item) { return innItemIsHealing(item) ? item + 1 : item - 4; }
bool innItemIsHealing(int item) { return item >= 1 && item <= 3; }

std::optional<int> lobbyChoiceAt(int x, int y) {
  if (x < 264 || x > 492) return std::nullopt;
  for (int k = 1; k <= 4; ++k) {
    if (y >= 36 * k + 102 && y <= 36 * k + 132) return k;
  }
  return std::nullopt;
}

int lobbyCodeOfChoice(int choice) {
  constexpr int kCodes[] = {1, 0, 2, 3};
  // The choice must be 1-4, as it indexes the table directly.
  return kCodes[choice - 1];
}

std::optional<int> templeEntryAt(int x, int y) {
  // Back and fee lie below y 295, so they must be tested before the area check, which would refuse
  // them.
  if (407 < x && x < 473 && 371 < y && y < 403) return kTempleBack;
  if (359 < x && x < 569 && 317 < y && y < 349) return kTempleFee;
  if (x < 360 || x > 574 || y < 84 || y > 295) return std::nullopt;
  constexpr int kRateFrom = 467, kDropBand = 6;
  for (int n = 1; n <= kDropBand; ++n) {
    if (!(36 * n + 47 < y && y < 36 * n + 79)) continue;
    if (n == kDropBand) return x < kRateFrom ? std::nullopt : std::optional(kTempleDrop);
    // At y 130 the band is n = 2, so x 400 gives the cost entry 2 and x 500 the rate entry 7.
    return x < kRateFrom ? n : n + kTempleFirstRate - 1;
  }
  return std::nullopt;
}

std::optional<int> templeEntryOfKey(std::string_view key) {
  if (key.size() != 1) return std::nullopt;
  const char c = key[0];
  if (c >= '0' && c <= '9') return c - '0';
  if (c == 'A' || c == 'a') return 10;
  if (c == 'B' || c == 'b') return kTempleDrop;
  if (c == 'C' || c == 'c') return kTempleFee;
  return std::nullopt;
}

std::optional<int> feeChoiceAt(int x, int y) {
  if (x < 110 || x > 562 || y < 347) return std::nullopt;
  constexpr int kLowerFrom = 390;
  for (int k = 0; k < 6; ++k) {
    if (!(109 + 80 * k < x && x < 163 + 80 * k)) continue;
    const int choice = y >= kLowerFrom ? k + 6 : k;
    // The sixth column of the lower row would be choice 11, past the last one, so it gives
    // nothing.
    return choice > 10 ? std::nullopt : std::optional(choice);
  }
  return std::nullopt;
}

}  // namespace tarno::editor::treasure
