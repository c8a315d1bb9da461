/*
 * Flattens a scene's object list by putting the objects an include names in the place of the
 * include. Expand walks one list and Included handles one include by calling Expand on the other
 * scene, so nested includes are already resolved when names are looked up. The entries point into
 * the JSON the reader returns, so those documents must outlive the result.
 */
#include "engine/core/SceneInclude.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Errors.h"
#include "engine/core/SceneLoader.h"

namespace sd {

namespace fs = std::filesystem;

namespace {

class IncludeExpander {
 public:
  IncludeExpander(const SceneLoader& loader, const SceneObjectsReader& read) : loader_(loader), read_(read) {}

  std::vector<SceneEntry> Expand(const Json& objects, const std::string& path, const std::string& label) {
    // Canonical, so that two spellings of one file's path compare equal in the loop check.
    chain_.push_back(fs::weakly_canonical(path).string());
    std::vector<SceneEntry> entries;
    for (size_t i = 0; i < objects.size(); ++i) {
      const std::string index = "objects[" + std::to_string(i) + "]";
      // An entry that is not an object passes through unchanged and is left for the scene builder
      // to reject with its file and index.
      if (!objects[i].is_object() || !objects[i].contains("include")) {
        entries.push_back({&objects[i], label, index});
        continue;
      }
      for (SceneEntry& e : Included(objects[i], label, index)) entries.push_back(std::move(e));
    }
    // Only files still being expanded count as a loop, so a scene may include another one twice
    // side by side.
    chain_.pop_back();
    return entries;
  }

 private:
  [[noreturn]] static void Fail(const std::string& label, const std::string& index, const std::string& what) {
    throw LoadError(label + ": object '" + index + "': " + what);
  }

  std::vector<SceneEntry> Included(const Json& desc, const std::string& label, const std::string& index) {
    for (auto& [key, value] : desc.items())
      if (key != "include" && key != "objects")
        Fail(label, index, "unknown key \"" + key + "\" in an include (expected \"include\" and \"objects\")");
    if (!desc["include"].is_string()) Fail(label, index, "include: expected a scene's name");
    const std::string scene = desc["include"].get<std::string>();
    const Json* names = desc.contains("objects") ? &desc["objects"] : nullptr;
    // The tests run in this order so that a missing or mistyped list is caught before its elements
    // are visited. An empty list is refused too.
    if (!names || !names->is_array() || names->empty() ||
        std::any_of(names->begin(), names->end(), [](const Json& n) { return !n.is_string(); }))
      Fail(label, index, "include \"" + scene + "\": expected \"objects\": a list of its top-level objects' names");

    const std::string path = loader_.ScenePath(scene);
    if (!loader_.SceneExists(scene)) {
      std::string known;
      for (auto& n : loader_.SceneNames()) known += (known.empty() ? "" : ", ") + n;
      Fail(label, index, "include: no scene \"" + scene + "\" (looked for " + path + "; the scenes are: " + (known.empty() ? "none" : known) + ")");
    }
    const std::string canonical = fs::weakly_canonical(path).string();
    // If Game includes Level and Level includes Game, the chain is Game, Level when Game comes up
    // again, and the error reads "Game -> Level -> Game".
    if (std::find(chain_.begin(), chain_.end(), canonical) != chain_.end()) {
      std::string loop;
      for (auto& p : chain_) loop += fs::path(p).stem().string() + " -> ";
      Fail(label, index, "include \"" + scene + "\": the scenes include each other (" + loop + fs::path(path).stem().string() + ")");
    }

    // The whole scene is expanded even if one object is wanted. The label grows with each level,
    // so an error in a nested file names the files that led to it.
    const std::vector<SceneEntry> available = Expand(read_(path), path, path + " (included by " + label + ")");
    std::vector<SceneEntry> chosen;
    for (const Json& name : *names) {
      // Matches the "name" key alone, so a prefab instance that leaves its name to the prefab file
      // cannot be picked. The first match wins.
      auto found = std::find_if(available.begin(), available.end(), [&](const SceneEntry& e) {
        return e.desc->is_object() && e.desc->contains("name") && (*e.desc)["name"] == name;
      });
      if (found == available.end()) {
        std::string known;
        for (auto& e : available)
          if (e.desc->is_object() && e.desc->contains("name") && (*e.desc)["name"].is_string())
            known += (known.empty() ? "" : ", ") + (*e.desc)["name"].get<std::string>();
        Fail(label, index, "include \"" + scene + "\": no top-level object '" + name.get<std::string>() + "' (it has: " + known + ")");
      }
      // Copies the entry, so a name listed twice gives two entries, which the scene builder then
      // refuses at the root.
      chosen.push_back(*found);
    }
    return chosen;
  }

  const SceneLoader& loader_;
  const SceneObjectsReader& read_;
  std::vector<std::string> chain_;  // the files being expanded, outermost first
};

}  // namespace

// `file` is both the path that starts the loop check and the label that errors print.
std::vector<SceneEntry> ExpandSceneIncludes(const Json& objects, const std::string& file, const SceneLoader& loader,
                                            const SceneObjectsReader& read) {
  return IncludeExpander(loader, read).Expand(objects, file, file);
}

}  // namespace sd
