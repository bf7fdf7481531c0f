/*
 * Sends one line of each level through a stderr sink to check the level filter and the text
 * printed, then checks that a debug line is kept in the engine's log.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// What the app's stderr shows of one line of each level, quiet and verbose.
std::string Shown(Log::Level lowest) {
  Log log;
  log.sink = Log::StderrSink(lowest);
  // Capturing has to begin before the first line is logged, or that line would miss the returned
  // text.
  testing::internal::CaptureStderr();
  log.Debug("PlayerManager Is Not Loading Run");
  log.Info("ads: desktop stand-in");
  log.Warning("save: key 'x' does not read as int");
  log.Error("no minion template");
  return testing::internal::GetCapturedStderr();
}

TEST(LogTest, StderrShowsWarningsAndErrorsAndEverythingWhenVerbose) {
  // The threshold is inclusive. Warnings and errors gain a prefix, while debug and info lines are
  // printed bare.
  EXPECT_EQ(Shown(Log::Level::Warning),
            "warning: save: key 'x' does not read as int\n"
            "error: no minion template\n");
  EXPECT_EQ(Shown(Log::Level::Debug),
            "PlayerManager Is Not Loading Run\n"
            "ads: desktop stand-in\n"
            "warning: save: key 'x' does not read as int\n"
            "error: no minion template\n");
}

TEST(LogTest, DebugLinesAreKeptForTestsWordForWord) {
  Engine engine;
  // PrintDebug is static and takes no log, yet the line arrives in the log of the engine created
  // just above.
  Log::PrintDebug("Entered Assign Research");
  ASSERT_EQ(engine.log().Lines().size(), 1u);
  EXPECT_EQ(engine.log().Lines()[0].level, Log::Level::Debug);
  EXPECT_EQ(engine.log().Lines()[0].text, "Entered Assign Research");
}

}  // namespace
}  // namespace engine
