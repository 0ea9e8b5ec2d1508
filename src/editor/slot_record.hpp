/// What the run remembers of a slot once the editor has written its files.
#pragma once

namespace tarno::data {
struct Tables;
}

namespace tarno::editor {

/// Records that the slot named by `FilePrefix` 1 now holds a format-2
/// scenario: its `SlotFormats` entry and the scenario's file format
/// (`pb::kScenarioFormat`) become 2, so that play and the next opening read
/// the files just written. Run only once a slot's files are all written.
void recordSavedSlot(data::Tables& tables);

}  // namespace tarno::editor
