#include "hud/UpgradeRowLook.h"

#include "core/SharedFrameScene.h"
#include "engine/ui/UIBuild.h"
#include "hud/UIUpgradeContainer.h"

namespace {

using namespace engine::ui;
using engine::Color;
using engine::GameObject;

constexpr Color kRowShade{0.16f, 0.19f, 0.32f, 1.0f};
constexpr Color kMuted{0.72f, 0.77f, 0.92f, 1.0f};
constexpr Color kDarkLabel{0.08f, 0.09f, 0.16f, 1.0f};

}  // namespace

void BuildUpgradeRowLook(GameObject& row, UIUpgradeContainer& container) {
  Panel(row, "Back", Fill(), kRowShade, "panel_dark");
  container.titleText = &Label(row, "Title", "", Anchored(anchor::TopLeft, 520, 60, 30, -8),
                               {.size = 40, .hAlign = HAlign::Left, .bold = true});
  container.valueText = &Label(row, "Value", "", Anchored(anchor::BottomLeft, 520, 50, 30, 8),
                               {.size = 38, .color = {0.55f, 0.95f, 0.6f, 1.0f}, .hAlign = HAlign::Left});
  const engine::Ref<UIUpgradeContainer> self = &container;
  Button& buy = MakeButton(row, "BuyBtn", "", Anchored(anchor::Right, 300, 96, -20, 0),
                           [self] {
                             if (auto* r = self.Get()) {
                               PlayUISound("Click");
                               r->UpgradeClicked();
                             }
                           },
                           {.sprite = "button_green"});
  container.upgradeBtn = &buy;
  container.costText = &Label(buy.gameObject(), "Label", "", Fill(10), {.size = 42, .color = kDarkLabel, .bold = true});
  MakeButton(row, "InfoBtn", "i", Anchored(anchor::Right, 70, 70, -340, 0),
             [self] {
               if (auto* r = self.Get()) r->InfoButtonClicked();
             },
             {.sprite = "button_blue", .label = {.size = 40, .color = kDarkLabel, .bold = true}});
}

UIUpgradeInfoPopup& PlaceUpgradeInfoPopup(GameObject& parent) {
  GameObject& root = Node(parent, "UpgradeInfo", Fill());
  auto& popup = root.AddComponent<UIUpgradeInfoPopup>();
  GameObject& content = Node(root, "Content", Fill());
  Panel(content, "Shade", Fill(), {0, 0, 0, 0.6f}, "white");
  GameObject& panel = Panel(content, "Panel", Centered(860, 620), Color::White(), "panel");
  popup.upgradeName = &Label(panel, "Name", "", TopStrip(110, 40), {.size = 56, .bold = true});
  popup.upgradeDesc = &Label(panel, "Desc", "", FillInsets(50, 50, 170, 200), {.size = 40, .color = kMuted});
  const engine::Ref<UIUpgradeInfoPopup> self = &popup;
  MakeButton(panel, "CloseBtn", "OK", Anchored(anchor::Bottom, 360, 120, 0, 50),
             [self] {
               PlayUISound("Click");
               if (auto* p = self.Get()) p->CloseWindow();
             },
             {.sprite = "button_blue", .label = {.size = 50, .color = kDarkLabel, .bold = true}});
  popup.contentContainer = &content;
  popup.BindAnimator(AddWindowAnimator(panel));
  content.SetActive(false);
  return popup;
}
