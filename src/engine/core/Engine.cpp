#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "engine/data/AssetRegistry.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/save/SaveStore.h"
#include "engine/services/DesktopServices.h"
#include "engine/services/ServiceConfig.h"
#include "engine/services/ServiceDeliverySystem.h"
#include "engine/services/Services.h"

namespace engine {

namespace {
Engine* gCurrent = nullptr;
// Float counters compared with a threshold: absorb the rounding of summing 1/60 steps.
constexpr float kWaitEpsilon = 1e-5f;
}  // namespace

Engine::Engine(EngineDef def)
    : def_(def),
      random_(std::make_unique<Random>(def.seed)),
      log_(std::make_unique<Log>()),
      clock_(std::make_shared<FakeClock>()),
      input_(std::make_unique<Input>()),
      services_(std::make_unique<Services>()),
      assets_(std::make_unique<AssetRegistry>()),
      save_(SaveStore::InMemory()) {
  previousCurrent_ = gCurrent;
  gCurrent = this;
  // Room for the timed sequences of a busy field (a crowd's deaths, chains and knockbacks), so a
  // new peak of them does not move the list in the middle of a frame.
  sequences_.reserve(kSequenceRoom);
  delayedCalls_.reserve(kDelayedCallRoom);
  dueCalls_.reserve(kDelayedCallRoom);
  persistentScene_ = std::make_unique<Scene>(*this, "Persistent");
  activeScene_ = std::make_unique<Scene>(*this, "Untitled");
  // Local stand-ins until the app or a test puts its own services in.
  *services_ = MakeDesktopServices(ServiceConfig{});
  AddSystem<ServiceDeliverySystem>();
}

Engine::~Engine() {
  Engine* const restore = previousCurrent_;
  gCurrent = this;
  loadingNow_ = true;  // no scene loads from shutdown callbacks
  UnloadScene(*activeScene_);
  UnloadScene(*persistentScene_);
  for (size_t i = 0; i < sequences_.size(); ++i) DropSlot(i);
  sequences_.clear();
  delayedCalls_.clear();
  FreeDestroyed();
  activeScene_.reset();
  persistentScene_.reset();
  sceneGraveyard_.clear();
  for (auto& list : slotSystems_) list.clear();
  systems_.clear();
  gCurrent = restore;
}

Engine& Engine::Current() {
  if (!gCurrent) throw std::logic_error("no engine is running");
  return *gCurrent;
}
Engine* Engine::CurrentOrNull() { return gCurrent; }

void Engine::SetClock(std::shared_ptr<Clock> clock) { clock_ = std::move(clock); }
void Engine::SetSaveStore(std::unique_ptr<SaveStore> store) { save_ = std::move(store); }

// ---------------------------------------------------------------- scenes

void Engine::RegisterScene(std::string name, SceneBuilder builder) { builders_[std::move(name)] = std::move(builder); }
bool Engine::HasScene(std::string_view name) const { return builders_.find(name) != builders_.end(); }

void Engine::LoadScene(std::string_view name) {
  if (!HasScene(name)) {
    log_->Error("Scene '" + std::string(name) + "' is not registered");
    return;
  }
  pendingScene_ = std::string(name);
  asyncLoad_.reset();  // the latest request wins: a background load under way is dropped
}

std::shared_ptr<AsyncLoad> Engine::LoadSceneAsync(std::string_view name) {
  auto op = std::make_shared<AsyncLoad>();
  op->sceneName = std::string(name);
  if (!HasScene(name)) {
    log_->Error("Scene '" + std::string(name) + "' is not registered");
    return op;
  }
  asyncLoad_ = op;
  asyncFrames_ = 0;
  pendingScene_.clear();  // the latest request wins
  return op;
}

void Engine::LoadSceneNow(std::string_view name) {
  auto it = builders_.find(name);
  if (it == builders_.end()) throw std::invalid_argument("scene '" + std::string(name) + "' is not registered");
  if (loadingNow_) {
    // Asked from a callback of a load under way (or of the engine's shutdown): a nested unload
    // would hand the scene being built to the graveyard. It waits for the next frame.
    LoadScene(name);
    return;
  }
  Engine* const before = gCurrent;
  gCurrent = this;
  loadingNow_ = true;
  UnloadScene(*activeScene_);
  sceneGraveyard_.push_back(std::move(activeScene_));
  activeScene_ = std::make_unique<Scene>(*this, std::string(name));
  const SceneBuilder builder = it->second;  // a builder may register scenes
  activeScene_->Build(builder);
  loadingNow_ = false;
  gCurrent = before;
}

void Engine::SwitchScene() {
  if (asyncLoad_) {
    ++asyncFrames_;
    const float target = 0.9f * static_cast<float>(asyncFrames_) / static_cast<float>(std::max(1, def_.loadFrames));
    asyncLoad_->progress = std::min(0.9f, target);
    if (asyncLoad_->progress >= 0.9f && asyncLoad_->allowSceneActivation) {
      auto op = std::move(asyncLoad_);
      asyncLoad_.reset();
      pendingScene_.clear();
      LoadSceneNow(op->sceneName);
      op->progress = 1.0f;
      op->isDone = true;
      return;
    }
  }
  if (!pendingScene_.empty()) {
    const std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    asyncLoad_.reset();
    LoadSceneNow(name);
  }
}

void Engine::KeepAcrossScenes(GameObject& root) {
  if (root.destroyed_) return;  // a dead child still knows its parent: it must not move the tree
  GameObject* top = &root;
  while (top->Parent()) top = top->Parent();
  if (&top->GetScene() == persistentScene_.get()) return;
  Scene::MoveTree(*top, *persistentScene_);
}

GameObject* Engine::Find(std::string_view name) const {
  if (GameObject* o = persistentScene_->Find(name)) return o;
  return activeScene_->Find(name);
}

void Engine::UnloadScene(Scene& scene) {
  scene.unloading_ = true;
  for (auto& [type, system] : systems_) system->OnSceneUnloading(scene);
  for (GameObject* root : scene.Roots())
    if (&root->GetScene() == &scene) DestroyTree(*root);  // unless a callback kept it meanwhile
  // Callbacks may have moved objects in (a kept object put under a dying one): sweep until none lives.
  for (bool again = true; again;) {
    again = false;
    for (size_t i = 0; i < scene.objects_.size(); ++i)
      if (GameObject* o = scene.objects_[i].get(); !o->destroyed_) {
        DestroyTree(*o);
        again = true;
      }
  }
  scene.CollectDestroyed(graveyard_);
}

// ---------------------------------------------------------------- objects

void Engine::RegisterComponent(Component& c) {
  c.creationOrder_ = ++creationCounter_;
  c.listIndex_ = components_.size();
  components_.push_back(&c);
}

void Engine::ActivateBuilt(std::vector<GameObject*>& built) {
  for (GameObject* o : built) o->pendingActivation_ = false;
  std::vector<Ref<GameObject>> refs(built.begin(), built.end());
  for (auto& ref : refs) {
    GameObject* o = ref.Get();
    if (!o || !o->ActiveInHierarchy()) continue;
    for (size_t i = 0; i < o->components_.size(); ++i) {
      if (!ref || !o->ActiveInHierarchy()) break;
      Component& c = *o->components_[i];
      if (!c.destroyed_) ActivateComponent(c);
    }
  }
}

void Engine::ActivateComponent(Component& c) {
  if (c.destroyed_ || c.dying_) return;
  const Ref<Component> self(&c);
  if (!c.created_) {
    c.created_ = true;
    c.OnCreate();
    if (!self || c.destroyed_) return;
  }
  if (c.enabled_ && !c.enabledCalled_ && c.gameObject_->ActiveInHierarchy()) {
    c.enabledCalled_ = true;
    c.OnEnable();
    if (!self) return;
    if (!c.started_ && c.enabledCalled_) QueueFirstFrame(c);
    else if (c.started_ && c.enabledCalled_) ListForFrames(c);
  }
}

void Engine::DeactivateComponent(Component& c) {
  ++c.activationEpoch_;  // also ends sequences started in OnCreate, before any OnEnable
  sequenceOwnersChanged_ = true;
  if (!c.enabledCalled_) return;
  c.enabledCalled_ = false;
  MarkFrameListsDirty();
  c.OnDisable();
}

void Engine::QueueFirstFrame(Component& c) { pendingFirstFrame_.emplace_back(&c); }

void Engine::DestroyComponentNow(Component& c) {
  if (c.destroyed_ || c.dying_) return;
  c.dying_ = true;
  if (c.enabledCalled_) DeactivateComponent(c);
  c.destroyed_ = true;
  ++c.activationEpoch_;
  if (c.created_) c.OnDestroyed();
  std::erase_if(delayedCalls_, [&](const DelayedCall& d) { return d.owner == c.Id(); });
  if (c.listIndex_ < components_.size() && components_[c.listIndex_] == &c) {
    components_[c.listIndex_] = nullptr;
    ++deadInComponents_;
  }
  UnlistFromFrames(c);
  sequenceOwnersChanged_ = true;
  c.MarkDead();
}

void Engine::DestroyTree(GameObject& o) {
  if (o.destroyed_) return;
  // Marked first, so that the disable callbacks below cannot switch the tree on again.
  o.destroyed_ = true;
  o.scene_->hasDestroyed_ = true;
  // Disable callbacks first, children before parents' destruction, as an unload would.
  for (size_t i = 0; i < o.components_.size(); ++i)
    if (o.components_[i]->enabledCalled_) DeactivateComponent(*o.components_[i]);
  const std::vector<GameObject*> children = o.children_;
  for (GameObject* child : children) DestroyTree(*child);
  for (size_t i = 0; i < o.components_.size(); ++i) DestroyComponentNow(*o.components_[i]);
  if (o.parent_ && !o.parent_->destroyed_) std::erase(o.parent_->children_, &o);
  o.MarkDead();
}

void Engine::Destroy(GameObject& object) {
  Engine* const before = gCurrent;
  gCurrent = this;
  DestroyTree(object);
  gCurrent = before;
}

void Engine::Destroy(Component& component) {
  if (component.destroyed_) return;
  DestroyComponentNow(component);
  component.gameObject_->hasDeadComponents_ = true;
  objectsWithDeadComponents_.emplace_back(component.gameObject_);
}

GameObject& Engine::Instantiate(const std::function<GameObject&(Scene&)>& build, GameObject* parent) {
  GameObject* root = nullptr;
  Scene& scene = parent ? parent->GetScene() : *activeScene_;
  scene.Build([&](Scene& s) {
    root = &build(s);
    if (parent) root->SetParent(parent, false);
  });
  return *root;
}

// ---------------------------------------------------------------- frame loop

void Engine::Step() { Step(def_.frameTime); }

void Engine::StepFrames(int frames) {
  for (int i = 0; i < frames && !quitRequested_; ++i) Step();
}

void Engine::StepSeconds(float realSeconds) {
  const int frames = static_cast<int>(realSeconds / def_.frameTime + 0.5f);
  StepFrames(frames);
}

bool Engine::StepUntil(const std::function<bool()>& condition, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    Step();
  }
  return condition();
}

