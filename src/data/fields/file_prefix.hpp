/// The elements of `FilePrefix`, the beginnings of the names of the files
/// in use.
#pragma once

namespace tarno::data::prefix {

/// The chosen slot's character ("1"-"9", "A"-"Z", or empty for the slot
/// chosen with Enter): every scenario file name begins with it. Set by the
/// scenario choice and by the editor's own slot choice.
inline constexpr int kSlot = 1;
/// The sound set's prefix: set back to the slot's whenever a scenario is
/// chosen, changed by the sound-set setting.
inline constexpr int kSoundSet = 2;

}  // namespace tarno::data::prefix
