#pragma once
#include <memory>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progression/SOResearch.h"

class UIChooseResearchWindow;

// One research entry of the choice window: the next level's step, value step, duration and ruby
// price, and the button that chooses it. It follows its research through the research's callbacks.
class UIResearchContainer : public engine::Component {
 public:
  std::shared_ptr<SOResearch> connectedResearch;
  engine::Ref<UIChooseResearchWindow> chooseResearchManager;
  engine::Ref<engine::ui::Button> chooseResearchBtn;
  engine::Ref<engine::ui::Text> researchName;
  engine::Ref<engine::ui::Text> researchLevel;
  engine::Ref<engine::ui::Text> researchValue;
  engine::Ref<engine::ui::Text> timeReq;
  engine::Ref<engine::ui::Text> rubyCost;

  // Binds the entry and takes over the research's callbacks (the entry built last answers). An
  // entry whose upgrade tier is locked is hidden until the next build.
  void SetContainer(std::shared_ptr<SOResearch> research);
  void SetText();
  void SetInProgress();
  void ContainerClicked();
  void AssignChooseResearchManager(UIChooseResearchWindow* window);
};
