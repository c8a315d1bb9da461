/*
 * Builds a scene's tree of game objects from JSON in two passes. The first expands includes,
 * creates objects and components, and queues each component's fields; the second, ApplyFields,
 * decodes those fields once every object exists, so a reference can point at an object built
 * later. Builder owns the parsed documents and the contexts that the queue points into, so both
 * passes have to finish within its lifetime. SceneLoader maps scene names to paths, lists the
 * scenes for error messages and runs one Builder per load.
 */
#include "engine/core/SceneLoader.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/core/JsonFile.h"
#include "engine/core/Reflection.h"
#include "engine/core/SceneInclude.h"

namespace sd {

namespace fs = std::filesystem;

namespace {

// Resolves paths against the scene's roots, or inside one prefab instance.
class FileContext : public LoadContext {
 public:
  FileContext(const ProjectSettings& project, std::string contentDir) : project_(project), contentDir_(std::move(contentDir)) {}

  // Set for a scene, while the prefab members serve an instance; when prefabRoot is set, it alone
  // is searched. Until one of them is set, FindObject finds nothing.
  std::vector<std::unique_ptr<GameObject>>* sceneRoots = nullptr;
  GameObject* prefabRoot = nullptr;
  // The root's name as the prefab file writes it, kept even when the instance is renamed.
  std::string prefabRootName;

  // Splits off the first name to pick the root and leaves the rest to GameObject::Find.
  // "Player/Gun/Muzzle" picks the root "Player" and looks for "Gun/Muzzle" below it; a path
  // without a slash is the root itself.
  GameObject* FindObject(std::string_view path) override {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    GameObject* root = nullptr;
    if (prefabRoot) {
      // Compares with the name from the file, not the object's current one, so references inside a
      // prefab still resolve when the scene gives the instance another name.
      if (first == prefabRootName) root = prefabRoot;
    } else if (sceneRoots) {
      for (auto& r : *sceneRoots)
        if (r->name() == first) root = r.get();
    }
    if (!root) return nullptr;
    return rest.empty() ? root : root->Find(rest);
  }

  std::string AssetPath(std::string_view relative) override {
    // Checked before joining, since appending an absolute path to an fs::path replaces what was
    // there. The ".." test looks at whole path components, so "a..b.png" passes and "x/../b.png"
    // does not.
    const fs::path rel(relative);
    if (rel.is_absolute() || std::any_of(rel.begin(), rel.end(), [](const fs::path& p) { return p == ".."; }))
      Fail("asset paths stay inside game/assets, got " + Excerpt(std::string(relative)));
    const std::string full = (fs::path(contentDir_) / "assets" / rel).string();
    if (std::string problem = FileProblem(full); !problem.empty()) Fail(full + ": " + problem);
    return full;
  }

  const ProjectSettings& project() const override { return project_; }

 private:
  const ProjectSettings& project_;
  std::string contentDir_;
};

// One set of fields waiting for ApplyFields. It owns nothing: the component belongs to its object,
// the JSON to Builder's docs_ and the context to its contexts_. One component can have several
// entries, one from its own file and more from overrides.
struct PendingFields {
  Component* component;
  const Json* fields;
  FileContext* ctx;
  std::string where;  // file: object 'path': component TYPE
};

// An empty parent means the scene's root, so "Gun" stays "Gun" there and becomes "Player/Gun"
// under "Player".
std::string JoinPath(const std::string& parent, const std::string& name) {
  return parent.empty() ? name : parent + "/" + name;
}

// Good for one Build: the queue is not cleared afterwards, so a second call would apply the first
// scene's fields again.
class Builder {
 public:
  Builder(const SceneLoader& loader, const ProjectSettings& project) : loader_(loader), project_(project) {}