void Engine::Step(float realDeltaTime) {
  Engine* const before = gCurrent;
  gCurrent = this;
  inFrame_ = true;
  ++frameCount_;
  time_.Advance(realDeltaTime);

  for (int slot = 0; slot < kFrameSlotCount; ++slot) {
    RunSlot(static_cast<FrameSlot>(slot));
    TickSlot(static_cast<FrameSlot>(slot));
  }

  inFrame_ = false;
  gCurrent = before;
}

void Engine::RunFirstFrames() {
  // The batch and the queue trade places, so that once both have grown a pooled object's return
  // allocates nothing. Creation orders are unique (a component queued twice is skipped the second
  // time), so a plain sort keeps the order.
  std::vector<Ref<Component>>& batch = firstFrameBatch_;
  while (!pendingFirstFrame_.empty()) {
    batch.clear();
    batch.swap(pendingFirstFrame_);
    std::sort(batch.begin(), batch.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
      Component* ca = a.Get();
      Component* cb = b.Get();
      return (ca ? ca->creationOrder_ : 0) < (cb ? cb->creationOrder_ : 0);
    });
    for (auto& ref : batch) {
      Component* c = ref.Get();
      if (!c || c->started_ || !c->enabledCalled_) continue;  // re-queued when enabled again
      c->started_ = true;
      ListForFrames(*c);
      c->OnFirstFrame();
    }
  }
  batch.clear();
}

