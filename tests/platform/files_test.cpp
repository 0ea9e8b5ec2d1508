#include "platform/files.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/error.hpp"
#include "platform/folder/folder_lock.hpp"
#include "platform/folder/shared_folder.hpp"
#include "support/another_user.hpp"
#include "support/child_process.hpp"
#include "support/held_folders.hpp"
#include "support/immutable_mark.hpp"
#include "support/temp_folder.hpp"

namespace tarno::platform {
namespace {

namespace fs = std::filesystem;

/// Who owns a file, its group and its permissions, as "uid:gid mode".
std::string ownership(uid_t owner, gid_t group, mode_t mode) {
  std::ostringstream text;
  text << owner << ':' << group << " 0" << std::oct << (mode & 07777);
  return text.str();
}
std::string ownership(const struct stat& st) { return ownership(st.st_uid, st.st_gid, st.st_mode); }

/// A scratch tree: root/prog is the program's folder, its drives in
/// root/prog/drives. Paths given to the helpers are relative to root.
class FilesTest : public ::testing::Test {
 protected:
  FilesTest() {
    std::string pattern = (fs::temp_directory_path() / "tarno-files-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    fs::create_directories(root_ / "prog");
    files_.emplace(test::holdFolder(root_ / "prog"));
  }
  ~FilesTest() override {
    files_.reset();
    fs::remove_all(root_);
  }

  void put(const std::string& relative, const std::string& bytes) {
    const fs::path path = root_ / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  std::string contents(const std::string& relative) const {
    std::ifstream stream(root_ / relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
  }
  /// The file in the scratch tree that `name` opens, by its path relative to
  /// the root; empty where it opens none.
  std::string openedFile(std::string_view name) {
    try {
      const OpenedFile file = files().openExisting(name);
      struct stat opened {};
      ::fstat(file.fd.get(), &opened);
      for (const auto& entry : fs::recursive_directory_iterator(root_)) {
        struct stat st {};
        if (::lstat(entry.path().c_str(), &st) == 0 && st.st_ino == opened.st_ino && st.st_dev == opened.st_dev) {
          return entry.path().lexically_relative(root_).string();
        }
      }
    } catch (const std::exception&) {
    }
    return "";
  }
  std::set<std::string> listing(const std::string& relative) const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(root_ / relative)) names.insert(entry.path().filename().string());
    return names;
  }
  /// Everything in the scratch tree, hidden files and all, each entry by its
  /// path relative to the root with its owner, its mode and its bytes or a
  /// link's text: what a refused save must leave exactly as it was.
  std::map<std::string, std::string> tree() const {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(root_)) {
      struct stat st {};
      if (::lstat(entry.path().c_str(), &st) != 0) continue;
      std::string what = ownership(st);
      if (S_ISLNK(st.st_mode)) what += " -> " + fs::read_symlink(entry.path()).string();
      if (S_ISREG(st.st_mode)) what += " " + contents(entry.path().lexically_relative(root_).string());
      entries[entry.path().lexically_relative(root_).string()] = what;
    }
    return entries;
  }
  /// Lets other users reach the program's folder, as in a folder they share.
  void shareTheScratchTree() {
    fs::permissions(root_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  }
  void save(const std::string& name, const std::string& line) {
    files().openOutput(name);
    files().writeLine(line);
    files().close();
  }

  /// The program's folder made anew is another folder: a program started
  /// there opens it again.
  void reopen() { files_.emplace(test::holdFolder(root_ / "prog")); }

  FileSystem& files() { return *files_; }
  const fs::path& root() const { return root_; }

 private:
  fs::path root_;
  std::optional<FileSystem> files_;
};

int errorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const RuntimeError& e) {
    return e.number();
  }
  return 0;
}

struct FindCase {
  const char* what;
  std::vector<std::string> present;  // files to create, relative to the scratch root
  std::string name;                  // the program's name (CP932)
  std::string found;                 // expected host file relative to the root; "" for none
};

TEST_F(FilesTest, FindsNamesTheWayTheProgramWritesThem) {
  const std::string hyou = "\x95\x5C";  // 表: its second byte is "\"
  const std::vector<FindCase> cases = {
      {"other case", {"prog/1-S2.DAT"}, "1-s2.dat", "prog/1-S2.DAT"},
      {"exact match preferred", {"prog/a.dat", "prog/A.DAT"}, "a.dat", "prog/a.dat"},
      {"else first in order", {"prog/a.dat", "prog/A.DAT"}, "A.dat", "prog/A.DAT"},
      {"folder of other case", {"prog/SUB/X.DAT"}, "sub\\x.dat", "prog/SUB/X.DAT"},
      {"slash separator", {"prog/SUB/X.DAT"}, "sub/x.dat", "prog/SUB/X.DAT"},
      {"doubled separators", {"prog/SUB/X.DAT"}, "\\sub\\\\x.dat", "prog/SUB/X.DAT"},
      {"dot and dot-dot", {"prog/SUB/X.DAT"}, "sub\\.\\..\\sub\\x.dat", "prog/SUB/X.DAT"},
      {"dot-dot clamped at the program folder", {"prog/X.DAT", "X.DAT"}, "..\\..\\x.dat", "prog/X.DAT"},
      {"nothing outside the program folder", {"OUT.DAT"}, "..\\OUT.DAT", ""},
      {"trail byte 5C is no separator", {"prog/表示.DAT"}, hyou + "\x8E\xA6.DAT", "prog/表示.DAT"},
      {"a folder is no file", {"prog/DIR/X.DAT"}, "dir", ""},
      {"missing folder", {}, "NONE\\X.DAT", ""},
      {"empty name", {}, "", ""},
      {"drive", {"prog/drives/C/RPGBGM/X.MID"}, "C:\\RPGBGM\\X.MID", "prog/drives/C/RPGBGM/X.MID"},
      {"drive letter case", {"prog/drives/C/RPGBGM/X.MID"}, "c:\\rpgbgm\\x.mid", "prog/drives/C/RPGBGM/X.MID"},
      {"drive with an empty folder", {"prog/drives/C/X.MID"}, "C:\\\\X.MID", "prog/drives/C/X.MID"},
      {"dot-dot clamped at the drive", {"prog/drives/C/A.DAT", "prog/A.DAT"}, "C:\\..\\A.DAT",
       "prog/drives/C/A.DAT"},
      {"unmapped drive", {"prog/X.MID"}, "D:\\X.MID", ""},
  };
  for (const FindCase& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(root() / "prog");
    fs::create_directories(root() / "prog");
    for (const std::string& file : c.present) put(file, "x");
    reopen();
    // Found through the folder the program holds: the file it opens.
    EXPECT_EQ(openedFile(c.name), c.found);
    EXPECT_EQ(files().exists(c.name), !c.found.empty());
  }
}

TEST_F(FilesTest, LooksForManyNamesInOneReadingOfTheFolder) {
  put("prog/1-S2.DAT", "x");
  put("prog/a.dat", "x");
  fs::create_directories(root() / "prog" / "DIR");
  const std::vector<std::string> names{"1-s2.dat", "A.DAT", "dir", "2-S2.DAT", "", std::string(261, 'X')};
  const std::vector<Presence> there = files().existAmong(names);
  using enum Presence;
  EXPECT_EQ(there, (std::vector<Presence>{Present, Present, Missing, Missing, Missing, Missing}));
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(there[i] == Present, files().exists(names[i])) << names[i];
}

TEST_F(FilesTest, ExistsIsFalseForNamesOverTheLimit) {
  put("prog/X.DAT", "x");
  const std::string longName = std::string(255, '\\') + "X.DAT";  // 260 bytes
  EXPECT_TRUE(files().exists(longName));
  EXPECT_FALSE(files().exists("\\" + longName));
}

TEST_F(FilesTest, OpeningAndRemovingReportErrors) {
  put("prog/DIR/X.DAT", "x");
  struct Case {
    const char* what;
    std::function<void(FileSystem&)> action;
    int error;
  };
  const std::vector<Case> cases = {
      {"read a missing file", [](FileSystem& f) { f.openInput("NONE.DAT"); }, error::kFileNotFound},
      {"read a folder", [](FileSystem& f) { f.openInput("DIR"); }, error::kFileNotFound},
      {"read on an unmapped drive", [](FileSystem& f) { f.openInput("D:\\X.DAT"); }, error::kDriveNotReady},
      {"write on an unmapped drive", [](FileSystem& f) { f.openOutput("D:\\X.DAT"); }, error::kDriveNotReady},
      {"write in a missing folder", [](FileSystem& f) { f.openOutput("NONE\\X.DAT"); }, error::kAccessDenied},
      {"write over a folder", [](FileSystem& f) { f.openOutput("DIR"); }, error::kAccessDenied},
      {"remove a missing file", [](FileSystem& f) { f.remove("NONE.DAT"); }, error::kFileNotFound},
      {"write with nothing open", [](FileSystem& f) { f.writeLine("A"); }, error::kInvalidArgument},
      {"read a line with nothing open", [](FileSystem& f) { f.readLine(); }, error::kInvalidArgument},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(errorOf([&] { c.action(files()); }), c.error);
    EXPECT_FALSE(files().isOpen());
  }
}

TEST_F(FilesTest, WrittenBytesReadBackExactly) {
  fs::create_directories(root() / "prog/drives/C");
  const char raw[] = "A,\"B C\"\r\n x\ny\0\x1A\x95\x5C";
  const std::string bytes(raw, sizeof raw - 1);
  files().openOutput("C:\\SAVE.DAT");
  files().write(bytes.substr(0, 4));
  files().writeLine(bytes.substr(4, 3));
  files().write(bytes.substr(9));
  files().close();
  EXPECT_EQ(contents("prog/drives/C/SAVE.DAT"), bytes);

  files().openInput("c:\\save.dat");
  ASSERT_TRUE(files().isInput());
  EXPECT_EQ(files().inputSize(), bytes.size());
  std::string read;
  while (files().peekByte() >= 0) {
    EXPECT_EQ(files().inputPosition(), read.size());
    read.push_back(static_cast<char>(files().readByte()));
  }
  EXPECT_EQ(read, bytes);
  EXPECT_EQ(files().readByte(), -1);
  files().close();
  EXPECT_FALSE(files().isOpen());
}

TEST_F(FilesTest, ClosingWithLastBytesAppendsThemFirst) {
  files().openOutput("SAVE.DAT");
  files().write("A");
  files().closeWith("B\r\n");
  EXPECT_FALSE(files().isOpen());
  EXPECT_EQ(contents("prog/SAVE.DAT"), "AB\r\n");

  EXPECT_EQ(errorOf([&] { files().closeWith("C"); }), error::kInvalidArgument);
  files().openInput("SAVE.DAT");
  EXPECT_EQ(errorOf([&] { files().closeWith("C"); }), error::kInvalidArgument);
  files().close();
  EXPECT_EQ(contents("prog/SAVE.DAT"), "AB\r\n");
}

TEST_F(FilesTest, ReadsLines) {
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"AB\r\nCD\r\n", {"AB", "CD"}},
      {"AB\r\nCD", {"AB", "CD"}},
      {"AB\nCD", {"AB\nCD"}},
      {"AB\rCD", {"AB", "CD"}},
      {"\r\n\r\n", {"", ""}},
      {"AB\r\n\x1A", {"AB"}},
      {"AB\x1A", {"AB"}},
      {"\x1A", {}},
      {"A\x1A" "B", {"A\x1A" "B"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.bytes));
    put("prog/MSG.TXT", c.bytes);
    files().openInput("MSG.TXT");
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < c.lines.size(); ++i) lines.push_back(files().readLine());
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(errorOf([&] { files().readLine(); }), error::kPastEnd);
    files().close();
  }
}

