#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/seq/Sequence.h"
#include "engine/time/Time.h"

namespace engine {

class Random;
class Log;
class Clock;
class Input;
struct Services;
class AssetRegistry;
class SaveStore;

// The frame order: one slot per step of a frame, in the order they run (every other file refers to
// this list by its numbers). Engine systems name the slot they tick in, so they run in this order
// whatever order they were added in; systems sharing a slot (test probes) run in the order added.
enum class FrameSlot : uint8_t {
  SceneSwitch,      //  1. scene switch: a pending scene load replaces the loaded scene (kept objects stay)
  FirstFrames,      //  2. first frames: OnFirstFrame of components that became active, in creation order
  Physics,          //  3. physics: steps of scaled time, then buffered contact and trigger enter/exit calls
  PerFrame,         //  4. per frame: OnFrame of active components that have one, in creation order,
                    //     then OnLateFrame likewise
  Sequences,        //  5. sequences (next-frame, scaled, real, condition waits)
  DelayedCalls,     //  5. then due delayed calls
  ServiceDelivery,  //  6. answers of the outside services
  Tweens,           //  6. tweens
  Animators,        //  6. animators (animation events)
  Particles,        //  6. particles (stopped calls)
  FloatingTexts,    //  6. floating texts
  Audio,            //  6. audio play heads
  Camera,           //  7. camera rig
  Trails,           //  7. trail points, once everything has moved
  Drawing,          //  8. drawing (the window front end, when there is one)
  EndOfFrame,       //  9. end of frame: sequences waiting for the end of the frame
  Destruction,      // 10. destruction: memory of destroyed objects is freed; input of this frame is cleared
  None,             // not in the frame: a system that only keeps state is never ticked
};
inline constexpr int kFrameSlotCount = static_cast<int>(FrameSlot::None);

// An engine-wide subsystem ticked in its slot of the frame (physics, tweens, animators, ...).
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual FrameSlot Slot() const = 0;
  virtual void Tick(Engine& /*engine*/) {}
  virtual void OnSceneUnloading(Scene& /*scene*/) {}
};

// Background scene load: progress climbs over a few frames, stops at 0.9 while activation is held,
// and the scene replaces the current one at the start of the frame after activation is allowed.
struct AsyncLoad {
  std::string sceneName;
  float progress = 0;
  bool allowSceneActivation = true;
  bool isDone = false;
};

struct EngineDef {
  float frameTime = 1.0f / 60.0f;  // fixed real seconds per headless frame
  uint32_t seed = 12345;           // global random generator seed
  int loadFrames = 4;              // frames a background load takes to reach 0.9
};

using SceneBuilder = std::function<void(Scene&)>;

