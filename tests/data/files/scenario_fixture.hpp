/// Test helpers for the scenario files: a scratch program folder, tables
/// filled with varied values in every stored cell, and line-level access to
/// the files written.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/random.hpp"
#include "core/sjis.hpp"
#include "data/files/block_io.hpp"
#include "data/tables.hpp"
#include "platform/files.hpp"
#include "support/held_folders.hpp"

namespace tarno::data::files::test {

namespace fs = std::filesystem;
using namespace tarno::literals;

inline constexpr const char* kSlot = "3";

/// Fills every number and text of the system and user files with values of
/// their kinds: whole numbers of both signs (walked squares only 0 and up),
/// names with double-byte characters, a few zeros and empty texts.
inline void fillScenario(Tables& t, int seed) {
  std::uint32_t n = static_cast<std::uint32_t>(seed);
  const auto next = [&n](int range) {
    n = n * 1103515245u + 12345u;
    return static_cast<int>((n >> 8) % static_cast<std::uint32_t>(range));
  };
  const auto number = [&] { return next(7) == 0 ? 0 : next(40001) - 20000; };
  for (Single& c : t.SystemSettings) c = number();
  for (Single& c : t.ClassTable) c = number();
  for (Single& c : t.RaceTable) c = number();
  for (Single& c : t.MonsterTable) c = number();
  for (Single& c : t.ItemTable) c = number();
  for (Single& c : t.ShopStockInitial) c = number();
  for (Single& c : t.SpellTable) c = number();
  for (Single& c : t.ChestTrapTable) c = number();
  for (Single& c : t.TreasureRankTable) c = number();
  for (Single& c : t.FloorEncounterTable) c = number();
  for (Single& c : t.FloorEntryRules) c = number();
  for (Single& c : t.CharacterTable) c = number();
  for (Single& c : t.PartyState) c = number();
  for (Single& c : t.ShopStock) c = number();
  for (Single& c : t.ExploredMarks) c = next(3) == 0 ? 0 : next(11112);
  for (Long& c : t.CharacterCounters) c = next(5) == 0 ? 1999999999 - next(1000) : number();
  for (int c = 0; c < kClassCount; ++c) t.ClassLevelCoefficients(c) = 1 + next(4000) / 1000.0;
  t.ClassLevelCoefficients(0) = 1.004;
  // Values older files held that the editor brings up to date on reading.
  for (int spell = 1; spell <= 80; ++spell) t.SpellTable(spell, 1) = 1000 * (1 + next(9)) + next(10);
  t.SystemSettings(58) = next(20);
  t.ScenarioStamp(0) = 1000 + next(9000);
  t.ScenarioPin(0) = 10000000 + next(89999999);

  const auto name = [&](const char* base) {
    const int k = next(12);
    if (k == 0) return std::string();
    return std::string(base) + std::to_string(next(1000)) + (k < 6 ? "剣の"_sj : std::string("Ab"));
  };
  for (Text& s : t.TermTable) s = name("T");
  for (Text& s : t.SpellNames) s = name("S");
  for (Text& s : t.RaceNames) s = name("R");
  for (Text& s : t.ClassNames) s = name("C");
  for (Text& s : t.ChestTrapNames) s = name("X");
  for (Text& s : t.ItemNames) s = name("I");
  for (Text& s : t.MonsterNames) s = name("M");
  for (Text& s : t.AbilityNames) s = name("A");
  for (Text& s : t.CharacterNames) s = name("P");
  t.TermTable(0) = "テストシナリオ"_sj;
}

/// The editor's start-up words for the terms (their values do not matter
/// here, only that a format-1 read puts them back).
inline StartupTerms startupTerms() {
  StartupTerms words;
  for (int i = 0; i < kTermCount; ++i) words(i) = "W" + std::to_string(i);
  return words;
}

class ScenarioFiles : public ::testing::Test {
 protected:
  ScenarioFiles() {
    std::string pattern = (fs::temp_directory_path() / "tarno-scn-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    program_ = root_ / "prog";
    fs::create_directories(program_);
    files.emplace(::tarno::test::holdFolder(program_));
  }
  ~ScenarioFiles() override {
    files.reset();
    fs::remove_all(root_);
  }

  static std::unique_ptr<Tables> fresh() { return std::make_unique<Tables>(); }

  fs::path path(const std::string& name) const { return program_ / name; }
  /// A folder beside the program's.
  fs::path besideProgram(const std::string& name) const { return root_ / name; }
  /// Moves the program's folder to another place, as a stick mounted
  /// elsewhere after a crash, and runs the program from there.
  void moveProgramFolder() {
    files.reset();
    const fs::path moved = root_ / "moved";
    fs::rename(program_, moved);
    program_ = moved;
    files.emplace(::tarno::test::holdFolder(program_));
  }
  std::string bytes(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void put(const std::string& name, const std::string& content) const {
    std::ofstream(path(name), std::ios::binary) << content;
  }
  /// The file's lines without their CR LF.
  std::vector<std::string> lines(const std::string& name) const {
    std::vector<std::string> out;
    const std::string all = bytes(name);
    std::size_t start = 0;
    for (std::size_t end; (end = all.find("\r\n", start)) != std::string::npos; start = end + 2) {
      out.push_back(all.substr(start, end - start));
    }
    return out;
  }
  /// Writes the first `count` lines of `from` as `to`.
  void keepLines(const std::string& from, const std::string& to, std::size_t count) const {
    const std::vector<std::string> all = lines(from);
    std::string out;
    for (std::size_t i = 0; i < count && i < all.size(); ++i) out += all[i] + "\r\n";
    put(to, out);
  }

  std::optional<platform::FileSystem> files;
  Random random{20240611};

 private:
  fs::path root_;
  fs::path program_;
};

}  // namespace tarno::data::files::test