TEST_F(FilesTest, OnlyOneFileIsOpenAtATime) {
  put("prog/A.DAT", "a");
  put("prog/B.DAT", "b");
  files().openInput("A.DAT");
  EXPECT_EQ(errorOf([&] { files().openInput("B.DAT"); }), error::kFileAlreadyOpen);
  EXPECT_EQ(errorOf([&] { files().openOutput("B.DAT"); }), error::kFileAlreadyOpen);
  EXPECT_EQ(files().readByte(), 'a');
  files().close();

  files().openOutput("C.DAT");
  EXPECT_EQ(errorOf([&] { files().openInput("A.DAT"); }), error::kFileAlreadyOpen);
  files().closeAll();
  EXPECT_FALSE(files().isOpen());
}

TEST_F(FilesTest, FailedSaveKeepsTheOldFile) {
  struct Case {
    const char* what;
    void (FileSystem::*hook)(int);
    int n;
  };
  const std::vector<Case> cases = {
      {"first write", &FileSystem::failNthWrite, 1},
      {"first rename", &FileSystem::failNthRename, 1},
      {"second write", &FileSystem::failNthWrite, 2},
      {"second rename", &FileSystem::failNthRename, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    put("prog/SAVE.DAT", "OLD\r\n");
    (files().*c.hook)(c.n);
    for (int i = 1; i < c.n; ++i) save("SAVE.DAT", "NEW");
    const std::string before = contents("prog/SAVE.DAT");
    files().openOutput("SAVE.DAT");
    files().writeLine("LOST");
    EXPECT_EQ(errorOf([&] { files().close(); }), error::kWriteFailed);
    EXPECT_FALSE(files().isOpen());
    EXPECT_EQ(contents("prog/SAVE.DAT"), before);
    EXPECT_EQ(listing("prog"), std::set<std::string>{"SAVE.DAT"});

    save("SAVE.DAT", "AGAIN");  // the hook fired once and is off again
    EXPECT_EQ(contents("prog/SAVE.DAT"), "AGAIN\r\n");
  }
}

TEST_F(FilesTest, TheNthOutputFailsOnceWithTheErrorAsked) {
  struct Case {
    int n;
    int error;
    bool atOpening;
  };
  for (const Case& c : {Case{1, error::kAccessDenied, true}, Case{2, error::kDriveNotReady, true},
                        Case{2, error::kWriteFailed, false}}) {
    SCOPED_TRACE(c.error);
    put("prog/SAVE.DAT", "OLD\r\n");
    files().failNthOutput(c.n, c.error);
    // Every opening counts, the same file's included.
    for (int i = 1; i < c.n; ++i) save("SAVE.DAT", "NEW");
    const std::string before = contents("prog/SAVE.DAT");
    if (c.atOpening) {
      EXPECT_EQ(errorOf([&] { files().openOutput("SAVE.DAT"); }), c.error);
    } else {
      files().openOutput("SAVE.DAT");
      files().writeLine("LOST");
      EXPECT_EQ(errorOf([&] { files().close(); }), c.error);
    }
    EXPECT_FALSE(files().isOpen());
    EXPECT_EQ(contents("prog/SAVE.DAT"), before);
    EXPECT_EQ(listing("prog"), std::set<std::string>{"SAVE.DAT"});
    save("SAVE.DAT", "AGAIN");
    EXPECT_EQ(contents("prog/SAVE.DAT"), "AGAIN\r\n");
  }
  EXPECT_EQ(errorOf([&] { files().failNthOutput(1, error::kFileNotFound); }), error::kInvalidArgument);
}

TEST_F(FilesTest, CloseAllDiscardsAnUnfinishedOutput) {
  put("prog/SAVE.DAT", "OLD\r\n");
  files().openOutput("SAVE.DAT");
  files().writeLine("NEW");
  files().closeAll();
  files().openOutput("FRESH.DAT");
  files().writeLine("NEW");
  files().closeAll();
  EXPECT_FALSE(files().isOpen());
  EXPECT_EQ(contents("prog/SAVE.DAT"), "OLD\r\n");
  EXPECT_EQ(listing("prog"), std::set<std::string>{"SAVE.DAT"});
}

TEST_F(FilesTest, WritingKeepsTheNameOfAnExistingFile) {
  put("prog/Sub/Save.Dat", "OLD\r\n");
  save("SUB\\SAVE.DAT", "NEW");
  save("SUB\\New.Dat", "NEW");
  EXPECT_EQ(listing("prog/Sub"), (std::set<std::string>{"New.Dat", "Save.Dat"}));
  EXPECT_EQ(contents("prog/Sub/Save.Dat"), "NEW\r\n");
}

TEST_F(FilesTest, RemovesAFileWhateverItsCase) {
  put("prog/1-C2.DAT", "x");
  files().remove("1-c2.dat");
  EXPECT_FALSE(files().exists("1-C2.DAT"));
  EXPECT_TRUE(listing("prog").empty());
}

/// A file or folder marked read-only refuses a save with the error a folder
/// refusing writes gives (the editor's write-protect message), and the old
/// file stays; read-only means no write permission for anyone, whoever runs.
TEST_F(FilesTest, AReadOnlyFileOrFolderRefusesASaveAndKeepsTheOldFile) {
  struct Case {
    const char* what;
    const char* markedReadOnly;  ///< relative to the root
  };
  const std::vector<Case> cases{{"read-only file", "prog/SAVE.DAT"}, {"read-only folder", "prog/SUB"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    put("prog/SAVE.DAT", "OLD\r\n");
    put("prog/SUB/SAVE.DAT", "OLD\r\n");
    const fs::path marked = root() / c.markedReadOnly;
    const fs::perms kept = fs::status(marked).permissions();
    fs::permissions(marked, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const std::string name = fs::is_directory(marked) ? "SUB\\SAVE.DAT" : "SAVE.DAT";
    EXPECT_EQ(errorOf([&] { files().openOutput(name); }), error::kAccessDenied);
    EXPECT_FALSE(files().isOpen());
    fs::permissions(marked, kept);
    EXPECT_EQ(contents("prog/SAVE.DAT"), "OLD\r\n");
    EXPECT_EQ(contents("prog/SUB/SAVE.DAT"), "OLD\r\n");
  }
}

/// A file or folder marked immutable, which no permission bit shows, refuses
/// a save as a read-only one does, whoever runs, and the old file stays.
TEST_F(FilesTest, AnImmutableFileOrFolderRefusesASaveAndKeepsTheOldFile) {
  for (const std::string marked : {"prog/SAVE.DAT", "prog/SUB"}) {
    SCOPED_TRACE(marked);
    put("prog/SAVE.DAT", "OLD\r\n");
    put("prog/SUB/SAVE.DAT", "OLD\r\n");
    const test::ImmutableMark mark(root() / marked);
    if (!mark.marked()) GTEST_SKIP() << "the host does not let this user mark files immutable";
    EXPECT_EQ(errorOf([&] { files().openOutput(marked == "prog/SUB" ? "SUB\\SAVE.DAT" : "SAVE.DAT"); }),
              error::kAccessDenied);
    EXPECT_FALSE(files().isOpen());
    EXPECT_EQ(contents("prog/SAVE.DAT"), "OLD\r\n");
    EXPECT_EQ(contents("prog/SUB/SAVE.DAT"), "OLD\r\n");
  }
}

/// A save through a symbolic link replaces the link's target, in its own
/// folder, and the link stays a link; so does a chain of links, and a link
/// whose target is not there yet.
TEST_F(FilesTest, ASaveThroughALinkReplacesItsTarget) {
  put("elsewhere/REAL.DAT", "OLD\r\n");
  fs::create_symlink("../elsewhere/REAL.DAT", root() / "prog/SAVE.DAT");
  fs::create_symlink("SAVE.DAT", root() / "prog/CHAIN.DAT");
  fs::create_symlink("../elsewhere/LATER.DAT", root() / "prog/LATER.DAT");
  save("SAVE.DAT", "NEW");
  EXPECT_TRUE(fs::is_symlink(root() / "prog/SAVE.DAT"));
  EXPECT_EQ(contents("elsewhere/REAL.DAT"), "NEW\r\n");
  save("CHAIN.DAT", "NEWER");
  EXPECT_TRUE(fs::is_symlink(root() / "prog/CHAIN.DAT"));
  EXPECT_EQ(contents("elsewhere/REAL.DAT"), "NEWER\r\n");
  save("LATER.DAT", "FIRST");
  EXPECT_TRUE(fs::is_symlink(root() / "prog/LATER.DAT"));
  EXPECT_EQ(contents("elsewhere/LATER.DAT"), "FIRST\r\n");
  EXPECT_EQ(listing("prog"), (std::set<std::string>{"CHAIN.DAT", "LATER.DAT", "SAVE.DAT"}));
}

/// What stands at a scenario file's name, or at the end of a link there,
/// that a save may not replace: another user's link, or anything but a
/// regular file. The save fails as in a folder it may not write, and leaves
/// what stands there as it is.
TEST_F(FilesTest, ASaveReplacesNothingButARegularFileAtTheEndOfLinksItTrusts) {
  struct Case {
    const char* what;
    bool byAnotherUser;
    /// Makes what stands at prog/1-S2.DAT; false where this user may not.
    std::function<bool(const fs::path& name, const fs::path& elsewhere)> make;
    /// What stands at the end of it afterwards.
    fs::file_type left;
  };
  const auto linkTo = [](const fs::path& name, const fs::path& target) {
    fs::create_symlink(target, name);
    return true;
  };
  const std::vector<Case> cases{
      {"another user's link to a file outside", true,
       [&](const fs::path& name, const fs::path& elsewhere) {
         std::ofstream(elsewhere / "only-root.txt") << "OLD\r\n";
         return linkTo(name, elsewhere / "only-root.txt") &&
                ::lchown(name.c_str(), test::anotherUserId(), test::anotherUserId()) == 0;
       },
       fs::file_type::regular},
      {"this user's link to a device", false,
       [&](const fs::path& name, const fs::path& elsewhere) {
         return test::makeNullDevice(elsewhere / "null") &&
                linkTo(name, elsewhere / "null");
       },
       fs::file_type::character},
      {"this user's link to a FIFO", false,
       [&](const fs::path& name, const fs::path& elsewhere) {
         return ::mkfifo((elsewhere / "fifo").c_str(), 0666) == 0 && linkTo(name, elsewhere / "fifo");
       },
       fs::file_type::fifo},
      {"a FIFO", false, [](const fs::path& name, const fs::path&) { return ::mkfifo(name.c_str(), 0666) == 0; },
       fs::file_type::fifo},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.byAnotherUser && !test::whyNoAnotherUser().empty()) {
      std::cout << "skipped " << c.what << ": " << test::whyNoAnotherUser() << '\n';
      continue;
    }
    fs::remove_all(root() / "prog");
    fs::remove_all(root() / "elsewhere");
    fs::create_directories(root() / "prog");
    reopen();
    fs::create_directories(root() / "elsewhere");
    const fs::path name = root() / "prog/1-S2.DAT";
    if (!c.make(name, root() / "elsewhere")) {
      std::cout << "skipped " << c.what << ": this user may not make it\n";
      continue;
    }
    const std::set<std::string> elsewhere = listing("elsewhere");
    EXPECT_EQ(errorOf([&] { save("1-S2.DAT", "NEW"); }), error::kAccessDenied);
    EXPECT_EQ(fs::status(name).type(), c.left);
    if (c.left == fs::file_type::regular) {
      EXPECT_EQ(contents("prog/1-S2.DAT"), "OLD\r\n");
    }
    EXPECT_EQ(listing("prog"), std::set<std::string>{"1-S2.DAT"});
    EXPECT_EQ(listing("elsewhere"), elsewhere);
  }
}

/// The access list of the file at `path` as text, its mode's entries
/// among it.
std::string accessListAt(const fs::path& path) {
  const acl_t list = ::acl_get_file(path.c_str(), ACL_TYPE_ACCESS);
  char* text = list == nullptr ? nullptr : ::acl_to_text(list, nullptr);
  const std::string said = text == nullptr ? "none" : text;
  ::acl_free(text);
  ::acl_free(list);
  return said;
}

/// A save keeps the permissions of the file it replaces, whether it names
/// the file or a link to it, and whether the process's mask would cut them,
/// and its access list, whether root saves it or its owner. Where the host
/// will not give the new file those permissions or that list, the save
/// fails before it replaces anything: a pair's old files both stand, and
/// nothing of the save is left.
TEST_F(FilesTest, ASavedFileKeepsItsPermissions) {
  using fs::perms;
  struct Case {
    const char* what;
    std::vector<std::string> names;
    perms mode;
    bool hostRefuses;
    /// Whether the old files let daemon read them by an access list.
    bool listed = false;
    /// Whether they are the second user's, who saves them.
    bool byOwner = false;
  };
  put("elsewhere/REAL.DAT", "OLD\r\n");
  fs::create_symlink("../elsewhere/REAL.DAT", root() / "prog/LINK.DAT");
  const perms shared = perms::owner_read | perms::owner_write | perms::group_read | perms::others_read;
  const perms owners = perms::owner_read | perms::owner_write;
  const std::vector<Case> cases{
      {"owner only", {"prog/SAVE.DAT"}, owners, false},
      {"beyond the mask", {"prog/SAVE.DAT"}, perms::owner_read | perms::owner_write | perms::others_write, false},
      {"through a link", {"prog/LINK.DAT"}, perms::owner_read | perms::owner_write | perms::group_read, false},
      {"refused by the host", {"prog/SAVE.DAT"}, shared, true},
      {"a pair refused by the host", {"prog/1-S2.DAT", "prog/1-C2.DAT"}, shared, true},
      {"a pair with an access list", {"prog/1-S2.DAT", "prog/1-C2.DAT"}, shared, false, true},
      {"a pair with an access list saved by its owner", {"prog/1-S2.DAT", "prog/1-C2.DAT"}, shared, false, true, true},
      // Its mode alone the new files would have already.
      {"a pair whose access list the host refuses", {"prog/1-S2.DAT", "prog/1-C2.DAT"}, owners, true, true},
  };
  shareTheScratchTree();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.byOwner && !test::whyNoAnotherUser().empty()) continue;
    const test::TestUser owner = c.byOwner ? test::secondUser() : shared::user(0);
    ASSERT_EQ(::chmod((root() / "prog").c_str(), c.byOwner ? 0777 : 0755), 0);
    for (const char* old : {"prog/SAVE.DAT", "prog/1-S2.DAT", "prog/1-C2.DAT"}) {
      put(old, "OLD\r\n");
      ASSERT_EQ(::chown((root() / old).c_str(), owner.uid, owner.group), 0);
    }
    std::vector<std::string> lists;
    for (const std::string& name : c.names) {
      if (c.listed) {
        const acl_t list = ::acl_from_text("u::rw,u:daemon:r,g::r,m::r,o::r");
        ASSERT_EQ(::acl_set_file((root() / name).c_str(), ACL_TYPE_ACCESS, list), 0);
        ::acl_free(list);
      }
      fs::permissions(root() / name, c.mode);
      lists.push_back(accessListAt(root() / name));
    }
    const std::map<std::string, std::string> before = tree();
    files().refuseModes(c.hostRefuses);
    const auto saveAll = [&] {
      if (c.names.size() > 1) files().holdReplacements();
      for (const std::string& name : c.names) save(fs::path(name).filename().string(), "NEW");
      if (c.names.size() > 1) files().replaceHeld();
    };
    const std::string error = test::inAChild([&] {
      if (c.byOwner && !test::become(owner)) return std::string("not the owner");
      return std::to_string(errorOf(saveAll));
    });
    files().closeAll();
    if (c.hostRefuses) {
      EXPECT_EQ(error, std::to_string(error::kAccessDenied));
      EXPECT_EQ(tree(), before);
      for (std::size_t i = 0; i < c.names.size(); ++i) EXPECT_EQ(accessListAt(root() / c.names[i]), lists[i]);
      continue;
    }
    EXPECT_EQ(error, "0");
    for (std::size_t i = 0; i < c.names.size(); ++i) {
      EXPECT_EQ(contents(c.names[i]), "NEW\r\n");
      EXPECT_EQ(fs::status(root() / c.names[i]).permissions(), c.mode);
      EXPECT_EQ(accessListAt(root() / c.names[i]), lists[i]);
    }
  }
}

