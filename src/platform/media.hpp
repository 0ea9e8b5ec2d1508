/// The media control interface: command strings such as "OPEN SEQUENCER!C:\RPGBGM\1-CITY.MID ALIAS MIDI1", "PLAY MIDI1"
/// and "CLOSE MIDI1", parsed into operations for a player. Answers are never needed: a command that fails, a second
/// OPEN of an open alias and a CLOSE of an alias that is not open have no effect.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.hpp"

namespace tarno::platform {

enum class MediaKind { Midi, Wave, Mp3 };

struct MediaCommand {
  enum class Verb { Open, Play, Close };
  Verb verb;
  std::string alias;  ///< as written, compared without regard to case
  std::string file;   ///< OPEN only: the file name (CP932), device word removed
  bool sequencer = false;  ///< OPEN only: the device word "SEQUENCER!" was given
  bool operator==(const MediaCommand&) const = default;
};

/// Parses a command; nothing for one that is not understood. The verb is matched without regard to case, and the file
/// of an OPEN runs to the last " ALIAS ", so blanks or quotes in a folder name stay part of the name.
std::optional<MediaCommand> parseMediaCommand(std::string_view command);

/// What plays the sound: a real mixer, or a silent one for tests.
class MediaPlayer {
 public:
  virtual ~MediaPlayer() = default;
  /// Prepares the file, opened for reading, under the alias; false when it cannot be played.
  virtual bool open(const std::string& alias, OpenedFile file, MediaKind kind) = 0;
  virtual void play(const std::string& alias) = 0;
  virtual void close(const std::string& alias) = 0;
};

/// One command as it was sent, with what came of it.
struct MediaLogEntry {
  std::string command;  ///< CP932 bytes, as sent
  std::string outcome;  ///< "opened", "playing", "closed", "missing", "busy", "not open", "failed", "not understood"
};

/// Carries out command strings on a player and keeps the log of them.
class MediaControl {
 public:
  MediaControl(FileSystem& files, MediaPlayer& player) : files_(files), player_(player) {}

  void send(std::string_view command);
  const std::vector<MediaLogEntry>& log() const { return log_; }

 private:
  FileSystem& files_;
  MediaPlayer& player_;
  std::set<std::string> openAliases_;  ///< upper-cased
  std::vector<MediaLogEntry> log_;
};

}  // namespace tarno::platform
