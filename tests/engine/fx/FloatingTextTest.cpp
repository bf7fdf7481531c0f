/*
 * Checks the life of floating texts, from the player component that starts them to the engine-wide
 * system that holds and ages them. Play puts an entry into the system's list, and from then on the
 * entry no longer depends on the player's position or active state. Frames stepped on the engine
 * raise, fade and finally remove it. The tests hold a reference to that list and read it again
 * after stepping.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/fx/FloatingText.h"

using namespace engine;

namespace {

TEST(FloatingTextTest, TextStaysWhereItWasPlayedRisesFadesAndGoes) {
  Engine engine;
  GameObject& enemy = engine.ActiveScene().CreateObject("Enemy");
  enemy.SetPosition({2, 3, 0});
  auto& player = enemy.AddComponent<FloatingTextPlayer>();
  player.SetText("<sprite=0>+1.5<br><sprite=2>+3");
  player.Play();
  // The enemy is moved away and pooled right after it played the text.
  enemy.SetPosition({0, 150, 0});
  enemy.SetActive(false);

  auto& texts = engine.System<FloatingTextSystem>().Texts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "<sprite=0>+1.5<br><sprite=2>+3");
  // The position was taken when Play ran, so the later move to y 150 does not show.
  EXPECT_EQ(texts[0].position, Vec3(2, 3, 0));
  engine.StepFrames(15);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].position.x, 2.0f);
  EXPECT_GT(texts[0].position.y, 3.0f);
  // A quarter of the way through its second the text has risen but not begun to fade.
  EXPECT_EQ(texts[0].alpha, 1.0f);
  const float risen = texts[0].position.y;
  engine.StepFrames(30);
  EXPECT_GT(texts[0].position.y, risen);
  EXPECT_LT(texts[0].alpha, 1.0f);
  EXPECT_GT(texts[0].alpha, 0.0f);
  // 15 + 30 + 14 = 59 frames, one short of the full second, so the text must still be listed.
  engine.StepFrames(14);
  EXPECT_EQ(texts.size(), 1u);
  engine.Step();  // 60 frames: one second
  EXPECT_TRUE(texts.empty());
}

TEST(FloatingTextTest, FeedbackCountsPlaysAndIgnoresSwitchedOffObjects) {
  Engine engine;
  GameObject& card = engine.ActiveScene().CreateObject("Card");
  auto& stars = card.AddComponent<Feedback>();
  int heard = 0;
  stars.onPlay.AddFn(nullptr, [&] { ++heard; });
  // -1 stands for never played, since 0 would be a valid time.
  EXPECT_EQ(stars.LastPlayTime(), -1.0);
  engine.StepFrames(30);
  stars.Play();
  EXPECT_EQ(stars.PlayCount(), 1);
  // 30 frames at 60 per second put the play at 0.5 s.
  EXPECT_NEAR(stars.LastPlayTime(), 0.5, 1e-5);
  card.SetActive(false);
  stars.Play();
  EXPECT_EQ(stars.PlayCount(), 1);
  // The refused play neither counts nor reaches the onPlay subscribers.
  EXPECT_EQ(heard, 1);

  auto& text = engine.ActiveScene().CreateObject("Exp").AddComponent<FloatingTextPlayer>();
  text.gameObject().SetActive(false);
  text.Play();
  EXPECT_TRUE(engine.System<FloatingTextSystem>().Texts().empty());
}

TEST(FloatingTextTest, TextsOfAnUnloadedSceneGoWithIt) {
  Engine engine;
  engine.RegisterScene("Battle", [](Scene& s) {
    s.CreateObject("Boss").AddComponent<FloatingTextPlayer>().SetText("100");
  });
  engine.RegisterScene("Home", [](Scene&) {});
  engine.LoadSceneNow("Battle");
  GameObject& kept = engine.ActiveScene().CreateObject("Kept");
  FloatingTextDef longLived;
  longLived.lifetime = 5;
  auto& keptText = kept.AddComponent<FloatingTextPlayer>(longLived);
  engine.KeepAcrossScenes(kept);
  engine.ActiveScene().Find("Boss")->GetComponent<FloatingTextPlayer>()->Play();
  keptText.Play();
  EXPECT_EQ(engine.System<FloatingTextSystem>().Texts().size(), 2u);
  engine.LoadSceneNow("Home");
  ASSERT_EQ(engine.System<FloatingTextSystem>().Texts().size(), 1u);
  // The text left is the one whose player sits on the kept object; the Boss text went with its
  // scene.
  EXPECT_TRUE(engine.System<FloatingTextSystem>().Texts()[0].persistent);
}

TEST(FloatingTextTest, TextsFadeOutOfOrderAndTheNextOneShowsOnlyItsOwnText) {
  // Texts of different lifetimes go in the middle of the list; the ones left keep their own text
  // and order, and a text played later shows its own words, however long the faded ones were.
  Engine engine;
  struct Played {
    const char* text;
    float lifetime;
  };
  // The lifetimes are out of order on purpose: the first entry expires first, then the last, and
  // the middle one outlives both.
  const Played played[] = {{"<sprite=0>+12.75<br><sprite=2>+3.5", 0.5f}, {"Boss", 1.5f}, {"<sprite=0>+1", 1.0f}};
  for (const Played& p : played) {
    FloatingTextDef def;
    def.lifetime = p.lifetime;
    auto& player = engine.ActiveScene().CreateObject(p.text).AddComponent<FloatingTextPlayer>(def);
    player.SetText(p.text);
    player.Play();
  }
  auto& texts = engine.System<FloatingTextSystem>().Texts();
  auto words = [&] {
    std::vector<std::string> out;
    for (const FloatingText& t : texts) out.push_back(t.text);
    return out;
  };
  // 31 frames are about 0.52 s, just past the 0.5 s lifetime.
  engine.StepFrames(31);
  EXPECT_EQ(words(), (std::vector<std::string>{"Boss", "<sprite=0>+1"}));
  // 61 frames in all, about 1.02 s: the 1.0 s text is gone and the 1.5 s one remains.
  engine.StepFrames(30);
  EXPECT_EQ(words(), (std::vector<std::string>{"Boss"}));
  auto& next = engine.ActiveScene().CreateObject("Next").AddComponent<FloatingTextPlayer>();
  next.SetText("7");
  next.Play();
  EXPECT_EQ(words(), (std::vector<std::string>{"Boss", "7"}));
  next.SetText("+2");
  next.Play();
  // Playing again adds a second text; the one already showing keeps its "7".
  EXPECT_EQ(words(), (std::vector<std::string>{"Boss", "7", "+2"}));
}

}  // namespace
