/// Work done in a child process of the test, so that a fault that ends a
/// process (a sanitizer's report, a segmentation fault, an abort) ends only
/// the child, and the test can say where it happened and go on.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tarno::test::sweep {

/// The child's exit codes besides 0: `work` threw, or the leak sanitizer
/// found a leak.
inline constexpr int kChildThrew = 3;
inline constexpr int kChildLeaked = 4;

/// What the child said, line by line, and how it ended.
struct ChildEnd {
  std::vector<std::string> said;
  bool exited = false;  ///< ended by exiting, with `status`; else killed by signal `status`
  int status = 0;
};

/// Whether a child that returns checks for leaks before it exits.
enum class LeakCheck { Done, Skipped };

/// Runs `work` in a child process. Each line `work` hands to `say` reaches
/// the parent at once, so what a child killed halfway said stays said. The
/// child exits with 0 when `work` returns and, under the leak sanitizer
/// unless `leaks` skips it, leaked nothing. The check costs the child far
/// more than in the parent: it copies every page it marks.
ChildEnd inChild(const std::function<void(const std::function<void(const std::string&)>& say)>& work,
                 LeakCheck leaks = LeakCheck::Done);

}  // namespace tarno::test::sweep
