/*
 * Counts attempts by key in fixed windows, each opened by a key's first attempt, and drops ended
 * windows at most once a period.
 */
#include "server/rate_limiter.h"

namespace Tavrisk::Server {

bool RateLimiter::Take(const std::string& key, std::int64_t now) {
    const std::scoped_lock lock(mutex);
    if (now >= nextSweep) {
        std::erase_if(windows, [now](const auto& entry) { return entry.second.end <= now; });
        nextSweep = now + period;
    }
    Window& window = windows[key];
    if (window.end <= now) window = {now + period, 0};
    if (window.attempts >= allowed) return false;
    ++window.attempts;
    return true;
}

void RateLimiter::Refund(const std::string& key) {
    const std::scoped_lock lock(mutex);
    const auto found = windows.find(key);
    // The window may have been swept or restarted since Take, so the count stops at zero.
    if (found != windows.end() && found->second.attempts > 0) --found->second.attempts;
}

}  // namespace Tavrisk::Server
