#include "platform/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>
#include <vector>

#include "core/error.hpp"
#include "core/sjis.hpp"
#include "platform/folder/folder_lock.hpp"
#include "platform/open_file.hpp"
#include "platform/program_names.hpp"

namespace tarno::platform {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kLongestName = 260;
constexpr char kEndOfFileMark = 0x1A;

}  // namespace

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

WholeFile readWholeFile(int fd, std::string& bytes, std::size_t largest) {
  bytes.clear();
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return WholeFile::Unreadable;
  if (static_cast<std::uintmax_t>(st.st_size) > largest) return WholeFile::TooLarge;
  // One byte more than the file holds, so that the read that finds its end
  // needs no larger buffer; a file that grows meanwhile is read on only up
  // to one byte past the bound.
  bytes.resize(static_cast<std::size_t>(st.st_size) + 1);
  std::size_t filled = 0;
  WholeFile result = WholeFile::Read;
  for (;;) {
    if (filled > largest) {
      result = WholeFile::TooLarge;
      break;
    }
    // Room for at most one byte past the bound.
    const std::size_t room = largest - filled;
    if (filled == bytes.size()) bytes.resize(bytes.size() + (room >= 4096 ? 4096 : room + 1));
    const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      if (got < 0) result = WholeFile::Unreadable;
      break;
    }
    filled += static_cast<std::size_t>(got);
  }
  if (result == WholeFile::Read) {
    bytes.resize(filled);
  } else {
    std::string().swap(bytes);
  }
  return result;
}

WholeFile readWholeFile(const fs::path& path, std::string& bytes, std::size_t largest) {
  bytes.clear();
  // A FIFO is never waited for: it counts as unreadable, as every other
  // file that is not a regular one.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return WholeFile::Unreadable;
  const WholeFile read = readWholeFile(fd, bytes, largest);
  ::close(fd);
  return read;
}

FileSystem::FileSystem(fs::path programFolder, fs::path drivesRoot, const FolderLock* hold)
    : programFolder_(std::move(programFolder)),
      folder_(hold != nullptr ? hold->folder() : HeldFolder::open(programFolder_)),
      holdsFolder_(hold == nullptr || hold->holds()),
      readRoot_(folder_ ? folder_->throughDescriptor() : programFolder_),
      drivesRoot_(std::move(drivesRoot)) {
  if (hold != nullptr) {
    torn_ = hold->recovery().torn;
    recoveryDue_ = hold->recovery().ownWaiting;
  }
}

FileSystem::~FileSystem() { discardHeld(); }

std::optional<fs::path> FileSystem::drivesWithin() const {
  fs::path within = drivesRoot_.lexically_relative(programFolder_);
  if (within.empty() || *within.begin() == "..") return std::nullopt;
  return within;
}

fs::path FileSystem::drivesRead() const {
  const std::optional<fs::path> within = drivesWithin();
  return within ? readRoot_ / *within : drivesRoot_;
}

FileSystem::HostName FileSystem::hostPath(std::string_view name) const {
  const ProgramName parsed = parseName(name);
  HostName result;
  fs::path path = readRoot_;
  if (parsed.drive) {
    path = drivesRead() / std::string(1, *parsed.drive);
    std::error_code ec;
    if (!fs::is_directory(path, ec)) {
      result.driveMapped = false;
      return result;
    }
  }
  if (parsed.parts.empty()) return result;
  for (std::size_t i = 0; i < parsed.parts.size(); ++i) {
    const std::optional<HeldFolder> folder = HeldFolder::open(path);
    if (!folder) return result;
    const std::optional<std::string> part = matchEntry(*folder, parsed.parts[i], i + 1 < parsed.parts.size());
    if (!part) return result;
    path /= *part;
  }
  result.path = std::move(path);
  return result;
}

std::optional<fs::path> FileSystem::find(std::string_view name) const { return hostPath(name).path; }

fs::path FileSystem::existing(std::string_view name) const {
  HostName host = hostPath(name);
  if (!host.driveMapped) raise(error::kDriveNotReady);
  if (!host.path) raise(error::kFileNotFound);
  return std::move(*host.path);
}

