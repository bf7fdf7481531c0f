#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SingleInstance.h"

class PlayerTrackedStats;
class PlayerSettingsManager;
class PlayerResearchManager;
class PlayerUpgradesManager;
class PlayerCardsManager;
class PlayerCurrencyManager;
class PlayerBossChallengerManager;
class PlayerSkinManager;
class PlayerQuestsManager;
class PlayerDungeonManager;

// The profile root: created with the first "LoadScene", kept across scene loads for the whole run
// and reached through `instance`. It holds the next scene to open, the state of a run in progress,
// the player seed and the references to the profile managers on the same object.
class PlayerManager : public engine::Component, public engine::SingleInstance<PlayerManager> {
 public:
  std::string sceneToLoad;
  bool isMidRun = false;
  bool isLoadingRun = false;  // the next battle restores the saved run
  int numTimesLoaded = 0;     // resumes of the run in progress
  int playerSeed = 0;
  bool hasTimescaleCheat = false;

  // The profile managers, set by the profile root's builder; fixed for the run.
  engine::Ref<PlayerUpgradesManager> playerUpgradesManager;
  engine::Ref<PlayerCardsManager> playerCardsManager;
  engine::Ref<PlayerCurrencyManager> playerCurrencyManager;
  engine::Ref<PlayerTrackedStats> playerTrackedStats;
  engine::Ref<PlayerBossChallengerManager> playerBossChallengeManager;
  engine::Ref<PlayerSkinManager> playerSkinManager;
  engine::Ref<PlayerQuestsManager> playerQuestManager;
  engine::Ref<PlayerDungeonManager> playerDungeonManager;

  void SetSceneToLoad(std::string scene) { sceneToLoad = std::move(scene); }
  // False also resets the saved run state (one atomic write); the flag is saved either way.
  void SetIsMidRun(bool midRun);
  void AddLoadedCount();
  void ResetNumTimesLoaded();
  void SetIsLoadingRun(bool loadingRun) { isLoadingRun = loadingRun; }
  void SetTimescaleCheat(bool cheat) { hasTimescaleCheat = cheat; }

  // 6 x the selected tier's ruby factor, times the owned-skin factor while the skin section is open.
  float GetTotalRubyBonus() const;

  // Seeds are drawn from [kMinSeed, kMaxSeed).
  static constexpr int kMinSeed = 10000;
  static constexpr int kMaxSeed = 1000000000;

 protected:
  void OnCreate() override;

 private:
  float OwnedSkinRubyMultiplier() const;
};
