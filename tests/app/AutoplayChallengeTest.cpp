/*
 * Plays a whole autoplay session on an in-memory engine and checks the challenge attempts through
 * the text it prints. A helper seeds the save, runs the session into a temporary file and returns
 * only the challenge and error lines. The test then parses those lines and replays the session to
 * compare them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Autoplay.h"
#include "engine/core/Engine.h"
#include "engine/platform/Clock.h"
#include "engine/save/SaveStore.h"
#include "game/GameData.h"

namespace {

std::vector<std::string> ChallengeLines(int runs, int tickets) {
  engine::Engine engine(engine::EngineDef{1.0f / 60.0f, 20260314u, 4});
  // A Monday: the period runs to Wednesday, past every run here.
  engine.SetClock(std::make_shared<engine::FakeClock>(engine::DateTime::FromCivil(2027, 1, 4, 10, 0, 0)));
  engine.save().Save("total-runs", 4);
  engine.save().Save("entry-tickets", tickets);
  RegisterGameModules(engine);
  LoadGameData(engine);
  std::FILE* out = std::tmpfile();
  // The placeholder counts as one line, so both the two-line check and the empty check fail on it.
  if (!out) return {"<no tmpfile>"};
  AutoplaySettings settings;
  settings.runs = runs;
  Autoplay autoplay(engine, settings, out);
  autoplay.Run();
  std::rewind(out);
  std::vector<std::string> lines;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, out)) {
    const std::string line(buffer);
    // Keeping "autoplay:" lines means a reported problem changes the line count and shows up in
    // the failure text.
    if (line.rfind("challenge ", 0) == 0 || line.rfind("autoplay:", 0) == 0) lines.push_back(line);
  }
  std::fclose(out);
  return lines;
}

// Between runs autoplay spends each ticket on an attempt played to the tower's fall; with none left
// it stays home.
TEST(AutoplayChallengeTest, EachTicketBuysOneAttemptAndTheBestKeepsTheHigherDamage) {
  const std::vector<std::string> lines = ChallengeLines(3, 2);
  std::string all;
  for (const std::string& l : lines) all += l;
  ASSERT_EQ(lines.size(), 2u) << all;
  double damage[2] = {0, 0};
  double best[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    int run = 0, tickets = -1;
    ASSERT_EQ(std::sscanf(lines[i].c_str(), "challenge run %d tickets %d damage %lf best %lf", &run, &tickets, &damage[i], &best[i]), 4)
        << lines[i];
    EXPECT_EQ(run, i + 1);
    // Tickets are printed after spending: from 2, the lines read 1, then 0.
    EXPECT_EQ(tickets, 1 - i);
    EXPECT_GT(damage[i], 0.0) << lines[i];
  }
  EXPECT_EQ(best[0], damage[0]);
  EXPECT_EQ(best[1], std::max(damage[0], damage[1]));
  EXPECT_EQ(lines, ChallengeLines(3, 2)) << "one seed, one story";
  const std::vector<std::string> none = ChallengeLines(3, 0);
  std::string noneText;
  for (const std::string& l : none) noneText += l;
  EXPECT_TRUE(none.empty()) << noneText;
}

}  // namespace
