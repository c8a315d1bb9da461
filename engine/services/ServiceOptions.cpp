/*
 * Checks a web address by its prefix, then by its characters, and returns the first problem found.
 */
#include "engine/services/ServiceOptions.h"

namespace sd {

std::string CheckPrivacyUrl(std::string_view url) {
  const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
  if (!web) return "expected an address starting with https:// or http://";
  if (url.find("://") + 3 == url.size()) return "the address has no host";
  for (char c : url) {
    // As a signed char, a byte of 0x80 or above would be negative and be taken for a control
    // character.
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7f) return "the address holds a space or a control character";
    if (c == '"' || c == '\'' || c == '`' || c == '\\' || c == '<' || c == '>')
      return std::string("the address holds the character ") + c + ", which an address never needs unescaped";
  }
  return {};
}

}  // namespace sd
