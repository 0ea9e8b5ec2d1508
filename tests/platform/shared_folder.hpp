// What the tests of a folder that several users share make there and look
// at: files of a given owner and mode, journals, and the start of a program
// by one of the users.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <set>
#include <string>

#include "platform/folder_lock.hpp"
#include "support/another_user.hpp"
#include "support/child_process.hpp"

namespace tarno::platform::shared {

namespace fs = std::filesystem;

/// A user of the tests by their id alone, in their own group.
inline test::TestUser user(uid_t uid) { return {uid, static_cast<gid_t>(uid), {}}; }

/// Makes `path` a file of `bytes`, owned by `owner` and of mode `mode`.
inline void put(const fs::path& path, const std::string& bytes, const test::TestUser& owner, mode_t mode = 0644) {
  std::ofstream(path, std::ios::binary) << bytes;
  ::chown(path.c_str(), owner.uid, owner.group);
  ::chmod(path.c_str(), mode);
}

/// Makes `path` a symbolic link to `target`, made by `owner`.
inline void link(const fs::path& target, const fs::path& path, const test::TestUser& owner) {
  fs::create_symlink(target, path);
  EXPECT_EQ(::lchown(path.c_str(), owner.uid, owner.group), 0) << path;
}

/// Makes `path` a folder of `owner` with mode `mode`.
inline void folder(const fs::path& path, const test::TestUser& owner, mode_t mode) {
  fs::create_directories(path);
  ::chown(path.c_str(), owner.uid, owner.group);
  ::chmod(path.c_str(), mode);
}

inline std::string contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

inline std::set<std::string> listing(const fs::path& path) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(path)) names.insert(entry.path().filename().string());
  return names;
}

/// A journal's text: its fields, four for each file (whether it existed,
/// its name, its hidden new and kept names), and its end.
inline std::string journal(std::initializer_list<std::string> fields) {
  std::string text;
  for (const std::string& field : fields) text.append(field).push_back('\0');
  return text.append("end").append(1, '\0');
}

/// How a program started in `folder` by `who` (this user where nothing)
/// meets it: its account and its notes, a line each, and then "refused"
/// or "runs".
inline std::string startIn(const fs::path& folder, const std::optional<test::TestUser>& who = std::nullopt) {
  return test::inAChild([&]() -> std::string {
    if (who && !test::become(*who)) return "not that user";
    const FolderLock hold(folder);
    std::string said = hold.account().empty() ? "" : hold.account() + '\n';
    for (const std::string& note : hold.notes()) said.append(note).push_back('\n');
    return said + (hold.refused() ? "refused" : "runs");
  });
}

}  // namespace tarno::platform::shared
