/*
 * Runs small step machines through drive() and checks where control goes once a step raises an
 * error. Loader supplies the steps: run() maps each step to the next, open() raises under a site
 * number, and load() joins them to a resume table keyed by error, site and phase. The later tests
 * hand drive() and atSite() plain lambdas to look at an unresolved error, at nested sites and at
 * stack use.
 */
#include "core/flow.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tarno {
namespace {

// A small module in the shape every screen takes: numbered steps returning
// the next one, an error site set around a step that may fail, and an error
// handler that resumes by (error, site, phase).
enum class Step { Open, OpenOld, Read, Skip, Report, Done };

constexpr int kSiteNew = 1;
constexpr int kSiteOld = 2;

struct Loader {
  std::vector<std::string> files;  // the names that exist
  std::vector<std::string> trail;
  int phase = 0;
  int readsLeft = 1;

  Step open(const std::string& name, int site, Step next) {
    return atSite(site, [&] {
      if (std::find(files.begin(), files.end(), name) == files.end()) raise(error::kFileNotFound);
      trail.push_back("open " + name);
      return next;
    });
  }

  Step run(Step step) {
    switch (step) {
      case Step::Open: return open("NEW", kSiteNew, Step::Read);
      case Step::OpenOld: return open("OLD", kSiteOld, Step::Read);
      case Step::Read:
        // The phase is set before the read can fail, because the past-end rule matches phase 9; at
        // phase 0 the lookup would find no rule.
        phase = 9;
        // The count is tested before it drops, so readsLeft = 1 allows one read and the second
        // pass raises.
        if (readsLeft-- <= 0) raise(error::kPastEnd);
        trail.push_back("read");
        return Step::Read;
      case Step::Skip: trail.push_back("end of file"); return Step::Done;
      case Step::Report: trail.push_back("no data"); return Step::Done;
      case Step::Done: break;
    }
    return Step::Done;
  }

  void load() {
    // The site tells two equal errors apart: a file missing at NEW leads to OLD, and one missing
    // at OLD leads to Report. With no files the trail is therefore just "no data".
    static const ResumeTable<Step> steering{
        {error::kFileNotFound, kSiteNew, ResumeRule<Step>::kAny, Step::OpenOld},
        {error::kFileNotFound, kSiteOld, ResumeRule<Step>::kAny, Step::Report},
        {error::kPastEnd, ResumeRule<Step>::kAny, 9, Step::Skip},
    };
    drive(Step::Open, Step::Done, [this](Step s) { return run(s); },
          [this](const RuntimeError& e) { return steering.lookup(e.number(), e.site(), phase); });
  }
};

TEST(Flow, ResumesByErrorSiteAndPhase) {
  struct Case {
    std::vector<std::string> files;
    std::vector<std::string> trail;
  };
  const std::vector<Case> cases{
      {{"NEW"}, {"open NEW", "read", "end of file"}},
      {{"OLD"}, {"open OLD", "read", "end of file"}},
      {{}, {"no data"}},
  };
  for (const Case& c : cases) {
    Loader loader;
    loader.files = c.files;
    loader.load();
    EXPECT_EQ(loader.trail, c.trail);
  }
}

TEST(Flow, UnmappedErrorsGoOnToTheCaller) {
  Loader loader;
  loader.files = {"NEW"};
  // The handler answers with an empty optional, so there is no step to resume at and the error has
  // to leave drive().
  EXPECT_THROW(drive(Step::Open, Step::Done,
                     [&](Step s) {
                       if (s == Step::Read) raise(error::kOverflow);
                       return loader.run(s);
                     },
                     [](const RuntimeError&) { return std::optional<Step>{}; }),
               RuntimeError);
}

TEST(Flow, AtSiteKeepsTheInnermostSite) {
  try {
    atSite(7, [] { atSite(3, [] { raise(error::kSubscript); }); });
    FAIL();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), error::kSubscript);
    EXPECT_EQ(e.site(), 3);
  }
}

TEST(Flow, ReturningToAMenuNeverDeepensTheStack) {
  enum class Menu { Top, Sub, Quit };
  int visits = 0;
  void* deepest = nullptr;
  void* shallowest = nullptr;
  drive(Menu::Top, Menu::Quit, [&](Menu m) {
    void* frame = __builtin_frame_address(0);
    if (!deepest || frame < deepest) deepest = frame;
    if (!shallowest || frame > shallowest) shallowest = frame;
    if (m == Menu::Sub) return Menu::Top;
    // Only Top visits are counted, so Top and Sub alternate until the 100000th Top quits. Were a
    // step called from inside another, the frame addresses would drift apart.
    return ++visits < 100000 ? Menu::Sub : Menu::Quit;
  });
  EXPECT_EQ(visits, 100000);
  EXPECT_EQ(deepest, shallowest);
}

}  // namespace
}  // namespace tarno
