#pragma once

namespace engine::window {

// Standard error sent to /dev/null while it lives. The drivers SDL probes in turn (ALSA for sound,
// libwayland for video, above all) print their failures there directly, often many lines each;
// the caller reports the outcome in one line of its own instead.
class QuietStderr {
 public:
  QuietStderr();
  ~QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace engine::window
