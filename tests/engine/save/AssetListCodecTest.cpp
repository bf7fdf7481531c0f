#include "engine/save/AssetListCodec.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

struct Reward : Asset {};
struct GemReward : Reward {};
struct RubyReward : Reward {};

class AssetListCodecTest : public testing::Test {
 protected:
  void SetUp() override {
    assets.DeclareBases<GemReward, Reward>();
    assets.DeclareBases<RubyReward, Reward>();
    gems = Add<GemReward>("gems_40");
    rubies = Add<RubyReward>("rubies_250");
    more = Add<GemReward>("gems_90");
  }
  template <class T>
  std::shared_ptr<T> Add(const std::string& id) {
    auto a = std::make_shared<T>();
    a->id = id;
    assets.Add(a);
    return a;
  }
  std::vector<std::shared_ptr<Reward>> Load(const std::string& key) {
    return LoadAssetList<Reward>(*store, key, assets, log);
  }

  AssetRegistry assets;
  std::unique_ptr<SaveStore> store = SaveStore::InMemory();
  Log log;
  std::shared_ptr<GemReward> gems, more;
  std::shared_ptr<RubyReward> rubies;
};

TEST_F(AssetListCodecTest, RoundTripsByIdThroughTheBaseKindInOrderWithRepeats) {
  const std::vector<std::shared_ptr<Reward>> rewards = {rubies, gems, rubies, more};
  store->Save("damage-challenge-rewards", rewards);
  const auto row = store->Backend().Read("damage-challenge-rewards");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->type, "list<string>");
  EXPECT_EQ(row->value, R"(["rubies_250","gems_40","rubies_250","gems_90"])");

  EXPECT_EQ(Load("damage-challenge-rewards"), rewards) << "the same shared assets, in order";
  EXPECT_TRUE(log.Lines().empty());
  // A plain list of id strings is the same stored form.
  store->Save("ids", std::vector<std::string>{"gems_90"});
  EXPECT_EQ(Load("ids"), (std::vector<std::shared_ptr<Reward>>{more}));
}

TEST_F(AssetListCodecTest, AnUnknownIdIsSkippedWithOneWarningAndTheOthersKept) {
  store->Save("damage-challenge-rewards", std::vector<std::string>{"gems_40", "removed_reward", "rubies_250"});
  EXPECT_EQ(Load("damage-challenge-rewards"), (std::vector<std::shared_ptr<Reward>>{gems, rubies}));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, Log::Level::Warning);
  EXPECT_EQ(log.Lines()[0].text, R"(save key "damage-challenge-rewards": unknown asset id "removed_reward" skipped)");
}

TEST_F(AssetListCodecTest, ALeafKindListFindsOnlyItsKindAndBadRowsGiveTheDefault) {
  store->Save("mixed", std::vector<std::shared_ptr<Reward>>{gems, rubies});
  EXPECT_EQ(LoadAssetList<GemReward>(*store, "mixed", assets, log), (std::vector<std::shared_ptr<GemReward>>{gems}));
  EXPECT_EQ(log.Lines().size(), 1u) << "the ruby reward is no gem reward";

  log.Clear();
  const std::vector<std::shared_ptr<Reward>> fallback = {more};
  EXPECT_EQ(LoadAssetList<Reward>(*store, "missing", assets, log, fallback), fallback);
  store->Save("numbers", std::vector<int32_t>{1, 2});
  EXPECT_EQ(LoadAssetList<Reward>(*store, "numbers", assets, log, fallback), fallback) << "another type";
  store->Backend().Write("broken", {"list<string>", R"(["gems_40", 7])"});
  EXPECT_EQ(LoadAssetList<Reward>(*store, "broken", assets, log, fallback), fallback) << "not all ids";
  EXPECT_TRUE(log.Lines().empty());
  // Without a registry to resolve ids a plain Load cannot decode the list and keeps its default.
  EXPECT_EQ(store->Load("mixed", fallback), fallback);
}

}  // namespace
}  // namespace engine
