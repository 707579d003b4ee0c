#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace Tavrisk::Server {

/// Decides which logins and registrations are heard, so that guessing is slow and nobody else's guesses lock a player
/// out. Failures are counted for an account and an address together, for an account alone, and for an address
/// alone; a correct password from an address that has not failed against the account is always heard, until that
/// address has guessed very widely. Safe to use from several threads.
class LoginLimits {
public:
    /// The keys of one login attempt, for `Succeeded`.
    struct Attempt {
        std::string pair;
        std::string account;
        std::string origin;
        bool failedBefore = false;
        /// The address has logged in to the account, or registered it, within `kDeviceMemory`.
        bool ownDevice = false;
    };

    static constexpr std::int64_t kPeriod = 300;
    /// Failures of one address against one account.
    static constexpr int kFailuresPerPair = 5;
    /// Failures of an account, from anywhere, before each further guess from an address that has failed against it
    /// waits twice as long as the one before.
    static constexpr int kFailuresBeforeDelay = 5;
    /// Failed logins and registrations of an address. Past this it may still log in to accounts that it has not failed
    /// against, up to `kWidestGuessing`, where everything it asks is refused.
    static constexpr int kAttemptsPerOrigin = 30;
    static constexpr int kWidestGuessing = 2 * kAttemptsPerOrigin;
    /// How long an address from which an account was used is remembered as the player's device, and how many such
    /// pairs are remembered at most.
    static constexpr std::int64_t kDeviceMemory = std::int64_t{30} * 24 * 3600;
    static constexpr std::size_t kMaxDevices = std::size_t{1} << 16;

    /// Counts the attempt as failed before the password is checked, so that parallel ones cannot slip past. False when
    /// it is not to be heard; a refusal counts against the address.
    bool AdmitLogin(const std::string& account, const std::string& origin, std::int64_t now, Attempt& attempt);
    bool AdmitRegistration(const std::string& origin, std::int64_t now);
    /// The password was right: the failure counted in advance is taken back, and the address's too unless it had
    /// failed against this account.
    void Succeeded(const Attempt& attempt, std::int64_t now);
    /// The account was registered from the address.
    void Registered(const std::string& account, const std::string& origin, std::int64_t now);

    /// Seconds that an address which has failed against an account waits between guesses, once the account has had
    /// `failures`.
    static std::int64_t DelayAfter(int failures);

private:
    struct Tally {
        std::int64_t end = 0;
        std::int64_t last = 0;
        int failures = 0;
    };
    using Tallies = std::map<std::string, Tally>;

    // These need the mutex held.
    Tally& Current(Tallies& tallies, const std::string& key, std::int64_t now);
    static void Count(Tally& tally, std::int64_t now);
    static void TakeBack(Tallies& tallies, const std::string& key);
    void Sweep(std::int64_t now);
    void RememberDevice(const std::string& pair, std::int64_t now);

    std::mutex mutex;
    Tallies pairs;
    Tallies accounts;
    Tallies origins;
    /// When each account was last used from each address, by pair.
    std::map<std::string, std::int64_t> devices;
    std::int64_t nextSweep = 0;
};

}  // namespace Tavrisk::Server