  StagedScene Build(const std::string& path, const std::string& sceneName) {
    StagedScene scene;
    scene.name = sceneName;
    // Kept for the whole build because both the entries and the queued fields point into it.
    const Json& doc = Keep(ReadJsonFile(path));
    FileContext& ctx = NewContext();
    // Points at the local scene's list, which fills up during the loop below; lookups by path
    // therefore have to wait for ApplyFields.
    ctx.sceneRoots = &scene.roots;
    ctx.where = path;
    const std::vector<SceneEntry> entries =
        ExpandSceneIncludes(ObjectList(doc, path), path, loader_, [this](const std::string& file) -> const Json& {
          return ObjectList(Keep(ReadJsonFile(file)), file);
        });
    std::set<std::string> names;
    for (const SceneEntry& entry : entries) {
      // Included objects get the including scene's context, so their references resolve among this
      // scene's roots, while errors still name the file each object was written in.
      auto object = BuildObject(*entry.desc, entry.file, ctx, "", entry.index);
      // Paths find a root by its name, so root names must be unique. The test comes after building
      // because a prefab instance without a "name" takes it from the prefab's file.
      if (!names.insert(object->name()).second)
        throw LoadError(path + ": object '" + object->name() + "': the name is used twice at the scene's root");
      scene.roots.push_back(std::move(object));
    }
    ApplyFields();
    return scene;
  }

 private:
  // Each document has its own allocation, so references into it survive the growth of the list.
  // NewContext relies on the same arrangement.
  const Json& Keep(Json doc) {
    docs_.push_back(std::make_unique<Json>(std::move(doc)));
    return *docs_.back();
  }

  FileContext& NewContext() {
    contexts_.push_back(std::make_unique<FileContext>(project_, loader_.contentDir()));
    return *contexts_.back();
  }

  // The result refers into `doc`, so pass one that Keep has stored. The key is tested first
  // because the const operator[] of nlohmann::json requires it to exist.
  static const Json& ObjectList(const Json& doc, const std::string& file) {
    DataFileContext ctx(file);
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
      ctx.Fail("expected {\"objects\": [...]} at the top");
    ExpectKeys(doc, {"objects"}, "{\"objects\": [...]}", ctx);
    return doc["objects"];
  }

  [[noreturn]] static void Fail(const std::string& file, const std::string& path, const std::string& what) {
    throw LoadError(file + ": object '" + path + "': " + what);
  }

  // Touches only what `desc` mentions. BuildPrefabInstance relies on this when it runs it a second
  // time on a prefab's root: a scene that gives just "position" keeps the prefab's rotation,
  // scale, tag and layer.
  void ReadTransformAndFlags(const Json& desc, GameObject& object, const std::string& file, const std::string& path) {
    // A throwaway context for decoding vectors and wording errors. It has no roots, so it cannot
    // resolve references, and the shared context's `where` is left alone.
    FileContext scratch(project_, loader_.contentDir());
    if (desc.contains("tag")) {
      if (!desc["tag"].is_string()) Fail(file, path, "tag: expected a text");
      const std::string tag = desc["tag"].get<std::string>();
      if (!project_.HasTag(tag)) Fail(file, path, "tag: unknown tag " + Excerpt(tag) + " (the tags are listed in project.json)");
      object.setTag(tag);
    }
    if (desc.contains("layer")) {
      if (!desc["layer"].is_string()) Fail(file, path, "layer: expected a layer name");
      auto index = project_.LayerIndex(desc["layer"].get<std::string>());
      if (!index) Fail(file, path, "layer: unknown layer " + Excerpt(desc["layer"].get<std::string>()) + " (the layers are named in project.json)");
      object.setLayer(*index);
    }
    if (desc.contains("active")) {
      if (!desc["active"].is_boolean()) Fail(file, path, "active: expected true or false");
      object.SetActive(desc["active"].get<bool>());
    }
    // Ends with a separator because each LoadScope below adds just the bare key.
    scratch.where = file + ": object '" + path + "': ";
    if (desc.contains("position")) {
      LoadScope s(scratch, "position");
      Vec3 p;
      FieldCodec<Vec3>::Read(desc["position"], p, scratch);
      object.transform().setLocalPosition(p);
    }
    if (desc.contains("rotation")) {
      LoadScope s(scratch, "rotation");
      Quat q;
      FieldCodec<Quat>::Read(desc["rotation"], q, scratch);
      object.transform().setLocalRotation(q);
    }
    if (desc.contains("scale")) {
      LoadScope s(scratch, "scale");
      Vec3 v;
      FieldCodec<Vec3>::Read(desc["scale"], v, scratch);
      object.transform().setLocalScale(v);
    }
  }

