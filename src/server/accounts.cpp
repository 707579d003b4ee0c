/*
 * Keeps accounts, login tokens and user data in an SQL database. `Register` and `LogIn` check the
 * input, ask the limits for admission, do the slow password work and then issue a token; `Read`
 * and `Update` turn such a token back into an account before touching its data. One mutex guards
 * the database, and it is not held while a password is hashed or compared. Requests are turned
 * down by throwing `Refused`.
 */
#include "server/accounts.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "server/secrets.h"

namespace Tavrisk::Server {
namespace {

using Reason = Refused::Reason;

constexpr std::size_t kMaxEmailLength = 254;
constexpr std::size_t kMaxNameLength = 64;
constexpr std::size_t kMinPasswordLength = 6;
constexpr std::size_t kMaxPasswordLength = 256;
constexpr std::size_t kAccountIdBytes = 8;
constexpr std::size_t kTokenBytes = 32;

// The length is in bytes, not characters. The letters are taken as `unsigned char` because
// `iscntrl` is undefined for negative values.
bool IsPlainText(const std::string& text, std::size_t longest) {
    return !text.empty() && text.size() <= longest &&
           std::ranges::none_of(text, [](unsigned char letter) { return std::iscntrl(letter) != 0; });
}

/// The address as it is stored and compared.
std::string CheckedEmail(const Credentials& credentials) {
    // Refusing control characters here and in the address also keeps '\n' out of both, so the key
    // `title + '\n' + email` given to the limits cannot mean two different pairs.
    if (!IsPlainText(credentials.title, kMaxNameLength)) throw Refused(Reason::Invalid, "The game sent no title id.");
    std::string email = credentials.email;
    // Only the rough shape is tested: "a@b" passes, while "@b", "a@" and "a b@c" do not.
    const std::size_t at = email.find('@');
    const bool shaped =
        at != std::string::npos && at > 0 && at + 1 < email.size() && email.find(' ') == std::string::npos;
    if (!shaped || !IsPlainText(email, kMaxEmailLength))
        throw Refused(Reason::Invalid, "That is not an e-mail address.");
    // Makes "A@b" and "a@b" the same account, since the database compares the text exactly.
    for (char& letter : email) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return email;
}

void RefuseUnless(bool heard) {
    if (!heard) throw Refused(Reason::TooOften, "Too many attempts. Try again in a few minutes.");
}

/// Checked in place of an unknown account's hash, so that the delay does not tell which addresses have an account.
const std::string& DecoyHash() {
    // Built once, on the first call; the language makes that initialisation safe between threads.
    static const std::string hash = HashPassword(RandomHex(kTokenBytes), "");
    return hash;
}

}  // namespace

Accounts::Accounts(const std::string& databasePath, Now now) : now(std::move(now)), database(databasePath) {
    // Uniqueness covers the pair, so one address may have an account in each title. `Register`
    // relies on this constraint to detect a taken address.
    database.Run(
        "CREATE TABLE IF NOT EXISTS accounts (id TEXT PRIMARY KEY, title TEXT NOT NULL, email TEXT NOT NULL, "
        "username TEXT NOT NULL, password_hash TEXT NOT NULL, UNIQUE (title, email))");
    // Holds fingerprints in place of the tokens themselves, so a row cannot be handed back as a
    // login.
    database.Run(
        "CREATE TABLE IF NOT EXISTS tokens (fingerprint TEXT PRIMARY KEY, account TEXT NOT NULL, "
        "expires INTEGER NOT NULL)");
    database.Run("CREATE INDEX IF NOT EXISTS tokens_by_account ON tokens (account)");
    database.Run(
        "CREATE TABLE IF NOT EXISTS user_data (account TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, "
        "PRIMARY KEY (account, key))");
    // Made now, so that not even the first unknown account costs more than a known one.
    DecoyHash();
}

Login Accounts::Register(const Credentials& credentials, const std::string& username) {
    const std::string email = CheckedEmail(credentials);
    if (credentials.password.size() < kMinPasswordLength || credentials.password.size() > kMaxPasswordLength) {
        throw Refused(Reason::Invalid,
                      fmt::format("A password has {} to {} characters.", kMinPasswordLength, kMaxPasswordLength));
    }
    if (!IsPlainText(username, kMaxNameLength)) {
        throw Refused(Reason::Invalid, fmt::format("A user name has 1 to {} characters.", kMaxNameLength));
    }
    // Asked after the cheap checks, so that a mistyped form uses up no attempt, and before the
    // costly hash.
    RefuseUnless(limits.AdmitRegistration(credentials.origin, now()));
    // Hashed before the lock is taken, so that other requests can use the database meanwhile.
    const std::string hash = HashPassword(credentials.password, credentials.origin);
    const std::string id = RandomHex(kAccountIdBytes);

    const std::scoped_lock lock(mutex);
    // Insertion and the test for an existing account are one statement, so two registrations at
    // once cannot both succeed. On a conflict no row comes back.
    const auto added = database.Run("INSERT INTO accounts VALUES (?, ?, ?, ?, ?) ON CONFLICT DO NOTHING RETURNING id",
                                    {id, credentials.title, email, username, hash});
    if (added.empty()) throw Refused(Reason::Taken, "That e-mail address already has an account.");
    limits.Registered(credentials.title + '\n' + email, credentials.origin, now());
    return IssueToken(id);
}

Login Accounts::LogIn(const Credentials& credentials) {
    const std::string email = CheckedEmail(credentials);
    LoginLimits::Attempt attempt;
    RefuseUnless(limits.AdmitLogin(credentials.title + '\n' + email, credentials.origin, now(), attempt));

    std::unique_lock lock(mutex);
    const auto found = database.Run("SELECT id, password_hash FROM accounts WHERE title = ? AND email = ?",
                                    {credentials.title, email});
    // The password check is slow and needs just the copied row, so the lock is let go for it and
    // taken again for `IssueToken`.
    lock.unlock();
    const bool matches = PasswordMatches(found.empty() ? DecoyHash() : found[0][1], credentials.password,
                                         credentials.origin, attempt.ownDevice);
    // An unknown address and a wrong password give the same answer, so the text does not tell them
    // apart either.
    if (found.empty() || !matches) throw Refused(Reason::NotLoggedIn, "Wrong e-mail address or password.");

    limits.Succeeded(attempt, now());
    lock.lock();
    return IssueToken(found[0][0]);
}

Accounts::UserData Accounts::Read(const std::string& token) {
    const std::scoped_lock lock(mutex);
    UserData data;
    for (Database::Row& row : database.Run("SELECT key, value FROM user_data WHERE account = ?", {AccountOf(token)})) {
        data.emplace(std::move(row[0]), std::move(row[1]));
    }
    return data;
}

void Accounts::Update(const std::string& token, const UserData& entries) {
    const auto tooLarge = [] { return Refused(Reason::TooLarge, "That is more data than an account can hold."); };
    const std::scoped_lock lock(mutex);
    const std::string account = AccountOf(token);
    // An early way out for a request that could not fit even into an empty account; the full count
    // follows after the writes.
    if (entries.size() > kMaxDataKeys) throw tooLarge();

    // A throw before `Commit` abandons the entries written so far, which lets the limits be
    // checked on the merged result.
    Database::Transaction transaction(database);
    for (const auto& [key, value] : entries) {
        if (!IsPlainText(key, kMaxNameLength)) throw Refused(Reason::Invalid, "That is not a key for user data.");
        database.Run("INSERT OR REPLACE INTO user_data VALUES (?, ?, ?)", {account, key, value});
    }
    // The cast makes `length` count bytes; on text it would count characters, and "é" would be 1
    // instead of 2. Replaced values are already gone from the sum. An account with 15 keys that
    // gets 2 new ones holds 17 here and is refused.
    const auto held = database.Run("SELECT length(CAST(value AS BLOB)) FROM user_data WHERE account = ?", {account});
    std::size_t bytes = 0;
    for (const Database::Row& row : held) bytes += std::stoul(row[0]);
    if (held.size() > kMaxDataKeys || bytes > kMaxDataBytes) throw tooLarge();
    transaction.Commit();
}

Login Accounts::IssueToken(const std::string& accountId) {
    // This is the one place where the token exists in the clear; the caller must pass it on, as it
    // cannot be read back.
    Login login{accountId, RandomHex(kTokenBytes)};
    Database::Transaction transaction(database);
    database.Run("INSERT INTO tokens VALUES (?, ?, ?)", {Fingerprint(login.token), accountId, now() + kTokenLifetime});
    // Keeps the newest rows by `rowid` and deletes those after them. `LIMIT -1` means no limit and
    // is there because SQLite accepts `OFFSET` only with a `LIMIT`. With 9 rows the offset of 8
    // leaves one to delete, the oldest.
    database.Run(
        "DELETE FROM tokens WHERE rowid IN (SELECT rowid FROM tokens WHERE account = ? ORDER BY rowid DESC "
        "LIMIT -1 OFFSET ?)",
        {accountId, kTokensPerAccount});
    transaction.Commit();
    return login;
}

std::string Accounts::AccountOf(const std::string& token) {
    // A token stops working in the very second of `expires`. Expired and unknown tokens look alike
    // here: no row, and the player is asked to log in.
    const auto found =
        database.Run("SELECT account FROM tokens WHERE fingerprint = ? AND expires > ?", {Fingerprint(token), now()});
    if (found.empty()) throw Refused(Reason::NotLoggedIn, "Please log in again.");
    return found[0][0];
}

}  // namespace Tavrisk::Server
