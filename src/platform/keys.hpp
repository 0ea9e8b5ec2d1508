/// The one-byte codes of the keys that type no text, as the key queue and the line-input prompt deliver them.
#pragma once

namespace tarno::platform::keycode {

inline constexpr char kBackspace = 8;
inline constexpr char kTab = 9;
inline constexpr char kEnter = 13;
inline constexpr char kEscape = 27;
inline constexpr char kRight = 28;
inline constexpr char kLeft = 29;
inline constexpr char kUp = 30;
inline constexpr char kDown = 31;

}  // namespace tarno::platform::keycode
