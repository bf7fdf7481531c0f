/*
 * Checks how service settings are read from a JSON file, and how they are described and reported
 * without showing their values. The file tests write settings.json into a temporary folder, pass
 * its path to ServiceConfig::LoadFile, and inspect the returned config or the text of the
 * ServiceConfigError. A separate test compares the names listed by Describe with the README, so a
 * setting that is not documented there fails.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>

#include "engine/services/ServiceConfig.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

// Every setting a --config file may hold is named in the README, in backticks.
TEST(ServiceConfigTest, TheReadmeNamesEverySetting) {
  // The README is looked up relative to the data folder, so the environment variable must be set
  // for the test run. The ASSERT below stops the test before a null pointer is turned into a path.
  const char* data = std::getenv("STAGEFRONT_DATA_DIR");
  ASSERT_NE(data, nullptr);
  std::ifstream in(fs::path(data) / ".." / "README.md");
  const std::string readme((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that could not be opened reads as empty text, so this also catches a missing README.
  ASSERT_FALSE(readme.empty());
  // "adSdkKey: not set, rewardedAdUnitId: not set, ...": the names, in the order they are read.
  std::istringstream described(ServiceConfig{}.Describe());
  int names = 0;
  for (std::string part; std::getline(described, part, ',');) {
    // Splitting at commas leaves a leading space on the parts after the first. In "
    // rewardedAdUnitId: not set" the name starts at 1 and the colon is at 17, so substr(1, 16)
    // gives the bare name.
    const std::string name = part.substr(part.find_first_not_of(' '), part.find(':') - part.find_first_not_of(' '));
    EXPECT_THAT(readme, HasSubstr("`" + name + "`")) << name;
    ++names;
  }
  // If Describe returned nothing, the loop would not run and the test would pass without checking
  // a name.
  EXPECT_GT(names, 0);
}

// Returns the message of the ServiceConfigError thrown by read, or a fixed text when nothing is
// thrown, so that a missing error shows up as a failed comparison. Other exceptions pass through.
std::string ErrorOf(const std::function<void()>& read) {
  try {
    read();
  } catch (const ServiceConfigError& e) {
    return e.what();
  }
  return "(no error)";
}

class ServiceConfigFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs that run at the same time in separate folders.
    dir_ = fs::temp_directory_path() / ("stagefront-config-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Write(const std::string& text) {
    const fs::path path = dir_ / "settings.json";
    // The temporary stream is closed at the end of this statement, so the text is in the file
    // before the path is returned. A later Write replaces it, so load the file before writing the
    // next one.
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }
  fs::path dir_;
};

TEST_F(ServiceConfigFile, ReadsEverySetting) {
  const std::string path = Write(R"({
    "adSdkKey": "SDK-SECRET-1", "rewardedAdUnitId": "rew-unit-77", "interstitialAdUnitId": "int-unit-88",
    "attributionApiKey": "ATTR-SECRET-2", "offerwallAppKey": "WALL-SECRET-3", "deviceIdOverride": "device-xyz"
  })");
  const ServiceConfig c = ServiceConfig::LoadFile(path);
  EXPECT_EQ(c.adSdkKey, "SDK-SECRET-1");
  EXPECT_EQ(c.rewardedAdUnitId, "rew-unit-77");
  EXPECT_EQ(c.interstitialAdUnitId, "int-unit-88");
  EXPECT_EQ(c.attributionApiKey, "ATTR-SECRET-2");
  EXPECT_EQ(c.offerwallAppKey, "WALL-SECRET-3");
  EXPECT_EQ(c.deviceIdOverride, "device-xyz");
  EXPECT_EQ(c.Describe(),
            "adSdkKey: set, rewardedAdUnitId: set, interstitialAdUnitId: set, attributionApiKey: set, "
            "offerwallAppKey: set, deviceIdOverride: set");
}

TEST_F(ServiceConfigFile, MissingFileIsAnEmptyConfig) {
  // A path that does not exist gives an empty config and no error, unlike a folder, which
  // AFolderIsNotASettingsFile expects to be rejected.
  const ServiceConfig c = ServiceConfig::LoadFile((dir_ / "nope.json").string());
  EXPECT_TRUE(c.adSdkKey.empty());
  EXPECT_TRUE(c.deviceIdOverride.empty());
  EXPECT_EQ(c.Describe(),
            "adSdkKey: not set, rewardedAdUnitId: not set, interstitialAdUnitId: not set, attributionApiKey: not set, "
            "offerwallAppKey: not set, deviceIdOverride: not set");
}

TEST_F(ServiceConfigFile, PartialAndEmptySettings) {
  const ServiceConfig c = ServiceConfig::LoadFile(Write(R"({"adSdkKey": "abc", "rewardedAdUnitId": ""})"));
  EXPECT_EQ(c.adSdkKey, "abc");
  EXPECT_THAT(c.Describe(), HasSubstr("adSdkKey: set"));
  EXPECT_THAT(c.Describe(), HasSubstr("rewardedAdUnitId: not set"));  // empty counts as not set
  EXPECT_EQ(ServiceConfig::LoadFile(Write("{}")).Describe(), ServiceConfig{}.Describe());
}

TEST_F(ServiceConfigFile, RejectsMalformedFilesWithOneLineNamingTheFile) {
  struct Case {
    const char* text;
    const char* message;  // after "<path>: "
  };
  const Case cases[] = {
      {R"({"adSdkKey": 12345})", "adSdkKey: expected a string, found a number"},
      {R"({"adSdkKey": ["SDK-SECRET-1"]})", "adSdkKey: expected a string, found an array"},
      {R"({"adSdkKye": "SDK-SECRET-1"})",
       "unknown setting \"adSdkKye\" (known: adSdkKey, rewardedAdUnitId, interstitialAdUnitId, attributionApiKey, "
       "offerwallAppKey, deviceIdOverride)"},
      {R"(["SDK-SECRET-1"])", "expected an object of settings, found an array"},
      {R"({"adSdkKey": SDK-SECRET-1})", "line 1, column 14: syntax error while parsing value - invalid literal"},
      {"{\n  \"adSdkKey\": \"SDK-SECRET-1\"\n  \"rewardedAdUnitId\": \"x\"\n}",
       "line 3, column 20: syntax error while parsing object - unexpected string literal; expected '}'"},
      {R"({"adSdkKey": "SDK-SECRET-1)",
       "line 1, column 27: syntax error while parsing value - invalid string: missing closing quote"},
      {"",
       "line 1, column 1: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal"},
      {R"({"deviceIdOverride": 1e999})", "not valid JSON (a number out of range)"},
  };
  for (const Case& c : cases) {
    const std::string path = Write(c.text);
    const std::string message = ErrorOf([&] { ServiceConfig::LoadFile(path); });
    EXPECT_EQ(message, path + ": " + c.message) << c.text;
    // Six of the nine texts contain SECRET, so a message that quoted the offending value would
    // fail here. An unknown setting is reported by its name, without its value.
    EXPECT_THAT(message, Not(HasSubstr("SECRET"))) << c.text;
    EXPECT_EQ(message.find('\n'), std::string::npos);
  }
}

TEST_F(ServiceConfigFile, AFolderIsNotASettingsFile) {
  EXPECT_EQ(ErrorOf([&] { ServiceConfig::LoadFile(dir_.string()); }), dir_.string() + ": cannot read settings file");
}

TEST(ServiceConfig, DescribeNeverShowsAValue) {
  ServiceConfig c;
  c.adSdkKey = "value-one";
  c.rewardedAdUnitId = "value-two";
  c.interstitialAdUnitId = "value-three";
  c.attributionApiKey = "value-four";
  c.offerwallAppKey = "value-five";
  c.deviceIdOverride = "value-six";
  // All six values contain "value" and the setting names do not, so one search covers them all.
  EXPECT_THAT(c.Describe(), Not(HasSubstr("value")));
  // Even values that look like words of the description itself.
  c.adSdkKey = "set";
  c.rewardedAdUnitId.clear();
  EXPECT_THAT(c.Describe(), HasSubstr("adSdkKey: set, rewardedAdUnitId: not set"));
}

}  // namespace
}  // namespace engine
