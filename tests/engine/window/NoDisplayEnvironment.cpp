#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The window tests never need a display or a sound card: SDL's dummy drivers stand in, whatever
// the test runner passed on.
class NoDisplayEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new NoDisplayEnvironment);

}  // namespace
