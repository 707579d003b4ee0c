/*
 * Charges each attempt to its tallies on admission, and takes charges back once the password
 * proves right. AdmitLogin fills the Attempt that Succeeded needs later, including whether the
 * pair already had failures. The public methods that touch shared state hold the mutex throughout,
 * so checking and counting are one step. Times and periods are in seconds.
 */
#include "server/login_limits.h"

#include <algorithm>

namespace Tavrisk::Server {

// With 5 failures the wait is 1 second, with 8 it is 8, and with 14 the doubling gives 512, cut to
// 300.
std::int64_t LoginLimits::DelayAfter(int failures) {
    if (failures < kFailuresBeforeDelay) return 0;
    // Doubling stops at the period, where the failures are forgotten anyway.
    constexpr int kLongestDoubling = 9;
    return std::min(std::int64_t{1} << std::min(failures - kFailuresBeforeDelay, kLongestDoubling), kPeriod);
}

bool LoginLimits::AdmitLogin(const std::string& account, const std::string& origin, std::int64_t now,
                             Attempt& attempt) {
    const std::scoped_lock lock(mutex);
    Sweep(now);
    attempt = {account + '\n' + origin, account, origin, false};
    Tally& pair = Current(pairs, attempt.pair, now);
    Tally& byAccount = Current(accounts, account, now);
    Tally& byOrigin = Current(origins, origin, now);
    // Read before this attempt is counted, or every attempt would seem to have failed before.
    // Another attempt of the pair still being checked counts as a failure here.
    attempt.failedBefore = pair.failures > 0;
    const auto device = devices.find(attempt.pair);
    attempt.ownDevice = device != devices.end() && device->second + kDeviceMemory > now;

    const bool pairLocked = pair.failures >= kFailuresPerPair;
    // The wait runs from the account's last admitted attempt, whichever address made it.
    const bool waiting = attempt.failedBefore && now < byAccount.last + DelayAfter(byAccount.failures);
    const bool originLocked =
        byOrigin.failures >= kWidestGuessing || (byOrigin.failures >= kAttemptsPerOrigin && attempt.failedBefore);
    if (pairLocked || waiting || originLocked) {
        // Only the address pays for a refusal, so refused guesses do not lengthen the account's
        // delay.
        Count(byOrigin, now);
        return false;
    }
    Count(pair, now);
    Count(byAccount, now);
    Count(byOrigin, now);
    return true;
}

bool LoginLimits::AdmitRegistration(const std::string& origin, std::int64_t now) {
    const std::scoped_lock lock(mutex);
    Sweep(now);
    Tally& byOrigin = Current(origins, origin, now);
    if (byOrigin.failures >= kAttemptsPerOrigin) return false;
    Count(byOrigin, now);
    return true;
}

void LoginLimits::Succeeded(const Attempt& attempt, std::int64_t now) {
    const std::scoped_lock lock(mutex);
    pairs.erase(attempt.pair);
    TakeBack(accounts, attempt.account);
    // An address that had failed against the account keeps this charge, so succeeding in the end
    // does not wipe out its guessing.
    if (!attempt.failedBefore) TakeBack(origins, attempt.origin);
    RememberDevice(attempt.pair, now);
}

void LoginLimits::Registered(const std::string& account, const std::string& origin, std::int64_t now) {
    const std::scoped_lock lock(mutex);
    RememberDevice(account + '\n' + origin, now);
}

void LoginLimits::RememberDevice(const std::string& pair, std::int64_t now) {
    devices[pair] = now;
    if (devices.size() <= kMaxDevices) return;
    std::erase_if(devices, [now](const auto& entry) { return entry.second + kDeviceMemory <= now; });
    // Still full: the device used longest ago is forgotten.
    if (devices.size() > kMaxDevices) {
        // Each call adds at most one entry, so removing one is enough to return to the limit.
        devices.erase(std::ranges::min_element(devices, {}, [](const auto& entry) { return entry.second; }));
    }
}

LoginLimits::Tally& LoginLimits::Current(Tallies& tallies, const std::string& key, std::int64_t now) {
    Tally& tally = tallies[key];
    // The window is fixed when it opens and later counts do not extend it: one opened at 1000
    // starts afresh at 1300.
    if (tally.end <= now) tally = {now + kPeriod, 0, 0};
    return tally;
}

void LoginLimits::Count(Tally& tally, std::int64_t now) {
    ++tally.failures;
    tally.last = now;
}

void LoginLimits::TakeBack(Tallies& tallies, const std::string& key) {
    const auto found = tallies.find(key);
    // The tally may have been swept or restarted since admission, so it may be missing or already
    // zero.
    if (found != tallies.end() && found->second.failures > 0) --found->second.failures;
}

void LoginLimits::Sweep(std::int64_t now) {
    // Current resets ended tallies by itself; sweeping only frees the keys that nobody asks for
    // again.
    if (now < nextSweep) return;
    for (Tallies* tallies : {&pairs, &accounts, &origins}) {
        std::erase_if(*tallies, [now](const auto& entry) { return entry.second.end <= now; });
    }
    nextSweep = now + kPeriod;
}

}  // namespace Tavrisk::Server