void Engine::RunPerFrame() {
  WalkFrameList(0);
  WalkFrameList(1);
}

bool Engine::WantsFrameCall(const Component& c, size_t list) {
  return c.started_ && c.enabledCalled_ && !c.destroyed_ && !(list == 0 ? c.noFrame_ : c.noLateFrame_);
}

void Engine::ListForFrames(Component& c) {
  for (size_t list = 0; list < frameLists_.size(); ++list) {
    if (!WantsFrameCall(c, list) || c.frameListIndex_[list] != Component::kUnlisted) continue;
    FrameList& l = frameLists_[list];
    if (!l.walking) {
      l.joining.emplace_back(&c);
      c.frameListIndex_[list] = Component::kJoining;
      l.dirty = true;
      continue;
    }
    // During the walk: at its place now, so that it is called this frame if its turn is still to come.
    auto at = std::upper_bound(l.entries.begin(), l.entries.end(), c.creationOrder_,
                               [](uint64_t order, const FrameEntry& e) { return order < e.creationOrder; });
    const size_t pos = static_cast<size_t>(at - l.entries.begin());
    l.entries.insert(at, FrameEntry{&c, c.creationOrder_});
    for (size_t i = pos; i < l.entries.size(); ++i)
      if (Component* e = l.entries[i].component) e->frameListIndex_[list] = i;
    if (pos <= l.cursor) ++l.cursor;
  }
}

