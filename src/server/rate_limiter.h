#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace Tavrisk::Server {

/// Allows each key so many attempts in a period. Safe to use from several threads.
class RateLimiter {
public:
    RateLimiter(int attempts, std::int64_t periodSeconds) : allowed(attempts), period(periodSeconds) {}

    /// Counts an attempt before it is made, so that parallel ones cannot slip past. False when there is none left.
    bool Take(const std::string& key, std::int64_t now);
    /// Gives back an attempt that turned out to be honest.
    void Refund(const std::string& key);

private:
    struct Window {
        std::int64_t end = 0;
        int attempts = 0;
    };

    int allowed;
    std::int64_t period;
    std::mutex mutex;
    std::map<std::string, Window> windows;
    std::int64_t nextSweep = 0;
};

}  // namespace Tavrisk::Server
