/*
 * Exercises the account store directly, without a network, on an in-memory database and a clock
 * that the tests move by hand. Requests that should fail are turned into a reason that can be
 * compared. The login tests build up failures from chosen origins and then ask who is still heard:
 * the guessing address, a fresh one, or the owner. Each test gets its own empty store, so failures
 * and accounts do not carry over.
 */
#include "server/accounts.h"

#include "support/engine_test.h"

namespace Tavrisk::Server {
namespace {

using Reason = Refused::Reason;

// Gives nullopt when the request went through. Exceptions other than Refused are not caught here
// and fail the test.
std::optional<Reason> RefusalOf(const std::function<void()>& request) {
    try {
        request();
    } catch (const Refused& refusal) {
        return refusal.reason;
    }
    return std::nullopt;
}

class AccountStore : public testing::Test {
protected:
    // The store reads this through its callback, so adding to it lets a period pass at once. It
    // stands before accounts so that it has its value when the store is constructed.
    std::int64_t now = 1000;
    Accounts accounts{":memory:", [this] { return now; }};
    Credentials wren{"game", "wren@example.org", "hazelnut", "10.0.0.1"};
};

TEST_F(AccountStore, ATokenReachesOnlyItsOwnDataAndOnlyUntilItExpires) {
    const std::string hostile = "x'); DROP TABLE user_data; --";
    const Login first = accounts.Register(wren, "Wren");
    const Login second = accounts.Register({"game", "o'hare'--@example.org", "clover1", "10.0.0.2"}, hostile);
    accounts.Update(first.token, {{"serialized", "old"}, {hostile, hostile}});
    // Replaces serialized and leaves the hostile key in place: an update merges key by key.
    accounts.Update(first.token, {{"serialized", "new"}});

    EXPECT_EQ(accounts.Read(first.token), (Accounts::UserData{{"serialized", "new"}, {hostile, hostile}}));
    EXPECT_TRUE(accounts.Read(second.token).empty());
    for (const std::string& forged : {std::string(), first.accountId, std::string("' OR '1'='1")}) {
        EXPECT_EQ(RefusalOf([&] { accounts.Read(forged); }), Reason::NotLoggedIn);
    }
    // The token is refused when its age equals the lifetime exactly, not one unit later.
    now += Accounts::kTokenLifetime;
    EXPECT_EQ(RefusalOf([&] { accounts.Update(first.token, {}); }), Reason::NotLoggedIn);
}

TEST_F(AccountStore, RefusesUnusableOrRepeatedRegistrations) {
    const std::vector<std::pair<Credentials, std::string>> unusable = {
        {{"game", "no-at-sign", "hazelnut"}, "Wren"},
        {{"game", "wren@example.org", "short"}, "Wren"},
        {{"", "wren@example.org", "hazelnut"}, "Wren"},
        {wren, ""},
        {wren, std::string(1000, 'w')},
    };
    // No account exists yet, so Taken cannot hide a missing Invalid. That wren can register
    // afterwards shows that the refused tries did not claim the address.
    for (const auto& entry : unusable) {
        EXPECT_EQ(RefusalOf([&] { accounts.Register(entry.first, entry.second); }), Reason::Invalid);
    }
    accounts.Register(wren, "Wren");
    // The e-mail address differs in case alone and still counts as the same one.
    EXPECT_EQ(RefusalOf([&] { accounts.Register({"game", "WREN@example.org", "another"}, "Thief"); }), Reason::Taken);
}

TEST_F(AccountStore, FailedLoginsShutOutTheAddressThatMadeThemAndNotTheOwner) {
    const Login registered = accounts.Register(wren, "Wren");
    const Credentials guess{wren.title, wren.email, "guess", "10.1.0.9"};
    for (int i = 0; i < 8; ++i) {
        const Reason expected = i < LoginLimits::kFailuresPerPair ? Reason::NotLoggedIn : Reason::TooOften;
        EXPECT_EQ(RefusalOf([&] { accounts.LogIn(guess); }), expected) << i;
    }
    // Even the right password is refused from the shut-out address, so the answer does not tell a
    // guesser that it was right.
    const Credentials rightFromThere{wren.title, wren.email, wren.password, guess.origin};
    EXPECT_EQ(RefusalOf([&] { accounts.LogIn(rightFromThere); }), Reason::TooOften);
    EXPECT_EQ(accounts.LogIn(wren).accountId, registered.accountId);

    now += LoginLimits::kPeriod;
    const Login again = accounts.LogIn(rightFromThere);
    EXPECT_EQ(again.accountId, registered.accountId);
    EXPECT_NE(again.token, registered.token);
}

TEST_F(AccountStore, GuessesFromManyAddressesSlowEachOtherDownButNeverTheOwner) {
    accounts.Register(wren, "Wren");
    constexpr int kAddresses = 6;
    const auto guessFrom = [&](int i) {
        return Credentials{wren.title, wren.email, "guess", fmt::format("10.2.0.{}", i)};
    };
    for (int i = 0; i < kAddresses; ++i)
        EXPECT_EQ(RefusalOf([&] { accounts.LogIn(guessFrom(i)); }), Reason::NotLoggedIn);

    // Each address that has failed now waits longer and longer between guesses; a fresh one is heard at once.
    const std::int64_t delay = LoginLimits::DelayAfter(kAddresses);
    ASSERT_GT(delay, 0);
    EXPECT_EQ(RefusalOf([&] { accounts.LogIn(guessFrom(0)); }), Reason::TooOften);
    EXPECT_EQ(RefusalOf([&] { accounts.LogIn(wren); }), std::nullopt);
    now += delay;
    // Waiting DelayAfter(6) is enough, so the refused try just before did not lengthen the wait.
    EXPECT_EQ(RefusalOf([&] { accounts.LogIn(guessFrom(0)); }), Reason::NotLoggedIn);
    EXPECT_GT(LoginLimits::DelayAfter(kAddresses + 1), delay);
    EXPECT_LE(LoginLimits::DelayAfter(1000), LoginLimits::kPeriod);
}

TEST_F(AccountStore, AnAddressThatGuessesWidelyKeepsOnlyTheAccountsItHasNotFailedAgainst) {
    accounts.Register(wren, "Wren");
    Credentials guess{wren.title, wren.email, "guess", "10.6.6.6"};
    const Credentials right{wren.title, wren.email, wren.password, guess.origin};
    accounts.LogIn(right);  // Costs the address nothing.
    int heard = 0;
    for (int i = 0; i < LoginLimits::kAttemptsPerOrigin; ++i) {
        guess.email = fmt::format("finch{}@example.org", i);
        // No finch account exists, yet the answer is NotLoggedIn, the same as for a wrong
        // password.
        heard += RefusalOf([&] { accounts.LogIn(guess); }) == Reason::NotLoggedIn;
    }
    EXPECT_EQ(heard, LoginLimits::kAttemptsPerOrigin);
    EXPECT_EQ(RefusalOf([&] { accounts.Register({"game", "new@example.org", "clover1", guess.origin}, "New"); }),
              Reason::TooOften);
    guess.email = "finch0@example.org";
    EXPECT_EQ(RefusalOf([&] { accounts.LogIn(guess); }), Reason::TooOften) << "it has failed against this one";
    EXPECT_EQ(RefusalOf([&] { accounts.LogIn(right); }), std::nullopt) << "but not against this one";

    // Counts on from the failures already made, up to kWidestGuessing. From there on the address
    // is refused even for the account it has logged in to before.
    for (int i = LoginLimits::kAttemptsPerOrigin; i < LoginLimits::kWidestGuessing; ++i) {
        guess.email = fmt::format("lark{}@example.org", i);
        RefusalOf([&] { accounts.LogIn(guess); });
    }
    EXPECT_EQ(RefusalOf([&] { accounts.LogIn(right); }), Reason::TooOften);
    EXPECT_EQ(RefusalOf([&] { accounts.LogIn(wren); }), std::nullopt);

    now += LoginLimits::kPeriod;
    EXPECT_EQ(RefusalOf([&] { accounts.LogIn(right); }), std::nullopt);
}

TEST_F(AccountStore, AnUpdateThatWouldExceedTheQuotaChangesNothing) {
    const std::string token = accounts.Register(wren, "Wren").token;
    // The one-byte key and the value together make exactly kMaxDataBytes. If values alone were
    // counted, b would still fit and c would not, so the comparison below would also notice an
    // update that was applied halfway.
    const Accounts::UserData held{{"a", std::string(Accounts::kMaxDataBytes - 1, 'x')}};
    accounts.Update(token, held);

    EXPECT_EQ(RefusalOf([&] { accounts.Update(token, {{"b", "1"}, {"c", "2"}}); }), Reason::TooLarge);
    EXPECT_TRUE(accounts.Read(token) == held);
}

}  // namespace
}  // namespace Tavrisk::Server
