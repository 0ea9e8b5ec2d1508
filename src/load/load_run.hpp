/// What the load for play keeps while it runs: the error site that steers the
/// main error handler's fallbacks, whether the title picture stands, the
/// values of the files that no table keeps, and how the chain ends.
#pragma once

#include <array>
#include <string>

#include "core/site_ranges.hpp"
#include "data/files/block_io.hpp"
#include "load/outcome.hpp"

namespace tarno::load {

/// The error sites of the load. The numbers are shared with nothing else:
/// none of them is a site of the dungeon's picture or message squares.
namespace site {
inline constexpr int kNone = 0;           ///< after the title picture failed
inline constexpr int kTitlePicture = 99;  ///< also the system file's first open while the picture stands
inline constexpr int kSystemFile = 98;    ///< nothing special: the system file after the picture, the floors
inline constexpr int kUserFormat2 = 75;   ///< "-C2.DAT" being opened or read
inline constexpr int kUserFormat1 = 77;   ///< "-C.DAT" after "-C2.DAT" was not found
inline constexpr int kTransfer = 73;      ///< the other scenario's "-C2.DAT"
}  // namespace site

/// `pb::kFileLoadPhase` while the load reads.
namespace phase {
inline constexpr int kEssential = 0;  ///< system blocks 1-19, user files
inline constexpr int kSystemRest = 9;  ///< system blocks 20-51
}  // namespace phase

/// The steps of the load, each a point where the main error handler may
/// resume. Their values are the numbers the unrecoverable-error screen shows
/// for an error that no fallback takes.
enum class LoadStep {
  TitlePicture = 1101,
  SystemFile = 1102,
  SystemFileWithoutPicture = 1103,  ///< the title picture failed: no picture
  SystemFileEnd = 1104,
  UserFormat2 = 1105,
  UserFormat1 = 1106,  ///< "-C2.DAT" was not found
  UserFileEnd = 1107,
  BadData = 1108,
  Unpack = 1109,
  TransferChoice = 1110,
  TransferFormat2 = 1111,
  TransferFormat1 = 1112,  ///< the other scenario's "-C2.DAT" was not found
  TransferTakeIn = 1113,
  DerivedValues = 1114,
  Floors = 1115,
  Done = 0,  ///< the chain is over; `LoadRun::outcome` says how it ended
};
static_assert(sites::keepsTo(sites::kLoadSteps, LoadStep::TitlePicture, LoadStep::Floors),
              "the load's steps keep to their site range");
static_assert(sites::kNamedSites.holds(site::kTransfer) && sites::kNamedSites.holds(site::kTitlePicture),
              "the load's named sites keep to the named range");

struct LoadRun {
  int errorSite = site::kNone;
  bool titleShown = false;
  data::files::FileValues system{};  ///< the system file's stored identity number
  data::files::FileValues user{};    ///< the user file's key and check values
  /// The other scenario's key and check values during a move of adventurers.
  data::files::FileValues source{};
  int sourceFormat = 0;
  /// The scenario's own series cells (the series field of rows 0-10) and slot character, kept while the other scenario's are read.
  std::array<double, 11> ownSeriesCells{};
  std::string ownSlot;
  /// How the load ended, once the chain is over.
  Outcome outcome = Outcome::Ready;
};

}  // namespace tarno::load
