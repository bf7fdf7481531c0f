#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "Autoplay.h"
#include "engine/core/Engine.h"
#include "engine/save/SaveStore.h"
#include "game/GameData.h"
#include "profile/PlayerCurrencyManager.h"
#include "profile/PlayerManager.h"
#include "skins/PlayerSkinManager.h"

namespace {

// Between runs autoplay buys on the skins screen, cheapest first, while its gems last, and equips
// the last one bought: with 1000 gems the two lines sold at 200, then the first line's tier 1 at 400.
TEST(AutoplaySkinsTest, GemsBuyTheCheapestVariantsOnSaleAndTheLastOneBoughtIsEquipped) {
  engine::Engine engine(engine::EngineDef{1.0f / 60.0f, 20260314u, 4});
  engine.save().Save("total-runs", 2);
  engine.save().Save("highest-stage-reached", std::vector<int>{40, 0, 0, 0, 0});
  engine.save().Save("player-gems", 1000);
  RegisterGameModules(engine);
  LoadGameData(engine);
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  Autoplay autoplay(engine, AutoplaySettings{}, out);
  EXPECT_EQ(autoplay.Run(), 0);

  std::rewind(out);
  std::string text;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;) text.append(buffer, n);
  std::fclose(out);
  EXPECT_NE(text.find("skins run 1 owned 4 equipped SKIN001 tier 1 gems spent 800\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("autoplay:"), std::string::npos) << text;

  const PlayerSkinManager& skins = *PlayerSkinManager::instance;
  for (const char* id : {"SKIN002", "SKIN003"}) EXPECT_TRUE(skins.IsSkinUnlocked(id, 0)) << id;
  EXPECT_TRUE(skins.IsSkinUnlocked("SKIN001", 1));
  // The cards visit after it spends what is left, so only the wallet and the save agreeing is pinned.
  EXPECT_EQ(engine.save().Load<int32_t>("player-gems", -1), PlayerManager::instance->playerCurrencyManager->gems);
  EXPECT_EQ(engine.save().Load(kEquippedSkinInfoKey, SkinInfo()), SkinInfo("SKIN001", 1));
}

}  // namespace
