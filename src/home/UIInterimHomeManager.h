#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class UIMainUpgradeManager;
class UIUltraUpgradeManager;
class UIPlayerSkinManager;
class UICardsManager;
class UIResearchManager;

// The home screen until the home hub arrives: the wallet, the run count and the best stage of the
// selected tier, and the start button.
class UIInterimHomeManager : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> rubiesOwnedText;
  engine::Ref<engine::ui::Text> gemsOwnedText;
  engine::Ref<engine::ui::Text> coreOwnedText;
  engine::Ref<engine::ui::Text> totalRunsText;
  engine::Ref<engine::ui::Text> highestStageText;
  engine::Ref<UIMainUpgradeManager> workshop;
  engine::Ref<engine::GameObject> workshopScreen;  // opened by the workshop button, closed by its back button
  engine::Ref<UIUltraUpgradeManager> ultra;
  engine::Ref<engine::GameObject> ultraScreen;  // opened by the ultra button, closed by its back button
  engine::Ref<UIPlayerSkinManager> skins;
  engine::Ref<engine::GameObject> skinsScreen;  // opened by the skins button, closed by its back button
  engine::Ref<UICardsManager> cards;
  engine::Ref<engine::GameObject> cardsScreen;  // opened by the cards button, closed by its back button
  engine::Ref<UIResearchManager> lab;
  engine::Ref<engine::GameObject> labScreen;  // opened by the lab button, closed by its back button

  // After exactly one finished run: "TutorialScene2", the run not marked. Otherwise "GameplayScene"
  // with the run marked in progress (saved at once, so an interrupted run can be resumed). Either
  // way no saved run is restored, and the target opens through "LoadScene".
  void StartBtnClicked();
  void RefreshTexts();
  void WorkshopBtnClicked();
  void WorkshopBackBtnClicked();
  void UltraBtnClicked();
  void UltraBackBtnClicked();
  void SkinsBtnClicked();
  void SkinsBackBtnClicked();
  void CardsBtnClicked();
  void CardsBackBtnClicked();
  void LabBtnClicked();
  void LabBackBtnClicked();

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
};
