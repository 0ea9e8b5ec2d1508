/// The screens of the settings menu. Each runs once per visit and names the
/// screen that follows it; `runSettings` runs them in turn.
#pragma once

#include <span>
#include <string>
#include <vector>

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

/// The grid of letters that the drive and the sound-set choices share: nine
/// boxes a row from (37, 195), each 55 × 45 pixels, 64 apart across and 50
/// down, its letter (its key too) in graphic text four times as wide and
/// twice as tall, 13 pixels in and 5 down, in colour 13. A box whose
/// `present` is false is an outline in colour 4 with its letter in 4. For
/// clicks the rows share out the gaps between them. The entries' keys view
/// `letters`.
std::vector<ui::MenuEntry> letterGrid(std::span<const std::string> letters, const std::vector<bool>& present);

}  // namespace tarno::ui::settings
