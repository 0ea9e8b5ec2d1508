/// A second user of a shared folder, for the tests of what one user's
/// program leaves for another's: nobody, whom only root may become.
#pragma once

#include <string>

namespace tarno::test {

/// Why a test that needs a second user cannot have one here; empty when it
/// can (the tests run as root).
std::string whyNoAnotherUser();

/// The second user's id, for a file made as if by them.
unsigned anotherUserId();

/// Makes the calling process, a forked child, the second user; false when it
/// cannot.
bool becomeAnotherUser();

/// What a command line puts before a program for the second user to run it.
std::string byAnotherUser();

}  // namespace tarno::test
