/*
 * Owns the live objects and runs the game one frame at a time. Frame advances the clock, then runs
 * modules, Start, fixed steps, Update, sequences and delayed calls, and only then carries out
 * destruction and scene changes. Beside the object tree, components_ is a flat list that sets the
 * order of Start and Update; destroyed entries become null and ProcessDestroys removes them, so
 * indexes hold while callbacks run. Callbacks such as Awake and Update go through Guarded, which
 * logs exceptions. The free functions at the end act on the one current engine.
 */
#include "engine/core/Engine.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "engine/core/FixedSteps.h"
#include "engine/core/Reflection.h"

namespace sd {

namespace {
// Set by the constructor and cleared by the destructor; the constructor refuses a second engine
// while it is set.
Engine* g_current = nullptr;
}  // namespace

// Ids count up over the whole process and not per engine, so an id may lie past the end of an
// engine's moduleSlots_.
size_t Engine::NextModuleId() {
  static size_t next = 0;
  return next++;
}

namespace {
std::string TypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. If it fails,
  // the raw type name is used.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? name.get() : type.name();
}
}  // namespace

void Engine::CheckModuleJoins(size_t id, const std::type_info& type) const {
  if (id < moduleSlots_.size() && moduleSlots_[id]) throw std::logic_error("the engine already has a " + TypeName(type));
  // The frame order is fixed before anything runs.
  if (!roots_.empty() || time_.frameCount > 0)
    throw std::logic_error(TypeName(type) + " joins too late: modules join before the first scene loads");
}

void Engine::MissingModule(const std::type_info& type) {
  throw std::logic_error("the engine runs without a " + TypeName(type) +
                         " (a run's modules come from AddEngineModules, engine/backend/EngineModules.h)");
}

Engine::Engine(EngineConfig config, const ModuleList& modules)
    : config_(std::move(config)),
      loader_(config_.contentDir, config_.project),
      sequences_(clock_, [this](Component* c, std::exception_ptr e) { ReportException(c, e); }),
      random_(config_.seed) {
  if (g_current) throw std::logic_error("only one engine runs at a time");
  // Set before the modules are built, so that their constructors can already call Engine::Current.
  g_current = this;
  time_.fixedDeltaTime = static_cast<float>(config_.project.physicsStep);
  time_.targetFrameRate = config_.project.defaultFrameRate;
  if (modules) modules(*this);
}

Engine::~Engine() {
  // Components go before the modules they may be registered with.
  for (auto& root : roots_) MarkDestroyed(*root);
  // Every root is marked before any is finished, so callbacks running here see all objects as
  // going, and a Destroy call on one of them returns at once.
  for (auto& root : roots_) FinishDestroy(*root);
  roots_.clear();
  components_.clear();
  modules_.clear();
  // Cleared last, because callbacks and the destructors above may still ask for the current
  // engine.
  g_current = nullptr;
}

Engine& Engine::Current() {
  if (!g_current) throw NullReferenceError("no engine is running");
  return *g_current;
}

Engine* Engine::CurrentOrNull() { return g_current; }

// ---- objects ---------------------------------------------------------------

GameObject& Engine::CreateObject(std::string name, GameObject* parent) {
  auto object = std::make_unique<GameObject>(std::move(name));
  // The reference stays good after the move, since only the owning pointer moves and not the
  // object.
  GameObject& ref = *object;
  if (parent) {
    parent->AddChild(std::move(object));
  } else {
    roots_.push_back(std::move(object));
  }
  Register(ref);
  return ref;
}

// Goes depth first, a parent's components before its children's. That is also the order in which
// they later start and update.
void Engine::Register(GameObject& object) {
  object.SetEngine(this);
  for (auto& c : object.components_) components_.push_back(c.get());
  for (auto& child : object.children_) Register(*child);
}

