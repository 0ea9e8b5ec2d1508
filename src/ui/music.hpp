/// The music of the town's places. A place's music is its file, the
/// sound-set prefix (`FilePrefix` 2) followed by "-", a place word and the
/// extension of the sound format (`ParameterBlock` 40), opened under the
/// format's alias and played; leaving the place closes the alias, also when
/// music is off. Media commands are never checked.
#pragma once

#include <string>
#include <string_view>

#include "core/context.hpp"

namespace tarno::ui {

/// The town's own music, the one place that looks for its file first: a
/// missing file is tried in the other formats (MIDI and WAVE take each
/// other's place; MP3 tries MIDI, then WAVE) and the format found becomes
/// the sound format. When none exists music is switched off (`ParameterBlock`
/// 39 = 1) and the format stays at the last one tried. Nothing happens while
/// music is off.
void startTownMusic(Context& ctx);

/// Opens and plays the music of `place` (for example "GUILD") unless music
/// is off, without looking for the file.
void startPlaceMusic(Context& ctx, std::string_view place);

/// The file of `place`'s music under `prefix`: the prefix, "-", the place
/// word, "." and `extension`. Every screen that looks for music files names
/// them this way.
std::string musicFileName(std::string_view prefix, std::string_view place, std::string_view extension);

/// Closes the alias of the current sound format.
void closePlaceMusic(Context& ctx);

}  // namespace tarno::ui
