/// The town hub's pieces: what the party's state allows, the screen with
/// its menu (described once, drawn and hit-tested), and what the accepted
/// entries lead to.
#pragma once

#include <string>

#include "core/context.hpp"
#include "data/tables.hpp"
#include "shell/state.hpp"

namespace tarno::shell::hub {

/// The entries of the hub's menu: 1-9 by their digits, "#" and "B".
inline constexpr int kSaveAndEnd = 9;
inline constexpr int kEndWithoutSaving = 10;
inline constexpr int kBackToEditor = 11;

bool partyEmpty(const data::Tables& t);
/// The party stands, saved, on a floor of the dungeon.
bool partyInDungeon(const data::Tables& t);
/// Roster row 0 holds nobody.
bool firstRowEmpty(const data::Tables& t);
/// Somebody in the town (party members too) is fit, poisoned or not.
bool fitAdventurerInTown(const data::Tables& t);
/// Whether an entry (1-8) is refused; a refused entry changes nothing.
bool refused(const data::Tables& t, int entry);

/// The whole screen: background, the panel's frame, the town music, the
/// party panel with the levels and its header, then the menu.
void drawTown(Context& ctx);
/// The menu alone: the scenario's name, the question, the entries and the hint.
void drawMenu(Context& ctx);
/// Waits for an entry by key or click; input that means nothing here is
/// ignored. Returns 1-9, kEndWithoutSaving or, in test play, kBackToEditor.
int readEntry(Context& ctx);

/// Floor 1, facing north, square (0, 0), effects cleared, a new entry; the
/// members age by the descent's days outside test play.
void prepareNewDescent(data::Tables& t);
/// The town's floor settings and a party block cleared of floor and effects,
/// as every facility expects them.
void prepareFacility(data::Tables& t);

}  // namespace tarno::shell::hub
