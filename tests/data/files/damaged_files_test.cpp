/*
 * Runs the scenario and floor readers over files that are cut short or have one byte changed, at
 * regular steps through the whole file. A read may end with any outcome or with a `RuntimeError`,
 * but it has to leave no file open. Each read gets new tables, so nothing carries over from the
 * previous damage.
 */
#include <gtest/gtest.h>

#include "data/files/editor_readers.hpp"
#include "data/files/floor_store.hpp"
#include "data/files/scenario_files.hpp"
#include "scenario_fixture.hpp"

namespace tarno::data::files::test {
namespace {

/// Damaged files either read (to some outcome) or raise a run-time error,
/// and never leave a file open.
class DamagedFiles : public ScenarioFiles {
 protected:
  // Only `RuntimeError` is caught; an exception of another type escapes and fails the test.
  void expectReadOrError(const std::function<void()>& read) {
    try {
      read();
    } catch (const RuntimeError&) {
    }
    EXPECT_FALSE(files->isOpen());
  }

  /// Every `step`-th byte position of `name`: cut there, and flip that byte.
  void damage(const std::string& name, std::size_t step, const std::function<void()>& read) {
    const std::string good = bytes(name);
    // The first cut, at 0, leaves an empty file. Both kinds of damage start from the good bytes,
    // so they do not add up.
    for (std::size_t at = 0; at < good.size(); at += step) {
      put(name, good.substr(0, at));
      expectReadOrError(read);
      std::string flipped = good;
      flipped[at] = static_cast<char>(flipped[at] ^ 0x5A);
      put(name, flipped);
      expectReadOrError(read);
    }
    // Putting the good bytes back lets the next call damage another file, or the same one again,
    // from a sound start.
    put(name, good);
  }
};

TEST_F(DamagedFiles, TheScenarioReaderNeverCrashes) {
  auto t = fresh();
  fillScenario(*t, 2);
  writeScenario(*files, *t, random, kSlot);
  const auto read = [&] {
    auto got = fresh();
    const EditorScenario r = readEditorScenario(*files, *got, kSlot, 2, startupTerms());
    // The tables are accepted only after a complete read, with the checks and pin that this read
    // returned.
    if (r.outcome == ScenarioRead::Read) acceptEditorScenario(*got, r.checks, r.pin);
  };
  damage("3-C2.DAT", 997, read);
  damage("3-S2.DAT", 50021, read);
}

TEST_F(DamagedFiles, TheFloorReadersNeverCrash) {
  auto t = fresh();
  t->FloorTextStrings(0) = "abc";
  writeFloor(*files, *t, random, kSlot, 1);
  damage("3-1F2.DAT", 311, [&] {
    auto got = fresh();
    readEditorFloor(*files, *got, kSlot, 1);
  });
  damage("3-1F2.DAT", 997, [&] {
    auto got = fresh();
    loadFloorStore(*files, *got, kSlot, 1);
  });
}

}  // namespace
}  // namespace tarno::data::files::test