/// A save follows a link at a folder on the way, whether on the way of the
/// name or of a link's own path, only where it is this user's or root's.
/// Another user who may write a folder that root's link goes through can
/// put a link of their own there after root's link was made; the save must
/// not follow it into a folder only root may write. Refused, it changes
/// nothing anywhere.
TEST_F(FilesTest, ASaveFollowsNoOtherUsersLinkAtAFolderOnTheWay) {
  if (const std::string why = test::whyNoAnotherUser(); !why.empty()) GTEST_SKIP() << why;
  struct Case {
    const char* what;
    /// The links made before the club's folder changes: where, relative to
    /// the root, and what each says.
    std::vector<std::pair<std::string, std::string>> links;
    std::string name;
    /// Where the file stands below the club's folder "keep" and below the
    /// root-only folder.
    std::string below;
    /// Who puts the link to the root-only folder in place of "keep".
    uid_t linker;
    /// The file the save writes, relative to the root; empty where it is
    /// refused.
    std::string written;
  };
  const uid_t other = test::secondUser().uid;
  const std::vector<Case> cases{
      {"at the last folder of root's link's path",
       {{"prog/1-S2.DAT", (root() / "CLUB/keep/1-S2.DAT").string()}},
       "1-S2.DAT",
       "1-S2.DAT",
       other,
       ""},
      {"at a folder in the middle of root's link's path",
       {{"prog/1-S2.DAT", "../CLUB/keep/inner/1-S2.DAT"}},
       "1-S2.DAT",
       "inner/1-S2.DAT",
       other,
       ""},
      {"at a folder on the way of the name",
       {{"prog/SHARE", "../CLUB"}},
       "SHARE\\keep\\1-S2.DAT",
       "1-S2.DAT",
       other,
       ""},
      // Root's own links still pass through a folder that others may
      // rename in, where "keep" is no longer the folder root linked to.
      {"root's own links, at the name and at a folder",
       {{"prog/1-S2.DAT", "LINK.DAT"}, {"prog/LINK.DAT", "../CLUB/keep/inner/1-S2.DAT"}},
       "1-S2.DAT",
       "inner/1-S2.DAT",
       0,
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* folder : {"prog", "CLUB", "private"}) fs::remove_all(root() / folder);
    fs::create_directories(root() / "prog");
    reopen();
    put("CLUB/keep/" + c.below, "SHARED\r\n");
    put("private/" + c.below, "PRIVATE\r\n");
    fs::permissions(root() / "CLUB", fs::perms::all);
    fs::permissions(root() / "private", fs::perms::owner_all);
    for (const auto& [at, text] : c.links) fs::create_symlink(text, root() / at);
    // What a user who may write the club's folder can do afterwards.
    fs::rename(root() / "CLUB/keep", root() / "CLUB/keep.moved");
    shared::link(root() / "private", root() / "CLUB/keep", shared::user(c.linker));
    std::map<std::string, std::string> before = tree();
    EXPECT_EQ(errorOf([&] { save(c.name, "NEW"); }), c.written.empty() ? error::kAccessDenied : 0);
    EXPECT_FALSE(files().isOpen());
    std::map<std::string, std::string> after = tree();
    if (!c.written.empty()) {
      EXPECT_EQ(contents(c.written), "NEW\r\n");
      before.erase(c.written);
      after.erase(c.written);
    }
    EXPECT_EQ(after, before);
  }
}

