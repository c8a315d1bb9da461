#pragma once
// A scene file may take top-level objects of another scene in place of one entry of its
// object list, so that testers' scenes reuse the game's level without a copy:
//
//   { "include": "Game", "objects": ["Player", "Level", "GameManager"] }
//
// The named objects are built as if written there, in the listed order; references inside
// them resolve against the including scene's objects.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/FieldCodec.h"

namespace sd {

class SceneLoader;

// One object description of a scene once its includes are expanded.
struct SceneEntry {
  const Json* desc;
  std::string file;   // the file it was written in, as errors name it
  std::string index;  // its place in that file's object list: "objects[3]"
};

// The object list of the scene file at a path, kept alive by the caller; throws LoadError.
using SceneObjectsReader = std::function<const Json&(const std::string& path)>;

// The entries of `objects` (the list of the scene file `file`), each include replaced by
// the objects it names. Throws LoadError naming the file and the entry for an unknown
// scene, an unknown object, a malformed include, or a scene that includes itself.
std::vector<SceneEntry> ExpandSceneIncludes(const Json& objects, const std::string& file, const SceneLoader& loader,
                                            const SceneObjectsReader& read);

}  // namespace sd
