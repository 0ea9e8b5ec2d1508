#include "platform/media.hpp"

#include <exception>

#include "core/sjis.hpp"

namespace tarno::platform {

namespace {

constexpr std::string_view kAliasWord = " ALIAS ";
constexpr std::string_view kSequencerWord = "SEQUENCER!";

/// ASCII letters upper-cased; the bytes of two-byte characters stay as they
/// are, so a trail byte in the letter range is never changed.
std::string upperAscii(std::string_view text) {
  std::string result(text);
  for (std::size_t pos = 0; pos < result.size(); pos += sjis::charLength(result, pos)) {
    char& c = result[pos];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return result;
}

/// An alias is one word: not empty and without blanks.
bool isWord(std::string_view text) {
  return !text.empty() && text.find(' ') == std::string_view::npos;
}

std::optional<MediaCommand> parseOpen(std::string_view rest) {
  // Searching the upper-cased copy is safe for CP932: " ALIAS " begins with a blank, which is never the second byte of
  // a character, so a match always starts and ends on character boundaries.
  const std::string upper = upperAscii(rest);
  const std::size_t at = upper.rfind(kAliasWord);
  if (at == std::string::npos) return std::nullopt;
  // " ALIAS " starts with a blank and the device word holds none, so the device word ends before it.
  const bool sequencer = std::string_view(upper).starts_with(kSequencerWord);
  const std::size_t start = sequencer ? kSequencerWord.size() : 0;
  MediaCommand command{MediaCommand::Verb::Open, std::string(rest.substr(at + kAliasWord.size())),
                       std::string(rest.substr(start, at - start)), sequencer};
  if (!isWord(command.alias) || command.file.empty()) return std::nullopt;
  return command;
}

/// The kind of a file that is not opened as a sequence, by its extension.
std::optional<MediaKind> kindByExtension(const std::filesystem::path& file) {
  const std::string extension = upperAscii(file.extension().string());
  if (extension == ".MID" || extension == ".MIDI") return MediaKind::Midi;
  if (extension == ".WAV") return MediaKind::Wave;
  if (extension == ".MP3") return MediaKind::Mp3;
  return std::nullopt;
}

}  // namespace

std::optional<MediaCommand> parseMediaCommand(std::string_view command) {
  const std::size_t blank = command.find(' ');
  if (blank == std::string_view::npos) return std::nullopt;
  const std::string verb = upperAscii(command.substr(0, blank));
  const std::string_view rest = command.substr(blank + 1);
  if (verb == "OPEN") return parseOpen(rest);
  if (!isWord(rest)) return std::nullopt;
  if (verb == "PLAY") return MediaCommand{MediaCommand::Verb::Play, std::string(rest), {}};
  if (verb == "CLOSE") return MediaCommand{MediaCommand::Verb::Close, std::string(rest), {}};
  return std::nullopt;
}

void MediaControl::send(std::string_view text) {
  const auto outcome = [&]() -> std::string {
    const std::optional<MediaCommand> command = parseMediaCommand(text);
    if (!command) return "not understood";
    // The player gets the alias upper-cased, so "PLAY midi1" reaches the track that "OPEN ... ALIAS MIDI1" made.
    const std::string alias = upperAscii(command->alias);
    const bool isOpen = openAliases_.contains(alias);
    if (command->verb != MediaCommand::Verb::Open && !isOpen) return "not open";
    switch (command->verb) {
      case MediaCommand::Verb::Open: {
        if (isOpen) return "busy";
        std::optional<OpenedFile> file;
        try {
          file = files_.openExisting(command->file);
        } catch (const std::exception&) {
          // A sound that cannot be opened is as good as missing: music never stops the program.
        }
        if (!file) return "missing";
        const std::optional<MediaKind> kind = command->sequencer ? MediaKind::Midi : kindByExtension(file->name);
        if (!kind || !player_.open(alias, std::move(*file), *kind)) return "failed";
        openAliases_.insert(alias);
        return "opened";
      }
      case MediaCommand::Verb::Play:
        player_.play(alias);
        return "playing";
      case MediaCommand::Verb::Close:
        player_.close(alias);
        openAliases_.erase(alias);
        return "closed";
    }
    return "not understood";
  }();
  log_.push_back({std::string(text), outcome});
}

}  // namespace tarno::platform
