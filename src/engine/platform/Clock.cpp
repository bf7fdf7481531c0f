#include "engine/platform/Clock.h"

#include <ctime>

namespace engine {

DateTime SystemClock::Now() const {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  std::tm local{};
  localtime_r(&ts.tv_sec, &local);
  // A leap second (tm_sec == 60) is folded into 59 so the clock never jumps ahead a minute.
  const int second = local.tm_sec > 59 ? 59 : local.tm_sec;
  const DateTime whole = DateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                             local.tm_min, second);
  return {whole.ticks + ts.tv_nsec / 100};
}

}  // namespace engine