void Engine::Wake(Component& c) {
  // A component added to an already registered object is not in the list yet; the search keeps
  // others from being entered twice.
  if (std::find(components_.begin(), components_.end(), &c) == components_.end()) components_.push_back(&c);
  // On an inactive object the component is listed but not woken; WakeTree comes back to it when
  // the object becomes active.
  if (!c.owner_->activeInHierarchy() || c.pendingDestroy_) return;
  if (!c.awoken_) {
    // Set before the call, so an Awake that switches its own component off and on does not run a
    // second time.
    c.awoken_ = true;
    Guarded(&c, [&] { c.Awake(); });
  }
  // Tested after Awake, which may have disabled or destroyed the component, or already caused its
  // OnEnable.
  if (c.enabled_ && !c.onEnableCalled_ && !c.pendingDestroy_) {
    c.onEnableCalled_ = true;
    Guarded(&c, [&] { c.OnEnable(); });
  }
}

void Engine::WakeTree(GameObject& object) {
  // An inactive object ends the whole branch, since nothing below it can be active in the
  // hierarchy.
  if (!object.activeInHierarchy() || object.pendingDestroy_) return;
  // Components may add components while waking; index, do not iterate.
  for (size_t i = 0; i < object.components_.size(); ++i) Wake(*object.components_[i]);
  for (size_t i = 0; i < object.children_.size(); ++i) WakeTree(*object.children_[i]);
}

static void ForEachInTree(GameObject& object, const std::function<void(GameObject&)>& fn) {
  fn(object);
  // The size is read again on each turn, so `fn` may add children while the walk is going on.
  for (size_t i = 0; i < object.children().size(); ++i) ForEachInTree(*object.children()[i], fn);
}

void Engine::OnActiveChanged(GameObject& object, bool wasActiveInHierarchy) {
  if (trace_.enabled()) trace_.Emit("active", {{"object", object.path()}, {"value", object.activeSelf()}});
  const bool nowActive = object.activeInHierarchy();
  // Switching on a child under an inactive parent changes its own flag but not its state in the
  // hierarchy, so no callbacks run.
  if (nowActive == wasActiveInHierarchy) return;
  if (nowActive) {
    WakeTree(object);
    return;
  }
  ForEachInTree(object, [&](GameObject& o) {
    for (size_t i = 0; i < o.components_.size(); ++i) {
      Component& c = *o.components_[i];
      // Only components that had OnEnable get OnDisable. Clearing the flag first keeps the two
      // paired even when the callback switches something itself.
      if (c.onEnableCalled_) {
        c.onEnableCalled_ = false;
        Guarded(&c, [&] { c.OnDisable(); });
      }
    }
  });
}

void Engine::OnEnabledChanged(Component& c) {
  if (trace_.enabled())
    trace_.Emit("active", {{"object", c.gameObject().path()}, {"component", c.typeName()}, {"value", c.enabled_}});
  if (c.enabled_) {
    // Wake checks the hierarchy again, so enabling a component on an inactive object calls nothing
    // yet.
    Wake(c);
  } else if (c.onEnableCalled_) {
    c.onEnableCalled_ = false;
    Guarded(&c, [&] { c.OnDisable(); });
  }
}

// Only sets flags, but they count at once: updates, lookups of roots and ForEachComponent pass
// over marked entries before anything is freed.
void Engine::MarkDestroyed(GameObject& object) {
  ForEachInTree(object, [](GameObject& o) {
    o.pendingDestroy_ = true;
    for (auto& c : o.components_) c->pendingDestroy_ = true;
  });
}

void Engine::Destroy(GameObject& object) {
  if (object.pendingDestroy_) return;
  MarkDestroyed(object);
  // Only the top object is queued, because FinishDestroy walks down to its children.
  destroyObjects_.push_back(&object);
}

void Engine::Destroy(Component& component) {
  if (component.pendingDestroy_) return;
  component.pendingDestroy_ = true;
  destroyQueue_.push_back(&component);
}

