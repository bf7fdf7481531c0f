/*
 * Builds the widgets of an upgrade row and of the info popup, and stores the ones that change at
 * run time in the component that fills them. Varying texts start empty and are written later
 * through those stored pointers. Clicks go the other way, from a button to a method of the row or
 * popup component.
 */
#include "hud/UpgradeRowLook.h"

#include "core/PopupFrame.h"
#include "core/SharedFrameScene.h"
#include "core/UiClick.h"
#include "core/UiPalette.h"
#include "engine/ui/UIBuild.h"
#include "hud/UIUpgradeContainer.h"

namespace {

using namespace engine::ui;
using engine::Color;
using engine::GameObject;
using namespace ui_palette;
using ui_click::Call;

}  // namespace

void BuildUpgradeRowLook(GameObject& row, UIUpgradeContainer& container) {
  Panel(row, "Back", Fill(), kRowShade, "panel_dark");
  container.titleText = &Label(row, "Title", "", Anchored(anchor::TopLeft, 520, 60, 30, -8),
                               {.size = 40, .hAlign = HAlign::Left, .bold = true});
  container.valueText = &Label(row, "Value", "", Anchored(anchor::BottomLeft, 520, 50, 30, 8),
                               {.size = 38, .color = kGain, .hAlign = HAlign::Left});
  // Both click handlers copy this reference and resolve it at click time, so a null result makes
  // the click do nothing.
  const engine::Ref<UIUpgradeContainer> self = &container;
  Button& buy = MakeButton(row, "BuyBtn", "", Anchored(anchor::Right, 300, 96, -20, 0),
                           [self] {
                             if (auto* r = self.Get()) {
                               // Played before the purchase is attempted, so the sound does not
                               // depend on its outcome.
                               PlayUISound("Click");
                               r->UpgradeClicked();
                             }
                           },
                           {.sprite = "button_green"});
  container.upgradeBtn = &buy;
  container.costText = &Label(buy.gameObject(), "Label", "", Fill(10), {.size = 42, .color = kDarkLabel, .bold = true});
  // The offset of -340 clears the buy button, which takes 20 + 300 = 320 from the right edge, and
  // leaves a gap of 20.
  MakeButton(row, "InfoBtn", "i", Anchored(anchor::Right, 70, 70, -340, 0),
             [self] {
               if (auto* r = self.Get()) r->InfoButtonClicked();
             },
             {.sprite = "button_blue", .label = {.size = 40, .color = kDarkLabel, .bold = true}});
}

UIUpgradeInfoPopup& PlaceUpgradeInfoPopup(GameObject& parent) {
  GameObject& root = Node(parent, "UpgradeInfo", Fill());
  auto& popup = root.AddComponent<UIUpgradeInfoPopup>();
  auto [content, panel] = PlacePopupFrame(root, {.panel = Centered(860, 620)});
  popup.upgradeName = &Label(panel, "Name", "", TopStrip(110, 40), {.size = 56, .bold = true});
  // The insets keep the text between the name, which ends at 40 + 110 = 150, and the button, which
  // reaches up to 50 + 120 = 170.
  popup.upgradeDesc = &Label(panel, "Desc", "", FillInsets(50, 50, 170, 200), {.size = 40, .color = kMuted});
  MakeButton(panel, "CloseBtn", "OK", Anchored(anchor::Bottom, 360, 120, 0, 50),
             Call(popup, &UIUpgradeInfoPopup::CloseWindow),
             {.sprite = "button_blue", .label = {.size = 50, .color = kDarkLabel, .bold = true}});
  BindPopupFrame(popup, {content, panel});
  return popup;
}
