/// The control-flow pattern every screen follows.
///
/// A screen that "continues at" another step does not call it: it returns the
/// next step, and one driver loop runs steps until the finishing step comes
/// back. Returning to a menu any number of times therefore never deepens the
/// stack. A module whose error handler resumes at a step of its own runs its
/// steps under `drive` with a resume function; the resume function maps the
/// error (number, site, and whatever phase the module keeps) to the step to
/// resume at, usually through a `ResumeTable`. Errors it does not map go on
/// to the caller's driver.
#pragma once

#include <concepts>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "core/error.hpp"

namespace tarno {

/// Runs `body`; a RuntimeError raised inside it that carries no site yet gets
/// `site` attached before it travels on.
template <class Body>
decltype(auto) atSite(int site, Body&& body) {
  try {
    return std::forward<Body>(body)();
  } catch (RuntimeError& e) {
    if (e.site() == 0) e.setSite(site);
    throw;
  }
}

/// Runs steps from `first` until `finish` is returned. `run(step)` performs one
/// step and returns the next.
template <class Step, class Run>
  requires std::invocable<Run&, Step>
void drive(Step first, Step finish, Run&& run) {
  for (Step step = first; step != finish;) step = run(step);
}

/// As `drive`, and a RuntimeError raised by a step is handed to `resume`,
/// which returns the step to go on at, or nothing to pass the error on.
template <class Step, class Run, class Resume>
  requires std::invocable<Run&, Step> && std::invocable<Resume&, const RuntimeError&>
void drive(Step first, Step finish, Run&& run, Resume&& resume) {
  for (Step step = first; step != finish;) {
    try {
      step = run(step);
    } catch (const RuntimeError& e) {
      std::optional<Step> next = resume(e);
      if (!next) throw;
      step = *next;
    }
  }
}

/// One line of an error handler's steering: the error it takes, the site and
/// the phase it applies to, and where it resumes. kAny matches every value.
template <class Step>
struct ResumeRule {
  static constexpr int kAny = -1;
  int error;
  int site;
  int phase;
  Step resume;
};

/// An error handler's steering as a table: the first rule that matches wins.
template <class Step>
class ResumeTable {
 public:
  ResumeTable(std::initializer_list<ResumeRule<Step>> rules) : rules_(rules) {}

  std::optional<Step> lookup(int error, int site, int phase) const {
    for (const ResumeRule<Step>& r : rules_) {
      if (matches(r.error, error) && matches(r.site, site) && matches(r.phase, phase)) return r.resume;
    }
    return std::nullopt;
  }

 private:
  static bool matches(int want, int got) { return want == ResumeRule<Step>::kAny || want == got; }
  std::vector<ResumeRule<Step>> rules_;
};

}  // namespace tarno
