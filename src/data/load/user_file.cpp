/*
 * Loads a scenario's user file in two steps and shows the message for one that fails its checks.
 * The read step fills the tables and `run.user` with values still scrambled; the finish step
 * closes the files, takes the scramble terms out of system and user tables, and lets the checks
 * choose between `Unpack` and `BadData`. The finish step needs the system file's values already in
 * the tables.
 */
#include "data/load/user_file.hpp"

#include <span>

#include "core/sjis.hpp"
#include "data/files/checks.hpp"
#include "data/files/editor_readers.hpp"
#include "data/files/layout.hpp"
#include "data/scramble.hpp"
#include "data/slots.hpp"
#include "platform/platform.hpp"
#include "shell/waits.hpp"

namespace tarno::data::load {

using namespace tarno::literals;

const std::string kBadDataLine = "   ＤＡＴＡが違います"_sj;

LoadStep readUserFile(Context& ctx, LoadRun& run, int format) {
  Tables& t = ctx.tables;
  ctx.io.files().openInput(userFileName(t.FilePrefix(1), format));
  // Set after the open, so an open that raises leaves the earlier value.
  t.UserFileFormatRead = format;
  // What a format-1 file does not hold starts at 0, not with what an
  // earlier scenario of the run left (which the descramble would spoil).
  if (format < 2) files::resetUserFormat2Parts(t);
  ItemReader in(ctx.io.files());
  const std::span<const files::Block> layout(files::kUserFile);
  // Format 1 stops after its own blocks; reading on would meet the file's end and raise error 54.
  files::readBlocks(in, files::Target(t, run.user), format < 2 ? layout.first(files::kUserFormat1Blocks) : layout);
  return LoadStep::UserFileEnd;
}

LoadStep finishUserFile(Context& ctx, LoadRun& run) {
  Tables& t = ctx.tables;
  ctx.io.files().closeAll();
  run.errorSite = site::kTitlePicture;
  // Taken before any terms are removed; the same key then serves the coefficients and the checks.
  const double systemKey = t.SystemSettings(0);
  t.ScenarioStamp(0) = checks::identityFromSystemStamp(run.system.storedIdentity, systemKey);
  scramble::removeTerms(t, scramble::FileKind::System, systemKey, scramble::Zeros::PerTable);
  checks::rebuildCoefficients(t, systemKey);
  // Header cell 0 is the user key, cells 1 and 2 go to the checks.
  const double userKey = run.user.header[0];
  scramble::removeTerms(t, scramble::FileKind::User, userKey, scramble::Zeros::PerTable);
  const bool pass = checks::userChecksPass(t, systemKey, userKey, run.user.header[1], run.user.header[2]);
  return pass ? LoadStep::Unpack : LoadStep::BadData;
}

shell::Step showBadData(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  screen.locate(28, 15);
  screen.print(kBadDataLine);
  if (ctx.tables.ParameterBlock(pb::kMessageTime) == 0) {
    shell::waitForInput(ctx);
  } else {
    shell::messageWait(ctx);
  }
  return shell::Step::Restart;
}

}  // namespace tarno::data::load
