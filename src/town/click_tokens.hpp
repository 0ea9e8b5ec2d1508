/// The keys that clicks on names stand for where no key may reach the same
/// thing: the pub's names and the temple's patients from 10 on.
#pragma once

#include <string_view>

namespace tarno::town {

/// The token of listed name n (1-20), which no key gives.
std::string_view listToken(int n);
/// The n of a list token, or 0 for any other key.
int listNumber(std::string_view key);

/// The token of the party member in place k (1-8), which no key gives.
std::string_view memberToken(int k);
/// The k of a member token, or 0 for any other key.
int memberNumber(std::string_view key);

}  // namespace tarno::town