// The engine: scenes, the frame loop (in the order of FrameSlot above) and the shared runtime services.
class Engine {
 public:
  explicit Engine(EngineDef def = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine of this process. Game code reaches time, random and log through it.
  static Engine& Current();
  static Engine* CurrentOrNull();

  // ---- scenes ----
  void RegisterScene(std::string name, SceneBuilder builder);
  bool HasScene(std::string_view name) const;
  // Replaces the loaded scene at the start of the next frame. Of LoadScene and LoadSceneAsync the
  // latest request wins: the other one is dropped (a dropped background load never gets isDone).
  void LoadScene(std::string_view name);
  // Loads immediately (for tests and start-up); do not call from inside a component callback.
  // Asked during another LoadSceneNow (from a creation or destruction callback) it acts as LoadScene.
  void LoadSceneNow(std::string_view name);
  std::shared_ptr<AsyncLoad> LoadSceneAsync(std::string_view name);
  Scene& ActiveScene() { return *activeScene_; }
  Scene& PersistentScene() { return *persistentScene_; }
  // Moves a root object (with its subtree) into the set kept across scene loads.
  void KeepAcrossScenes(GameObject& root);
  // First object with that name in the persistent or the loaded scene.
  GameObject* Find(std::string_view name) const;
  template <class T>
  T* FindComponent(bool includeInactive = false) const;

  // ---- objects ----
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  // A template copy: runs `build` as one build, so its creation calls run after it returns and
  // before Instantiate returns; the caller sets fields before the copy's first frame.
  GameObject& Instantiate(const std::function<GameObject&(Scene&)>& build, GameObject* parent = nullptr);

  // ---- frame loop ----
  void Step();                      // one frame of the fixed frame time
  float FrameTime() const { return def_.frameTime; }
  void Step(float realDeltaTime);   // one frame of a measured real frame time
  void StepFrames(int frames);
  void StepSeconds(float realSeconds);
  // Steps until the condition holds; false if maxFrames passed first.
  bool StepUntil(const std::function<bool()>& condition, int maxFrames = 100000);
  uint64_t FrameCount() const { return frameCount_; }
  bool QuitRequested() const { return quitRequested_; }
  void Quit();
  void SetApplicationPaused(bool paused);
  bool ApplicationPaused() const { return applicationPaused_; }
  std::function<void()> onRender;  // frame step 8

  // ---- runtime services ----
  Time& time() { return time_; }
  Random& random() { return *random_; }
  Log& log() { return *log_; }
  Clock& clock() { return *clock_; }
  void SetClock(std::shared_ptr<Clock> clock);
  Input& input() { return *input_; }
  Services& services() { return *services_; }
  AssetRegistry& assets() { return *assets_; }
  // The save store (in memory until the app opens the save file).
  SaveStore& save() { return *save_; }
  void SetSaveStore(std::unique_ptr<SaveStore> store);

  template <class T, class... Args>
  T& AddSystem(Args&&... args);
  template <class T>
  T* GetSystem() const;
  // Adds the system on first use.
  template <class T>
  T& System();

  // ---- used by components ----
  void StartSequence(Component& owner, Sequence sequence);
  void StopSequences(const Component& owner);
  void Invoke(Component& owner, std::string_view name, float delay, std::function<void()> call);
  bool IsInvoking(const Component& owner, std::string_view name) const;
  void CancelInvoke(const Component& owner, std::string_view name);
  size_t LiveSequenceCount() const;

 private:
  friend class GameObject;
  friend class Scene;
  friend class Component;
  struct SequenceSlot {
    Sequence::Handle handle;
    ObjectId owner;
    uint32_t epoch = 0;
  };
  // A delayed call's name, kept inside the call so scheduling one touches no heap.
  class CallName {
   public:
    static constexpr size_t kMaxLength = 47;
    CallName() = default;
    explicit CallName(std::string_view name);  // throws std::length_error past kMaxLength
    std::string_view View() const { return {chars_.data(), length_}; }

   private:
    std::array<char, kMaxLength> chars_{};
    uint8_t length_ = 0;
  };
  struct DelayedCall {
    ObjectId owner;
    CallName name;
    double due = 0;
    uint64_t order = 0;
    std::function<void()> call;
  };
  bool SequenceOwnerValid(const SequenceSlot& slot) const;
  void ResumeSlot(size_t index);
  void DropSlot(size_t index);

  void SwitchScene();
  void RunFirstFrames();
  void RunPerFrame();
  void RunSequences(bool endOfFrame);
  void RunDelayedCalls();
  void RunSlot(FrameSlot slot);
  void TickSlot(FrameSlot slot);
  void FreeDestroyed();
  void RegisterComponent(Component& c);
  void ActivateBuilt(std::vector<GameObject*>& built);
  void ActivateComponent(Component& c);
  void DeactivateComponent(Component& c);
  void DestroyComponentNow(Component& c);
  void DestroyTree(GameObject& o);
  void UnloadScene(Scene& scene);
  void QueueFirstFrame(Component& c);

  // The components a per-frame walk visits: active, enabled, started, and with the call to make.
  // Kept in creation order. A component that stops qualifying stays listed, skipped, until the next
  // walk drops it (so one switched off and on within a frame keeps its place); one that starts
  // qualifying outside the walk joins before the next one, inside the walk at its place at once.
  struct FrameEntry {
    Component* component;  // null once it was destroyed
    uint64_t creationOrder;
  };
  struct FrameList {
    std::vector<FrameEntry> entries;
    std::vector<FrameEntry> spare;  // the next merge's output, kept for its memory
    std::vector<Ref<Component>> joining;
    std::vector<FrameEntry> joined;  // `joining` sorted, for the merge
    size_t cursor = 0;
    bool walking = false;
    bool dirty = false;  // entries to drop or to merge in
  };
  static bool WantsFrameCall(const Component& c, size_t list);
  void ListForFrames(Component& c);
  void UnlistFromFrames(Component& c);
  void UnlistFromFrames(Component& c, size_t list);
  void MarkFrameListsDirty();
  void MergeFrameList(size_t list);
  void WalkFrameList(size_t list);

  EngineDef def_;
  Time time_;
  std::unique_ptr<Random> random_;
  std::unique_ptr<Log> log_;
  std::shared_ptr<Clock> clock_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<Services> services_;
  std::unique_ptr<AssetRegistry> assets_;
  std::unique_ptr<SaveStore> save_;

  std::map<std::string, SceneBuilder, std::less<>> builders_;
  std::unique_ptr<Scene> persistentScene_;
  std::unique_ptr<Scene> activeScene_;
  std::string pendingScene_;
  std::shared_ptr<AsyncLoad> asyncLoad_;
  int asyncFrames_ = 0;

  std::vector<Component*> components_;  // every component, creation order; nulls compacted in step 10
  size_t deadInComponents_ = 0;         // nulls waiting in components_
  std::array<FrameList, 2> frameLists_;  // OnFrame, OnLateFrame
  bool sequenceOwnersChanged_ = false;   // a deactivation or destruction may have ended sequences
  bool sequenceSlotsFreed_ = false;      // emptied slots wait in sequences_
  std::vector<Ref<Component>> pendingFirstFrame_;
  std::vector<Ref<Component>> firstFrameBatch_;  // the batch being started, kept for its memory
  static constexpr size_t kSequenceRoom = 1024;
  static constexpr size_t kDelayedCallRoom = 64;
  std::vector<SequenceSlot> sequences_;
  std::vector<DelayedCall> delayedCalls_;
  std::vector<DelayedCall> dueCalls_;  // this frame's due calls, in running order
  size_t dueCursor_ = 0;               // the one running now
  uint64_t delayedCallCounter_ = 0;
  std::vector<std::unique_ptr<GameObject>> graveyard_;
  std::vector<std::unique_ptr<Component>> componentGraveyard_;
  std::vector<Ref<GameObject>> objectsWithDeadComponents_;
  std::vector<std::unique_ptr<Scene>> sceneGraveyard_;
  std::vector<std::pair<std::type_index, std::unique_ptr<EngineSystem>>> systems_;  // in the order added
  std::array<std::vector<EngineSystem*>, kFrameSlotCount> slotSystems_;
  uint64_t creationCounter_ = 0;
  uint64_t frameCount_ = 0;
  bool quitRequested_ = false;
  bool applicationPaused_ = false;
  bool inFrame_ = false;
  bool loadingNow_ = false;  // LoadSceneNow (or shutdown) under way
  Engine* previousCurrent_ = nullptr;
};

// ---- template definitions ----
template <class T>
T* Engine::FindComponent(bool includeInactive) const {
  if (auto* t = persistentScene_->FindComponent<T>(includeInactive)) return t;
  return activeScene_ ? activeScene_->FindComponent<T>(includeInactive) : nullptr;
}

template <class T, class... Args>
T& Engine::AddSystem(Args&&... args) {
  auto s = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *s;
  systems_.emplace_back(std::type_index(typeid(T)), std::move(s));
  if (const FrameSlot slot = ref.Slot(); slot != FrameSlot::None)
    slotSystems_[static_cast<size_t>(slot)].push_back(&ref);
  return ref;
}

template <class T>
T* Engine::GetSystem() const {
  for (auto& [type, s] : systems_)
    if (type == std::type_index(typeid(T))) return static_cast<T*>(s.get());
  return nullptr;
}

template <class T>
T& Engine::System() {
  if (auto* s = GetSystem<T>()) return *s;
  return AddSystem<T>();
}

}  // namespace engine
