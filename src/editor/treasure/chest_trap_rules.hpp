/// The rules of the chest-trap screens as pure functions: which kinds have an
/// effect setting, the value and sentence a kind shows on the trap list, the
/// keys of the kinds and the table of effect patterns.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/tables.hpp"

namespace tarno::editor::treasure {

inline constexpr int kTrapKinds = 15;
/// The kinds whose effect is a pattern of classes rather than a strength.
inline constexpr int kFirstPatternKind = 6;
inline constexpr int kLastPatternKind = 8;
/// The kind whose pattern 1 strikes the member who set the trap off, shown
/// on a row of its own under the classes.
inline constexpr int kDisarmerPatternKind = 8;
inline constexpr int kPatterns = 9;

/// True for the kinds with an effect setting: 1, 2, 4, 6-8 and 10-13.
bool hasEffect(int kind);
/// True for the kinds set on the pattern screen: 6, 7 and 8.
bool isPatternKind(int kind);

/// The effect value a kind shows (a strength 1-9 or a pattern), read through
/// the settings' accessors; none for a kind without an effect setting.
std::optional<int> effectValue(const data::Tables& t, int kind);
/// Stores the effect value `v` (1-9) of a kind with an effect setting.
void setEffectValue(data::Tables& t, int kind, int v);

/// The fixed sentence the trap list shows for a kind (CP932). Kind 8's
/// follows the pattern beside it: pattern 1 strikes the one who set it off.
std::string trapSentence(const data::Tables& t, int kind);

/// The key of a kind: "1"-"9" for kinds 0-8, "A"-"F" for 9-14.
std::string trapKey(int kind);
/// The kind of a key ("1"-"9", "A"-"F" in either case); none for any other.
std::optional<int> kindOfKey(std::string_view key);

/// The eighteen row texts of the pattern table (CP932), numbered 1-18; each
/// text's nine marks fall inside the nine column buttons.
std::string patternRowText(int number);
/// The number (1-18) of the row text shown on text row `textRow` of the
/// pattern screen of `kind` (6-8): class c's on row c + 4, and for kind 8 the
/// member who set the trap off on row 19. 0 where the row shows none.
int patternRowOf(int kind, int textRow);
/// The text row of the disarmer's row on kind 8's pattern screen.
inline constexpr int kDisarmerTextRow = 19;

}  // namespace tarno::editor::treasure