void Engine::DontDestroyOnLoad(GameObject& object) {
  // Only a root can be kept; a child is kept with its root.
  GameObject* root = &object;
  while (root->parent_) root = root->parent_;
  // LoadSceneNow leaves roots with this flag in place.
  root->kept_ = true;
}

GameObject* Engine::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  // Roots may share a name. For "Canvas/Button", a "Canvas" without a "Button" is passed over and
  // the next one is tried.
  for (auto& r : roots_) {
    if (r->name_ != first || r->pendingDestroy_) continue;
    if (slash == std::string_view::npos) return r.get();
    if (GameObject* found = r->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void Engine::ForEachComponent(const std::function<void(Component&)>& fn) const {
  // Goes by index with a live size, so components added by `fn` are visited too; null slots belong
  // to destroyed ones.
  for (size_t i = 0; i < components_.size(); ++i)
    if (components_[i] && !components_[i]->pendingDestroy_) fn(*components_[i]);
}

void Engine::DestroyComponentNow(Component& c) {
  if (c.onEnableCalled_) {
    c.onEnableCalled_ = false;
    Guarded(&c, [&] { c.OnDisable(); });
  }
  // A component that never woke gets no OnDestroy.
  if (c.awoken_) Guarded(&c, [&] { c.OnDestroy(); });
  sequences_.StopOwnedBy(&c);
  // Ended only after the callbacks, which still work on a living component.
  c.life_->alive = false;
  // The slot is set to null and not erased, so the other entries keep their indexes until
  // ProcessDestroys closes the gaps.
  std::replace(components_.begin(), components_.end(), &c, static_cast<Component*>(nullptr));
}

// Runs the callbacks from the parent down but frees nothing; the caller drops the owning pointer
// afterwards.
void Engine::FinishDestroy(GameObject& object) {
  for (auto& c : object.components_) DestroyComponentNow(*c);
  for (auto& child : object.children_) FinishDestroy(*child);
  object.life_->alive = false;
}

void Engine::ProcessDestroys() {
  // OnDestroy may destroy more; loop until nothing is queued.
  while (!destroyQueue_.empty() || !destroyObjects_.empty()) {
    // The queue is moved out first, because callbacks may add to it during the loop. What they add
    // is handled in the next round.
    auto components = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (Component* c : components) {
      if (!c->life_->alive) continue;
      DestroyComponentNow(*c);
      // The owner lets go of the component only after its callbacks and its removal from the flat
      // list.
      auto& list = c->owner_->components_;
      list.erase(std::remove_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }), list.end());
    }
    auto objects = std::move(destroyObjects_);
    destroyObjects_.clear();
    for (GameObject* o : objects) {
      if (!o->life_->alive) continue;
      FinishDestroy(*o);
      // A child is detached from its parent, while a root is held by the engine itself.
      if (o->parent_) {
        o->parent_->DetachChild(*o);
      } else {
        roots_.erase(std::remove_if(roots_.begin(), roots_.end(), [o](auto& p) { return p.get() == o; }), roots_.end());
      }
    }
  }
  components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
}

// ---- scenes ----------------------------------------------------------------

void Engine::LoadScene(std::string name) { pendingScene_ = std::move(name); }

void Engine::LoadSceneNow(const std::string& nameOrPath) {
  // Loaded before anything is destroyed: if this throws, the running scene is left whole.
  StagedScene staged = loader_.Load(nameOrPath);
  // Destroy only queues, so roots_ does not change while it is being walked.
  for (auto& root : roots_)
    if (!root->kept_) Destroy(*root);
  // The old objects are gone, their OnDestroy included, before the new ones wake.
  ProcessDestroys();
  Adopt(std::move(staged));
}

