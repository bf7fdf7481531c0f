#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

class UIMainManager;

// What the hub calls on its first frame to start a section's screen (may be empty).
using HomeSectionStart = std::function<void()>;

// One section of the home hub: a tab of the hub's tab bar and the screen it shows. The hub builds
// the tab "HomeCanvas/TabBar/<name>Tab" (with its lock overlay "Lock" while locked) and the screen
// "HomeCanvas/Sections/<name>Screen", a full-area node between the currency row and the tab bar,
// under which `place` builds the section.
struct HomeSectionDef {
  std::string name{};   // "Workshop": unique, the stem of the tab's and the screen's names
  std::string label{};  // tab text, e.g. "WORKSHOP"
  std::string icon{};   // tab picture (a sprite id)
  // Place in the hub's start order, which is also the tab order (left to right, after the home tab):
  // kCardsOrder, kWorkshopOrder, kLabOrder, kSkinsOrder, kUltraOrder. Equal orders keep the
  // order they were added in.
  int order = 0;
  // The lock overlay: the section opens once stage `reqStage` is reached on tier `reqTier`
  // (counted from 1). reqStage 0: never locked.
  int reqTier = 1;
  int reqStage = 0;
  // Called whenever the hub finds the lock lifted (every home visit from then on): for a section
  // whose opening also changes what the game pays. May be empty.
  std::function<void()> onOpen{};
  // Builds the section under its screen node and returns what the start order calls.
  std::function<HomeSectionStart(engine::GameObject& screen, UIMainManager& hub)> place{};
};

// The home hub's sections, registered by the modules that own them:
//   HomeSections::Of(engine).Add({.name = "Workshop", .label = "WORKSHOP", .icon = "button",
//                                 .order = HomeSections::kWorkshopOrder, .place = PlaceWorkshopSection});
class HomeSections : public engine::EngineSystem {
 public:
  // The start order of the home screens: cards, then the workshop (before the lab, whose entries
  // read the workshop's tier flags), then, from kSkinsOrder on, the optional screens, which the hub
  // starts only after its first-run panel, the damage challenge and the battle-goal window.
  static constexpr int kCardsOrder = 10;
  static constexpr int kWorkshopOrder = 20;
  static constexpr int kLabOrder = 30;
  static constexpr int kSkinsOrder = 80;
  static constexpr int kUltraOrder = 81;

  engine::FrameSlot Slot() const override { return engine::FrameSlot::None; }  // holds state, ticks nothing

  // Throws std::logic_error for an empty, repeated or "Home" name or a missing place function.
  void Add(HomeSectionDef def);
  // In start (and tab) order.
  const std::vector<HomeSectionDef>& All() const { return sections_; }

  static HomeSections& Of(engine::Engine& engine) { return engine.System<HomeSections>(); }

 private:
  std::vector<HomeSectionDef> sections_;
};