  void BuildChildren(const Json& desc, GameObject& object, const std::string& file, const std::string& path,
                     FileContext& ctx) {
    if (!desc.contains("children")) return;
    if (!desc["children"].is_array()) Fail(file, path, "children: expected a list of objects");
    const Json& children = desc["children"];
    for (size_t i = 0; i < children.size(); ++i) {
      auto child = BuildObject(children[i], file, ctx, path, "children[" + std::to_string(i) + "]");
      // Tested after building, since a prefab child may get its name from its file. On a prefab
      // instance this also catches a clash with the children the prefab brought along.
      if (object.Child(child->name())) Fail(file, JoinPath(path, child->name()), "the name is used twice among its siblings");
      object.AddChild(std::move(child));
    }
  }

  std::unique_ptr<GameObject> BuildObject(const Json& desc, const std::string& file, FileContext& ctx,
                                          const std::string& parentPath, const std::string& index) {
    // An instance cannot list "components"; it changes the prefab's own through "override".
    static const std::set<std::string> plainKeys = {"name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"};
    static const std::set<std::string> prefabKeys = {"prefab", "name", "tag", "layer", "active", "position", "rotation", "scale", "override", "children"};
    // Stands in for the path in errors until the name is known to be valid: the third child of
    // "Level" is "Level/children[2]".
    const std::string where = JoinPath(parentPath, index);
    if (!desc.is_object()) Fail(file, where, "expected an object {\"name\": ...}");
    // Comes before the key check, which reads the name as a string for its error text.
    if (desc.contains("name") && !desc["name"].is_string()) Fail(file, where, "name: expected a text");
    const bool isPrefab = desc.contains("prefab");
    for (auto& [key, value] : desc.items())
      if (!(isPrefab ? prefabKeys : plainKeys).count(key))
        Fail(file, desc.contains("name") ? JoinPath(parentPath, desc["name"].get<std::string>()) : where,
             "unknown key " + Excerpt(key));
    if (isPrefab) return BuildPrefabInstance(desc, file, ctx, parentPath, where);
    if (!desc.contains("name")) Fail(file, where, "every object needs a \"name\"");
    const std::string name = desc["name"].get<std::string>();
    // A slash separates names in paths, so an object with one in its name could not be referred
    // to.
    if (name.empty() || name.find('/') != std::string::npos) Fail(file, where, "name: expected a non-empty name without '/'");
    const std::string path = JoinPath(parentPath, name);
    auto object = std::make_unique<GameObject>(name);
    ReadTransformAndFlags(desc, *object, file, path);
    if (desc.contains("components")) {
      if (!desc["components"].is_array()) Fail(file, path, "components: expected a list");
      for (auto& c : desc["components"]) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
          Fail(file, path, "components: each component needs a \"type\"");
        const std::string typeName = c["type"].get<std::string>();
        const ComponentType* type = TypeRegistry::Get().Find(typeName);
        if (!type) Fail(file, path, "unknown component type " + Excerpt(typeName));
        // The object owns the component from here on; its fields are only queued, because the
        // objects they refer to may not exist yet.
        Component& component = object->AddComponent(type->create());
        pending_.push_back({&component, &c, &ctx, file + ": object '" + path + "': component " + typeName});
      }
    }
    BuildChildren(desc, *object, file, path, ctx);
    return object;
  }

