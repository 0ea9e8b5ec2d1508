/// Scripts run by the program on the headless backend in the test's own
/// process, cut into segments (a route's steps, or whole routes) whose ends
/// can be looked at, and how a run is judged.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "routes.hpp"

namespace tarno::test::sweep {

/// How a run ended: "script" (the keys ran out where the program waited for
/// more), "exit", "close", "stalled", "error N", or "threw …" for an
/// exception that left the program; the screen then, as the headless tool
/// prints it (UTF-8); and how many segments had ended before.
struct RunEnd {
  std::string end;
  std::string screen;
  std::size_t segmentsEnded = 0;
};

/// Sees the screen when segment `segment` has ended: its keys all taken, the
/// program waiting for the next one, the screen a run of the segments so far
/// would end on. True goes on with the next segment; false ends the run
/// there, as if the keys had run out.
using SegmentEnded = std::function<bool(std::size_t segment, const std::string& screen)>;

/// Runs `segments` (script lines, joined) on the scenario in slot 1 of `dir`.
/// The last segment's end is the run's end; `segmentEnded` sees the others.
RunEnd runSegments(const std::filesystem::path& dir, const std::vector<std::string>& segments,
                   const SegmentEnded& segmentEnded);

/// A route's keys, its steps joined.
std::string keysOf(const Route& route);

/// Where an editor's route stands at the end of one of its steps: on the
/// screen the step shows; astray on another screen of the editor (a damaged
/// value may refuse a key or change what a screen asks, and the route's
/// keys then land elsewhere); or out of the editor, on the program's top
/// menu or its error screen.
enum class StepEnd { OnItsScreen, Astray, OutOfTheEditor };
StepEnd stepEnd(const std::string& screen, const Step& step);

/// What is wrong with an editor's route whose step number `step` (from 1),
/// which shows `shown`, ended as `end`: empty when nothing.
std::string stepVerdict(StepEnd end, std::size_t step, const Step& shown);

/// Whether a run may end as `end` on a damaged scenario: waiting for more
/// keys; a play route on any screen, or on the program's own error screen
/// for an error 9 or 5 (a damaged value that leads outside a table) or 11
/// (one that divides by zero); an editor's route on no error screen. Empty
/// when it may, else what is wrong.
std::string verdict(const RunEnd& end, bool play);

}  // namespace tarno::test::sweep
