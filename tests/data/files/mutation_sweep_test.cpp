// Damaged files for every reader: valid files written by our writers, then
// cut short, with bytes changed, lines removed or lines doubled. A reader
// either loads (to one of its outcomes) or raises one of the errors it
// documents, never leaves a file open, and never reads out of bounds (the
// sanitizers watch that). The damage is drawn from a fixed seed, so a failure
// names a mutation that can be replayed.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/error.hpp"
#include "core/random.hpp"
#include "data/files/editor_readers.hpp"
#include "data/files/floor_store.hpp"
#include "data/files/layout.hpp"
#include "data/files/scenario_files.hpp"
#include "data/slots.hpp"
#include "scenario_fixture.hpp"

namespace tarno::data::files::test {
namespace {

struct Mutation {
  std::string what;   ///< replayable description
  std::string bytes;  ///< the damaged file
  bool lineCut;       ///< cut at a line end: every reader takes it without an error
};

/// Bytes that change how a line is read, besides random ones.
constexpr char kTelling[] = {',', ':', '"', '\r', '\n', 0x1A, 0, ' ', '-', '.', 'E', 'D', '9', 'x'};

/// Where each line of `bytes` starts, and the end of the file last.
std::vector<std::size_t> lineStarts(const std::string& bytes) {
  std::vector<std::size_t> starts{0};
  for (std::size_t at = 0; (at = bytes.find("\r\n", at)) != std::string::npos; at += 2) starts.push_back(at + 2);
  if (starts.back() != bytes.size()) starts.push_back(bytes.size());
  return starts;
}

/// The line numbers where the blocks of `layout` begin, and its end.
std::vector<int> blockStarts(std::span<const Block> layout) {
  std::vector<int> starts;
  for (std::size_t b = 0; b <= layout.size(); ++b) starts.push_back(linesOf(layout, b));
  return starts;
}

/// How much damage to do around each block start, and elsewhere.
struct Plan {
  std::vector<int> blockStarts;  ///< line numbers
  bool closeLook = true;         ///< also cut a line before and after, and inside the line
  int randomCount = 0;           ///< of each kind: cut, line removed, line doubled, byte changed
};

/// The damaged forms of `good`: at each block start the file cut there, the
/// line removed and the line doubled (with `closeLook`, also cut a line
/// before and after, inside the line's first item and between its CR and
/// LF), and `randomCount` of each kind at random places.
std::vector<Mutation> mutationsOf(const std::string& good, const Plan& plan, Random& random) {
  const std::vector<std::size_t> starts = lineStarts(good);
  const std::size_t lines = starts.size() - 1;
  const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random.next() * static_cast<float>(n)); };
  std::vector<Mutation> out;
  const auto cut = [&](std::size_t at, bool lineCut) {
    out.push_back({"cut at byte " + std::to_string(at), good.substr(0, at), lineCut});
  };
  const auto removeLine = [&](std::size_t line) {
    std::string bytes = good;
    bytes.erase(starts[line], starts[line + 1] - starts[line]);
    out.push_back({"line " + std::to_string(line) + " removed", bytes, false});
  };
  const auto doubleLine = [&](std::size_t line) {
    std::string bytes = good;
    bytes.insert(starts[line], good, starts[line], starts[line + 1] - starts[line]);
    out.push_back({"line " + std::to_string(line) + " doubled", bytes, false});
  };
  const auto change = [&](std::size_t at, char to) {
    std::string bytes = good;
    bytes[at] = to;
    out.push_back({"byte " + std::to_string(at) + " set to " + std::to_string(static_cast<unsigned char>(to)), bytes,
                   false});
  };

  for (const int start : plan.blockStarts) {
    const auto line = static_cast<std::size_t>(start);
    if (line > lines) continue;
    cut(starts[line], true);
    if (plan.closeLook) {
      if (line > 0) cut(starts[line - 1], true);
      if (line < lines) cut(starts[line + 1], true);
    }
    if (line == lines) continue;
    if (plan.closeLook) {
      cut(starts[line] + 1, false);                 // inside the line's first item
      if (line > 0) cut(starts[line] - 1, false);  // between CR and LF
    }
    removeLine(line);
    doubleLine(line);
  }
  for (int i = 0; i < plan.randomCount; ++i) {
    cut(pick(good.size()), false);
    removeLine(pick(lines));
    doubleLine(pick(lines));
    const std::size_t at = pick(good.size());
    change(at, i % 2 == 0 ? kTelling[pick(sizeof kTelling)] : static_cast<char>(good[at] ^ (1 + pick(255))));
  }
  return out;
}

/// A floor busy in every layer, with settings and ten texts.
void drawFloor(Tables& t) {
  int k = 0;
  for (Single& c : t.FloorMap) {
    c = k % 5 == 0 ? 0 : (k * 37) % 4300;
    ++k;
  }
  for (int s = 0; s < 4; ++s) t.FloorSettings(s) = s * 3 + 1;
  for (int text = 0; text < kFloorTextCount; ++text) t.FloorTextStrings(text) = "扉"_sj + std::to_string(text);
  t.FloorTextStrings(2) = "";
}

