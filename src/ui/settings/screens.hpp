/// The screens of the settings menu. Each runs once per visit and names the
/// screen that follows it; `runSettings` runs them in turn.
#pragma once

#include <string>

#include "core/context.hpp"
#include "ui/menu.hpp"

namespace tarno::ui::settings {

enum class Next {
  Menu,             ///< the menu itself, drawn anew
  MessageTime,      ///< the message-time dialog
  DisplayMode,      ///< overlay, party first or dungeon first
  MonsterPictures,  ///< how many groups with pictures, and how split
  MusicFormat,      ///< MIDI, WAVE, MP3, off, sound set, drive
  SoundSet,         ///< the slot grid of the sound sets
  SoundDrive,       ///< drive, folder and typed folder
  Leave,            ///< back to the caller
};

Next menu(Context& ctx);
Next displayMode(Context& ctx);
Next monsterPictures(Context& ctx);
Next musicFormat(Context& ctx);
Next soundSet(Context& ctx);
Next soundDrive(Context& ctx);

/// The folder typed below the root of `drive` ("A"-"Z"), asked until the
/// user confirms one; returns the sound-set prefix for it.
std::string askTypedFolder(Context& ctx, char drive);

/// A choice of the screens' middle column: its button from x 196 to 492,
/// the label (key first) in graphic text from x 184, two pixels below the
/// button's top, in colour 13.
ui::MenuEntry middleChoice(int top, int bottom, ui::ClickArea area, std::string label);

}  // namespace tarno::ui::settings
