#include "engine/platform/Clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace engine {

DateTime SystemClock::Now() const {
    using namespace std::chrono;
    const auto since = duration_cast<microseconds>(system_clock::now().time_since_epoch());
    const auto whole = floor<seconds>(since);
    const std::time_t utc = std::time_t(whole.count());
    const TimeSpan fraction((since - whole).count());

    tzset();  // localtime_r alone may keep a stale zone
    std::tm local{};
    if (localtime_r(&utc, &local) == nullptr) return DateTime(since.count());
    // A leap second (tm_sec 60) is shown as the last second of the minute.
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                    std::min(local.tm_sec, 59)) +
           fraction;
}

}  // namespace engine
