#pragma once
// A bad flag value as the command line's errors quote it: a long one is cut, so that the
// error stays one readable line.
#include <string>

inline std::string QuotedValue(const std::string& text) {
  constexpr size_t kLongest = 40;
  return "\"" + (text.size() <= kLongest ? text : text.substr(0, kLongest) + "...") + "\"";
}