bool FileSystem::exists(std::string_view name) const {
  return name.size() <= kLongestName && find(name).has_value();
}

std::vector<bool> FileSystem::existAmong(std::span<const std::string> names) const {
  std::vector<std::string> wanted;
  for (const std::string& name : names) wanted.push_back(name.size() <= kLongestName ? sjis::toUtf8(name) : "");
  std::vector<bool> found(names.size(), false);
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(readRoot_, ec)) {
    const std::string entryName = entry.path().filename().string();
    if (torn_.contains(entryName)) continue;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
      if (found[i] || wanted[i].empty() || !sameIgnoringCase(entryName, wanted[i])) continue;
      std::error_code kindError;
      found[i] = entry.is_regular_file(kindError);
    }
  }
  return found;
}

void FileSystem::remove(std::string_view name) {
  existing(name);
  // Removed, as a save replaces, where the walk of links this user trusts
  // leads, through the folder it held open.
  const SaveName at = saveName(name);
  if (!at.folder || !at.folder->remove(at.name)) raise(error::kPathAccess);
}

void FileSystem::openInput(std::string_view name, std::size_t largest) {
  if (open_) raise(error::kFileAlreadyOpen);
  auto file = std::make_unique<Open>();
  file->input = true;
  const WholeFile read = readWholeFile(existing(name), file->bytes, largest);
  if (read == WholeFile::TooLarge) raise(error::kOutOfMemory);
  if (read != WholeFile::Read) raise(error::kPathAccess);
  file->lineEnd = file->bytes.size();
  if (!file->bytes.empty() && file->bytes.back() == kEndOfFileMark) --file->lineEnd;
  open_ = std::move(file);
}

bool FileSystem::isOpen() const { return open_ != nullptr; }

bool FileSystem::isInput() const { return open_ && open_->input; }

int FileSystem::peekByte() const {
  if (!isInput() || open_->position >= open_->bytes.size()) return -1;
  return static_cast<unsigned char>(open_->bytes[open_->position]);
}

int FileSystem::readByte() {
  const int byte = peekByte();
  if (byte >= 0) ++open_->position;
  return byte;
}

std::size_t FileSystem::inputSize() const { return isInput() ? open_->bytes.size() : 0; }

std::size_t FileSystem::inputPosition() const { return isInput() ? open_->position : 0; }

FileSystem::InputView FileSystem::input() {
  if (!isInput()) {
    noInputPosition_ = 0;
    return {{}, noInputPosition_};
  }
  return {open_->bytes, open_->position};
}

std::string FileSystem::readLine() {
  if (!isInput()) raise(error::kInvalidArgument);
  Open& file = *open_;
  if (file.position >= file.lineEnd) raise(error::kPastEnd);
  const std::string_view rest = std::string_view(file.bytes).substr(0, file.lineEnd).substr(file.position);
  const std::size_t length = std::min(rest.find('\r'), rest.size());
  std::string line(rest.substr(0, length));
  file.position += length;
  if (length < rest.size()) {
    ++file.position;  // the CR
    if (length + 1 < rest.size() && rest[length + 1] == '\n') ++file.position;
  }
  return line;
}

void FileSystem::write(std::string_view bytes) {
  if (!open_ || open_->input) raise(error::kInvalidArgument);
  open_->bytes.append(bytes);
}


void FileSystem::writeLine(std::string_view bytes) {
  write(bytes);
  write(std::string_view("\r\n"));
}

void FileSystem::close() {
  if (!open_) return;
  const std::unique_ptr<Open> file = std::move(open_);
  if (!file->input) replaceTarget(*file, {});
}

void FileSystem::closeWith(std::string_view lastBytes) {
  if (!open_ || open_->input) raise(error::kInvalidArgument);
  const std::unique_ptr<Open> file = std::move(open_);
  replaceTarget(*file, lastBytes);
}

void FileSystem::closeAll() {
  open_.reset();
  discardHeld();
}

}  // namespace tarno::platform
