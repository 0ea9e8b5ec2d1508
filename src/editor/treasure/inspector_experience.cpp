// View 3: the experience each class in use needs for levels 2-20, what each
// later level adds and the highest level whose need the table can show.
// Classes 1-8 share the first page, 9-15 the second, which is shown only
// when one of them is in use.

#include "data/tables.hpp"
#include "editor/treasure/inspector.hpp"
#include "party/experience_page.hpp"
#include "platform/platform.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::treasure {
namespace {

/// The inspector's columns stand two places left of the training grounds',
/// and its sign follows level 19's need.
constexpr party::ExperiencePageLayout kLayout{
    .numberOffset = 6, .highestLevelOffset = 12, .sign = party::ExperienceSign::ByLevel19Need};
constexpr int kPerPage = party::kExperienceClassesPerPage;

}  // namespace

InspectorStep showExperience(Context& ctx) {
  const data::Tables& t = ctx.tables;
  party::printExperiencePage(ctx.io.screen(), t, 0, kPerPage, kLayout);
  ui::promptWait(ctx);
  if (party::anyClassInUse(t, kPerPage, data::kClassCount)) {
    party::printExperiencePage(ctx.io.screen(), t, kPerPage, data::kClassCount, kLayout);
    ui::promptWait(ctx);
  }
  return InspectorStep::Menu;
}

}  // namespace tarno::editor::treasure
