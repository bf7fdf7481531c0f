/*
 * Appends log lines to a bounded list in memory, passes each one to the sink if it is set, and
 * gives static shortcuts that do nothing while there is no current engine.
 */
#include "engine/platform/Log.h"

#include <cstdio>

#include "engine/core/Engine.h"

namespace engine {

namespace {
constexpr size_t kMaxKeptLines = 20000;
}

void Log::Write(Level level, std::string_view text) {
  // Dropping the older half at once means the remaining lines are shifted once per 10000 writes,
  // not on every write at the cap.
  if (lines_.size() >= kMaxKeptLines) lines_.erase(lines_.begin(), lines_.begin() + kMaxKeptLines / 2);
  lines_.push_back({level, std::string(text)});
  if (sink) sink(lines_.back());
}

bool Log::Contains(std::string_view text) const {
  for (auto& l : lines_)
    if (l.text.find(text) != std::string::npos) return true;
  return false;
}

std::function<void(const Log::Line&)> Log::StderrSink(Level lowest) {
  return [lowest](const Line& line) {
    // Levels compare in the order they are declared, Debug lowest.
    if (line.level < lowest) return;
    const char* prefix = line.level == Level::Error ? "error: " : line.level == Level::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%s\n", prefix, line.text.c_str());
  };
}

void Log::PrintDebug(std::string_view text) {
  if (auto* e = Engine::CurrentOrNull()) e->log().Debug(text);
}
void Log::Print(std::string_view text) {
  if (auto* e = Engine::CurrentOrNull()) e->log().Info(text);
}
void Log::PrintWarning(std::string_view text) {
  if (auto* e = Engine::CurrentOrNull()) e->log().Warning(text);
}
void Log::PrintError(std::string_view text) {
  if (auto* e = Engine::CurrentOrNull()) e->log().Error(text);
}

}  // namespace engine
