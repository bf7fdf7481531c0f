#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The engine log: plain lines, warnings and errors. Tests capture lines; the app writes them to stderr.
class Log {
 public:
  enum class Level { Info, Warning, Error };
  struct Line {
    Level level;
    std::string text;
  };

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
  static std::function<void(const Line&)> StderrSink();

  // Shortcuts to the current engine's log.
  static void Print(std::string_view text);
  static void PrintWarning(std::string_view text);
  static void PrintError(std::string_view text);

 private:
  std::vector<Line> lines_;
};

}  // namespace engine
