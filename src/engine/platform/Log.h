#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The engine log. Levels, quietest first:
//   Debug    the game's own trace ("PlayerManager Is Loading Run"): for whoever is chasing a fault
//   Info     the engine's notices (stand-in services and the like)
//   Warning  something was wrong and was worked around
//   Error    something was wrong and a feature is lost
// Every line is kept for tests whatever its level; the app's stderr shows warnings and errors, and
// every level with --verbose.
class Log {
 public:
  enum class Level { Debug, Info, Warning, Error };
  struct Line {
    Level level;
    std::string text;
  };

  void Debug(std::string_view text) { Write(Level::Debug, text); }
  void Info(std::string_view text) { Write(Level::Info, text); }
  void Warning(std::string_view text) { Write(Level::Warning, text); }
  void Error(std::string_view text) { Write(Level::Error, text); }
  void Write(Level level, std::string_view text);

  // Every line is kept (up to a cap) so tests can look for one.
  const std::vector<Line>& Lines() const { return lines_; }
  bool Contains(std::string_view text) const;
  void Clear() { lines_.clear(); }
  // Where lines go besides the kept list; empty means nowhere (the default in tests).
  std::function<void(const Line&)> sink;
  // Lines of `lowest` and above to stderr, warnings and errors with a prefix.
  static std::function<void(const Line&)> StderrSink(Level lowest = Level::Warning);

  // Shortcuts to the current engine's log.
  static void PrintDebug(std::string_view text);
  static void Print(std::string_view text);  // Info
  static void PrintWarning(std::string_view text);
  static void PrintError(std::string_view text);

 private:
  std::vector<Line> lines_;
};

}  // namespace engine