/// A save acts through the folders it held open as it looked. A folder on
/// the way that another user swaps for a link, or renames and puts a link
/// in its place, after the save was opened leads the new file nowhere else:
/// it goes into the folder that was looked at, under the name that folder
/// has now, and the folder the link leads to stays as it was.
TEST_F(FilesTest, AFolderSwappedForALinkDuringASaveLeadsItNowhereElse) {
  if (const std::string why = test::whyNoAnotherUser(); !why.empty()) GTEST_SKIP() << why;
  enum class Swap { Exchanged, RenamedAside };
  struct Case {
    const char* what;
    Swap swap;
    bool paired;
    /// Whether the folder is swapped after the close, before a paired
    /// save's replacement, rather than before the close.
    bool afterClose;
  };
  const std::vector<Case> cases{
      {"exchanged with a link before the close", Swap::Exchanged, false, false},
      {"renamed aside for a link before the close", Swap::RenamedAside, false, false},
      {"exchanged with a link before a paired save's close", Swap::Exchanged, true, false},
      {"exchanged with a link before a paired save's replacement", Swap::Exchanged, true, true},
  };
  const uid_t other = test::secondUser().uid;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* folder : {"prog", "CLUB", "private"}) fs::remove_all(root() / folder);
    fs::create_directories(root() / "prog");
    reopen();
    put("CLUB/keep/1-S2.DAT", "SHARED\r\n");
    put("private/1-S2.DAT", "PRIVATE\r\n");
    // Root's own and written by no one else, so that the save passes
    // through it to "keep"; the swap stands for anything that changes the
    // folder's path meanwhile.
    fs::permissions(root() / "CLUB", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                         fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(root() / "private", fs::perms::owner_all);
    fs::create_symlink("../CLUB/keep/1-S2.DAT", root() / "prog/1-S2.DAT");
    const fs::path keep = root() / "CLUB/keep";
    const std::string movedTo = c.swap == Swap::Exchanged ? "swap" : "keep.moved";
    const auto swapTheFolder = [&] {
      if (c.swap == Swap::RenamedAside) {
        fs::rename(keep, root() / "CLUB" / movedTo);
        shared::link(root() / "private", keep, shared::user(other));
        return;
      }
      const fs::path swap = root() / "CLUB" / movedTo;
      shared::link(root() / "private", swap, shared::user(other));
      ASSERT_EQ(::renameat2(AT_FDCWD, keep.c_str(), AT_FDCWD, swap.c_str(), RENAME_EXCHANGE), 0)
          << std::strerror(errno);
    };
    EXPECT_EQ(errorOf([&] {
                if (c.paired) {
                  // The slot's other file first, in the program's folder.
                  files().holdReplacements();
                  save("1-C2.DAT", "NEW");
                }
                files().openOutput("1-S2.DAT");
                files().writeLine("NEW");
                if (!c.afterClose) swapTheFolder();
                files().close();
                if (c.afterClose) swapTheFolder();
                if (c.paired) files().replaceHeld();
              }),
              0);
    EXPECT_TRUE(fs::is_symlink(keep));
    EXPECT_EQ(contents("CLUB/" + movedTo + "/1-S2.DAT"), "NEW\r\n");
    EXPECT_EQ(listing("CLUB/" + movedTo), std::set<std::string>{"1-S2.DAT"});
    EXPECT_EQ(contents("private/1-S2.DAT"), "PRIVATE\r\n");
    EXPECT_EQ(listing("private"), std::set<std::string>{"1-S2.DAT"});
    std::set<std::string> saved{"1-S2.DAT"};
    if (c.paired) saved.insert("1-C2.DAT");
    EXPECT_EQ(listing("prog"), saved);
    EXPECT_EQ(listing("CLUB"), (std::set<std::string>{"keep", movedTo}));
  }
}

