#include <gtest/gtest.h>

#include "AppOptions.h"

TEST(AppOptions, ReadsEveryOption) {
  auto r = ParseAppOptions({"--headless", "--save-dir", "/tmp/x", "--seed", "42", "--config", "c.json", "--frames",
                            "120", "--autoplay", "--runs", "3", "--screenshot", "a.png", "--script", "s.txt"});
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.saveDir, "/tmp/x");
  EXPECT_EQ(r.options.seed, 42u);
  EXPECT_EQ(r.options.configFile, "c.json");
  EXPECT_EQ(r.options.frames, 120);
  EXPECT_TRUE(r.options.autoplay);
  EXPECT_EQ(r.options.runs, 3);
  EXPECT_EQ(r.options.screenshotFile, "a.png");
  EXPECT_EQ(r.options.scriptFile, "s.txt");
}

TEST(AppOptions, RejectsBadInputWithOneLine) {
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"}, {"--seed"}, {"--seed", "-1"}, {"--seed", "x"}, {"--frames", "0"},
      {"--runs", "2.5"}, {"--save-dir"}, {"--save-dir", "--headless"},
  };
  for (auto& args : bad) {
    auto r = ParseAppOptions(args);
    EXPECT_FALSE(r.error.empty()) << args[0];
    EXPECT_EQ(r.error.find('\n'), std::string::npos);
  }
}
