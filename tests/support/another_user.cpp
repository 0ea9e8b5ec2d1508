#include "support/another_user.hpp"

#include <grp.h>
#include <unistd.h>

namespace tarno::test {

namespace {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;

}  // namespace

std::string whyNoAnotherUser() {
  if (::geteuid() == 0) return "";
  return "the tests run as uid " + std::to_string(::geteuid()) + ", not as root, and cannot act as another user";
}

unsigned anotherUserId() { return kNobody; }

bool becomeAnotherUser() {
  return ::setgroups(0, nullptr) == 0 && ::setgid(kNogroup) == 0 && ::setuid(kNobody) == 0;
}

std::string byAnotherUser() {
  // setpriv (util-linux, in every Debian) changes the user without a login,
  // so the program keeps this environment.
  return "setpriv --reuid=" + std::to_string(kNobody) + " --regid=" + std::to_string(kNogroup) + " --clear-groups ";
}

}  // namespace tarno::test
