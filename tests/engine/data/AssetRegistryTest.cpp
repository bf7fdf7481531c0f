#include "engine/data/AssetRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace engine {
namespace {

// A small family like the rewards: an abstract-ish base, a middle kind and two leaves.
struct Reward : Asset {
  virtual std::string Title() const = 0;
};
struct CurrencyReward : Reward {
  int amount = 0;
  std::string Title() const override { return std::to_string(amount); }
};
struct GemReward : CurrencyReward {
  std::string Title() const override { return std::to_string(amount) + " Gems"; }
};
struct SkinReward : Reward {
  std::string Title() const override { return "Skin"; }
};

template <class T>
std::shared_ptr<T> Make(const std::string& id) {
  auto a = std::make_shared<T>();
  a->id = id;
  return a;
}

TEST(AssetRegistryTest, AKindIsFoundThroughEveryBaseItDeclares) {
  AssetRegistry assets;
  assets.DeclareBases<GemReward, CurrencyReward, Reward>();
  assets.DeclareBases<SkinReward, Reward>();
  auto gems = Make<GemReward>("gems_40");
  gems->amount = 40;
  auto skin = Make<SkinReward>("skin_001");
  assets.Add(gems);
  assets.Add(skin);

  EXPECT_EQ(assets.Find<GemReward>("gems_40"), gems);
  EXPECT_EQ(assets.Find<CurrencyReward>("gems_40"), gems);
  ASSERT_EQ(assets.Find<Reward>("gems_40"), gems);
  EXPECT_EQ(assets.Find<Reward>("gems_40")->Title(), "40 Gems") << "the found asset is the whole object";
  EXPECT_EQ(assets.Find<Reward>("skin_001"), skin);
  EXPECT_EQ(assets.Find<CurrencyReward>("skin_001"), nullptr) << "not a base of the skin reward";
  EXPECT_EQ(assets.Find<SkinReward>("gems_40"), nullptr);
  EXPECT_EQ(assets.Find<Reward>("nothing"), nullptr);

  const auto all = assets.All<Reward>();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0], gems);  // id order
  EXPECT_EQ(all[1], skin);
  EXPECT_EQ(assets.All<CurrencyReward>().size(), 1u);
}

TEST(AssetRegistryTest, BasesDeclaredLateIndexWhatIsThereAndIdsStayUniqueUnderABase) {
  AssetRegistry assets;
  auto early = Make<GemReward>("shared_id");
  assets.Add(early);
  EXPECT_EQ(assets.Find<Reward>("shared_id"), nullptr) << "no base declared yet";
  assets.DeclareBases<GemReward, CurrencyReward, Reward>();
  EXPECT_EQ(assets.Find<Reward>("shared_id"), early);

  // Replacing an asset of the same kind is a reload, not a clash.
  auto reloaded = Make<GemReward>("shared_id");
  assets.Add(reloaded);
  EXPECT_EQ(assets.Find<Reward>("shared_id"), reloaded);

  // Another kind under the same base with the same id would make Find<Reward> ambiguous.
  assets.DeclareBases<SkinReward, Reward>();
  EXPECT_THROW(assets.Add(Make<SkinReward>("shared_id")), AssetError);
  EXPECT_EQ(assets.Find<Reward>("shared_id"), reloaded) << "a refused add changes nothing";
  EXPECT_EQ(assets.Find<SkinReward>("shared_id"), nullptr);

  // A middle kind's own assets get its bases when it declares them; its leaves keep their own.
  AssetRegistry fresh;
  fresh.Add(Make<CurrencyReward>("c"));
  fresh.Add(Make<GemReward>("g"));
  fresh.DeclareBases<CurrencyReward, Reward>();
  EXPECT_NE(fresh.Find<Reward>("c"), nullptr);
  EXPECT_EQ(fresh.Find<Reward>("g"), nullptr) << "the gem kind declared no bases";
}

}  // namespace
}  // namespace engine
