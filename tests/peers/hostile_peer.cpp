// A room peer that speaks the game's wire encoding and does what no honest game does. The online tests drive it.
//
//     hostile-peer HOST:PORT master SCENE...            opens a room and, once somebody is in, loads each scene
//     hostile-peer HOST:PORT spawn SECONDS RATE TEMPLATE  joins a room and spawns RATE copies a second, rejoining
//                                                        whenever it is hung up on
//     hostile-peer HOST:PORT churn COUNT                 opens a room, has others join and leave it COUNT times,
//                                                        then stays in it and tells who comes
//     hostile-peer HOST:PORT send                        joins a room and sends what standard input tells it
//
// It reports on standard output, a line at a time, and runs until it is stopped.
//
// "send" says "joined as N, master M" and then reads lines, each answered by "sent ..." once it has gone out:
//
//     call VIEW NAME ARGUMENTS               a remote call on the view, with a JSON array of arguments
//     repeat COUNT VIEW NAME ARGUMENTS       the same call COUNT times, as fast as the line takes them
//     stream VIEW VALUES                     the values of a stream for the view, a JSON array
//     spawn TEMPLATE                         a spawn of its own at the origin, under the view id "own+1"
//
// VIEW is a number, or "own+K" for K after the first id of its own block. In ARGUMENTS and VALUES a JSON integer is
// an int and any other number a float; {"f": X}, {"v": [X, Y, Z]}, {"q": [W, X, Y, Z]} and {"c": [R, G, B, A]} are
// a float, a vector, a rotation and a colour, and X may be "nan", "inf" or "-inf" there. Once the server hangs up it
// says "hung up", and ignores the rest.

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "engine/net/enet_transport.h"
#include "engine/net/protocol.h"
#include "engine/net/value_wire.h"

