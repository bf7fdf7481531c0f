/*
 * Checks three display helpers: the colour chosen for a rarity, the reward tile that uses it, and
 * the text of countdown timers. The tile test fills one UIPlayerRewardContainer with a currency
 * reward, then a titled one, then null, so each step also shows what replaces or survives the
 * previous contents. Two small reward classes stand in for the two kinds the tile tells apart. The
 * timer tests build their inputs through Span and compare exact strings, both for the fixed timer
 * format and for custom patterns.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/RarityColors.h"
#include "core/TimeStringFormatter.h"
#include "engine/core/Engine.h"
#include "engine/ui/UIBuild.h"
#include "rewards/SOPlayerCurrencyReward.h"
#include "rewards/UIPlayerRewardContainer.h"

using engine::TimeSpan;

namespace {

// Its title for 300 would be "300 Gems" while the tile must show "300", so the test can tell the
// amount from the title. GiveReward is empty because the tile is only displayed here.
class GemReward : public SOPlayerCurrencyReward {
 public:
  void GiveReward() override {}
  std::string GetRewardTitle() const override { return std::to_string(currencyRewardAmount) + " Gems"; }
};

// Derives from SOPlayerReward directly and so is not a currency reward, which makes the tile fall
// back to the title. The index counts from zero: 0 reads "Unlock Tier 1".
class TierReward : public SOPlayerReward {
 public:
  int tierIndex = 0;
  void GiveReward() override {}
  std::string GetRewardTitle() const override { return "Unlock Tier " + std::to_string(tierIndex + 1); }
};

TEST(RarityColorsTest, RanksAndNamesPickTheirColourAndAnythingElseIsCommon) {
  EXPECT_EQ(RarityColors::GetColorByRank(ItemRank::Common), RarityColors::Common);
  EXPECT_EQ(RarityColors::GetColorByRank(ItemRank::Rare), RarityColors::Rare);
  EXPECT_EQ(RarityColors::GetColorByRank(ItemRank::Epic), RarityColors::Epic);
  EXPECT_EQ(RarityColors::GetColorByRank(ItemRank::Legendary), RarityColors::Legendary);
  // A value outside the named ranks falls back to Common, and so does the -1 cast for WheelRank
  // below.
  EXPECT_EQ(RarityColors::GetColorByRank(static_cast<ItemRank>(9)), RarityColors::Common);
  EXPECT_EQ(RarityColors::GetColorByRank(WheelRank::Common), RarityColors::Common);
  EXPECT_EQ(RarityColors::GetColorByRank(WheelRank::Uncommon), RarityColors::Uncommon);
  EXPECT_EQ(RarityColors::GetColorByRank(WheelRank::Rare), RarityColors::Rare);
  EXPECT_EQ(RarityColors::GetColorByRank(WheelRank::Epic), RarityColors::Epic);
  EXPECT_EQ(RarityColors::GetColorByRank(static_cast<WheelRank>(-1)), RarityColors::Common);
  // Names match whatever their case, as the upper, mixed and lower case samples show; an unknown
  // name gives Common.
  EXPECT_EQ(RarityColors::GetColorByRankName("EPIC"), RarityColors::Epic);
  EXPECT_EQ(RarityColors::GetColorByRankName("Uncommon"), RarityColors::Uncommon);
  EXPECT_EQ(RarityColors::GetColorByRankName("legendary"), RarityColors::Legendary);
  EXPECT_EQ(RarityColors::GetColorByRankName("mythic"), RarityColors::Common);
  EXPECT_EQ(RarityColors::GetColorByRankName(""), RarityColors::Common);
  // Pins the actual channel values. The checks above compare against the constants themselves and
  // would still pass if a constant changed.
  EXPECT_EQ(RarityColors::Epic, (engine::Color{0.28f, 0.0f, 0.51f, 1.0f}));
}

TEST(RewardTileTest, CurrencyRewardsShowTheirAmountOthersTheirTitleAndOnlySetRewardColorTints) {
  engine::Engine engine;
  engine::GameObject& canvas = engine::ui::MakeCanvas(engine.ActiveScene(), "Canvas");
  auto& tile = canvas.AddComponent<UIPlayerRewardContainer>();
  // This grey differs from the Epic colour, so an early tint would show up in the border check
  // below.
  const engine::Color designer{0.5f, 0.5f, 0.5f, 1};
  tile.rewardIcon = &engine::ui::MakeImage(canvas, "Icon", engine::ui::Fill(), "");
  tile.rewardBackground = &engine::ui::MakeImage(canvas, "Background", engine::ui::Fill(), "panel", designer);
  tile.rewardBorder = &engine::ui::MakeImage(canvas, "Border", engine::ui::Fill(), "frame", designer);
  tile.rewardTitle = &engine::ui::Label(canvas, "Title", "", engine::ui::Fill());

  auto gems = std::make_shared<GemReward>();
  gems->currencyRewardAmount = 300;
  gems->rewardSprite = "gem";
  gems->rewardRank = ItemRank::Epic;
  tile.SetRewardContainer(gems);
  EXPECT_EQ(tile.rewardTitle->text, "300");
  EXPECT_EQ(tile.rewardIcon->sprite, "gem");
  EXPECT_EQ(tile.rewardRank, ItemRank::Epic);
  EXPECT_EQ(tile.rewardBorder->color, designer) << "filling a tile changes no colour";
  // Takes no rank: it tints from the one stored by SetRewardContainer, so the tile must be filled
  // first.
  tile.SetRewardColor();
  EXPECT_EQ(tile.rewardBorder->color, RarityColors::Epic);
  EXPECT_EQ(tile.rewardBackground->color, RarityColors::Epic);

  auto tier = std::make_shared<TierReward>();
  tier->rewardSprite = "star";
  tier->rewardRank = ItemRank::Legendary;
  tile.SetRewardContainer(tier);
  EXPECT_EQ(tile.rewardTitle->text, "Unlock Tier 1");
  EXPECT_EQ(tile.rewardIcon->sprite, "star");
  EXPECT_EQ(tile.rewardRank, ItemRank::Legendary);

  tile.SetRewardContainer(nullptr);
  EXPECT_EQ(tile.rewardTitle->text, "Unlock Tier 1") << "no reward leaves the tile as it was";
}

TimeSpan Span(int days, int hours, int minutes, double seconds) {
  // The 24.0 keeps the sum in double, so fractions of a second survive. Span(1, 23, 59, 59) is 47
  // hours, then 2879 minutes, then 172799 seconds; a negative day count gives a negative span.
  return TimeSpan::FromSeconds(((days * 24.0 + hours) * 60.0 + minutes) * 60.0 + seconds);
}

// One format for every timer: the second unit always in two digits.
TEST(TimeStringFormatterTest, TheTwoLargestUnitsWithoutCarrying) {
  // Smaller units are cut off, never rounded up: one second short of two days stays "1D 23H".
  // Under a minute only seconds remain, without padding, and anything below one whole second,
  // negative spans included, gives empty text.
  struct Case {
    TimeSpan span;
    const char* text;
  } cases[] = {
      {Span(2, 5, 0, 0), "2D 05H"},     {Span(1, 23, 59, 59), "1D 23H"}, {Span(12, 0, 30, 0), "12D 00H"},
      {Span(0, 3, 7, 0), "3H 07M"},    {Span(0, 1, 0, 0), "1H 00M"},    {Span(0, 23, 59, 59.9), "23H 59M"},
      {Span(0, 0, 59, 59), "59M 59S"}, {Span(0, 0, 4, 9), "4M 09S"},     {Span(0, 0, 1, 0), "1M 00S"},
      {Span(0, 0, 0, 9), "9S"},        {Span(0, 0, 0, 1), "1S"},        {Span(0, 0, 0, 0.9), ""},
      {Span(0, 0, 0, 0), ""},          {Span(0, 0, 0, -5), ""},         {Span(-3, 0, 0, 0), ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TimeStringFormatter::FormatTime(c.span), c.text) << c.span.TotalSeconds() << " s";
}

TEST(TimeStringFormatterTest, PatternsQuoteLiteralsAndPadOnlyWhereAsked) {
  // Every unit has a different value, so a pattern letter that reads the wrong unit changes the
  // result.
  const TimeSpan span = Span(3, 4, 5, 6);
  EXPECT_EQ(TimeStringFormatter::FormatSpan(span, "%d'D '%h'H'"), "3D 4H");
  // Hours are the part left after whole days, 4 and not 76, and the three days vanish because the
  // pattern does not ask for them. The doubled backslash is C++ escaping; the pattern itself holds
  // one before each colon.
  EXPECT_EQ(TimeStringFormatter::FormatSpan(span, "hh\\:mm\\:ss"), "04:05:06");
  EXPECT_EQ(TimeStringFormatter::FormatSpan(span, "\"left: \"%m"), "left: 5");
  // The number of letters sets the minimum width, so 3 days become "003".
  EXPECT_EQ(TimeStringFormatter::FormatSpan(span, "ddd"), "003");
}

}  // namespace
