/// The music of the town and its places (ui/place_music.hpp names and plays
/// a place's music for every subsystem).
#pragma once

#include <string>
#include <string_view>

#include "core/context.hpp"
#include "ui/place_music.hpp"

namespace tarno::ui {

/// The town's own music, the one place that looks for its file first: a
/// missing file is tried in the other formats (MIDI and WAVE take each
/// other's place; MP3 tries MIDI, then WAVE) and the format found becomes
/// the sound format. When none exists music is switched off (`ParameterBlock`
/// 39 = 1) and the format stays at the last one tried. Nothing happens while
/// music is off.
void startTownMusic(Context& ctx);

}  // namespace tarno::ui