/// A read and a save count the links they follow across the name and the
/// folders on the way, as the host counts them when it opens a path: the
/// 40th is followed, a 41st is refused (the file counts as missing, and the
/// save changes nothing).
TEST_F(FilesTest, ReadsAndSavesFollowFortyLinksAndNoMore) {
  struct Case {
    const char* what;
    int atTheName;
    int atFolders;
    bool written;
  };
  const std::vector<Case> cases{
      {"40 at the name", 40, 0, true},
      {"41 at the name", 41, 0, false},
      {"40 at the name and at folders", 20, 20, true},
      {"41 at the name and at folders", 20, 21, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* folder : {"prog", "chain"}) fs::remove_all(root() / folder);
    fs::create_directories(root() / "prog");
    reopen();
    put("chain/real/REAL.DAT", "OLD\r\n");
    // chain/D1 -> D2 -> ... -> real, and prog/1-S2.DAT -> chain/F2 -> F3
    // -> ... -> D1/REAL.DAT.
    const fs::path chain = root() / "chain";
    for (int i = 1; i <= c.atFolders; ++i) {
      fs::create_symlink(i < c.atFolders ? "D" + std::to_string(i + 1) : "real", chain / ("D" + std::to_string(i)));
    }
    const std::string end = std::string(c.atFolders > 0 ? "D1" : "real") + "/REAL.DAT";
    for (int i = 2; i <= c.atTheName; ++i) {
      fs::create_symlink(i < c.atTheName ? "F" + std::to_string(i + 1) : end, chain / ("F" + std::to_string(i)));
    }
    fs::create_symlink(c.atTheName > 1 ? "../chain/F2" : "../chain/" + end, root() / "prog/1-S2.DAT");
    ASSERT_EQ(::access((root() / "prog/1-S2.DAT").c_str(), F_OK) == 0, c.written) << "the host counts otherwise";
    EXPECT_EQ(files().exists("1-S2.DAT"), c.written);
    EXPECT_EQ(openedFile("1-S2.DAT"), c.written ? "chain/real/REAL.DAT" : "");
    std::map<std::string, std::string> before = tree();
    EXPECT_EQ(errorOf([&] { save("1-S2.DAT", "NEW"); }), c.written ? 0 : error::kAccessDenied);
    EXPECT_EQ(contents("chain/real/REAL.DAT"), c.written ? "NEW\r\n" : "OLD\r\n");
    std::map<std::string, std::string> after = tree();
    before.erase("chain/real/REAL.DAT");
    after.erase("chain/real/REAL.DAT");
    EXPECT_EQ(after, before);
  }
}

/// The new file a save puts in place of the old one keeps what the old one
/// had as far as the host lets the saving user give it: the group of a
/// folder its members share, where the saver is one of them, and, when root
/// saves another user's scenario, its owner, so that it stays theirs.
TEST_F(FilesTest, ASavedFileKeepsItsGroupAndRootsSaveItsOwner) {
  if (const std::string why = test::whyNoAnotherUser(); !why.empty()) GTEST_SKIP() << why;
  // A group of the test's own, which no user has but through the test.
  constexpr gid_t kGroup = 4240;
  const test::TestUser member{test::secondUser().uid, test::secondUser().group, {kGroup}};
  const test::TestUser superuser{0, 0, {}};
  struct Case {
    const char* what;
    test::TestUser saver;
    uid_t owner;
    mode_t mode;
    uid_t ownerAfter;
  };
  const std::vector<Case> cases{
      {"a member's save of their own file", member, member.uid, 0660, member.uid},
      {"a member's save of another member's file", member, test::thirdUser().uid, 0660, member.uid},
      {"root's save of another user's file", superuser, member.uid, 0640, member.uid},
  };
  shareTheScratchTree();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(root() / "prog");
    put("prog/GROUP/1-S2.DAT", "OLD\r\n");
    reopen();
    const fs::path folder = root() / "prog/GROUP";
    ASSERT_EQ(::chown(folder.c_str(), 0, kGroup), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0770), 0);
    ASSERT_EQ(::chown((folder / "1-S2.DAT").c_str(), c.owner, kGroup), 0);
    ASSERT_EQ(::chmod((folder / "1-S2.DAT").c_str(), c.mode), 0);
    EXPECT_EQ(test::inAChild([&] {
                if (c.saver.uid != 0 && !test::become(c.saver)) return std::string("not the saver");
                if (const int error = errorOf([&] { save("GROUP\\1-S2.DAT", "NEW"); })) {
                  return "error " + std::to_string(error);
                }
                struct stat st {};
                ::lstat((folder / "1-S2.DAT").c_str(), &st);
                return ownership(st);
              }),
              ownership(c.ownerAfter, kGroup, c.mode));
    EXPECT_EQ(contents("prog/GROUP/1-S2.DAT"), "NEW\r\n");
    EXPECT_EQ(listing("prog/GROUP"), std::set<std::string>{"1-S2.DAT"});
  }
}

/// In a folder every user may write and only a file's owner may rename in
/// (sticky, as /tmp), the host keeps one user's save from replacing another
/// user's file, unless the folder is the saver's. The save is refused as it
/// is opened, before it makes anything there; a paired save refused at its
/// second file leaves nothing of its first once it is closed.
TEST_F(FilesTest, AStickyFolderRefusesASaveOverAnotherUsersFileBeforeAnythingIsMade) {
  if (const std::string why = test::whyNoAnotherUser(); !why.empty()) GTEST_SKIP() << why;
  const test::TestUser saver = test::secondUser();
  struct Case {
    const char* what;
    uid_t folderOwner;
    /// The owner of the file saved, 1-C2.DAT; none where it is not there yet.
    std::optional<uid_t> owner;
    /// Whether the saver's own 1-S2.DAT is saved and held first, as the first
    /// file of a paired save.
    bool afterAHeldFile;
    bool refused;
  };
  const std::vector<Case> cases{
      {"root's file", 0, 0, false, true},
      {"another user's file", 0, test::thirdUser().uid, false, true},
      {"root's file as a paired save's second", 0, 0, true, true},
      {"the saver's own file", 0, saver.uid, false, false},
      {"root's file in the saver's own folder", saver.uid, 0, false, false},
      {"a new file", 0, std::nullopt, false, false},
  };
  shareTheScratchTree();
  const fs::path folder = root() / "prog";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder);
    put("prog/1-S2.DAT", "OLD A\r\n");
    ASSERT_EQ(::chown((folder / "1-S2.DAT").c_str(), saver.uid, saver.group), 0);
    if (c.owner) {
      put("prog/1-C2.DAT", "OLD B\r\n");
      ASSERT_EQ(::chown((folder / "1-C2.DAT").c_str(), *c.owner, *c.owner), 0);
      ASSERT_EQ(::chmod((folder / "1-C2.DAT").c_str(), 0666), 0);
    }
    ASSERT_EQ(::chown(folder.c_str(), c.folderOwner, c.folderOwner), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 01777), 0);
    reopen();
    std::map<std::string, std::string> before = tree();
    EXPECT_EQ(test::inAChild([&] {
                if (!test::become(saver)) return std::string("not the saver");
                // As a run saves its user file alone: beside the system file it loaded.
                files().openInput("1-S2.DAT");
                files().close();
                if (c.afterAHeldFile) {
                  files().holdReplacements();
                  if (errorOf([&] { save("1-S2.DAT", "NEW A"); }) != 0) return std::string("the first file refused");
                }
                if (const int error = errorOf([&] { files().openOutput("1-C2.DAT"); })) {
                  files().closeAll();
                  return "error " + std::to_string(error) + " at the opening";
                }
                const int error = errorOf([&] {
                  files().writeLine("NEW B");
                  files().close();
                  if (c.afterAHeldFile) files().replaceHeld();
                });
                return error == 0 ? std::string("saved") : "error " + std::to_string(error) + " at the close";
              }),
              c.refused ? "error " + std::to_string(error::kAccessDenied) + " at the opening" : "saved");
    std::map<std::string, std::string> after = tree();
    if (!c.refused) {
      EXPECT_EQ(contents("prog/1-C2.DAT"), "NEW B\r\n");
      before.erase("prog/1-C2.DAT");
      after.erase("prog/1-C2.DAT");
    }
    EXPECT_EQ(after, before);
  }
}

