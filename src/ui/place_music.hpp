/// The music of a place. A place's music is its file, the sound-set prefix
/// (`FilePrefix` 2) followed by "-", a place word and the extension of a
/// sound format (`pb::kSoundFormat`), opened under the format's alias and
/// played; leaving the place closes the alias, also when music is off.
/// Media commands are never checked.
#pragma once

#include <string>
#include <string_view>

#include "core/context.hpp"
#include "data/tables.hpp"

namespace tarno::ui {

/// The file of `place`'s music under `prefix`: the prefix, "-", the place
/// word, "." and `extension`. Every screen that looks for music files names
/// them this way.
std::string musicFileName(std::string_view prefix, std::string_view place, std::string_view extension);

/// The file of `place`'s music in the sound set and format in force.
std::string placeMusicFile(const data::Tables& t, std::string_view place, int format);

/// Sends the OPEN (device word, file, alias) and the PLAY of `place`'s music
/// in `format`, without looking for the file.
void playPlaceMusic(Context& ctx, std::string_view place, int format);

/// Opens and plays the music of `place` (for example "GUILD") in the sound
/// format in force unless music is off, without looking for the file.
void startPlaceMusic(Context& ctx, std::string_view place);

/// Closes the alias of the current sound format.
void closePlaceMusic(Context& ctx);

/// The sound format in force, 0 MIDI, 1 WAVE, 2 MP3.
int soundFormat(const data::Tables& t);

}  // namespace tarno::ui