void Engine::UnlistFromFrames(Component& c) {
  for (size_t list = 0; list < frameLists_.size(); ++list) UnlistFromFrames(c, list);
}

void Engine::UnlistFromFrames(Component& c, size_t list) {
  FrameList& l = frameLists_[list];
  const size_t i = c.frameListIndex_[list];
  if (i < l.entries.size() && l.entries[i].component == &c) l.entries[i].component = nullptr;
  if (i != Component::kUnlisted) l.dirty = true;  // a joining one is dropped at the merge
  c.frameListIndex_[list] = Component::kUnlisted;
}

void Engine::MarkFrameListsDirty() {
  for (FrameList& l : frameLists_) l.dirty = true;
}

void Engine::MergeFrameList(size_t list) {
  FrameList& l = frameLists_[list];
  if (!l.dirty) return;
  l.dirty = false;
  l.joined.clear();
  for (auto& ref : l.joining) {
    Component* c = ref.Get();
    if (!c || c->frameListIndex_[list] != Component::kJoining) continue;
    if (WantsFrameCall(*c, list))
      l.joined.push_back({c, c->creationOrder_});
    else
      c->frameListIndex_[list] = Component::kUnlisted;
  }
  l.joining.clear();
  std::sort(l.joined.begin(), l.joined.end(),
            [](const FrameEntry& a, const FrameEntry& b) { return a.creationOrder < b.creationOrder; });
  std::vector<FrameEntry>& out = l.spare;
  out.clear();
  // The two buffers trade places every merge: both grow together, with room to spare, so a list
  // nearing its peak does not allocate on every other frame.
  const size_t need = l.entries.size() + l.joined.size();
  if (out.capacity() < need) out.reserve(need + need / 2);
  auto keep = [&](const FrameEntry& e) {
    e.component->frameListIndex_[list] = out.size();
    out.push_back(e);
  };
  size_t j = 0;
  for (const FrameEntry& e : l.entries) {
    if (!e.component) continue;
    if (!WantsFrameCall(*e.component, list)) {
      e.component->frameListIndex_[list] = Component::kUnlisted;
      continue;
    }
    while (j < l.joined.size() && l.joined[j].creationOrder < e.creationOrder) keep(l.joined[j++]);
    keep(e);
  }
  while (j < l.joined.size()) keep(l.joined[j++]);
  l.entries.swap(out);
}