/// The errors a reader may raise on a damaged file, and on a file cut at a
/// line end.
struct Allowed {
  std::set<int> damaged;
  std::set<int> lineCut;
};

/// A number that is no number (13) or too large for its cell (6), also once
/// the scramble is taken off.
const Allowed kNumberErrors{{error::kTypeMismatch, error::kOverflow}, {}};

class MutationSweep : public ScenarioFiles {
 protected:
  /// Puts every mutation of file `name` in its place, runs `read` on it and
  /// checks the outcome; the good file is put back afterwards.
  void sweep(const std::string& name, const Plan& plan, const Allowed& allowed, const std::function<void()>& read) {
    const std::string good = bytes(name);
    ASSERT_FALSE(good.empty()) << name;
    for (const Mutation& m : mutationsOf(good, plan, mutationRandom)) {
      put(name, m.bytes);
      try {
        read();
      } catch (const RuntimeError& e) {
        const std::set<int>& expected = m.lineCut ? allowed.lineCut : allowed.damaged;
        EXPECT_TRUE(expected.contains(e.number())) << name << ", " << m.what << ": error " << e.number();
      }
      EXPECT_FALSE(files->isOpen()) << name << ", " << m.what;
    }
    put(name, good);
  }

  void writeTestScenario() {
    auto t = fresh();
    fillScenario(*t, 7);
    writeScenario(*files, *t, random, kSlot);
  }
  void writeTestFloor(int floor) {
    auto t = fresh();
    drawFloor(*t);
    writeFloor(*files, *t, random, kSlot, floor);
  }

  Random mutationRandom{1789};
};

TEST_F(MutationSweep, EditorScenarioReader) {
  writeTestScenario();
  const auto read = [&] {
    auto got = fresh();
    const EditorScenario r = readEditorScenario(*files, *got, kSlot, 2, startupTerms());
    if (r.outcome == ScenarioRead::Read) acceptEditorScenario(*got, r.checks, r.pin);
  };
  // Each read takes both files whole, so the damage is sampled thinly: at
  // the block starts where the readers change course (the name, the key,
  // the check values, the identity number, the essential blocks, the end of
  // format 1 and the end).
  const auto startsOf = [](std::span<const Block> layout, std::initializer_list<int> blocks) {
    const std::vector<int> all = blockStarts(layout);
    std::vector<int> chosen;
    for (const int b : blocks) chosen.push_back(all[static_cast<std::size_t>(b)]);
    return chosen;
  };
  const std::vector<int> user = startsOf(kUserFile, {0, 3, 4, kUserFormat1Blocks, kUserFormat1Blocks + 1, 12});
  sweep(userFileName(kSlot, 2), {user, false, 2}, kNumberErrors, read);
  const std::vector<int> system =
      startsOf(kSystemFile, {0, 1, kSystemKeyBlock, kSystemKeyBlock + 1, 13, 14, kSystemEssentialBlocks,
                             kSystemEssentialBlocks + 1, kSystemFormat1Blocks, static_cast<int>(kSystemFile.size())});
  sweep(systemFileName(kSlot, 2), {system, false, 2}, kNumberErrors, read);
}

/// Also 5 for the editor's floor reader: a text code that is no byte once
/// the scramble is taken off.
const Allowed kFloorErrors{{error::kTypeMismatch, error::kOverflow, error::kInvalidArgument}, {}};

TEST_F(MutationSweep, EditorFloorReader) {
  writeTestFloor(1);
  const auto read = [&] {
    auto got = fresh();
    readEditorFloor(*files, *got, kSlot, 1);
  };
  sweep(floorFileName(kSlot, 1, 2), {blockStarts(kFloorFile), true, 20}, kFloorErrors, read);
}

TEST_F(MutationSweep, FloorStoreFilling) {
  writeTestFloor(1);
  const auto read = [&] {
    auto got = fresh();
    loadFloorStore(*files, *got, kSlot, 1);
  };
  sweep(floorFileName(kSlot, 1, 2), {blockStarts(kFloorFile), true, 20}, kNumberErrors, read);
}

/// A format-1 floor file cut short cannot be told from a damaged one: the
/// store filling stops with error 54, the editor's reader takes it as far
/// as it goes.
TEST_F(MutationSweep, Format1FloorFiles) {
  writeTestFloor(1);
  keepLines(floorFileName(kSlot, 1, 2), floorFileName(kSlot, 1, 1),
            static_cast<std::size_t>(linesOf(kFloorFile, kFloorFormat1Blocks)));
  files->remove(floorFileName(kSlot, 1, 2));
  const Plan plan{blockStarts(std::span(kFloorFile).first(kFloorFormat1Blocks)), true, 12};
  sweep(floorFileName(kSlot, 1, 1), plan, kFloorErrors, [&] {
    auto got = fresh();
    readEditorFloor(*files, *got, kSlot, 1);
  });
  const Allowed storeErrors{{error::kTypeMismatch, error::kOverflow, error::kPastEnd}, {error::kPastEnd}};
  sweep(floorFileName(kSlot, 1, 1), plan, storeErrors, [&] {
    auto got = fresh();
    loadFloorStore(*files, *got, kSlot, 1);
  });
}

}  // namespace
}  // namespace tarno::data::files::test