namespace Tavrisk::Net {
namespace {

/// The online battle's game version.
constexpr const char* kBattleVersion = "1";
constexpr std::chrono::milliseconds kTick{1};
constexpr std::chrono::seconds kPatience{10};
constexpr int kChurners = 3;
/// Joins and leaves of one connection in a second: two packets each, under the server's allowance.
constexpr double kChurnsPerSecond = 900;
constexpr std::array<float, 4> kUpright{0, 0, 0, 1};

using Clock = std::chrono::steady_clock;

void Say(const std::string& line) {
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

/// One connection to the server, and what it has heard.
class Line {
public:
    explicit Line(const ServerAddress& server) : transport(ConnectOverEnet(server)) {}

    /// Every message that has come, in order.
    std::vector<Message> Drain() {
        std::vector<Message> heard;
        transport->Flush();
        while (const std::optional<Bytes> packet = transport->Receive()) {
            if (std::optional<Message> message = Decode(*packet)) heard.push_back(std::move(*message));
        }
        return heard;
    }

    /// Waits for a message of one kind; nothing when the line is lost or it does not come.
    template <class T>
    std::optional<T> Await() {
        for (const auto start = Clock::now(); Clock::now() - start < kPatience && !transport->IsLost();) {
            for (Message& message : Drain()) {
                if (auto* wanted = std::get_if<T>(&message)) return std::move(*wanted);
            }
            std::this_thread::sleep_for(kTick);
        }
        return std::nullopt;
    }

    void Send(const Message& message) { transport->Send(Encode(message)); }
    bool IsLost() const { return transport->IsLost(); }

private:
    std::unique_ptr<Transport> transport;
};

[[noreturn]] void Idle(Line& line) {
    for (;;) {
        for (const Message& message : line.Drain()) {
            if (const auto* entered = std::get_if<PlayerEntered>(&message)) Say("entered " + entered->player.nickName);
        }
        std::this_thread::sleep_for(kTick);
    }
}

/// A room of its own, or the first one open.
std::optional<Joined> Enter(Line& line, bool open, const std::string& nickName) {
    if (!line.Await<Welcome>()) return std::nullopt;
    if (open) {
        line.Send(CreateRoom{kBattleVersion, nickName, kMaxRoomPlayers});
    } else {
        line.Send(JoinRandom{kBattleVersion, nickName});
    }
    return line.Await<Joined>();
}

int Master(const ServerAddress& server, const std::vector<std::string>& scenes) {
    Line line(server);
    if (!Enter(line, true, "Host")) return EXIT_FAILURE;
    Say("room");
    if (!line.Await<PlayerEntered>()) return EXIT_FAILURE;
    Say("entered");
    for (const std::string& scene : scenes) {
        line.Send(LoadScene{0, scene});
        std::this_thread::sleep_for(std::chrono::seconds(1));
        Say("loaded " + scene);
    }
    Idle(line);
}

int SpawnWithoutEnd(const ServerAddress& server, double seconds, double rate, const std::string& templateName) {
    const auto start = Clock::now();
    int sent = 0;
    int hangUps = 0;
    while (SecondsSince(start) < seconds) {
        Line line(server);
        const std::optional<Joined> joined = Enter(line, false, "Spawner");
        if (!joined) return EXIT_FAILURE;
        Say(fmt::format("joined as {}", joined->localPlayer));
        for (int serial = 1; !line.IsLost() && SecondsSince(start) < seconds; line.Drain()) {
            for (; sent < SecondsSince(start) * rate; ++sent, ++serial) {
                const int viewId = joined->localPlayer * kViewBlock + serial * 10;
                line.Send(Spawn{0, viewId, templateName, {0, 0, 0}, kUpright});
            }
            std::this_thread::sleep_for(kTick);
        }
        hangUps += line.IsLost() ? 1 : 0;
    }
    Say(fmt::format("spawned {}, hung up on {} times", sent, hangUps));
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}

int Churn(const ServerAddress& server, int count) {
    Line resident(server);
    if (!Enter(resident, true, "Resident")) return EXIT_FAILURE;
    Say("room");
    std::vector<std::unique_ptr<Line>> churners;
    for (int i = 0; i < kChurners; ++i) {
        churners.push_back(std::make_unique<Line>(server));
        if (!churners.back()->Await<Welcome>()) return EXIT_FAILURE;
    }
    const auto start = Clock::now();
    std::vector<int> asked(churners.size());
    int admitted = 0;
    int refused = 0;
    for (int total = 0; admitted + refused < count;) {
        const double allowed = SecondsSince(start) * kChurnsPerSecond;
        for (std::size_t i = 0; i < churners.size(); ++i) {
            Line& churner = *churners[i];
            if (churner.IsLost()) return EXIT_FAILURE;
            for (; asked[i] < allowed && total < count; ++asked[i], ++total) {
                churner.Send(JoinRandom{kBattleVersion, "Churner"});
                churner.Send(Leave{});
            }
            for (const Message& message : churner.Drain()) {
                admitted += std::holds_alternative<Joined>(message) ? 1 : 0;
                refused += std::holds_alternative<JoinFailed>(message) ? 1 : 0;
            }
        }
        resident.Drain();
        if (resident.IsLost()) return EXIT_FAILURE;
        std::this_thread::sleep_for(kTick);
    }
    Say(fmt::format("churned {}, admitted {}, in {:.1f} s", count, admitted, SecondsSince(start)));
    churners.clear();
    Idle(resident);
}

using Json = nlohmann::json;

float NumberOf(const Json& json) {
    if (json.is_number()) return json.get<float>();
    const std::string word = json.get<std::string>();
    if (word == "nan") return std::numeric_limits<float>::quiet_NaN();
    if (word == "inf") return std::numeric_limits<float>::infinity();
    if (word == "-inf") return -std::numeric_limits<float>::infinity();
    throw std::invalid_argument("not a number: " + word);
}

Value ValueOf(const Json& json) {
    if (json.is_null()) return {};
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number_integer()) return json.get<std::int64_t>();
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_array()) {
        Value::List items;
        for (const Json& item : json) items.push_back(ValueOf(item));
        return items;
    }
    if (json.size() != 1) throw std::invalid_argument("an object must have one key: " + json.dump());
    // The entry's key and value, not the iteration proxy, which lives only as long as the expression.
    const std::string key = json.begin().key();
    const Json& numbers = json.begin().value();
    const auto at = [&](std::size_t i) { return NumberOf(numbers.at(i)); };
    if (key == "f") return double{NumberOf(numbers)};
    if (key == "v") return Vec3{at(0), at(1), at(2)};
    if (key == "q") return Quat{at(0), at(1), at(2), at(3)};
    if (key == "c") return Color{at(0), at(1), at(2), at(3)};
    throw std::invalid_argument("an unknown kind: " + key);
}

/// The values of a JSON array, encoded as the wire carries them.
Bytes Packed(const std::string& json) {
    const Json parsed = Json::parse(json);
    if (!parsed.is_array()) throw std::invalid_argument("not an array: " + json);
    Value::List values;
    for (const Json& item : parsed) values.push_back(ValueOf(item));
    return EncodeValues(values).value();
}

int ViewOf(const std::string& word, int localPlayer) {
    if (word.starts_with("own+")) return localPlayer * kViewBlock + std::stoi(word.substr(4));
    return std::stoi(word);
}

/// Lines of standard input, read on a thread of their own so that the connection is served meanwhile.
class Orders {
public:
    Orders() {
        std::thread([this] {
            for (std::string line; std::getline(std::cin, line);) {
                const std::scoped_lock lock(mutex);
                lines.push_back(line);
            }
        }).detach();
    }