/// A save in progress stands in a folder its program holds: a second
/// program is refused the folder meanwhile and touches nothing, and the save
/// then completes and leaves no hidden file.
TEST_F(FilesTest, ASecondProgramIsRefusedTheFolderOfASaveInProgress) {
  const FolderLock hold = test::holdFolder(root() / "prog");
  FileSystem held(hold);
  put("prog/1-S2.DAT", "OLD\r\n");
  held.holdReplacements();
  for (const char* name : {"1-S2.DAT", "1-C2.DAT"}) {
    held.openOutput(name);
    held.writeLine("NEW");
    held.close();
  }
  const std::set<std::string> during = listing("prog");
  ASSERT_GT(during.size(), 1u);
  const FolderLock second = test::holdFolder(root() / "prog");
  EXPECT_TRUE(second.refused());
  EXPECT_EQ(second.account(), shared::inUse(root() / "prog", ::getpid()));
  EXPECT_EQ(listing("prog"), during);
  held.replaceHeld();
  EXPECT_EQ(contents("prog/1-S2.DAT"), "NEW\r\n");
  EXPECT_EQ(listing("prog"), (std::set<std::string>{"1-S2.DAT", "1-C2.DAT"}));
}

/// Names another program could foresee once (a journal's or a hidden file's
/// named by the saving process's id) are ordinary names: a paired save
/// draws names no one can take first, succeeds, and leaves what stood
/// there and what it leads to exactly as it was.
TEST_F(FilesTest, APairedSaveTakesNoNameAnotherProgramCouldForesee) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& folder, const std::string& pid, const fs::path& outside)> make;
  };
  const std::vector<Case> cases{
      {"a link out of the folder at the journal's old name",
       [](const fs::path& folder, const std::string& pid, const fs::path& outside) {
         fs::create_symlink(outside / "journal", folder / (".paired-save-" + pid));
       }},
      {"a FIFO at the journal's old name",
       [](const fs::path& folder, const std::string& pid, const fs::path&) {
         ::mkfifo((folder / (".paired-save-" + pid)).c_str(), 0644);
       }},
      {"files at the old hidden names",
       [](const fs::path& folder, const std::string& pid, const fs::path&) {
         for (int n = 0; n < 200; ++n) {
           for (const char* kind : {".tmp-", ".old-"}) {
             std::ofstream(folder / (".1-S2.DAT" + std::string(kind) + pid + "-" + std::to_string(n))) << "theirs";
           }
         }
         std::ofstream(folder / (".save-owner-" + pid)) << "theirs";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(root() / "prog");
    fs::create_directories(root() / "outside");
    put("prog/1-S2.DAT", "OLD\r\n");
    put("prog/1-C2.DAT", "OLD\r\n");
    EXPECT_EQ(test::inAChild([&] {
                const std::string pid = std::to_string(::getpid());
                // Held before the row's files are made, whose recovery would
                // put them right.
                FileSystem saving(test::holdFolder(root() / "prog"));
                c.make(root() / "prog", pid, root() / "outside");
                const std::map<std::string, std::string> before = tree();
                saving.holdReplacements();
                for (const char* name : {"1-S2.DAT", "1-C2.DAT"}) {
                  saving.openOutput(name);
                  saving.writeLine("NEW");
                  saving.close();
                }
                const int error = errorOf([&] { saving.replaceHeld(); });
                std::map<std::string, std::string> after = tree();
                after.erase("prog/1-S2.DAT");
                after.erase("prog/1-C2.DAT");
                std::map<std::string, std::string> others = before;
                others.erase("prog/1-S2.DAT");
                others.erase("prog/1-C2.DAT");
                return std::to_string(error) + (after == others ? ", all else as it was" : ", something else changed");
              }),
              "0, all else as it was");
    EXPECT_EQ(contents("prog/1-S2.DAT"), "NEW\r\n");
    EXPECT_EQ(contents("prog/1-C2.DAT"), "NEW\r\n");
    EXPECT_TRUE(fs::is_empty(root() / "outside"));
  }
}

/// A paired save holds the two files of one slot, in either order and any
/// case, and nothing else: any other set is refused (error 5) before it
/// replaces a file, and leaves nothing of itself once closed.
TEST_F(FilesTest, APairedSaveHoldsOneSlotsPairAndNothingElse) {
  struct Case {
    const char* what;
    std::vector<std::string> names;
    int error;
  };
  const std::vector<Case> cases{
      {"a slot's pair", {"1-S2.DAT", "1-C2.DAT"}, 0},
      {"the last slot's pair in the other order, in small letters", {"-c2.dat", "-s2.dat"}, 0},
      {"files that are no slot's", {"A.DAT", "B.DAT"}, error::kInvalidArgument},
      {"the files of two slots", {"1-S2.DAT", "2-C2.DAT"}, error::kInvalidArgument},
      {"one file", {"1-S2.DAT"}, error::kInvalidArgument},
      {"three files", {"1-S2.DAT", "1-C2.DAT", "1-S2.DAT"}, error::kInvalidArgument},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(root() / "prog");
    put("prog/1-S2.DAT", "OLD\r\n");
    reopen();
    const std::map<std::string, std::string> before = tree();
    const int error = errorOf([&] {
      files().holdReplacements();
      for (const std::string& name : c.names) save(name, "NEW");
      files().replaceHeld();
    });
    EXPECT_EQ(error, c.error);
    files().closeAll();
    if (c.error != 0) {
      EXPECT_EQ(tree(), before);
      continue;
    }
    for (const std::string& name : listing("prog")) EXPECT_NE(name.front(), '.') << name;
  }
}

/// A paired save whose last rename fails rolls back only what it did: files
/// another user left at names a save once used stay theirs, and the old
/// pair stands.
TEST_F(FilesTest, AFailedPairedSaveUndoesOnlyWhatItDid) {
  put("prog/1-S2.DAT", "OLD A\r\n");
  put("prog/1-C2.DAT", "OLD B\r\n");
  const std::string pid = std::to_string(::getpid());
  for (const char* name : {"1-S2.DAT", "1-C2.DAT"}) put("prog/." + std::string(name) + ".old-" + pid + "-0", "theirs");
  put("prog/.paired-save-" + pid, "theirs");
  files().holdReplacements();
  save("1-S2.DAT", "NEW A");
  save("1-C2.DAT", "NEW B");
  files().failNthRename(2);
  EXPECT_EQ(errorOf([&] { files().replaceHeld(); }), error::kWriteFailed);
  EXPECT_EQ(contents("prog/1-S2.DAT"), "OLD A\r\n");
  EXPECT_EQ(contents("prog/1-C2.DAT"), "OLD B\r\n");
  EXPECT_EQ(listing("prog"), (std::set<std::string>{"1-S2.DAT", "1-C2.DAT", ".1-S2.DAT.old-" + pid + "-0",
                                                    ".1-C2.DAT.old-" + pid + "-0", ".paired-save-" + pid}));
  EXPECT_EQ(contents("prog/.1-S2.DAT.old-" + pid + "-0"), "theirs");
}

/// A paired save that the host refuses from its first kept link on, its roll-back too, leaves that link only until the
/// next save of the run, which removes it once the host lets it.
TEST_F(FilesTest, ASaveRefusedFromItsFirstKeptLinkOnLeavesNothingOnceTheNextGoes) {
  put("prog/1-S2.DAT", "OLD A\r\n");
  put("prog/1-C2.DAT", "OLD B\r\n");
  std::optional<test::ImmutableMark> mark;
  files().holdReplacements();
  save("1-S2.DAT", "NEW A");
  save("1-C2.DAT", "NEW B");
  files().atSaveStep(1, [&] { mark.emplace(root() / "prog"); });
  EXPECT_EQ(errorOf([&] { files().replaceHeld(); }), error::kAccessDenied);
  if (!mark->marked()) GTEST_SKIP() << "this file system keeps no immutable mark";
  mark.reset();
  EXPECT_GT(listing("prog").size(), 2u) << "what the save made stays while the host refuses its removal";
  files().holdReplacements();
  save("1-S2.DAT", "NEWER A");
  save("1-C2.DAT", "NEWER B");
  files().replaceHeld();
  EXPECT_EQ(contents("prog/1-S2.DAT"), "NEWER A\r\n");
  EXPECT_EQ(listing("prog"), (std::set<std::string>{"1-S2.DAT", "1-C2.DAT"}));
}

/// The program's folder is held from the start: renamed meanwhile and its
/// name given to a link into a private folder, every save and every slot
/// list still acts in the folder the program started in.
TEST_F(FilesTest, TheProgramsFolderRenamedAndSwappedForALinkLeadsNothingElsewhere) {
  put("prog/A.DAT", "OLD\r\n");
  put("priv/A.DAT", "PRIVATE\r\n");
  put("priv/.diary.old-0123456789abcdef", "DIARY");
  fs::rename(root() / "prog", root() / "moved");
  fs::create_directory_symlink(root() / "priv", root() / "prog");
  save("A.DAT", "NEW");
  files().recoverInterruptedSaves();
  EXPECT_EQ(contents("moved/A.DAT"), "NEW\r\n");
  EXPECT_EQ(contents("priv/A.DAT"), "PRIVATE\r\n");
  EXPECT_EQ(contents("priv/.diary.old-0123456789abcdef"), "DIARY");
  EXPECT_TRUE(files().exists("A.DAT"));
}

/// A link, or a folder on the way, counts only where no other user could
/// have put it there: in a folder that others may write, sticky or not, a
/// save follows none (error 73, nothing made); in one of this user's own it
/// follows this user's.
TEST_F(FilesTest, ASaveFollowsALinkOnlyWhereNoOtherUserCouldHaveChangedIt) {
  struct Case {
    const char* what;
    fs::perms program;  // the program's folder
    fs::perms club;     // the folder on the way of the link's path
    fs::perms keep;     // the folder that holds the file the link names
    bool followed;
  };
  const fs::perms own = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                        fs::perms::others_read | fs::perms::others_exec;
  const std::vector<Case> cases{
      {"a link in a folder others may write", fs::perms::all, fs::perms::owner_all, own, false},
      {"a link in a sticky folder", fs::perms::all | fs::perms::sticky_bit, fs::perms::owner_all, own, false},
      {"a link in this user's own folder that its group may write", own | fs::perms::group_write,
       fs::perms::owner_all, own, false},
      {"a folder on the way that others may write", fs::perms::owner_all, fs::perms::all, own, false},
      {"a sticky folder on the way", fs::perms::owner_all, fs::perms::all | fs::perms::sticky_bit, own, false},
      {"the file in a folder others may write", fs::perms::owner_all, fs::perms::owner_all, fs::perms::all, false},
      {"the file in a sticky folder", fs::perms::owner_all, fs::perms::owner_all,
       fs::perms::all | fs::perms::sticky_bit, false},
      {"the file in a folder its group may write", fs::perms::owner_all, fs::perms::owner_all,
       own | fs::perms::group_write, false},
      {"folders of this user's own", fs::perms::owner_all, fs::perms::owner_all, own, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(root() / "club");
    fs::remove(root() / "prog/A.DAT");
    put("club/keep/A.DAT", "KEPT\r\n");
    fs::create_symlink("../club/keep/A.DAT", root() / "prog/A.DAT");
    fs::permissions(root() / "prog", c.program);
    fs::permissions(root() / "club", c.club);
    fs::permissions(root() / "club/keep", c.keep);
    EXPECT_EQ(openedFile("A.DAT"), c.followed ? "club/keep/A.DAT" : "");
    const std::map<std::string, std::string> before = tree();
    const int error = errorOf([&] { save("A.DAT", "NEW"); });
    if (c.followed) {
      EXPECT_EQ(error, 0);
      EXPECT_EQ(contents("club/keep/A.DAT"), "NEW\r\n");
      EXPECT_TRUE(fs::is_symlink(root() / "prog/A.DAT"));
    } else {
      EXPECT_EQ(error, error::kAccessDenied);
      EXPECT_EQ(tree(), before);
    }
    fs::permissions(root() / "prog", fs::perms::owner_all);
  }
}

/// A link of this user's own, in a folder of theirs, to a file directly in
/// the system's temporary folder, which any user may make first: neither
/// read nor saved through, whether the file is there or not, and nothing
/// is made there.
TEST_F(FilesTest, ALinkToAFileInTheSystemsTemporaryFolderIsFollowedByNoOne) {
  const fs::path temporary = fs::temp_directory_path();
  struct stat st {};
  ASSERT_EQ(::stat(temporary.c_str(), &st), 0);
  if ((st.st_mode & S_IWOTH) == 0) GTEST_SKIP() << temporary << " is not a folder others may write";
  const fs::path there = temporary / ("tarno-link-end-" + std::to_string(::getpid()) + "-1-S2.DAT");
  fs::create_symlink(there, root() / "prog/1-S2.DAT");
  for (const bool standing : {false, true}) {
    SCOPED_TRACE(standing ? "a file there" : "nothing there");
    if (standing) std::ofstream(there, std::ios::binary) << "THEIRS";
    EXPECT_EQ(openedFile("1-S2.DAT"), "");
    EXPECT_EQ(errorOf([&] { save("1-S2.DAT", "OURS"); }), error::kAccessDenied);
    EXPECT_EQ(fs::exists(there), standing);
    if (standing) {
      EXPECT_EQ(contents(there.string()), "THEIRS");
    }
  }
  fs::remove(there);
}

/// A save through a link into a folder that another program holds fails
/// before it makes anything there; once that program lets go, it saves.
TEST_F(FilesTest, ASaveIntoAFolderAnotherProgramHoldsIsRefused) {
  put("other/A.DAT", "OLD\r\n");
  fs::create_symlink("../other/A.DAT", root() / "prog/A.DAT");
  std::optional<FolderLock> other(std::in_place, test::reachFolder(root() / "other"));
  ASSERT_FALSE(other->refused());
  const std::map<std::string, std::string> before = tree();
  EXPECT_EQ(errorOf([&] { save("A.DAT", "NEW"); }), error::kAccessDenied);
  EXPECT_EQ(tree(), before);
  other.reset();
  save("A.DAT", "NEW");
  EXPECT_EQ(contents("other/A.DAT"), "NEW\r\n");
}

/// A program started where its folder could not be written holds no lock. Its first save takes it once the folder
/// is writable: refused with the in-use line, writing nothing, while another program holds the folder; then kept for
/// the rest of the run.
TEST_F(FilesTest, TheFirstSaveOfARunStartedWithoutTheLockTakesIt) {
  put("prog/A.DAT", "OLD\r\n");
  std::optional<test::ImmutableMark> mark(std::in_place, root() / "prog");
  if (!mark->marked()) GTEST_SKIP() << "this file system keeps no immutable mark";
  reopen();
  mark.reset();
  std::vector<std::string> lines;
  files().setNoteSink([&](const std::string& line) { lines.push_back(line); });
  std::optional<FolderLock> other(std::in_place, test::reachFolder(root() / "prog"));
  ASSERT_FALSE(other->refused());
  const std::map<std::string, std::string> before = tree();
  EXPECT_EQ(errorOf([&] { save("A.DAT", "NEW"); }), error::kAccessDenied);
  EXPECT_EQ(tree(), before);
  EXPECT_EQ(lines, std::vector<std::string>{shared::inUse(root() / "prog", ::getpid())});
  other.reset();
  save("A.DAT", "NEW");
  EXPECT_EQ(contents("prog/A.DAT"), "NEW\r\n");
  EXPECT_TRUE(FolderLock(test::reachFolder(root() / "prog")).refused());
}

/// A save goes only over what its run loaded: a user file saved alone, beside the system file this run last read or
/// saved, and, in a run that took the lock only at its first save, each file of the slot. Where either was changed
/// since, by another program or in place, the save is refused before anything is written, with a line naming it. This
/// run's own failed save changes nothing it is judged by; where the host keeps no identities (as FAT), the bytes decide.
TEST_F(FilesTest, ASaveGoesOnlyOverTheFilesItsRunLoaded) {
  const fs::path prog = root() / "prog";
  const auto read = [&](const char* name) {
    files().openInput(name);
    files().close();
  };
  const auto readThePair = [&] {
    read("1-S2.DAT");
    read("1-C2.DAT");
  };
  const auto savePair = [&](const std::string& text) {
    try {
      files().holdReplacements();
      save("1-S2.DAT", text);
      save("1-C2.DAT", text);
      files().replaceHeld();
    } catch (const RuntimeError&) {
      files().closeAll();
      throw;
    }
  };
  const auto anotherProgramsPair = [&] { ASSERT_EQ(shared::savePair(prog, "theirs"), "saved"); };
  struct Case {
    std::string what;
    /// What the run does before the save, and what else changes the slot's files meanwhile.
    std::function<void()> before;
    /// The save: the user file alone, else the slot's pair.
    bool pair = false;
    /// The file the refusal names; empty where the save goes.
    std::string changed = {};
    /// The run started where it could not lock the folder.
    bool lateLock = false;
    /// The host keeps no identities.
    bool noIdentities = false;
    /// Slot 1 holds no pair at the start.
    bool empty = false;
  };
  const std::vector<Case> cases{
      {"the user file beside the system file loaded", readThePair},
      {"the user file beside a system file another program saved since",
       [&] {
         readThePair();
         anotherProgramsPair();
       },
       false, "1-S2.DAT"},
      {"the user file beside its system file written in place since",
       [&] {
         readThePair();
         std::ofstream(prog / "1-S2.DAT", std::ios::app) << "MORE";
       },
       false, "1-S2.DAT"},
      {"the user file beside a system file this run never read", [] {}, false, "1-S2.DAT"},
      {"the user file where no system file stands", [&] { fs::remove(prog / "1-S2.DAT"); }},
      {"the user file beside the pair this run saved", [&] { savePair("MINE"); }},
      {"the user file beside the pair this run's failed save put back",
       [&] {
         readThePair();
         files().failNthRename(2);
         EXPECT_EQ(errorOf([&] { savePair("LOST"); }), error::kWriteFailed);
       }},
      {"a late lock's pair over the files loaded", readThePair, true, "", true},
      {"a late lock's pair over a user file another program replaced since",
       [&] {
         readThePair();
         put("prog/THEIRS", "theirs");
         fs::rename(prog / "THEIRS", prog / "1-C2.DAT");
       },
       true, "1-C2.DAT", true},
      {"a late lock's new pair where another program saved one since", anotherProgramsPair, true, "1-S2.DAT", true,
       false, true},
      {"a late lock's pair again after its own failed one",
       [&] {
         readThePair();
         files().failNthRename(2);
         EXPECT_EQ(errorOf([&] { savePair("LOST"); }), error::kWriteFailed);
       },
       true, "", true},
      {"no identities: the user file beside a copy of the system file loaded",
       [&] {
         readThePair();
         fs::copy_file(prog / "1-S2.DAT", prog / "COPY");
         fs::rename(prog / "COPY", prog / "1-S2.DAT");
       },
       false, "", false, true},
      {"no identities: the user file beside a system file another program saved since",
       [&] {
         readThePair();
         anotherProgramsPair();
       },
       false, "1-S2.DAT", false, true},
  };
  bool unmarked = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(prog);
    fs::create_directories(prog);
    if (!c.empty) {
      ASSERT_EQ(shared::savePair(prog, "old"), "saved");
    }
    std::optional<test::ImmutableMark> mark;
    if (c.lateLock) mark.emplace(prog);
    if (c.lateLock && !mark->marked()) {
      unmarked = true;
      continue;
    }
    reopen();
    mark.reset();
    files().refuseLinks(c.noIdentities);
    std::vector<std::string> lines;
    files().setNoteSink([&](const std::string& line) { lines.push_back(line); });
    c.before();
    const std::map<std::string, std::string> before = tree();
    const int error = errorOf([&] { c.pair ? savePair("NEW") : save("1-C2.DAT", "NEW"); });
    if (c.changed.empty()) {
      EXPECT_EQ(error, 0);
      EXPECT_EQ(contents("prog/1-C2.DAT"), "NEW\r\n");
      EXPECT_EQ(lines, std::vector<std::string>{});
      continue;
    }
    EXPECT_EQ(error, error::kAccessDenied);
    EXPECT_EQ(tree(), before);
    EXPECT_EQ(lines, std::vector<std::string>{(prog / c.changed).string() +
                                              " was changed by another program after this one loaded it: the save "
                                              "was refused, and what stands stays"});
  }
  if (unmarked) GTEST_SKIP() << "this file system keeps no immutable mark: no run started without the lock";
}

/// A name whose hidden forms no folder can hold is refused before anything
/// is made.
TEST_F(FilesTest, ANameTooLongForItsHiddenFormsIsRefused) {
  const std::string name(240, 'N');
  EXPECT_EQ(errorOf([&] { save(name, "NEW"); }), error::kAccessDenied);
  EXPECT_TRUE(fs::is_empty(root() / "prog"));
}

/// A recovery meets FIFOs and a link out of the folder at journals' names:
/// it waits on none, follows no link, and leaves them all, with the other
/// names that look like a save's of old; an older save's hidden new file
/// that no journal names goes, as today's do.
TEST_F(FilesTest, ARecoveryNeitherWaitsOnAFifoNorFollowsALinkOutOfTheFolder) {
  put("prog/A.DAT", "OLD\r\n");
  fs::create_directories(root() / "outside");
  // Following the link would wait on this FIFO.
  ::mkfifo((root() / "outside/journal").c_str(), 0644);
  ::mkfifo((root() / "prog/.paired-save-0123456789abcdef").c_str(), 0644);
  fs::create_symlink("../outside/journal", root() / "prog/.paired-save-fedcba9876543210");
  ::mkfifo((root() / "prog/.save-owner-999993").c_str(), 0644);
  put("prog/.A.DAT.tmp-999993-0", "NEW\r\n");
  fs::create_directory(root() / "prog/.tarno-lock");
  std::set<std::string> before = listing("prog");
  EXPECT_EQ(test::inAChild([&] {
              // The start's hold puts the folder right.
              (void)test::holdFolder(root() / "prog");
              return "recovered";
            }),
            "recovered");
  before.erase(".A.DAT.tmp-999993-0");
  EXPECT_EQ(listing("prog"), before);
  EXPECT_EQ(contents("prog/A.DAT"), "OLD\r\n");
}

}  // namespace
}  // namespace tarno::platform

