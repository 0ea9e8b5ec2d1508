/// The other users of a shared folder, for the tests of what one user's
/// program leaves for another's. Only root may become them, so the tests
/// that need them run where the tests run as root (as CI's do) and are
/// skipped elsewhere, saying why.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace tarno::test {

/// A user a test acts as: their id, their group and the further groups a
/// login gave them.
struct TestUser {
  uid_t uid = 0;
  gid_t group = 0;
  std::vector<gid_t> groups;
};

/// nobody, the second user of the tests.
TestUser secondUser();
/// daemon, a third user, in no group of the others.
TestUser thirdUser();

/// Why a test that needs another user cannot have one here; empty when it
/// can (the tests run as root).
std::string whyNoAnotherUser();

/// The second user's id, for a file made as if by them.
unsigned anotherUserId();

/// Makes the calling process, a forked child, `user`; false when it cannot.
bool become(const TestUser& user);
/// Makes the calling process, a forked child, the second user.
bool becomeAnotherUser();

/// What a command line puts before a program for `user` to run it.
std::string commandAs(const TestUser& user);
/// The same for the second user.
std::string byAnotherUser();

}  // namespace tarno::test