    std::vector<std::string> Take() {
        const std::scoped_lock lock(mutex);
        return std::exchange(lines, {});
    }

private:
    std::mutex mutex;
    std::vector<std::string> lines;
};

/// Carries out one line of orders, and says what went out.
void Obey(Line& line, const std::string& order, int localPlayer) {
    std::istringstream words(order);
    std::string command;
    words >> command;
    int count = 1;
    if (command == "repeat") words >> count;
    std::string view;
    std::string name;
    if (command == "call" || command == "repeat") {
        words >> view >> name;
    } else if (command == "stream") {
        words >> view;
    } else if (command == "spawn") {
        words >> name;
        line.Send(Spawn{0, ViewOf("own+1", localPlayer), name, {0, 0, 0}, kUpright});
        Say("sent spawn " + name);
        return;
    } else {
        throw std::invalid_argument("an unknown order: " + order);
    }
    std::string rest;
    std::getline(words, rest);
    const Bytes values = Packed(rest);
    const int viewId = ViewOf(view, localPlayer);
    for (int i = 0; i < count; ++i) {
        if (command == "stream") {
            line.Send(Stream{0, viewId, values});
        } else {
            line.Send(Call{.viewId = viewId, .name = name, .arguments = values});
        }
        // Out of the queue, so that a long repeat is not sent all in one burst.
        if (i % 64 == 63) line.Drain();
    }
    Say(fmt::format("sent {} {} {}", command, count, name));
}

int SendAsTold(const ServerAddress& server) {
    Line line(server);
    const std::optional<Joined> joined = Enter(line, false, "Sender");
    if (!joined) return EXIT_FAILURE;
    Say(fmt::format("joined as {}, master {}", joined->localPlayer, joined->master));
    Orders orders;
    for (bool hungUp = false;; std::this_thread::sleep_for(kTick)) {
        line.Drain();
        if (!hungUp && line.IsLost()) {
            hungUp = true;
            Say("hung up");
        }
        for (const std::string& order : orders.Take()) {
            if (hungUp || order.empty()) continue;
            try {
                Obey(line, order, joined->localPlayer);
            } catch (const std::exception& error) {
                Say(fmt::format("refused the order '{}': {}", order, error.what()));
            }
        }
    }
}

int Main(const std::vector<std::string>& words) {
    const std::optional<ServerAddress> server = words.empty() ? std::nullopt : ServerAddress::Parse(words[0]);
    const std::string command = words.size() > 1 ? words[1] : "";
    if (server && command == "master") return Master(*server, {words.begin() + 2, words.end()});
    if (server && command == "spawn" && words.size() == 5)
        return SpawnWithoutEnd(*server, std::stod(words[2]), std::stod(words[3]), words[4]);
    if (server && command == "churn" && words.size() == 3) return Churn(*server, std::stoi(words[2]));
    if (server && command == "send" && words.size() == 2) return SendAsTold(*server);
    fmt::print(stderr,
               "usage: hostile-peer HOST:PORT master SCENE... | spawn SECONDS RATE TEMPLATE | churn COUNT | send\n");
    return EXIT_FAILURE;
}

}  // namespace
}  // namespace Tavrisk::Net

int main(int argc, char** argv) { return Tavrisk::Net::Main({argv + 1, argv + argc}); }
