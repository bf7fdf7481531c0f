/*
 * Tests how stored key counts and the stored refill time become the counts held once the home
 * scene is open, and how using a key is written back. Each test prepares the save rows first,
 * opens the home scene, and then compares the PlayerDungeonManager in memory with the save.
 */
#include <gtest/gtest.h>

#include "modes/DungeonTestKit.h"

namespace {

// Keys left at 0 and the last refill some hours before the launch.
HomeFixture LaunchAfter(double hours) {
  // The two slots start at different counts so that a refill to 2 can be told from adding two
  // keys, which would leave 2 and 3.
  return HomeFixture(Rows({{"total-runs", IntRow(4)},
                           {"dungeon-keys-0", IntRow(0)},
                           {"dungeon-keys-1", IntRow(1)},
                           {"daily-dungeon-key-check", DateRow(TestNow().AddHours(-hours))}}));
}

TEST(DungeonKeysTest, ANewSaveStartsWithTwoKeysEachAndStoresTheLaunchTime) {
  HomeFixture home;
  home.OpenHome();
  const PlayerDungeonManager* keys = DungeonKeys();
  ASSERT_NE(keys, nullptr);
  EXPECT_EQ(keys->dungeonKeys[0], 2);
  EXPECT_EQ(keys->dungeonKeys[1], 2);
  EXPECT_EQ(keys->dungeonKeys[2], 0);
  EXPECT_EQ(home.Save().Load("daily-dungeon-key-check", engine::DateTime{}).ticks, TestNow().ticks);
  // The default of -1 keeps a missing row from passing as a stored count.
  EXPECT_EQ(home.Save().Load("dungeon-keys-0", -1), 2);
}

TEST(DungeonKeysTest, TheRefillComesTwentyFourHoursAfterTheLastOneNotAtMidnight) {
  struct Case {
    double hours;
    // The limit is inclusive: 23.99 hours is too early and 24.0 refills. The clock stands at
    // 18:00, so 23 hours back is 19:00 on the day before; midnight has passed and there is still
    // no refill.
    bool refilled;
  } cases[] = {{23.0, false}, {23.99, false}, {24.0, true}, {50.0, true}};
  for (const Case& c : cases) {
    HomeFixture home = LaunchAfter(c.hours);
    home.OpenHome();
    const PlayerDungeonManager* keys = DungeonKeys();
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->dungeonKeys[0], c.refilled ? 2 : 0) << c.hours;
    EXPECT_EQ(keys->dungeonKeys[1], c.refilled ? 2 : 1) << c.hours;
    const engine::DateTime stored = home.Save().Load("daily-dungeon-key-check", engine::DateTime{});
    // Without a refill the old time has to stay, or each launch would start the wait again.
    EXPECT_EQ(stored.ticks, c.refilled ? TestNow().ticks : TestNow().AddHours(-c.hours).ticks) << c.hours;
    EXPECT_EQ(home.Save().Load("dungeon-keys-0", -1), c.refilled ? 2 : 0) << c.hours;
  }
}

TEST(DungeonKeysTest, UsingAKeySavesItsSlotAtOnce) {
  HomeFixture home;
  home.OpenHome();
  PlayerDungeonManager* keys = DungeonKeys();
  ASSERT_NE(keys, nullptr);
  keys->UseDungeonKey(1);
  EXPECT_EQ(keys->dungeonKeys[1], 1);
  EXPECT_EQ(home.Save().Load("dungeon-keys-1", -1), 1);
  EXPECT_EQ(home.Save().Load("dungeon-keys-0", -1), 2);
}

}  // namespace