void Engine::Adopt(StagedScene scene) {
  // Set before waking, so that Awake already reads the new scene's name.
  activeScene_ = scene.name;
  std::vector<GameObject*> added;
  for (auto& root : scene.roots) {
    // Kept in a list of their own because an Awake may create further roots, which could
    // reallocate roots_ during the wake loop.
    added.push_back(root.get());
    roots_.push_back(std::move(root));
  }
  // Registers all roots before any wakes, so an Awake can reach every object of the scene through
  // its engine.
  for (GameObject* o : added) Register(*o);
  // Every object of the scene is created before any starts.
  for (GameObject* o : added) WakeTree(*o);
  if (trace_.enabled()) trace_.Emit("scene", {{"name", activeScene_}});
}

void Engine::LoadPendingScene() {
  if (pendingScene_.empty()) return;
  const std::string name = std::move(pendingScene_);
  // Emptied before loading, so a LoadScene call made by the new scene's Awake survives as a
  // request for the next frame.
  pendingScene_.clear();
  try {
    LoadSceneNow(name);
  } catch (const LoadError& e) {
    // The failure is logged and play goes on in the old scene.
    Log(LogLevel::Error, std::string("scene \"") + name + "\" could not be loaded: " + e.what());
  }
}

// ---- the frame -------------------------------------------------------------

void Engine::StampTrace() {
  trace_.SetStamp({time_.frameCount, time_.time, time_.realtimeSinceStartup});
}

void Engine::SetTimeScale(float scale) {
  // Negative scales are taken as 0, which stops scaled time while real time runs on.
  if (scale < 0) scale = 0;
  if (scale == time_.timeScale) return;
  time_.timeScale = scale;
  if (trace_.enabled()) trace_.Emit("timescale", {{"value", scale}});
}

void Engine::Frame(double realDelta) {
  inFrame_ = true;
  time_.frameCount++;
  time_.unscaledDeltaTime = static_cast<float>(realDelta);
  // With a real delta of 0.02 and a scale of 0.5 this gives 0.01. It is fixed for the whole frame,
  // so a scale set later in the frame counts from the next one.
  time_.deltaTime = static_cast<float>(realDelta * time_.timeScale);
  time_.time += static_cast<double>(time_.deltaTime);
  time_.unscaledTime += realDelta;
  time_.realtimeSinceStartup += realDelta;
  clock_ = {time_.frameCount, time_.time, time_.realtimeSinceStartup};
  StampTrace();

  for (size_t i = 0; i < modules_.size(); ++i) modules_[i]->OnFrameBegin();
  // Comes after OnFrameBegin and before the first Update, so components woken by a module still
  // start in this frame.
  StartPending();
  // Time left over carries into the next frame: with a step of 0.02 and a delta of 0.05, two steps
  // run and about 0.01 remains.
  fixedAccumulator_ += time_.deltaTime;
  const double step = time_.fixedDeltaTime;
  // The 1e-9 lets a sum that rounding left just short of a whole step still count as one.
  for (int steps = 0; fixedAccumulator_ + 1e-9 >= step; ++steps) {
    if (steps == kMostFixedStepsPerFrame) {
      // At the limit the time still owed is dropped; carried over, it would load later frames with
      // the same backlog.
      fixedAccumulator_ = 0;
      break;
    }
    fixedAccumulator_ -= step;
    for (size_t i = 0; i < modules_.size(); ++i) modules_[i]->OnFixedStep(static_cast<float>(step));
  }
  UpdateComponents();
  clock_ = {time_.frameCount, time_.time, time_.realtimeSinceStartup};
  sequences_.ResumeDue();
  RunInvocations();
  for (size_t i = 0; i < modules_.size(); ++i) modules_[i]->OnLateUpdate();
  // Destruction waits until updates, sequences, delayed calls and late updates are over, so none
  // of them meets an object freed halfway.
  ProcessDestroys();
  LoadPendingScene();
  // Runs after a scene change, so modules end the frame with the new scene in place.
  for (size_t i = 0; i < modules_.size(); ++i) modules_[i]->OnFrameEnd();
  // Input lasts a single frame: whatever was not used by now is lost.
  pendingInput_.clear();
  inFrame_ = false;
}

