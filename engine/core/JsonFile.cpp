#include "engine/core/JsonFile.h"

#include "engine/core/Errors.h"

namespace sd {

namespace {

constexpr size_t kExcerptChars = 60;

// The first `max` bytes of `text` and "..." when it is longer, never splitting a UTF-8 sequence.
std::string CutText(const std::string& text, size_t max) {
  if (text.size() <= max) return text;
  size_t end = max;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end) + "...";
}

// Builds the document as nlohmann's own DOM builder does, refusing nesting past the limit and
// keeping the first error for a message of our own.
class DepthLimitedBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
 public:
  explicit DepthLimitedBuilder(Json& root) : json_sax_dom_parser(root, false) {}

  bool start_object(size_t size) { return Enter() && json_sax_dom_parser::start_object(size); }
  bool start_array(size_t size) { return Enter() && json_sax_dom_parser::start_array(size); }
  bool end_object() {
    --depth_;
    return json_sax_dom_parser::end_object();
  }
  bool end_array() {
    --depth_;
    return json_sax_dom_parser::end_array();
  }
  bool parse_error(size_t position, const std::string& lastToken, const nlohmann::detail::exception& e) {
    position_ = position;
    token_ = lastToken;
    id_ = e.id;
    library_ = e.what();
    return false;
  }

  bool tooDeep() const { return tooDeep_; }
  size_t position() const { return position_; }
  // What went wrong, in our words: the library's names a token it read in full.
  std::string What() const {
    if (id_ == 406) return "the number " + CutText(token_, kExcerptChars) + " is out of range";
    std::string what = library_;
    if (size_t dash = what.find(" - "); dash != std::string::npos) what = what.substr(dash + 3);
    // A fault inside a token: the library quotes all of it (maybe megabytes); we quote its start.
    const size_t read = what.find("; last read: '");
    if (read != std::string::npos) {
      const size_t expected = what.rfind("; expected ");
      what = what.substr(0, read) + (expected != std::string::npos && expected > read ? what.substr(expected) : "");
    }
    if (size_t at = what.find("end of input"); at != std::string::npos) what.replace(at, 12, "end of file");
    if (read != std::string::npos && !token_.empty()) what += " (at " + CutText(token_, kExcerptChars) + ")";
    return CutText(what, 4 * kExcerptChars);
  }

 private:
  bool Enter() {
    if (++depth_ <= kMaxJsonDepth) return true;
    tooDeep_ = true;
    return false;
  }

  int depth_ = 0;
  bool tooDeep_ = false;
  size_t position_ = 0;
  std::string token_;
  int id_ = 0;
  std::string library_;
};

// "line L, column C" of the byte before `position` (the library counts the byte that failed as read).
std::string LineAndColumn(std::string_view text, size_t position) {
  const size_t at = std::min(position > 0 ? position - 1 : 0, text.size());
  size_t line = 1, lineStart = 0;
  for (size_t i = 0; i < at; ++i)
    if (text[i] == '\n') ++line, lineStart = i + 1;
  return "line " + std::to_string(line) + ", column " + std::to_string(at - lineStart + 1);
}

}  // namespace

Json ParseJson(std::string_view text, const std::string& label) {
  Json root;
  DepthLimitedBuilder builder(root);
  if (Json::sax_parse(text, &builder, Json::input_format_t::json, true, true)) return root;
  if (builder.tooDeep())
    throw LoadError(label + ": nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
  throw LoadError(label + ": " + LineAndColumn(text, builder.position()) + ": " + builder.What());
}

Json ReadJsonFile(const std::string& path) { return ParseJson(ReadFileContents(path, kMaxJsonFileBytes), path); }

std::string Excerpt(const Json& value) {
  if (value.is_string() && value.get_ref<const std::string&>().size() > kExcerptChars)
    return Json(CutText(value.get_ref<const std::string&>(), kExcerptChars)).dump(-1, ' ', false, Json::error_handler_t::replace);
  return CutText(value.dump(-1, ' ', false, Json::error_handler_t::replace), kExcerptChars);
}

}  // namespace sd
