#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/net/enet_server.h"
#include "engine/net/enet_transport.h"
#include "engine/net/protocol.h"
#include "engine/net/value_wire.h"

namespace Tavrisk::Net {
namespace {

using namespace std::chrono_literals;
using WallClock = std::chrono::steady_clock;
using Time = WallClock::time_point;

/// A fighter streams every third frame and adds a few calls a second; a message every frame is well above that.
constexpr std::chrono::microseconds kSendPeriod{16'667};
constexpr int kMessagesPerStream = 3;
/// A stroke's animation name is about this long.
constexpr int kStampDigits = 40;
constexpr auto kDuration = 5s;
constexpr auto kPatience = 5s;
constexpr double kMaxDelayMs = 10;

/// The server's room half, on a thread of its own as it would be in a process of its own.
class RunningServer {
public:
    ~RunningServer() {
        stopping = true;
        thread.join();
    }

    ServerAddress Address() const { return {.port = server ? server->Port() : std::uint16_t{0}}; }

private:
    std::unique_ptr<EnetServer> server =
        EnetServer::Listen({.port = 0}, [](const std::string&) {}, {}, SenderRules::Described());
    std::atomic<bool> stopping = false;
    std::thread thread{[this] {
        while (server && !stopping) server->Serve(20ms);
    }};
};

/// A peer that sends time stamps, and notes how old the others' are when they arrive.
struct Player {
    std::unique_ptr<Transport> line;
    int viewId = 0;
    int sent = 0;
    Time nextSend;

    template <class Wanted>
    std::optional<Wanted> Await() const {
        for (const Time deadline = WallClock::now() + kPatience; WallClock::now() < deadline;) {
            const std::optional<Bytes> packet = line->Receive();
            const std::optional<Message> message = packet ? Decode(*packet) : std::nullopt;
            if (message && std::holds_alternative<Wanted>(*message)) return std::get<Wanted>(*message);
        }
        return std::nullopt;
    }

    void SendStamp() {
        // As the arguments of a stroke's animation call, which the server reads before it relays them.
        const std::string ticks = fmt::format("{:0>{}}", WallClock::now().time_since_epoch().count(), kStampDigits);
        const Bytes stamp = EncodeValues(std::array<Value, 2>{ticks, 1.0}).value();
        const bool streams = sent++ % kMessagesPerStream == 0;
        line->Send(streams ? Encode(Stream{0, viewId, stamp})
                           : Encode(Call{.viewId = viewId, .name = "RpcPlaySlashAnim", .arguments = stamp}));
        line->Flush();
        nextSend += kSendPeriod;
    }

    void ReceiveStamps(std::vector<double>& delaysMs) const {
        while (const std::optional<Bytes> packet = line->Receive()) {
            const Message message = Decode(*packet).value();
            const auto* stream = std::get_if<Stream>(&message);
            const auto* call = std::get_if<Call>(&message);
            if (!stream && !call) continue;
            const Value::List stamp = DecodeValues(stream ? stream->values : call->arguments).value();
            const Time sentAt{WallClock::duration(std::stoll(stamp.at(0).Text()))};
            delaysMs.push_back(std::chrono::duration<double, std::milli>(WallClock::now() - sentAt).count());
        }
    }
};

/// Fills rooms one after another; empty when somebody could not get in.
std::vector<Player> Seat(const ServerAddress& server, int count) {
    std::vector<Player> players;
    for (int i = 0; i < count; ++i) {
        // Each room from an address of its own, as players come from all over, and one address may hold only a few.
        Player& player =
            players.emplace_back(ConnectOverEnet(server, fmt::format("127.0.3.{}", 1 + i / kMaxRoomPlayers)));
        if (!player.Await<Welcome>()) return {};
        player.line->Send(i % kMaxRoomPlayers == 0 ? Encode(CreateRoom{}) : Encode(JoinRandom{}));
        const std::optional<Joined> joined = player.Await<Joined>();
        if (!joined) return {};
        player.viewId = joined->localPlayer * kViewBlock + 1;
    }
    return players;
}

/// Lets everybody talk for a while, and returns how many deliveries that calls for.
std::size_t Talk(std::vector<Player>& players, std::vector<double>& delaysMs) {
    const Time start = WallClock::now();
    const Time end = start + kDuration;
    // Real players' frames are not in step.
    for (int i = 0; i < std::ssize(players); ++i) players[i].nextSend = start + kSendPeriod * i / std::ssize(players);
    std::size_t due = 0;
    while (WallClock::now() < (delaysMs.size() < due ? end + kPatience : end)) {
        for (Player& player : players) {
            player.ReceiveStamps(delaysMs);
            if (player.nextSend > std::min(WallClock::now(), end)) continue;
            player.SendStamp();
            due += kMaxRoomPlayers - 1;
        }
    }
    return due;
}

/// That many rooms of four on loopback. The delay runs from one peer's send to another's receive.
void Relay(benchmark::State& state) {
    const RunningServer server;
    std::vector<Player> players = Seat(server.Address(), static_cast<int>(state.range(0)) * kMaxRoomPlayers);
    std::vector<double> delaysMs;
    std::size_t due = 0;
    for ([[maybe_unused]] auto iteration : state) due = Talk(players, delaysMs);
    if (delaysMs.empty()) {
        state.SkipWithError("nothing was relayed");
        return;
    }

    std::ranges::sort(delaysMs);
    const double slow = delaysMs[delaysMs.size() * 99 / 100];
    state.counters["delivered"] = static_cast<double>(delaysMs.size());
    state.counters["lost"] = static_cast<double>(due) - static_cast<double>(delaysMs.size());
    state.counters["median_ms"] = delaysMs[delaysMs.size() / 2];
    state.counters["p99_ms"] = slow;
    state.SetLabel(delaysMs.size() == due && slow <= kMaxDelayMs ? "within budget" : "OVER BUDGET");
}
BENCHMARK(Relay)->Arg(50)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tavrisk::Net
