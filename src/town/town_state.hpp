/// What the town's facilities keep for the whole run, between visits. The
/// shell holds one for the run.
#pragma once

namespace tarno::town {

struct TownState {};

}  // namespace tarno::town
