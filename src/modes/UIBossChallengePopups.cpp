/*
 * Decides how a dungeon fight ends on screen and pays its prize. Both popups look up the played
 * level through SelectedDungeonLevel, write a line with its name and open. Each reads a flag of
 * the other before opening: victory stops at hasOpened, defeat at isRewardGranted. Leaving either
 * one goes through the loading scene to the home scene.
 */
#include "modes/UIBossChallengePopups.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/Engine.h"
#include "engine/save/SaveStore.h"
#include "modes/DungeonData.h"
#include "modes/PlayerDungeonManager.h"
#include "profile/PlayerManager.h"
#include "rewards/SOPlayerReward.h"
#include "rewards/UIPlayerRewardContainer.h"

namespace {

// The end popups' lines are set in capitals, the level's name with them.
std::string EndLine(const std::string& name, const char* rest) {
  std::string line = name;
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char can hold for non-ASCII bytes.
  for (char& c : line) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return line + rest;
}

void GoHome(engine::Engine& engine) {
  // The target is set before the loading scene starts, so that it is already in the profile when
  // that scene runs.
  if (PlayerManager* profile = PlayerManager::instance.Get()) profile->SetSceneToLoad("HomeScene");
  engine.LoadScene("LoadScene");
}

}  // namespace

std::shared_ptr<SODungeonData> SelectedDungeonLevel(const SODungeonDatabase* dungeon) {
  if (!dungeon || dungeon->dungeonData.empty()) return nullptr;
  const PlayerManager* profile = PlayerManager::instance.Get();
  const PlayerDungeonManager* dungeons = profile ? profile->playerDungeonManager.Get() : nullptr;
  // The empty check above keeps this at 0 or more, as clamp needs. With 5 levels, a chosen index
  // of 7 plays index 4; without a profile the first level is played.
  const int last = static_cast<int>(dungeon->dungeonData.size()) - 1;
  return dungeon->dungeonData[static_cast<size_t>(std::clamp(dungeons ? dungeons->dungeonTierSelected : 0, 0, last))];
}

void UIBossChallengeVictoryPopup::SetPopup() {
  if (const UIBossChallengeDefeatPopup* defeat = defeatPopup.Get(); defeat && defeat->hasOpened) return;
  // The kill is announced again on every later hit; opening again would restart the animation.
  if (const engine::GameObject* content = contentContainer.Get(); content && content->ActiveSelf()) return;
  dungeonData = SelectedDungeonLevel(dungeonDatabase.get());
  if (!dungeonData) return;
  if (auto* text = bossDefeatedText.Get()) text->text = EndLine(dungeonData->dungeonName, " HAS BEEN DEFEATED!");
  const std::shared_ptr<SOPlayerReward> reward = dungeonData->dungeonRewards.empty() ? nullptr : dungeonData->dungeonRewards.front();
  if (auto* container = rewardContainer.Get(); container && reward) container->SetRewardContainer(reward);
  if (reward && !isRewardGranted) {
    // Set before the reward is given, so a further call cannot pay it again and the defeat popup
    // can already see the win. The batch ends with this block, before the window opens.
    isRewardGranted = true;
    engine::SaveStore::Batch batch(GetEngine().save());
    reward->GiveReward();
  }
  OpenWindow();
}

void UIBossChallengeVictoryPopup::OnHomeButtonClicked() { GoHome(GetEngine()); }

void UIBossChallengeDefeatPopup::SetPopup() {
  if (const UIBossChallengeVictoryPopup* victory = victoryPopup.Get(); victory && victory->isRewardGranted) return;
  dungeonData = SelectedDungeonLevel(dungeonDatabase.get());
  if (!dungeonData) return;
  // Set only once a level has been found, so a call that opens nothing does not block the victory
  // popup.
  hasOpened = true;
  if (auto* text = bossDefeatedText.Get()) text->text = EndLine(dungeonData->dungeonName, " HAS WON THE BATTLE THIS TIME!");
  OpenWindow();
}

void UIBossChallengeDefeatPopup::OnHomeButtonClicked() { GoHome(GetEngine()); }
