#include "server/accounts.h"

#include "support/engine_test.h"

namespace Tavrisk::Server {
namespace {

using Reason = Refused::Reason;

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
    std::int64_t now = 1000;
    Accounts accounts{":memory:", [this] { return now; }};
    Credentials wren{"game", "wren@example.org", "hazelnut", "10.0.0.1"};
};

TEST_F(AccountStore, ATokenReachesOnlyItsOwnDataAndOnlyUntilItExpires) {
    const std::string hostile = "x'); DROP TABLE user_data; --";
    const Login first = accounts.Register(wren, "Wren");
    const Login second = accounts.Register({"game", "o'hare'--@example.org", "clover1", "10.0.0.2"}, hostile);
    accounts.Update(first.token, {{"serialized", "old"}, {hostile, hostile}});
    accounts.Update(first.token, {{"serialized", "new"}});

    EXPECT_EQ(accounts.Read(first.token), (Accounts::UserData{{"serialized", "new"}, {hostile, hostile}}));
    EXPECT_TRUE(accounts.Read(second.token).empty());
    for (const std::string& forged : {std::string(), first.accountId, std::string("' OR '1'='1")}) {
        EXPECT_EQ(RefusalOf([&] { accounts.Read(forged); }), Reason::NotLoggedIn);
    }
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
    for (const auto& entry : unusable) {
        EXPECT_EQ(RefusalOf([&] { accounts.Register(entry.first, entry.second); }), Reason::Invalid);
    }
    accounts.Register(wren, "Wren");
    EXPECT_EQ(RefusalOf([&] { accounts.Register({"game", "WREN@example.org", "another"}, "Thief"); }), Reason::Taken);
}

TEST_F(AccountStore, FailedLoginsLockAnAccountForAWhileWhereverTheyComeFrom) {
    const Login registered = accounts.Register(wren, "Wren");
    accounts.LogIn(wren);
    for (int i = 0; i < Accounts::kFailedLoginsPerAccount; ++i) {
        const Credentials guess{wren.title, wren.email, "guess", fmt::format("10.1.0.{}", i)};
        EXPECT_EQ(RefusalOf([&] { accounts.LogIn(guess); }), Reason::NotLoggedIn);
    }
    EXPECT_EQ(RefusalOf([&] { accounts.LogIn(wren); }), Reason::TooOften);

    now += Accounts::kLimitPeriod;
    const Login again = accounts.LogIn(wren);
    EXPECT_EQ(again.accountId, registered.accountId);
    EXPECT_NE(again.token, registered.token);
}

TEST_F(AccountStore, AnAddressThatGuessesAtManyAccountsIsShutOutAlone) {
    accounts.Register(wren, "Wren");
    Credentials guess{wren.title, wren.email, "guess", "10.6.6.6"};
    const Credentials right{wren.title, wren.email, wren.password, guess.origin};
    accounts.LogIn(right);  // Costs the address nothing.
    for (int i = 0; i < Accounts::kAttemptsPerOrigin; ++i) {
        // Most of these meet a locked account, which counts too but takes no hashing.
        guess.email = i == 0 ? "lark@example.org" : "finch@example.org";
        const bool locked = i > Accounts::kFailedLoginsPerAccount;
        EXPECT_EQ(RefusalOf([&] { accounts.LogIn(guess); }), locked ? Reason::TooOften : Reason::NotLoggedIn) << i;
    }
    EXPECT_EQ(RefusalOf([&] { accounts.LogIn(right); }), Reason::TooOften);
    EXPECT_EQ(RefusalOf([&] { accounts.Register({"game", "new@example.org", "clover1", guess.origin}, "New"); }),
              Reason::TooOften);
    EXPECT_EQ(RefusalOf([&] { accounts.LogIn(wren); }), std::nullopt);

    now += Accounts::kLimitPeriod;
    EXPECT_EQ(RefusalOf([&] { accounts.LogIn(right); }), std::nullopt);
}

TEST_F(AccountStore, AnUpdateThatWouldExceedTheQuotaChangesNothing) {
    const std::string token = accounts.Register(wren, "Wren").token;
    const Accounts::UserData held{{"a", std::string(Accounts::kMaxDataBytes - 1, 'x')}};
    accounts.Update(token, held);

    EXPECT_EQ(RefusalOf([&] { accounts.Update(token, {{"b", "1"}, {"c", "2"}}); }), Reason::TooLarge);
    EXPECT_TRUE(accounts.Read(token) == held);
}

}  // namespace
}  // namespace Tavrisk::Server
