/*
 * Checks the command line at two levels: ParseAppOptions for the values and error text, and
 * RunStagefront for the exit status and what is printed. Accepted options are compared field by
 * field, while refused ones run through a table of argument lists and expected messages. One
 * further test compares the help text with the steps found in the screen scripts, so it needs
 * STAGEFRONT_DATA_DIR to be set. Files named by options are created in the test temp folder.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "AppOptions.h"
#include "GameApp.h"

namespace {

// A file that exists, for the options that name one.
std::string ExistingFile(const char* name, const char* text) {
  // The process id keeps test processes running side by side from overwriting each other's files.
  const auto path = std::filesystem::path(::testing::TempDir()) / (std::to_string(::getpid()) + "-" + name);
  std::ofstream(path) << text;
  return path.string();
}

// The text in says is searched for within the error, so a row can give just the telling part.
struct Refusal {
  std::vector<std::string> args;
  std::string says;  // a part of the one line
};

// Every step the screen scripts use is named in the help's --script entry.
TEST(AppOptions, HelpNamesEveryStepTheScreenScriptsUse) {
  const std::string usage = AppUsage();
  // The entry ends where the next option line begins. If --script is the last entry, to is npos
  // and the substr below runs to the end of the text.
  const size_t from = usage.find("--script"), to = usage.find("\n  --", from);
  ASSERT_NE(from, std::string::npos);
  std::set<std::string> named;
  std::string word;
  // Splits the entry into runs of letters, so "a-b" gives "a" and "b". The added space ends the
  // last word, which would otherwise never be inserted.
  for (char c : usage.substr(from, to - from) + " ") {
    if (std::isalpha(static_cast<unsigned char>(c))) {
      word += c;
    } else if (!word.empty()) {
      named.insert(word);
      word.clear();
    }
  }
  const char* data = std::getenv("STAGEFRONT_DATA_DIR");
  ASSERT_NE(data, nullptr);
  // The scripts are expected beside the data folder, under tests/screens of the same parent.
  const auto scripts = std::filesystem::path(data) / ".." / "tests" / "screens";
  std::set<std::string> used;
  for (const auto& entry : std::filesystem::directory_iterator(scripts)) {
    if (entry.path().extension() != ".txt") continue;
    std::ifstream in(entry.path());
    // The step is the first word of a line. Blank lines yield no word and lines starting with #
    // are comments, so neither counts.
    for (std::string line; std::getline(in, line);)
      if (std::istringstream words(line); words >> word && word[0] != '#') used.insert(word);
  }
  // A wrong or nearly empty folder would let the loop below pass without checking much, so at
  // least six different steps are required.
  ASSERT_GT(used.size(), 5u) << scripts;
  // Whole words are compared, so a step name containing a digit or hyphen would not be found among
  // the letter-only words from the help.
  for (const std::string& step : used) EXPECT_TRUE(named.count(step)) << step << " is used by a screen script";
}

}  // namespace

TEST(AppOptions, ReadsEveryOption) {
  const std::string config = ExistingFile("config.json", "{}");
  // The options are given in one call, which also shows that this combination is accepted.
  auto r = ParseAppOptions({"--headless", "--save-dir", "/tmp/x", "--seed", "42", "--config", config, "--frames",
                            "120", "--autoplay", "--runs", "3"});
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.saveDir, "/tmp/x");
  EXPECT_EQ(r.options.seed, 42u);
  EXPECT_EQ(r.options.configFile, config);
  EXPECT_EQ(r.options.frames, 120);
  EXPECT_TRUE(r.options.autoplay);
  EXPECT_EQ(r.options.runs, 3);

  const std::string script = ExistingFile("script.txt", "frames 1\n");
  r = ParseAppOptions({"--script", script, "--seed", "1"});
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.options.scriptFile, script);
  // No --headless is given here, so the script alone has to rule out the window.
  EXPECT_FALSE(r.options.WantsWindow()) << "scripts run without a window";

  r = ParseAppOptions({"--headless", "--frames", "10", "--screenshot", "shot.png"});
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.options.screenshotFile, "shot.png");
  EXPECT_FALSE(r.options.WantsWindow());
  // The same arguments without --headless do want a window, so a screenshot by itself does not
  // switch it off.
  EXPECT_TRUE(ParseAppOptions({"--frames", "10", "--screenshot", "shot.png"}).options.WantsWindow());
  EXPECT_FALSE(ParseAppOptions({"--autoplay"}).options.WantsWindow()) << "autoplay runs without a window";
}

// Every option takes effect or is refused: one line naming the problem, and exit status 2.
TEST(AppOptions, RefusesWhatWouldBeIgnoredWithOneLineAndStatusTwo) {
  const std::string script = ExistingFile("refusal-script.txt", "frames 1\n");
  const std::string missing = (std::filesystem::path(::testing::TempDir()) / "no-such-file.json").string();
  const std::string folder = ::testing::TempDir();
  // Each row breaks one rule. For example, 2147483648 is one more than the largest 32-bit signed
  // integer, "--save-dir --headless" shows that an option is not taken as a value, and "-h --help"
  // shows that the short form counts as the same option.
  const std::vector<Refusal> refusals = {
      // bad values
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--seed"}, "--seed needs"},
      {{"--seed", "-1"}, "--seed needs"},
      {{"--seed", "x"}, "--seed needs"},
      {{"--seed", "2147483648"}, "--seed needs"},
      {{"--frames", "0"}, "--frames needs"},
      {{"--frames", "ten"}, "--frames needs"},
      {{"--runs", "2.5", "--autoplay"}, "--runs needs a whole number"},
      {{"--save-dir"}, "--save-dir needs"},
      {{"--save-dir", "--headless"}, "--save-dir needs"},
      {{"--screenshot"}, "--screenshot needs"},
      // repeated: the second would silently replace the first
      {{"--seed", "1", "--seed", "2"}, "--seed given twice"},
      {{"--headless", "--headless"}, "--headless given twice"},
      {{"--autoplay", "--runs", "1", "--runs", "2"}, "--runs given twice"},
      {{"-h", "--help"}, "--help given twice"},
      // combinations whose mode does not use one of them
      {{"--runs", "2"}, "--runs needs --autoplay"},
      {{"--headless", "--runs", "2"}, "--runs needs --autoplay"},
      {{"--autoplay", "--script", script}, "--script and --autoplay"},
      {{"--autoplay", "--screenshot", "a.png"}, "--screenshot has no effect with --autoplay"},
      {{"--script", script, "--screenshot", "a.png"}, "--screenshot has no effect with --script"},
      {{"--script", script, "--frames", "5"}, "--frames has no effect with --script"},
      // files that cannot be used
      {{"--config", missing}, "cannot read --config file " + missing},
      {{"--config", folder}, "cannot read --config file"},
      {{"--script", missing}, "cannot read --script file"},
      {{"--headless", "--screenshot", "/no/such/folder/a.png"}, "no folder /no/such/folder for --screenshot"},
  };
  // Each row is tried twice, first on the parser alone and then through the whole program.
  for (const Refusal& r : refusals) {
    std::string joined;
    for (const std::string& a : r.args) joined += a + " ";
    const AppOptionsResult parsed = ParseAppOptions(r.args);
    EXPECT_NE(parsed.error.find(r.says), std::string::npos) << joined << "-> " << parsed.error;
    EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << joined;

    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    const int code = RunStagefront(r.args);
    // Both captures end before the checks below, so a failure message goes to the real output and
    // not into the captured text.
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 2) << joined;
    EXPECT_EQ(out, "") << joined;
    // The whole stderr text is compared, so an additional log line before or after the refusal
    // fails the test.
    EXPECT_EQ(err, "stagefront: " + parsed.error + "\n") << joined;
  }
}

// The missing --config names the file; a malformed one is refused the same way.
TEST(AppOptions, ConfigFileMustBeReadableAndWellFormed) {
  const std::string missing = (std::filesystem::path(::testing::TempDir()) / "missing-config.json").string();
  EXPECT_EQ(ParseAppOptions({"--config", missing}).error, "cannot read --config file " + missing);

  // The file can be read but its JSON stops after a key, so the refusal has to come from its
  // content.
  const std::string broken = ExistingFile("broken-config.json", "{ \"services\": ");
  ::testing::internal::CaptureStderr();
  const int code = RunStagefront({"--headless", "--frames", "1", "--config", broken});
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 2);
  // rfind with position 0 matches only at the start, making this a prefix test; the wording after
  // the path is left open.
  EXPECT_EQ(err.rfind("stagefront: --config file " + broken, 0), 0u) << err;
  // One newline in total means the parse problem is reported on a single line.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

// Help wins over the rest and runs nothing.
TEST(AppOptions, HelpPrintsUsageOnly) {
  ::testing::internal::CaptureStdout();
  // --runs without --autoplay is refused in the table above, so status 0 here shows that help is
  // handled ahead of that check.
  EXPECT_EQ(RunStagefront({"--help", "--runs", "3"}), 0);
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(out, AppUsage());
  // This list is kept by hand, so a new option has to be added here to be covered. The last name
  // is an environment variable that the help must also mention.
  for (const char* option : {"--headless", "--autoplay", "--runs", "--script", "--save-dir", "--seed", "--config",
                             "--frames", "--screenshot", "--help", "STAGEFRONT_DATA_DIR"})
    EXPECT_NE(out.find(option), std::string::npos) << option;
}
