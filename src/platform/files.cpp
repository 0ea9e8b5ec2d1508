#include "platform/files.hpp"
#include "core/error.hpp"
namespace tarno::platform {
struct FileSystem::Open {};
FileSystem::FileSystem(std::filesystem::path p, std::filesystem::path d) : programFolder_(std::move(p)), drivesRoot_(std::move(d)) {}
FileSystem::~FileSystem() = default;
std::optional<std::filesystem::path> FileSystem::find(std::string_view) const { return std::nullopt; }
bool FileSystem::exists(std::string_view) const { return false; }
void FileSystem::remove(std::string_view) { raise(error::kFileNotFound); }
void FileSystem::openInput(std::string_view) { raise(error::kFileNotFound); }
void FileSystem::openOutput(std::string_view) { raise(error::kAccessDenied); }
bool FileSystem::isOpen() const { return false; }
bool FileSystem::isInput() const { return false; }
int FileSystem::peekByte() const { return -1; }
int FileSystem::readByte() { return -1; }
std::size_t FileSystem::inputSize() const { return 0; }
std::size_t FileSystem::inputPosition() const { return 0; }
std::string FileSystem::readLine() { raise(error::kPastEnd); }
void FileSystem::write(std::string_view) {}
void FileSystem::writeLine(std::string_view) {}
void FileSystem::close() {}
void FileSystem::closeAll() {}
std::optional<std::filesystem::path> FileSystem::hostPath(std::string_view, bool) const { return std::nullopt; }
}  // namespace tarno::platform
