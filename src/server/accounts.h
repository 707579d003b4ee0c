#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>

#include "server/database.h"
#include "server/login_limits.h"

namespace Tavrisk::Server {

/// A request that is turned down; the text is meant for the player.
class Refused : public std::runtime_error {
public:
    /// The values are HTTP statuses.
    enum class Reason { Invalid = 400, NotLoggedIn = 401, Taken = 409, TooLarge = 413, TooOften = 429 };

    Refused(Reason reason, const std::string& message) : std::runtime_error(message), reason(reason) {}

    Reason reason;
};

/// Who is asking to register or log in.
struct Credentials {
    /// The game whose account this is.
    std::string title;
    std::string email;
    std::string password;
    /// The network address that the request came from, as `AddressGroup` gives it.
    std::string origin;
};

/// What a login gives.
struct Login {
    std::string accountId;
    std::string token;
};

/// The cloud accounts and their user data. Safe to use from several threads; every operation may throw `Refused`.
class Accounts {
public:
    using UserData = std::map<std::string, std::string>;
    /// Seconds since 1970.
    using Now = std::function<std::int64_t()>;

    static constexpr std::int64_t kTokenLifetime = std::int64_t{7} * 24 * 3600;
    /// A ninth login ends the oldest of an account's tokens.
    static constexpr std::int64_t kTokensPerAccount = 8;
    static constexpr std::size_t kMaxDataBytes = std::size_t{128} * 1024;
    static constexpr std::size_t kMaxDataKeys = 16;

    Accounts(const std::string& databasePath, Now now);

    Login Register(const Credentials& credentials, const std::string& username);
    Login LogIn(const Credentials& credentials);
    UserData Read(const std::string& token);
    /// Adds or replaces entries, all or none.
    void Update(const std::string& token, const UserData& entries);

private:
    // These two need the mutex held.
    Login IssueToken(const std::string& accountId);
    std::string AccountOf(const std::string& token);

    Now now;
    std::mutex mutex;
    Database database;
    LoginLimits limits;
};

}  // namespace Tavrisk::Server
