/*
 * Gives list places 1-20 and members 1-8 a string token each and turns tokens back into numbers,
 * so that a click can travel as a string where a typed key does.
 */
#include "town/click_tokens.hpp"

#include <array>

namespace tarno::town {
namespace {

// A key never starts with a control character.
constexpr std::array<std::string_view, 21> kListTokens{
    "",        "\x01L1",  "\x01L2",  "\x01L3",  "\x01L4",  "\x01L5",  "\x01L6",  "\x01L7",  "\x01L8",  "\x01L9",  "\x01L10",
    "\x01L11", "\x01L12", "\x01L13", "\x01L14", "\x01L15", "\x01L16", "\x01L17", "\x01L18", "\x01L19", "\x01L20"};
constexpr std::array<std::string_view, 9> kMemberTokens{"",       "\x01M1", "\x01M2", "\x01M3", "\x01M4",
                                                         "\x01M5", "\x01M6", "\x01M7", "\x01M8"};

template <std::size_t N>
int numberIn(const std::array<std::string_view, N>& tokens, std::string_view key) {
  // Starts at 1, so that an empty key gives 0, no match, instead of meeting the empty token at
  // place 0.
  for (std::size_t n = 1; n < N; ++n) {
    if (tokens[n] == key) return static_cast<int>(n);
  }
  return 0;
}

}  // namespace

// 0 gives the empty token; a number below 0 or above 20 makes `at` throw.
std::string_view listToken(int n) { return kListTokens.at(static_cast<std::size_t>(n)); }
int listNumber(std::string_view key) { return numberIn(kListTokens, key); }
std::string_view memberToken(int k) { return kMemberTokens.at(static_cast<std::size_t>(k)); }
int memberNumber(std::string_view key) { return numberIn(kMemberTokens, key); }

}  // namespace tarno::town
