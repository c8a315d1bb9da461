/*
 * Gives files read on their own the default project settings, and holds the object checks that
 * readers share, which report through ctx.Fail.
 */
#include "engine/core/FieldCodec.h"

namespace sd {

const ProjectSettings& DataFileContext::project() const {
  static const ProjectSettings defaults = ProjectSettings::Defaults();
  return defaults;
}

void ExpectKeys(const Json& j, std::initializer_list<std::string_view> known, const char* shape, LoadContext& ctx) {
  if (!j.is_object()) ctx.Fail(std::string("expected ") + shape + ", got " + Excerpt(j));
  // Stops at the first unknown key; known keys may be absent, which Require catches.
  for (auto& [key, value] : j.items()) {
    bool ok = false;
    for (std::string_view k : known) ok = ok || key == k;
    if (ok) continue;
    std::string names;
    for (std::string_view k : known) names += (names.empty() ? "" : ", ") + std::string(k);
    ctx.Fail("unknown key " + Excerpt(key) + " (expected " + names + ")");
  }
}

// The result refers into j, so j must outlive it.
const Json& Require(const Json& j, std::string_view key, LoadContext& ctx) {
  auto it = j.find(key);
  if (it == j.end()) ctx.Fail("missing \"" + std::string(key) + "\"");
  return *it;
}

}  // namespace sd
