/*
 * Reads the user file over the tables and then decides whether it belongs to the system file. Both
 * files are still scrambled when finishUserFile starts, so it takes the terms off with each file's
 * own key before it runs the test on the plain values. The header values kept in LoadRun supply
 * the user key and the figures to test against.
 */
#include "load/user_file.hpp"

#include <span>

#include "core/sjis.hpp"
#include "data/fields/file_prefix.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/scenario_stamp.hpp"
#include "data/files/checks.hpp"
#include "data/files/editor_readers.hpp"
#include "data/files/layout.hpp"
#include "data/parameter_block.hpp"
#include "data/scramble.hpp"
#include "data/slots.hpp"
#include "platform/platform.hpp"
#include "ui/waits.hpp"

namespace tarno::load {

using namespace tarno::literals;

const std::string kBadDataLine = "   ＤＡＴＡが違います"_sj;

LoadStep readUserFile(Context& ctx, LoadRun& run, int format) {
  data::Tables& t = ctx.tables;
  ctx.io.files().openInput(data::userFileName(t.FilePrefix(data::prefix::kSlot), format),
                           data::files::kLargestUserFile);
  t.UserFileFormatRead = format;
  // What a format-1 file does not hold starts at 0, not with what an
  // earlier scenario of the run left (which the descramble would spoil).
  if (format < 2) data::files::resetUserFormat2Parts(t);
  data::ItemReader in(ctx.io.files());
  const std::span<const data::files::Block> layout(data::files::kUserFile);
  // Header values go to run.user and not into the tables. A format-1 file stops after its own
  // number of blocks; reading the full layout would run past its end.
  data::files::readBlocks(in, data::files::Target(t, run.user), format < 2 ? layout.first(data::files::kUserFormat1Blocks) : layout);
  return LoadStep::UserFileEnd;
}

LoadStep finishUserFile(Context& ctx, LoadRun& run) {
  data::Tables& t = ctx.tables;
  ctx.io.files().closeAll();
  run.errorSite = site::kTitlePicture;
  // The key is itself a cell of SystemSettings, so it is copied before the system tables are
  // worked on, and the steps below all use the same value.
  const double systemKey = t.SystemSettings(data::settings::kFileKeyCell);
  t.ScenarioStamp(data::stamp::kIdentity) = data::checks::identityFromSystemStamp(run.system.storedIdentity, systemKey);
  data::scramble::removeTerms(t, data::scramble::FileKind::System, systemKey, data::scramble::Zeros::PerTable);
  // Runs after the system terms are off, since the coefficients are built from stored parts that
  // must be plain.
  data::checks::rebuildCoefficients(t, systemKey);
  const double userKey = run.user.header[0];
  data::scramble::removeTerms(t, data::scramble::FileKind::User, userKey, data::scramble::Zeros::PerTable);
  const bool pass = data::checks::userChecksPass(t, systemKey, userKey, run.user.header[1], run.user.header[2]);
  return pass ? LoadStep::Unpack : LoadStep::BadData;
}

void showBadData(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  screen.locate(28, 15);
  screen.print(kBadDataLine);
  // A message time of 0 means that none has been set yet, so a timed wait has nothing to go by.
  if (ctx.tables.ParameterBlock(data::pb::kMessageTime) == 0) {
    ui::waitForInput(ctx);
  } else {
    ui::messageWait(ctx);
  }
}

}  // namespace tarno::load