void Engine::StartPending() {
  // The size is read live, so a component that wakes during another's Start is still reached in
  // this pass.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (!c || c->started_ || !c->awoken_ || !c->isActiveAndEnabled()) continue;
    // Set before the call, so a Start that throws is not tried again. A component that is disabled
    // now keeps its turn for a later frame.
    c->started_ = true;
    Guarded(c, [c] { c->Start(); });
  }
}

void Engine::UpdateComponents() {
  // The count is fixed up front, so components added by an Update are not visited in this pass.
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    // Components added this frame start next frame, before their first update.
    if (!c || !c->started_ || !c->isActiveAndEnabled()) continue;
    Guarded(c, [c] { c->Update(); });
  }
}

void Engine::Invoke(Component& component, std::string_view operation, double delay) {
  const OpInfo* op = component.type().op(operation);
  // Only a registered operation without arguments can be delayed; anything else is logged and
  // nothing is queued.
  if (!op || op->arity != 0) {
    Log(LogLevel::Error, "Invoke: " + component.typeName() + " has no operation \"" + std::string(operation) + "\" without arguments",
        &component.gameObject());
    return;
  }
  // Binding asks for a context, but an operation without arguments has no references to resolve,
  // so a stub is enough.
  struct NoContext : LoadContext {
    GameObject* FindObject(std::string_view) override { return nullptr; }
    std::string AssetPath(std::string_view) override { return {}; }
    const ProjectSettings& project() const override { return Engine::Current().project(); }
  } ctx;
  // Holds a Ref and not a pointer, since the component may be gone by then. The due time is in
  // scaled time, so it does not come nearer while the scale is 0.
  invocations_.push_back({component.ref(), op->bind(nullptr, ctx), time_.time + delay, invocationCounter_++});
}

void Engine::RunInvocations() {
  if (invocations_.empty()) return;
  // Ordered by due time, then by order of request: of two calls due at 2.0, number 3 runs before
  // number 5. The due calls then form the front of the list.
  std::stable_sort(invocations_.begin(), invocations_.end(),
                   [](const Invocation& a, const Invocation& b) { return a.due < b.due || (a.due == b.due && a.order < b.order); });
  size_t ran = 0;
  while (ran < invocations_.size() && invocations_[ran].due <= time_.time + 1e-6) ++ran;
  if (ran == 0) return;
  // Moved out before running, because a call may Invoke again and grow the list. A new call with
  // delay 0 therefore waits for the next frame.
  std::vector<Invocation> due(std::make_move_iterator(invocations_.begin()), std::make_move_iterator(invocations_.begin() + ran));
  invocations_.erase(invocations_.begin(), invocations_.begin() + ran);
  for (auto& inv : due) {
    // Calls to a destroyed component are dropped, while one that is merely disabled still gets its
    // call.
    if (!inv.target.alive() || inv.target->destroyed()) continue;
    Component* c = inv.target.get();
    Guarded(c, [&] { inv.call(*c); });
  }
}

// ---- log and errors --------------------------------------------------------

void Engine::Log(LogLevel level, std::string_view text, const GameObject* context) {
  // Counted even when both the echo and the trace are off.
  if (level == LogLevel::Error) ++errorCount_;
  if (config_.echoLog) {
    // Info goes to standard output, the other levels to standard error.
    std::ostream& out = level == LogLevel::Info ? std::cout : std::cerr;
    out << '[' << LogLevelName(level) << "] " << text;
    if (context) out << " (" << context->path() << ')';
    out << '\n';
  }
  if (trace_.enabled()) {
    if (context)
      trace_.Emit("log", {{"level", LogLevelName(level)}, {"text", std::string(text)}, {"context", context->path()}});
    else
      trace_.Emit("log", {{"level", LogLevelName(level)}, {"text", std::string(text)}});
  }
}

