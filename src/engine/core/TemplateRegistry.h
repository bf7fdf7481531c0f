#pragma once
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

// An object template: builds one object (with its children) in a scene and returns its root.
using ObjectTemplate = std::function<GameObject&(Scene&)>;

// Object templates by id (weapons, card field objects, effects, screen parts), registered by the
// module that owns them at start-up and copied by id wherever data names them.
//   TemplateRegistry::Of(engine).Register("CARD003", BuildThornField);
//   GameObject& copy = TemplateRegistry::Of(engine).Instantiate("CARD003", &container);
struct TemplateError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class TemplateRegistry : public EngineSystem {
 public:
  explicit TemplateRegistry(Engine& engine) : engine_(engine) {}
  FrameSlot Slot() const override { return FrameSlot::None; }  // holds state, ticks nothing

  // Throws TemplateError for an empty id, a template that builds nothing, or an id already taken.
  void Register(std::string id, ObjectTemplate build);
  bool Has(std::string_view id) const { return templates_.find(id) != templates_.end(); }
  // The template of that id; throws TemplateError naming the id when there is none.
  const ObjectTemplate& Get(std::string_view id) const;
  // A copy of the template, as Engine::Instantiate makes it; throws TemplateError for an unknown id.
  GameObject& Instantiate(std::string_view id, GameObject* parent = nullptr);
  std::vector<std::string> Ids() const;  // in id order

  static TemplateRegistry& Of(Engine& engine) {
    if (auto* registry = engine.GetSystem<TemplateRegistry>()) return *registry;
    return engine.AddSystem<TemplateRegistry>(engine);
  }

 private:
  Engine& engine_;
  std::map<std::string, ObjectTemplate, std::less<>> templates_;
};

}  // namespace engine