  // Builds the prefab's root from its own file and then lays the instance's settings over it:
  // name, transform and flags, extra children, and last the overrides. `sceneCtx` is the context
  // of the file that holds the instance, which is an outer prefab's when prefabs are nested.
  std::unique_ptr<GameObject> BuildPrefabInstance(const Json& desc, const std::string& file, FileContext& sceneCtx,
                                                  const std::string& parentPath, const std::string& where) {
    if (!desc["prefab"].is_string()) Fail(file, where, "prefab: expected a prefab name");
    const std::string prefab = desc["prefab"].get<std::string>();
    const std::string prefabFile = (fs::path(loader_.contentDir()) / "prefabs" / (prefab + ".json")).string();
    const std::string label = desc.contains("name") ? JoinPath(parentPath, desc["name"].get<std::string>()) : where;
    if (std::string problem = FileProblem(prefabFile); problem == kFileNotFound)
      Fail(file, label, "prefab \"" + prefab + "\" not found (expected " + prefabFile + ")");
    else if (!problem.empty())
      Fail(file, label, "prefab \"" + prefab + "\": " + prefabFile + ": " + problem);
    // The stack holds the prefabs now being built, so a prefab that reaches itself, directly or
    // through others, stops here instead of recursing without end. Two instances side by side are
    // fine.
    if (std::find(prefabStack_.begin(), prefabStack_.end(), prefab) != prefabStack_.end())
      Fail(file, label, "prefab \"" + prefab + "\" contains itself");
    const Json& doc = Keep(ReadJsonFile(prefabFile));
    const Json& objects = ObjectList(doc, prefabFile);
    if (objects.size() != 1) throw LoadError(prefabFile + ": a prefab holds exactly one root object");
    // Required even when the root is itself a prefab instance, because paths inside this prefab
    // start with that name.
    if (!objects[0].is_object() || !objects[0].contains("name") || !objects[0]["name"].is_string())
      throw LoadError(prefabFile + ": the root object needs a \"name\"");

    FileContext& prefabCtx = NewContext();
    prefabCtx.prefabRootName = objects[0]["name"].get<std::string>();
    prefabCtx.where = prefabFile;
    prefabStack_.push_back(prefab);
    // Inside the prefab, paths start at its root; errors name the instance's place in the scene.
    auto root = BuildObject(objects[0], prefabFile, prefabCtx, parentPath, "objects[0]");
    // Popped before the instance's own children are built: they belong to the including file, so
    // one of them may use this same prefab again.
    prefabStack_.pop_back();
    // Needed by the overrides below and by the prefab's queued fields. The object keeps its
    // address when the unique_ptr is handed on, so the pointer holds.
    prefabCtx.prefabRoot = root.get();

    if (desc.contains("name")) {
      const std::string name = desc["name"].get<std::string>();
      if (name.empty() || name.find('/') != std::string::npos) Fail(file, where, "name: expected a non-empty name without '/'");
      root->setName(name);
    }
    const std::string path = JoinPath(parentPath, root->name());
    ReadTransformAndFlags(desc, *root, file, path);
    // Children added by the instance are written in the including file, so their references
    // resolve there and not inside the prefab.
    BuildChildren(desc, *root, file, path, sceneCtx);
    if (desc.contains("override")) {
      const Json& overrides = desc["override"];
      if (!overrides.is_object()) Fail(file, path, "override: expected {\"object path in the prefab\": {\"Component\": {fields}}}");
      for (auto& [inner, byType] : overrides.items()) {
        // The key starts with the root's name in the prefab file. If that is "Door" and the
        // instance is called "ExitDoor", the key for its handle is still "Door/Handle".
        GameObject* target = prefabCtx.FindObject(inner);
        if (!target) Fail(file, path, "override: no object '" + inner + "' in prefab \"" + prefab + "\" (paths start at its root, '" + prefabCtx.prefabRootName + "')");
        if (!byType.is_object()) Fail(file, path, "override '" + inner + "': expected {\"Component\": {fields}}");
        for (auto& [typeName, fields] : byType.items()) {
          const ComponentType* type = TypeRegistry::Get().Find(typeName);
          if (!type) Fail(file, path, "override '" + inner + "': unknown component type " + Excerpt(typeName));
          Component* component = target->GetComponentOfType(*type);
          if (!component) Fail(file, target->path(), "override: the prefab's object has no " + typeName + " component");
          if (!fields.is_object()) Fail(file, target->path(), "override " + typeName + ": expected an object of fields");
          // Queued after the prefab's own fields for this component, so the override's values are
          // applied later and win. References in them resolve in the including file's context.
          pending_.push_back({component, &fields, &sceneCtx, file + ": object '" + target->path() + "': component " + typeName});
        }
      }
    }
    return root;
  }

