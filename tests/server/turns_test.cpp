/*
 * Tests who is served next when many origins wait for few places. TurnOrder is checked alone as a
 * plain queue, then Turns with real threads that compete for its places. The rest covers what
 * LoginLimits remembers about an account's devices and how AddressGroup reduces an address to a
 * group.
 */
#include "server/turns.h"
#include "engine/net/server_address.h"
#include "server/login_limits.h"
#include "support/engine_test.h"

namespace Tavrisk::Server {
namespace {

using Lane = TurnOrder::Lane;

/// The origins in the order that they are served, once all of `waiting` have come.
std::string Served(TurnOrder& order, const std::vector<std::pair<std::string, Lane>>& waiting) {
    // Next answers only a ticket, so this map leads back to the origin. With one-letter origins
    // the result reads as the order of service.
    std::map<TurnOrder::Ticket, std::string> originOf;
    for (const auto& [origin, lane] : waiting) originOf[order.Enqueue(origin, lane)] = origin;
    std::string served;
    while (const std::optional<TurnOrder::Ticket> next = order.Next()) served += originOf.at(*next);
    return served;
}

TEST(TurnOrder, OriginsTakeTurnsAndAPlayersOwnDeviceHasALaneOfItsOwn) {
    constexpr Lane kOthers = Lane::Others;
    constexpr Lane kOwn = Lane::Own;
    struct Case {
        std::vector<std::pair<std::string, Lane>> waiting;
        std::string served;
    };
    // In the first case "a" is served once, then "b" and "c" go before its second ticket, and its
    // last two follow. In the second the lanes alternate as o, a, p, b until the own lane is
    // empty, then a, b remain.
    const std::vector<Case> cases = {
        {{{"a", kOthers}, {"a", kOthers}, {"a", kOthers}, {"b", kOthers}, {"c", kOthers}}, "abcaa"},
        // However many a flooder has waiting, the owner's own device is served every other turn.
        {{{"a", kOthers}, {"a", kOthers}, {"b", kOthers}, {"b", kOthers}, {"o", kOwn}, {"p", kOwn}}, "oapbab"},
    };
    for (const Case& test : cases) {
        // An order remembers whom it has served, so each case needs a new one.
        TurnOrder order;
        EXPECT_EQ(Served(order, test.waiting), test.served);
    }

    TurnOrder order;
    EXPECT_EQ(Served(order, {{"a", kOthers}, {"b", kOthers}}), "ab");
    // An origin that was served longer ago goes first, and one that was never served before all.
    EXPECT_EQ(Served(order, {{"b", kOthers}, {"a", kOthers}, {"n", kOthers}}), "nab");
    EXPECT_TRUE(order.IsEmpty());
}

TEST(Turns, HandOutNoMorePlacesThanThereAre) {
    Turns turns(2);
    std::mutex mutex;
    int holding = 0;
    int most = 0;
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&, i] {
            // The place is declared before the lock below, so it is given back after `holding` has
            // gone down. The other way round, the next thread could be counted while this one
            // still was.
            const Turns::Place place = turns.Take(std::to_string(i % 3), Lane::Others);
            {
                const std::scoped_lock lock(mutex);
                most = std::max(most, ++holding);
            }
            // Sleeping without the mutex lets holders overlap; otherwise `most` might never reach
            // 2.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            const std::scoped_lock lock(mutex);
            --holding;
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(most, 2);
}

TEST(LoginLimits, KnowAnAccountsOwnDeviceForAMonth) {
    LoginLimits limits;
    LoginLimits::Attempt attempt;
    ASSERT_TRUE(limits.AdmitLogin("wren", "10.0.0.1", 0, attempt));
    EXPECT_FALSE(attempt.ownDevice);
    limits.Succeeded(attempt, 0);
    limits.Registered("robin", "10.0.0.2", 0);

    // Account and origin must match as a pair. The memory ends exactly at kDeviceMemory, and the
    // admitted logins at 10 do not extend it, since Succeeded is not called for them.
    const std::vector<std::tuple<std::string, std::string, std::int64_t, bool>> cases = {
        {"wren", "10.0.0.1", 10, true},
        {"robin", "10.0.0.2", 10, true},
        {"wren", "10.0.0.2", 10, false},
        {"robin", "10.0.0.1", 10, false},
        {"wren", "10.0.0.1", LoginLimits::kDeviceMemory, false},
    };
    for (const auto& [account, origin, now, own] : cases) {
        ASSERT_TRUE(limits.AdmitLogin(account, origin, now, attempt));
        EXPECT_EQ(attempt.ownDevice, own) << account << " from " << origin << " at " << now;
    }
}

TEST(AddressGroup, IsTheIPv4AddressOrTheIPv6Slash64) {
    // An IPv4 address mapped into IPv6 falls in the same group as its plain form, and text that is
    // no address is its own group.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"192.0.2.7", "192.0.2.7"},
        {"2001:db8:1:2:aaaa:bbbb:cccc:dddd", "2001:db8:1:2::/64"},
        {"2001:db8:1:2::1", "2001:db8:1:2::/64"},
        {"::ffff:192.0.2.7", "192.0.2.7"},
        {"::1", "::/64"},
        {"not an address", "not an address"},
    };
    for (const auto& [address, group] : cases) EXPECT_EQ(AddressGroup(address), group) << address;
    EXPECT_NE(AddressGroup("2001:db8:1:2::1"), AddressGroup("2001:db8:1:3::1"));
}

}  // namespace
}  // namespace Tavrisk::Server
