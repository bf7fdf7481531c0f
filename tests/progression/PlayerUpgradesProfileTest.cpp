#include <gtest/gtest.h>

#include "game/GameData.h"
#include "engine/core/Engine.h"
#include "engine/save/SaveStore.h"
#include "profile/PlayerManager.h"
#include "profile/PlayerTrackedStats.h"
#include "progression/PlayerUpgradesManager.h"

namespace {

// The game's own start: data loaded, then "LoadScene" builds the profile root with its managers.
TEST(PlayerUpgradesProfileTest, TheProfileRootBuildsThePermanentRecordsFromTheShippedData) {
  engine::Engine engine;
  engine.save().Save<int32_t>("player-upgrade-DEF001", 4);
  RegisterGameModules(engine);
  LoadGameData(engine);
  engine.LoadSceneNow("LoadScene");

  PlayerManager* player = PlayerManager::instance.Get();
  ASSERT_NE(player, nullptr);
  PlayerUpgradesManager* upgrades = player->playerUpgradesManager.Get();
  ASSERT_NE(upgrades, nullptr);
  EXPECT_EQ(PlayerUpgradesManager::OfProfile(), upgrades);
  EXPECT_EQ(upgrades->allPlayerUpgradeData.size(), 38u);
  EXPECT_EQ(upgrades->GetUpgradeData("DEF001")->level, 4);
  auto damage = upgrades->GetUpgradeData("OFF001");
  EXPECT_EQ(damage->level, damage->connectedTowerUpgrade->baseLevel);
  EXPECT_EQ(damage->currCost, damage->connectedTowerUpgrade->GetRubyCostAtLevel(damage->level));

  // Created after the profile root and the tracked progress.
  const auto& components = player->gameObject().Components();
  size_t trackedAt = components.size(), upgradesAt = components.size();
  for (size_t i = 0; i < components.size(); ++i) {
    if (dynamic_cast<PlayerTrackedStats*>(components[i].get())) trackedAt = i;
    if (components[i].get() == upgrades) upgradesAt = i;
  }
  EXPECT_LT(trackedAt, upgradesAt);

  // A second visit of the loading scene keeps the first records.
  engine.LoadSceneNow("LoadScene");
  EXPECT_EQ(PlayerManager::instance->playerUpgradesManager.Get(), upgrades);
}

}  // namespace
