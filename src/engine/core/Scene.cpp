/*
 * Owns a scene's objects in creation order and runs their life from creation to sweep. During a
 * build, new objects queue up and the engine activates them when the outermost build ends.
 * Destroyed objects stay in the list, skipped by lookups, until CollectDestroyed hands them over.
 * Moving a subtree between scenes transfers ownership one object at a time, so raw pointers to the
 * objects stay valid.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

Scene::Scene(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}
Scene::~Scene() = default;

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  // A child lives in its parent's scene, so that it goes (or stays) with its parent at a scene load.
  Scene& home = parent ? parent->GetScene() : *this;
  std::unique_ptr<GameObject> o(new GameObject(home, std::move(name)));
  GameObject& ref = *o;
  home.objects_.push_back(std::move(o));
  // The queue of the scene being built wins, even when the object lives in its parent's scene, so
  // it waits for the build that made it.
  Scene& build = buildDepth_ > 0 ? *this : home;
  if (build.buildDepth_ > 0) {
    ref.pendingActivation_ = true;
    build.builtObjects_.push_back(&ref);
  }
  if (home.unloading_ || (parent && parent->destroyed_)) {
    // Born dead: made in a scene being unloaded or under a destroyed parent, it would outlive the
    // memory of its scene or parent. It gets no callbacks and reads absent at once.
    ref.destroyed_ = true;
    ref.MarkDead();
    home.hasDestroyed_ = true;
    return ref;
  }
  if (parent) {
    ref.parent_ = parent;
    parent->children_.push_back(&ref);
  }
  return ref;
}

GameObject* Scene::Find(std::string_view name) const {
  for (auto& o : objects_)
    if (o->IsAlive() && o->Name() == name) return o.get();
  return nullptr;
}

GameObject* Scene::FindPath(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  for (auto& o : objects_) {
    if (!o->IsAlive() || o->Parent() || o->Name() != rootName) continue;
    if (slash == std::string_view::npos) return o.get();
    // "Canvas/Shop/BuyBtn" looks for "Shop/BuyBtn" under each live root named "Canvas"; a root
    // without it doesn't end the search.
    if (GameObject* found = o->FindPath(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

std::vector<GameObject*> Scene::Roots() const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (o->IsAlive() && !o->Parent()) out.push_back(o.get());
  return out;
}

void Scene::Build(const std::function<void(Scene&)>& build) {
  ++buildDepth_;
  build(*this);
  if (--buildDepth_ == 0) {
    // Swapped out first, so a build started during activation fills an empty list and leaves the
    // one being walked alone.
    std::vector<GameObject*> built;
    built.swap(builtObjects_);
    engine_->ActivateBuilt(built);
  }
}

void Scene::MoveTree(GameObject& top, Scene& to) {
  std::vector<GameObject*> subtree;
  std::function<void(GameObject*)> collect = [&](GameObject* o) {
    subtree.push_back(o);
    for (GameObject* c : o->Children()) collect(c);
  };
  collect(&top);
  for (GameObject* o : subtree) {
    // Releasing and adopting again would push the object to the end of the creation order.
    if (o->scene_ == &to) continue;
    if (auto owned = o->scene_->Release(o)) to.Adopt(std::move(owned));
  }
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
  object->scene_ = this;
  // The sweep flag must travel with a dead object, or CollectDestroyed would return early here.
  if (!object->IsAlive()) hasDestroyed_ = true;
  objects_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
  auto it = std::find_if(objects_.begin(), objects_.end(), [&](auto& o) { return o.get() == object; });
  if (it == objects_.end()) return nullptr;
  std::unique_ptr<GameObject> out = std::move(*it);
  objects_.erase(it);
  return out;
}

void Scene::CollectDestroyed(std::vector<std::unique_ptr<GameObject>>& graveyard) {
  if (!hasDestroyed_) return;
  hasDestroyed_ = false;
  // Stable, because Find and Roots depend on creation order.
  auto firstDead = std::stable_partition(objects_.begin(), objects_.end(), [](auto& o) { return o->IsAlive(); });
  for (auto it = firstDead; it != objects_.end(); ++it) graveyard.push_back(std::move(*it));
  objects_.erase(firstDead, objects_.end());
}

}  // namespace engine
