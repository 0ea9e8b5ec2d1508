/// The walk's routines, shared between its files. Step routines return the
/// step to continue at; subroutines that may abandon their caller return a
/// `Detour`.
#pragma once

#include <string>

#include "dungeon/walk.hpp"
#include "platform/screen.hpp"

namespace tarno::dungeon {

// --- entry (entry.cpp) ---
DungeonStep enterAtSavedFloor(Walk& w);
DungeonStep startWalk(Walk& w);
DungeonStep showPanelAndMusic(Walk& w);
DungeonStep flushKeys(Walk& w);
/// The dungeon music, unless music is off.
void startDungeonMusic(Context& ctx);

// --- the step loop (step_loop.cpp) ---
/// Parameter j (0-3) of the active setting of the party's square.
int squareParameter(Walk& w, int j);
/// The one-time mark of the active setting: 1 once its event has shown on
/// this visit to the square.
Single& oneTimeMark(Walk& w);
DungeonStep runPass(Walk& w);
DungeonStep arrivalEncounterTest(Walk& w);
DungeonStep quietEncounterTest(Walk& w);

// --- the walking input (walking_input.cpp) ---
DungeonStep walkingInput(Walk& w);
/// Whether the scenario lets the party look at the map while walking: its
/// map shows more than the coordinates.
bool mapOffered(const data::Tables& t);

// --- moves (moves.cpp) ---
DungeonStep stepForward(Walk& w);
DungeonStep stepThroughDoor(Walk& w);
/// One step's or turn's upkeep: the members' HP and the effect timers.
void stepUpkeep(Walk& w);
/// The blocked-move text where the walk shows it, for 0.2 seconds.
void showBlocked(Walk& w);
/// Decodes the party's floor and applies its alignment rule; a refused
/// party is back in the town.
Detour arriveOnFloor(Walk& w);
/// Erases the message box and its text rows.
void clearMessageBox(platform::Screen& screen);

// --- stairs and elevator (stairs.cpp) ---
DungeonStep climbStairs(Walk& w, bool up);
DungeonStep useElevator(Walk& w);
/// Whether `floor` is one of the scenario's floors and (x, y) a square on it.
bool destinationExists(const data::Tables& t, int floor, int x, int y);
/// Moves the party to (x, y) of `floor`, the facing kept, after checking
/// that the floor exists and the square lies on it; a refused move shows the
/// blocked-move text and goes on at the walking input.
DungeonStep moveToFloor(Walk& w, int floor, int x, int y);
/// The arrival on another floor with the party's square already set: the
/// grace step, the floor read with its alignment rule, then the step loop.
DungeonStep enterFloor(Walk& w, int floor);

// --- the yes/no question (yes_no.cpp) ---
/// Draws the YES and NO buttons under the message box's question and waits
/// for an answer: true for yes.
bool askYesNo(Walk& w);
/// "何かがあります" and "探しますか ?" in the message box, then the YES/NO question.
bool askToSearch(Walk& w);

// --- redraw (redraw.cpp) ---
/// The whole walk screen; nobody able to act goes to the party-lost path.
Detour redraw(Walk& w);
void drawMessageBox(platform::Screen& screen);
/// The party panel, then the message box.
void drawPanelAndMessageBox(Walk& w);
/// The five nested boxes of a dark square.
void drawDarkness(platform::Screen& screen);
/// The party panel from row 16.
void drawPanel(Walk& w);
/// The small wait after a square's message, prompt on row 12.
void dungeonWait(Walk& w);

// --- encounters (encounter.cpp) ---
DungeonStep encounter(Walk& w, int kind);

// --- square events (text_squares.cpp, picture_square.cpp, altar.cpp, fountain.cpp) ---
DungeonStep searchSquare(Walk& w);
DungeonStep textSquare(Walk& w);
DungeonStep pictureSquare(Walk& w);
DungeonStep pictureEnd(Walk& w);
DungeonStep altarSquare(Walk& w);
DungeonStep fountainSquare(Walk& w);
/// Whether the party faces a direction the square's text or picture is not
/// shown to.
bool facingRefused(Walk& w);

// --- party lost (party_lost.cpp) ---
DungeonStep partyLost(Walk& w, bool inRock);

// --- the camp (camp.cpp, camp_confirm.cpp, camp_extras.cpp) ---
/// The camp menu; nothing when the user resumes the walk.
Detour camp(Walk& w);
/// The camp's entries 3-10 after the menu; nothing to go back to the camp.
Detour confirmCampEntry(Walk& w, int entry);
void shareCampGold(data::Tables& t);
void showMovementHelp(Walk& w);
/// The camp's reordering of the party (camp_order.cpp).
void reorderParty(Walk& w);
/// The camp's search for adventurers on the party's square (camp_find.cpp).
void findAdventurers(Walk& w);

}  // namespace tarno::dungeon
