// The experience table: for every class in use, what each level from 2 to
// 20 needs, what each later level adds and the highest level there is, by
// the same rule the game judges level-ups with. Classes 0-7 share the first
// page and 8-14 the second; a page without a class in use is not shown.

#include <algorithm>

#include "data/tables.hpp"
#include "party/experience_page.hpp"
#include "training/train_steps.hpp"
#include "ui/waits.hpp"

namespace tarno::training {
namespace {

constexpr party::ExperiencePageLayout kLayout{
    .numberOffset = 8, .highestLevelOffset = 14, .sign = party::ExperienceSign::ByIncrement};
constexpr int kPerPage = party::kExperienceClassesPerPage;
constexpr int kPageCount = (data::kClassCount + kPerPage - 1) / kPerPage;

}  // namespace

TrainStep showExperiencePage(Train& tr) {
  const data::Tables& t = tr.ctx.tables;
  for (int page = tr.s.experiencePage; page < kPageCount; ++page) {
    const int first = page * kPerPage;
    const int last = std::min(first + kPerPage, data::kClassCount);
    if (!party::anyClassInUse(t, first, last)) continue;
    tr.s.experiencePage = page + 1;
    party::printExperiencePage(tr.ctx.io.screen(), t, first, last, kLayout);
    ui::promptWait(tr.ctx);
    return TrainStep::ExperiencePage;
  }
  return TrainStep::Menu;
}

}  // namespace tarno::training
