#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class Engine;

// A loaded scene: owns its objects. Scenes are built by builder functions (see Engine::RegisterScene);
// objects created while a builder runs get their creation calls only after the builder returns, so
// creation code can reach every other object of the scene.
class Scene {
 public:
  Scene(Engine& engine, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  Engine& GetEngine() const { return *engine_; }

  // Creates an object (active by default). Inside a build it waits for the build to end; outside a
  // build, its components get their creation calls as they are added. A child is made in its
  // parent's scene (a row under a kept canvas is kept too). An object made under a destroyed parent,
  // or in a scene that is being unloaded, is born destroyed: no callbacks, handles read absent.
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);

  GameObject* Find(std::string_view name) const;  // first object of that name, active or not
  // Finds by a '/'-separated path from a root object ("Canvas/Shop/BuyBtn").
  GameObject* FindPath(std::string_view path) const;
  std::vector<GameObject*> Roots() const;
  template <class T>
  T* FindComponent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindComponents(bool includeInactive = false) const;

  // Run a build: creation calls of objects made inside `build` wait until it returns.
  void Build(const std::function<void(Scene&)>& build);
  bool IsBuilding() const { return buildDepth_ > 0; }

 private:
  friend class Engine;
  friend class GameObject;
  // Moves an object and its subtree into `to` (kept-across-scenes set, or a new parent's scene).
  static void MoveTree(GameObject& top, Scene& to);
  void Adopt(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> Release(GameObject* object);
  void CollectDestroyed(std::vector<std::unique_ptr<GameObject>>& graveyard);

  Engine* engine_;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> objects_;  // creation order
  int buildDepth_ = 0;
  bool unloading_ = false;                 // objects made from now on are born dead
  bool hasDestroyed_ = false;              // destroyed objects wait for the sweep
  std::vector<GameObject*> builtObjects_;  // created during the current outermost build
};

template <class T>
T* Scene::FindComponent(bool includeInactive) const {
  for (auto& o : objects_)
    if (o->IsAlive() && (includeInactive || o->ActiveInHierarchy()))
      if (auto* t = o->GetComponent<T>()) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Scene::FindComponents(bool includeInactive) const {
  std::vector<T*> out;
  for (auto& o : objects_)
    if (o->IsAlive() && (includeInactive || o->ActiveInHierarchy()))
      for (auto& c : o->Components())
        if (c->IsAlive())
          if (auto* t = c->template As<T>()) out.push_back(t);
  return out;
}

}  // namespace engine
