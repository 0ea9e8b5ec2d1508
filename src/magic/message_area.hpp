/// The spell engine's message area: where a cast's lines go in battle and
/// outside it, the two resistance messages, and the one exit every cast
/// leaves by. In battle the cast line stands at (24, 8) and the effect lines
/// at (24, 10) and (24, 12); outside battle at (24, 14) and (24, 16).
#pragma once

#include <string>

#include "core/context.hpp"

namespace tarno::magic {

/// Element 11 as it stands now says battle (above 90) or not.
bool battleArea(const Context& ctx);

/// Blanks both effect lines of the battle (row 10 from column 24 with 45
/// blanks, row 12 with 40), sets text colour 5 and puts the cursor at (24, 10).
void clearEffectLines(Context& ctx);
/// Puts the cursor on the effect line of the context; prints nothing.
void placeEffectLine(Context& ctx);
/// Blanks the effect line of the context with 50 blanks and puts the cursor
/// back at its start.
void blankEffectLine(Context& ctx);
/// In battle, blanks rows 8-14 from column 9; outside battle nothing.
void clearBattleArea(Context& ctx);
/// The engine's exit: the message area of the context as element 11 holds it
/// now (a result code left there takes the battle's clearing) is blanked.
void spellExit(Context& ctx);

/// The name group g shows, as its identification says.
const std::string& groupName(const Context& ctx, int g);
/// The name of the member in party slot `slot` (from 1).
const std::string& memberName(const Context& ctx, int slot);
/// A number as the battle prints it: sign place, digits, one blank.
std::string number(int v);

/// The text colours of the lines about a member's cast and a monster's.
inline constexpr int kMemberColour = 5;
inline constexpr int kMonsterColour = 3;

/// "<name> は <damage> のダメージ".
std::string damageLine(const Context& ctx, const std::string& name, int damage);

/// "<group> は呪文に抵抗した" at the cursor; the handler waits.
void monsterResisted(Context& ctx, int g);
/// "<member> は呪文に抵抗した" at the cursor, then the message wait.
void memberResisted(Context& ctx, int slot);

}  // namespace tarno::magic