// Catches everything, so a failing callback loses only the rest of its own work and the frame
// continues with the next component.
void Engine::Guarded(Component* component, const std::function<void()>& fn) {
  try {
    fn();
  } catch (...) {
    ReportException(component, std::current_exception());
  }
}

void Engine::ReportException(Component* component, std::exception_ptr error) {
  std::string what = "unknown exception";
  try {
    // Thrown again to sort it by type. Handlers are tried in order, so the specific types stand
    // before std::exception to keep their prefixes.
    std::rethrow_exception(error);
  } catch (const NullReferenceError& e) {
    what = std::string("NullReferenceException: ") + e.what();
  } catch (const ArgumentOutOfRangeError& e) {
    what = std::string("ArgumentOutOfRangeException: ") + e.what();
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  // Without a component the log entry has neither a type name nor an object path.
  const GameObject* context = component ? &component->gameObject() : nullptr;
  Log(LogLevel::Error, (component ? component->typeName() + ": " : std::string()) + what, context);
}

// ---- dumps -----------------------------------------------------------------

TraceJson Engine::Dump(const GameObject& object) const {
  const Transform& t = object.transform();
  auto vec = [](Vec3 v) { return TraceJson::array({v.x, v.y, v.z}); };
  TraceJson components = TraceJson::array();
  for (auto& c : object.components()) {
    TraceJson entry;
    entry["type"] = c->typeName();
    entry["enabled"] = c->enabled();
    // Each reflected field is written by its own codec and then brought into TraceJson by way of
    // its text.
    for (auto& f : c->type().fields) entry[f.name] = TraceJson::parse(f.write(*c).dump());
    components.push_back(std::move(entry));
  }
  // The rotation is given as Euler angles, and the scale is the one that includes the parents.
  return TraceJson{{"object", object.path()},
                   {"transform", {{"position", vec(t.position())}, {"rotation", vec(t.eulerAngles())}, {"scale", vec(t.lossyScale())}}},
                   {"components", std::move(components)}};
}

// ---- facades ---------------------------------------------------------------

namespace Time {
// Like the other functions here, this goes through Engine::Current and so throws
// NullReferenceError when no engine is running.
float deltaTime() { return Engine::Current().time().deltaTime; }
float unscaledDeltaTime() { return Engine::Current().time().unscaledDeltaTime; }
float timeScale() { return Engine::Current().time().timeScale; }
void SetTimeScale(float scale) { Engine::Current().SetTimeScale(scale); }
float fixedDeltaTime() { return Engine::Current().time().fixedDeltaTime; }
double time() { return Engine::Current().time().time; }
double unscaledTime() { return Engine::Current().time().unscaledTime; }
double realtimeSinceStartup() { return Engine::Current().time().realtimeSinceStartup; }
long long frameCount() { return Engine::Current().time().frameCount; }
}  // namespace Time

namespace SceneManager {
// Only records the name; the change happens near the end of the frame, and a second request before
// then replaces the first.
void LoadScene(const std::string& name) { Engine::Current().LoadScene(name); }
const std::string& ActiveSceneName() { return Engine::Current().activeSceneName(); }
}  // namespace SceneManager

namespace Application {
bool isMobilePlatform() { return Engine::Current().config().phone; }
bool isEditor() { return Engine::Current().config().editor; }
bool isDebugBuild() { return Engine::Current().config().debug; }
int targetFrameRate() { return Engine::Current().time().targetFrameRate; }
void SetTargetFrameRate(int fps) { Engine::Current().time().targetFrameRate = fps; }
void Quit() { Engine::Current().Quit(); }
}  // namespace Application

// The object is marked at once but stays in memory until ProcessDestroys runs.
void Destroy(GameObject& object) { Engine::Current().Destroy(object); }
void Destroy(Component& component) { Engine::Current().Destroy(component); }
void DontDestroyOnLoad(GameObject& object) { Engine::Current().DontDestroyOnLoad(object); }

}  // namespace sd