  // Must run after the whole tree is built and the contexts know their roots. Entries are applied
  // in queue order, so the last value given for a field stays.
  void ApplyFields() {
    for (auto& p : pending_) {
      const ComponentType& type = p.component->type();
      for (auto& [key, value] : p.fields->items()) {
        // Already used by BuildObject to create the component.
        if (key == "type") continue;
        if (key == "enabled") {
          if (!value.is_boolean()) throw LoadError(p.where + ": enabled: expected true or false");
          p.component->setEnabled(value.get<bool>());
          continue;
        }
        const FieldInfo* field = type.field(key);
        // A field registered with state() is refused just like an unknown name, and the list in
        // the error leaves it out.
        if (!field || !field->designerSet) {
          std::string known;
          for (auto& f : type.fields)
            if (f.designerSet) known += (known.empty() ? "" : ", ") + f.name;
          throw LoadError(p.where + ": unknown field '" + key + "' (" + type.name + " has: " + (known.empty() ? "no fields" : known) + ")");
        }
        // Set anew for each field because many components share one context; a failure in the
        // codec takes its location from here.
        p.ctx->where = p.where + ": field '" + key + "'";
        field->read(*p.component, value, *p.ctx);
      }
    }
    // Once per component, after its last set of fields (a prefab override comes last).
    std::set<Component*> validated;
    // Going backwards meets a component's last entry first, so validation errors point at the file
    // that set it last. For a queue of Door, Light, Door's override, the override's entry
    // validates Door, then Light follows, and Door's first entry is skipped. By now every
    // component has its fields, but a component queued earlier has not been validated yet.
    for (auto it = pending_.rbegin(); it != pending_.rend(); ++it) {
      if (!validated.insert(it->component).second) continue;
      it->ctx->where = it->where;
      it->component->OnValidate(*it->ctx);
    }
  }

  const SceneLoader& loader_;
  const ProjectSettings& project_;
  std::vector<std::unique_ptr<Json>> docs_;
  std::vector<std::unique_ptr<FileContext>> contexts_;
  std::vector<PendingFields> pending_;
  // Names of the prefabs being built, outermost first.
  std::vector<std::string> prefabStack_;
};

}  // namespace

// "Game" becomes scenes/Game.json under the content directory. Anything with a slash or ending in
// ".json" is taken as a path and returned unchanged.
std::string SceneLoader::ScenePath(const std::string& nameOrPath) const {
  if (nameOrPath.find('/') != std::string::npos || nameOrPath.ends_with(".json")) return nameOrPath;
  return (fs::path(contentDir_) / "scenes" / (nameOrPath + ".json")).string();
}

bool SceneLoader::SceneExists(const std::string& nameOrPath) const { return FileProblem(ScenePath(nameOrPath)).empty(); }

std::vector<std::string> SceneLoader::SceneNames() const {
  std::vector<std::string> names;
  std::error_code ec;
  // With the error code, a missing directory gives an empty list instead of throwing, so the
  // callers can still word their own error. Directory order is unspecified, hence the sort below.
  for (auto& entry : fs::directory_iterator(fs::path(contentDir_) / "scenes", ec))
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

StagedScene SceneLoader::Load(const std::string& nameOrPath) const {
  const std::string path = ScenePath(nameOrPath);
  if (std::string problem = FileProblem(path); !problem.empty()) {
    // The list of known scenes helps only when the name was wrong; any other problem with the file
    // is reported as it is.
    if (problem != kFileNotFound) throw LoadError(path + ": " + problem);
    std::string known;
    for (auto& n : SceneNames()) known += (known.empty() ? "" : ", ") + n;
    throw LoadError("no scene \"" + nameOrPath + "\" (looked for " + path + "; the scenes are: " + (known.empty() ? "none" : known) + ")");
  }
  // The scene is named after its file, so "tests/Jump.json" loads as "Jump".
  return LoadFile(path, fs::path(path).stem().string());
}

// A new Builder for each load starts with an empty queue, and its documents and contexts are
// released once the fields have been decoded.
StagedScene SceneLoader::LoadFile(const std::string& path, const std::string& sceneName) const {
  Builder builder(*this, project_);
  return builder.Build(path, sceneName);
}

}  // namespace sd