namespace tarno::platform {
namespace {

/// A folder removed while a save writes in it, as another user may remove
/// it from a folder they may write: the save is refused with error 73, as
/// any save the folder refuses, and the program goes on.
TEST_F(FilesTest, ASaveIntoAFolderRemovedMeanwhileIsRefused) {
  struct Case {
    const char* what;
    bool paired;
    bool removedBeforeOpening;
  };
  const std::vector<Case> cases{
      {"removed before the opening", false, true},
      {"removed before the close", false, false},
      {"removed before a pair's close", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(root() / "prog");
    fs::create_directories(root() / "prog");
    reopen();
    const auto removeTheFolder = [&] { fs::remove_all(root() / "prog"); };
    EXPECT_EQ(errorOf([&] {
                if (c.paired) files().holdReplacements();
                if (c.removedBeforeOpening) removeTheFolder();
                files().openOutput("1-S2.DAT");
                files().writeLine("NEW");
                if (!c.removedBeforeOpening) removeTheFolder();
                files().close();
                if (c.paired) files().replaceHeld();
              }),
              error::kAccessDenied);
    files().closeAll();
  }
}

/// Without /proc (a sandbox or a chroot), reads go through the folder held
/// all the same: a folder swapped for a link to another after the start
/// leads no read there.
TEST_F(FilesTest, WithoutProcReadsStillGoThroughTheFolderHeld) {
  put("prog/A.DAT", "SHARED");
  put("priv/A.DAT", "PRIVATE");
  const std::string read = test::inAChild([&]() -> std::string {
    if (!test::withoutProc()) return "no namespace";
    FileSystem files(test::holdFolder(root() / "prog"));
    fs::rename(root() / "prog", root() / "moved");
    fs::create_directory_symlink(root() / "priv", root() / "prog");
    files.openInput("A.DAT");
    std::string bytes;
    for (int byte; (byte = files.readByte()) >= 0;) bytes.push_back(static_cast<char>(byte));
    files.close();
    return bytes;
  });
  if (read == "no namespace") GTEST_SKIP() << "this host lets no test hide /proc";
  EXPECT_EQ(read, "SHARED");
}

}  // namespace
}  // namespace tarno::platform
