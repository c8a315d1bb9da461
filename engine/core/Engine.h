#pragma once
// The engine context: the objects of the loaded scene and those kept across loads,
// time, sequences, delayed calls, random numbers, the log, the trace and the modules
// (physics, input, audio, ...) that plug into the frame.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/InputEvent.h"
#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Random.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Sequence.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"

namespace sd {

struct OpInfo;

// A subsystem that takes part in every frame. A run's modules are created at start-up,
// in frame order, by AddEngineModules (engine/backend/EngineModules.h), and reached
// through Engine::module<M>().
class EngineModule {
 public:
  virtual ~EngineModule() = default;
  // After time has advanced, before any component runs (input latches here).
  virtual void OnFrameBegin() {}
  // Once per physics step of scaled time.
  virtual void OnFixedStep(float /*step*/) {}
  // After updates and sequences (tweens, animators, audio state).
  virtual void OnLateUpdate() {}
  // After destroys and scene loads took effect.
  virtual void OnFrameEnd() {}
};

// How the device reaches the network.
enum class NetworkReachability { None, Carrier, Local };

// Reads one environment variable; nullopt when it is unset.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;

class Engine;

// Adds a run's modules to a new engine, in frame order (EngineModules, engine/backend).
using ModuleList = std::function<void(Engine& engine)>;

struct EngineConfig {
  std::string contentDir;  // holds scenes/, prefabs/, assets/
  ProjectSettings project = ProjectSettings::Defaults();
  uint64_t seed = 0;
  bool phone = false;
  bool editor = false;
  bool debug = false;  // a testers' run: the game shows its debug tools
  bool echoLog = false;  // print log lines to standard output
  // Facts about the device (engine/save, engine/localization, engine/device).
  std::string dataDir;         // saves, preferences and analytics events; empty: $XDG_DATA_HOME/sixdoors or ~/.local/share/sixdoors
  std::string deviceLanguage;  // a language name ("French") or a locale ("fr_FR"); empty: from the environment
  int deviceMemoryMb = 0;      // 0: the system's, from /proc/meminfo
  NetworkReachability network = NetworkReachability::Local;
  std::string urlOpener;  // program given each opened address as its one argument ("xdg-open"); empty: none is run
  EnvironmentLookup environment;  // unset: the process environment
};

class Engine {
 public:
  // `modules` adds the engine's modules at once; without it the engine has none.
  explicit Engine(EngineConfig config, const ModuleList& modules = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The running engine; the engine's error when there is none.
  static Engine& Current();
  static Engine* CurrentOrNull();

  const EngineConfig& config() const { return config_; }
  const ProjectSettings& project() const { return config_.project; }
  SceneLoader& sceneLoader() { return loader_; }

  // Objects.
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  void DontDestroyOnLoad(GameObject& object);
  // An object by its path from the root, among the loaded scene's objects and the kept ones.
  GameObject* Find(std::string_view path) const;
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  void ForEachComponent(const std::function<void(Component&)>& fn) const;

  // Scenes. LoadScene takes effect at the end of the frame.
  void LoadScene(std::string name);
  // Loads at once (the first scene); throws LoadError and leaves the engine unchanged on a bad file.
  void LoadSceneNow(const std::string& nameOrPath);
  const std::string& activeSceneName() const { return activeScene_; }
  bool sceneLoadPending() const { return !pendingScene_.empty(); }

  // One frame of `realDelta` seconds.
  void Frame(double realDelta);
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // Input queued for this frame; the input module consumes it, and it is cleared at frame end.
  std::vector<InputEvent>& pendingInput() { return pendingInput_; }

  TimeState& time() { return time_; }
  void SetTimeScale(float scale);
  SequenceScheduler& sequences() { return sequences_; }
  Random& random() { return random_; }
  Trace& trace() { return trace_; }
  void Log(LogLevel level, std::string_view text, const GameObject* context = nullptr);
  // Runs fn; an escaping exception becomes an error line naming the component.
  void Guarded(Component* component, const std::function<void()>& fn);
  void ReportException(Component* component, std::exception_ptr error);
  int errorCount() const { return errorCount_; }

  void Invoke(Component& component, std::string_view operation, double delay);

  // Every component with its public fields and inspectable state, for dump events.
  TraceJson Dump(const GameObject& object) const;

  // Appends a module to the frame: each hook runs the modules in the order they were added.
  // Modules join before the first scene loads, one of each type; std::logic_error otherwise.
  template <class M, class... Args>
  M& AddModule(Args&&... args) {
    const size_t id = ModuleId<M>();
    CheckModuleJoins(id, typeid(M));
    auto module = std::make_unique<M>(std::forward<Args>(args)...);
    M& ref = *module;
    if (moduleSlots_.size() <= id) moduleSlots_.resize(id + 1, nullptr);
    moduleSlots_[id] = module.get();
    modules_.push_back(std::move(module));
    return ref;
  }
  // The engine's module M; std::logic_error naming M when the engine runs without one.
  template <class M>
  M& module() const {
    const size_t id = ModuleId<M>();
    if (id >= moduleSlots_.size() || !moduleSlots_[id]) MissingModule(typeid(M));
    return *static_cast<M*>(moduleSlots_[id]);
  }

  // Called by GameObject and Component when they change.
  void OnActiveChanged(GameObject& object, bool wasActiveInHierarchy);
  void OnEnabledChanged(Component& component);
  void Wake(Component& component);

 private:
  struct Invocation {
    Ref<Component> target;
    std::function<void(Component&)> call;
    double due;
    long long order;
  };

  static size_t NextModuleId();
  void CheckModuleJoins(size_t id, const std::type_info& type) const;
  [[noreturn]] static void MissingModule(const std::type_info& type);
  template <class M>
  static size_t ModuleId() {
    static const size_t id = NextModuleId();
    return id;
  }

  void Adopt(StagedScene scene);
  void WakeTree(GameObject& object);
  void Register(GameObject& object);
  void StartPending();
  void UpdateComponents();
  void RunInvocations();
  void ProcessDestroys();
  void FinishDestroy(GameObject& object);
  void DestroyComponentNow(Component& component);
  void MarkDestroyed(GameObject& object);
  void LoadPendingScene();
  void StampTrace();

  EngineConfig config_;
  SceneLoader loader_;
  TimeState time_;
  SequenceClock clock_;
  SequenceScheduler sequences_;
  Random random_;
  Trace trace_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Component*> components_;  // in creation order, for the frame's passes
  std::vector<Component*> destroyQueue_;
  std::vector<GameObject*> destroyObjects_;
  std::vector<Invocation> invocations_;
  long long invocationCounter_ = 0;
  std::vector<std::unique_ptr<EngineModule>> modules_;
  std::vector<EngineModule*> moduleSlots_;
  std::vector<InputEvent> pendingInput_;
  std::string activeScene_;
  std::string pendingScene_;
  double fixedAccumulator_ = 0;
  bool quitRequested_ = false;
  bool inFrame_ = false;
  int errorCount_ = 0;
};

// The engine's scene facade.
namespace SceneManager {
void LoadScene(const std::string& name);
const std::string& ActiveSceneName();
}  // namespace SceneManager

// Facts about where the game runs.
namespace Application {
bool isMobilePlatform();
bool isEditor();
// Started with --debug, for testers.
bool isDebugBuild();
int targetFrameRate();
void SetTargetFrameRate(int fps);
void Quit();
}  // namespace Application

void Destroy(GameObject& object);
void Destroy(Component& component);
void DontDestroyOnLoad(GameObject& object);

}  // namespace sd