void Engine::WalkFrameList(size_t list) {
  MergeFrameList(list);
  FrameList& l = frameLists_[list];
  l.walking = true;
  for (l.cursor = 0; l.cursor < l.entries.size(); ++l.cursor) {
    Component* c = l.entries[l.cursor].component;
    if (!c || !WantsFrameCall(*c, list)) continue;
    if (list == 0)
      c->OnFrame();
    else
      c->OnLateFrame();
    // The memory of a component destroyed by its own call lives to the end of the frame.
    if (list == 0 ? c->noFrame_ : c->noLateFrame_) UnlistFromFrames(*c, list);
  }
  l.walking = false;
}

void Engine::RunSlot(FrameSlot slot) {
  switch (slot) {
    case FrameSlot::SceneSwitch:
      SwitchScene();
      break;
    case FrameSlot::FirstFrames:
      RunFirstFrames();
      break;
    case FrameSlot::PerFrame:
      RunPerFrame();
      break;
    case FrameSlot::Sequences:
      RunSequences(false);
      break;
    case FrameSlot::DelayedCalls:
      RunDelayedCalls();
      break;
    case FrameSlot::Drawing:
      if (onRender) onRender();
      break;
    case FrameSlot::EndOfFrame:
      RunSequences(true);
      break;
    case FrameSlot::Destruction:
      FreeDestroyed();
      input_->EndFrame();
      break;
    default:
      break;  // the systems' own slots
  }
}

void Engine::TickSlot(FrameSlot slot) {
  // Index loop: a tick may add a system (first use) to this very slot.
  const auto& list = slotSystems_[static_cast<size_t>(slot)];
  for (size_t i = 0; i < list.size(); ++i) list[i]->Tick(*this);
}

void Engine::FreeDestroyed() {
  for (auto& ref : objectsWithDeadComponents_) {
    if (GameObject* o = ref.Get()) {
      for (auto& c : o->components_)
        if (c->destroyed_) componentGraveyard_.push_back(std::move(c));
      std::erase(o->components_, nullptr);
      o->hasDeadComponents_ = false;
    }
  }
  objectsWithDeadComponents_.clear();
  persistentScene_->CollectDestroyed(graveyard_);
  if (activeScene_) activeScene_->CollectDestroyed(graveyard_);

  // Sequences of dead owners go before the objects they point into.
  if (std::exchange(sequenceOwnersChanged_, false))
    for (size_t i = 0; i < sequences_.size(); ++i)
      if (sequences_[i].handle && !SequenceOwnerValid(sequences_[i])) DropSlot(i);
  if (std::exchange(sequenceSlotsFreed_, false))
    std::erase_if(sequences_, [](const SequenceSlot& s) { return !s.handle; });

  graveyard_.clear();
  componentGraveyard_.clear();
  sceneGraveyard_.clear();

  // Compact the list of every component, keeping creation order, when one left it.
  if (deadInComponents_ == 0) return;
  deadInComponents_ = 0;
  size_t out = 0;
  for (size_t i = 0; i < components_.size(); ++i) {
    if (Component* c = components_[i]) {
      c->listIndex_ = out;
      components_[out++] = c;
    }
  }
  components_.resize(out);
}

void Engine::Quit() {
  quitRequested_ = true;
  const size_t n = components_.size();
  for (size_t i = 0; i < n; ++i)
    if (Component* c = components_[i]; c && c->enabledCalled_) c->OnApplicationQuit();
}

