/// The rules of the facilities' screens as pure functions: which input
/// means what, without a screen.
#pragma once

#include <optional>
#include <string_view>

#include "ui/yes_no.hpp"

namespace tarno::editor::treasure {

/// A percentage grid of eleven buttons whose top edge is `top`: the upper
/// row steps 0-5, the lower 6-10. The step under a click: x 110-562 and y
/// `top` to `top` + 120, the column the k with 110 + 80k ≤ x ≤ 162 + 80k,
/// the lower row from `top` + 61 (none in its sixth column).
std::optional<int> percentStepAt(int top, int x, int y);
/// The step of a key: "0"-"9" their digit, "A" or "a" 10.
std::optional<int> percentStepOfKey(std::string_view key);

/// The shop's out-of-stock question, answered by the letters alone
/// (`ui::YesNoKeys::Letters`): "Ｙｅｓ" on (190, 350)-(306, 406) and "Ｎｏ" on
/// the taller (324, 340)-(460, 416), labels 2 × 2; a click from y 340 down
/// answers yes for x 180-320 and no for x 321-460.
inline constexpr ui::YesNoPlace kStockYesNo{.yesLeft = 190, .yesRight = 306, .noLeft = 324, .noRight = 460,
                                            .top = 350, .bottom = 406, .yesLabelX = 200, .noLabelX = 360,
                                            .labelY = 360, .split = ui::YesNoSplit{340, 431, 321, 180},
                                            .yesText = "Ｙｅｓ", .noText = "Ｎｏ", .labelMagnification = 2,
                                            .noRows = ui::YesNoRows{340, 416}};

/// The inn's choices: 0 back, 1-8 the items (1-3 the HP of rooms 2-4, 4-8
/// the prices of rooms 0-4), 9 the lobby's time (only while it is offered).
inline constexpr int kInnBack = 0;
inline constexpr int kInnLobbyTime = 9;
/// The choice under a click, tested in order: the back button, the lobby
/// button (x 232-408, y 300-329), then the rows r 0-4 (y 36r + 102 to
/// 36r + 132): x 232-380 the HP of rows 2-4, x 381-540 the price.
std::optional<int> innChoiceAt(int x, int y, bool lobbyOffered);
std::optional<int> innChoiceOfKey(std::string_view key, bool lobbyOffered);
/// The room of an inn item, 0-4, and whether it is its HP (items 1-3).
int innItemRoom(int item);
bool innItemIsHealing(int item);

/// The lobby chooser's choice 1-4 under a click (x 264-492, bands
/// 36k + 102 to 36k + 132), and the time code each stores: 1, 0, 2, 3.
std::optional<int> lobbyChoiceAt(int x, int y);
int lobbyCodeOfChoice(int choice);

/// The temple's entries: 0 back, 1-5 the cost of cures 0-4, 6-10 their
/// base rate, 11 the drop of cures by spell, 12 the uncursing fee.
inline constexpr int kTempleBack = 0;
inline constexpr int kTempleFirstRate = 6;
inline constexpr int kTempleDrop = 11;
inline constexpr int kTempleFee = 12;
/// The entry under a click, tested in order: back, fee, outside the boxes'
/// area, the six row bands (36n + 47 < y < 36n + 79); left of x 467 the
/// cost, else the rate (the drop's band takes nothing left of 467).
std::optional<int> templeEntryAt(int x, int y);
/// "0"-"9" and "A"-"C" in either case.
std::optional<int> templeEntryOfKey(std::string_view key);
/// The uncursing fee's choice 0-10 under a click: x 110-562 and y from 347,
/// the column k with 109 + 80k < x < 163 + 80k, plus 6 when y > 389.
std::optional<int> feeChoiceAt(int x, int y);

}  // namespace tarno::editor::treasure
