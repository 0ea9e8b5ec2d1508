/*
 * Cuts text over the byte limit, filling the gap a dropped double-byte character leaves; shorter
 * text is returned unpadded.
 */
#include "data/files/text_cut.hpp"

#include "core/sjis.hpp"

namespace tarno::data::files {

std::string cutText(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return std::string(text);
  std::string head(sjis::cutToBytes(text, limit));
  head.resize(limit, ' ');
  return head;
}

}  // namespace tarno::data::files
