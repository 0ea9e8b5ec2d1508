/// The routes of the sweep on one damaged scenario: each editor's route in a
/// program run of its own, the play routes in one run for as long as each
/// ends back on the town's menu.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "routes.hpp"

namespace tarno::test::sweep {

/// Runs the routes `taken` picks, from route number `first` on, on the
/// scenario in slot 1 of `scenario`, each program run in a fresh copy of it
/// in `run`. Says "route I" as route I begins, and "fail I WHAT" when route I
/// ends as it may not (`verdict`), or when the home screen it would start
/// from does not open.
void sweepRoutes(const std::filesystem::path& scenario, const std::filesystem::path& run, std::size_t first,
                 const std::function<bool(const Route&)>& taken, const std::function<void(const std::string&)>& say);

}  // namespace tarno::test::sweep
