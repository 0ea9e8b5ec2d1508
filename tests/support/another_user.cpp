/*
 * Gives tests two fixed users besides root and two ways to act as one: become() changes the
 * calling process for good, commandAs() builds a command prefix for the shell.
 */
#include "support/another_user.hpp"

#include <grp.h>
#include <unistd.h>

namespace tarno::test {

TestUser secondUser() { return {65534, 65534, {}}; }

TestUser thirdUser() { return {1, 1, {}}; }

std::string whyNoAnotherUser() {
  if (::geteuid() == 0) return "";
  return "the tests run as uid " + std::to_string(::geteuid()) + ", not as root, and cannot act as another user";
}

unsigned anotherUserId() { return secondUser().uid; }

// The order matters: after setuid the process is no longer root and could not change its groups. A
// false result may leave it partly changed.
bool become(const TestUser& user) {
  return ::setgroups(user.groups.size(), user.groups.data()) == 0 && ::setgid(user.group) == 0 &&
         ::setuid(user.uid) == 0;
}

bool becomeAnotherUser() { return become(secondUser()); }

std::string commandAs(const TestUser& user) {
  // setpriv (util-linux, in every Debian) changes the user without a login,
  // so the program keeps this environment.
  std::string groups;
  // Groups 4 and 24 give "4,24".
  for (const gid_t group : user.groups) groups.append(groups.empty() ? "" : ",").append(std::to_string(group));
  return "setpriv --reuid=" + std::to_string(user.uid) + " --regid=" + std::to_string(user.group) +
         (groups.empty() ? std::string(" --clear-groups ") : " --groups=" + groups + " ");
}

std::string byAnotherUser() { return commandAs(secondUser()); }

}  // namespace tarno::test