void Engine::SetApplicationPaused(bool paused) {
  if (paused == applicationPaused_) return;
  applicationPaused_ = paused;
  Engine* const before = gCurrent;
  gCurrent = this;
  const size_t n = components_.size();
  for (size_t i = 0; i < n; ++i)
    if (Component* c = components_[i]; c && c->enabledCalled_) c->OnApplicationPause(paused);
  gCurrent = before;
}

// ---------------------------------------------------------------- sequences

bool Engine::SequenceOwnerValid(const SequenceSlot& slot) const {
  Object* o = Object::Resolve(slot.owner);
  if (!o) return false;
  auto* c = static_cast<Component*>(o);
  // Every deactivation bumps the epoch, and a start needs an active owner.
  return c->activationEpoch_ == slot.epoch && !c->destroyed_;
}

void Engine::StartSequence(Component& owner, Sequence sequence) {
  if (!sequence.handle) return;
  // Active and enabled, created (this includes its own OnCreate, before OnEnable has run).
  const GameObject& o = *owner.gameObject_;
  if (owner.destroyed_ || !owner.created_ || !owner.enabled_ || o.pendingActivation_ || !o.ActiveInHierarchy())
    return;  // refused: dropped unrun
  Sequence::Handle h = sequence.Release();
  h.promise().owner = owner.Id();
  // Listed before its first run, so that a stop from inside that run reaches it too.
  sequences_.push_back({h, owner.Id(), owner.activationEpoch_});
  Engine* const before = gCurrent;
  gCurrent = this;
  ResumeSlot(sequences_.size() - 1);
  gCurrent = before;
}

void Engine::StopSequences(const Component& owner) {
  // Index loop: destroying a frame runs its locals' destructors, which may start sequences.
  for (size_t i = 0; i < sequences_.size(); ++i) {
    SequenceSlot& slot = sequences_[i];
    if (slot.owner != owner.Id() || !slot.handle) continue;
    if (slot.handle.promise().running)
      slot.handle.promise().stopRequested = true;  // cannot free a frame that is running
    else
      DropSlot(i);
  }
}

size_t Engine::LiveSequenceCount() const {
  size_t n = 0;
  for (auto& slot : sequences_)
    if (slot.handle && !slot.handle.promise().stopRequested && SequenceOwnerValid(slot)) ++n;
  return n;
}

void Engine::DropSlot(size_t index) {
  // Cleared before the frame goes, as the frame's destructors may grow the list.
  Sequence::Handle h = std::exchange(sequences_[index].handle, {});
  sequenceSlotsFreed_ = true;
  if (h) h.destroy();
}

void Engine::ResumeSlot(size_t index) {
  Sequence::Handle h = sequences_[index].handle;
  Sequence::promise_type& p = h.promise();
  p.wait = WaitKind::None;
  p.running = true;
  h.resume();
  p.running = false;
  // The list may have grown during the resume: index again.
  if (h.done() || p.stopRequested || !SequenceOwnerValid(sequences_[index])) DropSlot(index);
}

