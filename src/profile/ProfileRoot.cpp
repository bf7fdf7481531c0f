#include "profile/ProfileRoot.h"

#include "battle/SOStageData.h"
#include "cards/PlayerCardsManager.h"
#include "core/EventWiring.h"
#include "core/GameEvent.h"
#include "core/SharedFrameScene.h"
#include "home/PlayerBattleGoalManager.h"
#include "home/PlayerQuestsManager.h"
#include "modes/PlayerBossChallengerManager.h"
#include "modes/PlayerDungeonManager.h"
#include "profile/FinishedRunRecord.h"
#include "profile/LoadScene.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"
#include "profile/PlayerSettingsManager.h"
#include "profile/PlayerTrackedStats.h"
#include "progression/PlayerResearchManager.h"
#include "progression/PlayerUpgradesManager.h"
#include "rewards/RewardsModule.h"
#include "skins/PlayerSkinManager.h"

engine::GameObject& BuildProfileRoot(engine::Scene& scene) {
  engine::GameObject& root = scene.CreateObject("PlayerManager");

  // Creation order is load order: each manager loads its keys when created and some read the
  // ones before them.
  // 1. The profile root: every manager reaches the profile through PlayerManager::instance, and a
  //    later copy removes itself here before the managers below are created.
  auto& player = root.AddComponent<PlayerManager>();

  // 2. Tracked progress: the daily quests read the highest tier and the loading scene the run count.
  auto& tracked = root.AddComponent<PlayerTrackedStats>();
  tracked.stageData = scene.GetEngine().assets().Find<SOStageData>(kMainStageTableID);
  player.playerTrackedStats = &tracked;

  // 3. Research: it loads every research level, which the upgrade records' first prices read.
  root.AddComponent<PlayerResearchManager>(PlayerResearchManager::Def{
      scene.GetEngine().assets().Find<SOResearchDatabase>(SOResearchDatabase::kAssetId),
      GameEvent::Get(scene.GetEngine(), "onResearchAssigned"), GameEvent::Get(scene.GetEngine(), kMessageShowEvent)});

  // 4. The other managers go here, in any order: currency, upgrades, cards, skins, quests,
  //    dungeons, boss challenge, battle goals. Set their references on `player` as above.
  auto& wallet = root.AddComponent<PlayerCurrencyManager>();
  engine::Engine& engine = scene.GetEngine();
  wallet.onRubiesRewarded = GameEvent::Get(engine, "onRubiesRewarded");
  wallet.onGemsRewarded = GameEvent::Get(engine, "onGemsRewarded");
  wallet.onCoresRewarded = GameEvent::Get(engine, "onCoresRewarded");
  player.playerCurrencyManager = &wallet;
  auto& upgrades = root.AddComponent<PlayerUpgradesManager>(PlayerUpgradesManager::Def{
      .upgradeDatabase = engine.assets().Find<SOUpgradeDatabase>(SOUpgradeDatabase::kAssetId),
      .ultraWeaponDatabase = engine.assets().Find<SOUltraWeaponDatabase>(SOUltraWeaponDatabase::kAssetId),
      .onUltraWeaponUnlocked = GameEvent::Get(engine, "onUltraWeaponUnlocked")});
  player.playerUpgradesManager = &upgrades;
  auto& skins = root.AddComponent<PlayerSkinManager>(
      PlayerSkinManager::Def{.onRewardReceived = GameEvent::Get(engine, kRewardPopupEvent)});
  player.playerSkinManager = &skins;
  auto& cards = root.AddComponent<PlayerCardsManager>(PlayerCardsManager::Def{
      .cardDatabase = engine.assets().Find<SOCardDatabase>(SOCardDatabase::kAssetId),
      .onCardEquipped = GameEvent::Get(engine, "onCardEquipped"),
      .onCardUnequipped = GameEvent::Get(engine, "onCardUnequipped"),
      .onMaxCardsChanged = GameEvent::Get(engine, "onMaxCardsChanged"),
      .onCardRewarded = GameEvent::Get(engine, "onCardRewarded")});
  player.playerCardsManager = &cards;
  // The dungeon keys, refilled here once a launch when a day has passed.
  player.playerDungeonManager = &root.AddComponent<PlayerDungeonManager>();
  // The damage challenge's periods and tickets; it tests the period's end in every scene.
  player.playerBossChallengeManager = &root.AddComponent<PlayerBossChallengerManager>();
  // The daily quests' one listener: it has no event of its own, the quests move it as they change.
  auto& questListener = root.AddComponent<GameEventListener>();
  auto& quests = root.AddComponent<PlayerQuestsManager>(PlayerQuestsManager::Def{
      .dailyQuestEventListener = &questListener,
      .dailyQuestDatabase = engine.assets().Find<SOQuestDatabase>(SOQuestDatabase::kAssetId),
      .onDailyQuestUpdate = GameEvent::Get(engine, "onDailyQuestUpdate"),
      .onGemReward = GameEvent::Get(engine, "onGemReward")});
  questListener.response.Add(&quests, &PlayerQuestsManager::OnDailyQuestIncrement);
  player.playerQuestManager = &quests;
  const auto goalTiers = engine.assets().Find<SOBattleGoalTiers>(SOBattleGoalTiers::kAssetId);
  root.AddComponent<PlayerBattleGoalManager>(goalTiers ? goalTiers->battleGoalsByTier
                                                       : std::vector<std::shared_ptr<SOBattleGoalDatabase>>{});
  // After the progress record and the wallet: a run result the last launch left unrecorded.
  root.AddComponent<PlayerFinishedRunRecorder>();

  // Listeners for responses of the persistent managers go after the managers.
  Wire(root, "onSkinUnlock", &skins, &PlayerSkinManager::UnlockSkin);
  Wire(root, "onSkinSetEquip", &skins, &PlayerSkinManager::EquipSkin);
  WireRewardUnlocks(root, tracked);
  Wire(root, "onGemReward", &wallet, &PlayerCurrencyManager::OnGemsRewarded);
  Wire(root, "onDailyQuestClaim", &quests, &PlayerQuestsManager::OnDailyQuestReward);

  root.AddComponent<PlayerSettingsManager>();
  return root;
}

void RegisterLoadScene(engine::Engine& engine) {
  engine.RegisterScene("LoadScene", [](engine::Scene& scene) { BuildLoadScene(scene); });
}
