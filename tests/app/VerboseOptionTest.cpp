/*
 * Checks that verbose stays off until its flag is parsed, alongside other flags, and that the
 * usage text names it.
 */
#include <gtest/gtest.h>

#include "AppOptions.h"

TEST(VerboseOption, OffByDefaultAndSetByItsFlag) {
  EXPECT_FALSE(ParseAppOptions({"--headless"}).options.verbose);
  const auto r = ParseAppOptions({"--headless", "--verbose", "--autoplay"});
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.options.verbose);
  EXPECT_TRUE(r.options.autoplay);
  EXPECT_NE(AppUsage().find("--verbose"), std::string::npos);
}
