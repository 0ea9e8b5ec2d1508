/*
 * Runs the load as a chain in which each step returns the next one, until Done. When a step throws
 * a runtime error, the error number, the site in LoadRun and the file phase in ParameterBlock
 * together pick the step to resume at. One LoadRun lives through the whole chain, so what a step
 * stores there survives a resume. Both public functions share this machinery and differ only in
 * their first step.
 */
#include "load/load_chain.hpp"

#include "core/flow.hpp"
#include "core/numbers.hpp"
#include "data/parameter_block.hpp"
#include "load/derived_values.hpp"
#include "load/floor_load.hpp"
#include "load/load_run.hpp"
#include "load/system_file.hpp"
#include "load/transfer.hpp"
#include "load/unpack.hpp"
#include "load/user_file.hpp"
#include "platform/platform.hpp"

namespace tarno::load {
namespace {

constexpr int kAny = ResumeRule<LoadStep>::kAny;

/// The main error handler's fallbacks while a scenario loads, first match
/// first. A title picture that is no valid picture counts as missing.
const ResumeTable<LoadStep>& fallbacks() {
  // A past-end error at the user file's format 2 meets its own row before the last one, which
  // takes any site but only while system blocks 20-51 are read. A past-end error elsewhere in
  // phase 0 finds no row.
  static const ResumeTable<LoadStep> table{
      {error::kFileNotFound, site::kTitlePicture, kAny, LoadStep::SystemFileWithoutPicture},
      {error::kDriveNotReady, site::kTitlePicture, kAny, LoadStep::SystemFileWithoutPicture},
      {error::kDeviceUnavailable, site::kTitlePicture, kAny, LoadStep::SystemFileWithoutPicture},
      {error::kNoPictureObject, site::kTitlePicture, kAny, LoadStep::SystemFileWithoutPicture},
      {error::kBadPicture, site::kTitlePicture, kAny, LoadStep::SystemFileWithoutPicture},
      {error::kFileNotFound, site::kUserFormat2, kAny, LoadStep::UserFormat1},
      {error::kFileNotFound, site::kTransfer, kAny, LoadStep::TransferFormat1},
      {error::kPastEnd, site::kUserFormat2, kAny, LoadStep::UserFileEnd},
      {error::kPastEnd, kAny, phase::kSystemRest, LoadStep::SystemFileEnd},
  };
  return table;
}

LoadStep runStep(Context& ctx, LoadRun& run, LoadStep step) {
  switch (step) {
    case LoadStep::TitlePicture: return showTitlePicture(ctx, run);
    case LoadStep::SystemFileWithoutPicture:
      // The site must leave kTitlePicture before the file is opened: with it still set, a system
      // file that is not found would match the picture's row again and resume here without end.
      run.errorSite = site::kNone;
      return readSystemFile(ctx, run);
    case LoadStep::SystemFile: return readSystemFile(ctx, run);
    case LoadStep::SystemFileEnd: return finishSystemFile(ctx, run);
    case LoadStep::UserFormat2: return readUserFile(ctx, run, 2);
    case LoadStep::UserFormat1:
      // No row names this site, so if the format 1 file is missing too, the error travels on
      // instead of resuming at this step again.
      run.errorSite = site::kUserFormat1;
      return readUserFile(ctx, run, 1);
    case LoadStep::UserFileEnd: return finishUserFile(ctx, run);
    case LoadStep::BadData:
      showBadData(ctx);
      run.outcome = Outcome::DataMismatch;
      return LoadStep::Done;
    case LoadStep::Unpack: return unpack(ctx);
    case LoadStep::TransferChoice: return chooseTransferSource(ctx, run);
    case LoadStep::TransferFormat2: return readTransferSource(ctx, run, 2);
    case LoadStep::TransferFormat1:
      // The user file's format 1 site serves here too, since it has no fallback; keeping kTransfer
      // would send a missing file back to this step.
      run.errorSite = site::kUserFormat1;
      return readTransferSource(ctx, run, 1);
    case LoadStep::TransferTakeIn: return takeAdventurersIn(ctx, run);
    case LoadStep::DerivedValues: return setDerivedValues(ctx);
    case LoadStep::Floors: return loadFloors(ctx, run);
    case LoadStep::Done: break;
  }
  return LoadStep::Done;
}

Outcome runChain(Context& ctx, LoadStep first) {
  LoadRun run;
  drive(
      first, LoadStep::Done,
      [&](LoadStep step) { return atSite(static_cast<int>(step), [&] { return runStep(ctx, run, step); }); },
      [&](const RuntimeError& e) {
        // The failed step may have left a file open, and the step resumed at may open the same
        // one, so everything is closed before the lookup.
        ctx.io.files().closeAll();
        // A picture that failed part-way must not hold the picture object.
        ctx.io.picture().free();
        // Steps change the phase while they read, so it is taken at the moment of the error and
        // not when the chain starts.
        const int filePhase = num::whole(ctx.tables.ParameterBlock(data::pb::kFileLoadPhase));
        return fallbacks().lookup(e.number(), run.errorSite, filePhase);
      });
  return run.outcome;
}

}  // namespace

Outcome loadScenario(Context& ctx) { return runChain(ctx, LoadStep::TitlePicture); }

// The run starts with default values, since no file step comes before the unpacking: no error
// site, no title picture and zero file values.
Outcome setUpForPlay(Context& ctx) { return runChain(ctx, LoadStep::Unpack); }

}  // namespace tarno::load
