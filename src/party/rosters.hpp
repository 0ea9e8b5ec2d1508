/// The party shown for choosing a member: the facilities' roster, the
/// character screen's roster and the treasure chest's party picture. None of
/// them waits; the member picker tests its clicks against the boxes drawn here.
#pragma once

#include <span>

#include "data/tables.hpp"
#include "platform/screen.hpp"
#include "ui/waits.hpp"

namespace tarno::party {

/// The facilities' roster: member m on text row 2m + 6 with its number and
/// the name box (86, 36m + 103)-(218, 36m + 130). Rebuilds the derived
/// values first and leaves text colour 6.
void drawFacilityRoster(platform::Screen& screen, data::Tables& t);

/// The facilities' name box of member m, drawn as a button.
ui::ClickArea facilityNameBox(int m);

/// The character screen's roster on a cleared screen: member m on rows
/// 3m - 3 and 3m - 2 in a box spanning pixel lines 54m - 54 to 54m - 20,
/// with experience, gold, the abilities in use and the spell points left.
void drawCharacterRoster(platform::Screen& screen, data::Tables& t);

/// The colour of a usual box in the party picture: an outline in this colour
/// with an inner box of colour 1, number and name in colour 13.
inline constexpr int kUsualMemberBox = 15;

/// The chest's party picture: one box per member, members 1-4 in the left
/// column and 5-8 in the right, number and name in graphic text. A member
/// whose entry in `boxColours` (slot 1 first) is not the usual colour is
/// drawn as an outline alone, number and name in that colour.
void drawPartyPicture(platform::Screen& screen, const data::Tables& t, std::span<const int> boxColours = {});

/// The party picture's box of member m (1-8), outline included.
ui::ClickArea partyPictureBox(int m);

}  // namespace tarno::party