void Engine::RunSequences(bool endOfFrame) {
  const size_t n = sequences_.size();
  const float dt = time_.deltaTime();
  const float realDt = time_.unscaledDeltaTime();
  for (size_t i = 0; i < n; ++i) {
    if (!sequences_[i].handle) continue;
    if (!SequenceOwnerValid(sequences_[i])) {
      DropSlot(i);
      continue;
    }
    // The frame (and so `p`) lives on while it is not running or dropped; the list may move.
    auto& p = sequences_[i].handle.promise();
    bool resume = false;
    if (endOfFrame) {
      resume = p.wait == WaitKind::EndOfFrame;
    } else {
      const bool fromEarlierFrame = p.waitFrame < frameCount_;
      switch (p.wait) {
        case WaitKind::ScaledSeconds:
          if (fromEarlierFrame) {
            p.remaining -= dt;
            resume = p.remaining <= kWaitEpsilon;
          }
          break;
        case WaitKind::RealSeconds:
          if (fromEarlierFrame) {
            p.remaining -= realDt;
            resume = p.remaining <= kWaitEpsilon;
          }
          break;
        case WaitKind::NextFrame:
          resume = fromEarlierFrame;
          break;
        case WaitKind::Until:
          if (fromEarlierFrame) {
            if (!p.until) {
              resume = true;
              break;
            }
            // The condition is game code: it may stop, deactivate or destroy this very sequence's owner.
            p.running = true;
            resume = p.until();
            p.running = false;
            if (p.stopRequested || !SequenceOwnerValid(sequences_[i])) {
              DropSlot(i);
              continue;
            }
          }
          break;
        case WaitKind::None:
          resume = true;
          break;
        case WaitKind::EndOfFrame:
          break;
      }
    }
    if (resume) ResumeSlot(i);
  }
  if (endOfFrame && std::exchange(sequenceSlotsFreed_, false))
    std::erase_if(sequences_, [](const SequenceSlot& s) { return !s.handle; });
}

// ---------------------------------------------------------------- delayed calls

Engine::CallName::CallName(std::string_view name) {
  if (name.size() > kMaxLength)
    throw std::length_error("delayed call name \"" + std::string(name) + "\" is longer than " + std::to_string(kMaxLength) +
                            " characters");
  std::copy(name.begin(), name.end(), chars_.begin());
  length_ = static_cast<uint8_t>(name.size());
}

void Engine::Invoke(Component& owner, std::string_view name, float delay, std::function<void()> call) {
  if (owner.destroyed_) return;
  delayedCalls_.push_back({owner.Id(), CallName(name), time_.time() + static_cast<double>(delay),
                           ++delayedCallCounter_, std::move(call)});
}

bool Engine::IsInvoking(const Component& owner, std::string_view name) const {
  auto match = [&](const DelayedCall& d) { return d.call && d.owner == owner.Id() && d.name.View() == name; };
  if (std::any_of(delayedCalls_.begin(), delayedCalls_.end(), match)) return true;
  // Due this frame and still waiting for its turn.
  return dueCalls_.size() > dueCursor_ &&
         std::any_of(dueCalls_.begin() + static_cast<std::ptrdiff_t>(dueCursor_) + 1, dueCalls_.end(), match);
}

void Engine::CancelInvoke(const Component& owner, std::string_view name) {
  std::erase_if(delayedCalls_, [&](const DelayedCall& d) { return d.owner == owner.Id() && d.name.View() == name; });
  for (size_t i = dueCursor_ + 1; i < dueCalls_.size(); ++i)
    if (dueCalls_[i].owner == owner.Id() && dueCalls_[i].name.View() == name) dueCalls_[i].call = nullptr;
}

void Engine::RunDelayedCalls() {
  if (delayedCalls_.empty()) return;
  const double now = time_.time() + kWaitEpsilon;
  for (auto it = delayedCalls_.begin(); it != delayedCalls_.end();) {
    if (!Object::Resolve(it->owner)) {
      it = delayedCalls_.erase(it);
    } else if (it->due <= now) {
      dueCalls_.push_back(std::move(*it));
      it = delayedCalls_.erase(it);
    } else {
      ++it;
    }
  }
  // Orders are unique: a plain sort is stable here, and it needs no buffer.
  std::sort(dueCalls_.begin(), dueCalls_.end(), [](const DelayedCall& a, const DelayedCall& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  // Calls scheduled from here on go to the list for later frames; a cancel reaches those still due.
  for (dueCursor_ = 0; dueCursor_ < dueCalls_.size(); ++dueCursor_) {
    DelayedCall& d = dueCalls_[dueCursor_];
    if (!d.call || !Object::Resolve(d.owner)) continue;
    const std::function<void()> call = std::move(d.call);
    d.call = nullptr;
    call();
  }
  dueCalls_.clear();
  dueCursor_ = 0;
}

}  // namespace engine
