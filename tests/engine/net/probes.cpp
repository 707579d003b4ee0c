/*
 * Gives the network tests components that write down the remote calls they receive, and the
 * templates and scenes those tests spawn and open. The lines go into one list per engine, so a
 * peer has to be made current before its list is read. SpawnOn and HeardOn do that through
 * On(peer) and leave that peer current afterwards.
 */
#include "probes.h"

namespace Tavrisk {
namespace {

const Register<NetProbe, NetCounter> types;

struct Hearing {
    std::vector<std::string> lines;
};

}  // namespace

std::vector<std::string>& NetProbe::Heard() { return PerEngine<Hearing>().lines; }

void NetProbe::RpcSay(const std::string& word) {
    // A disabled probe may hear a call without having started, so only an enabled one that has not
    // started adds " too early", which then breaks the exact comparisons in the tests.
    Heard().push_back(
        fmt::format("{} {} from {}{}", label, word, Sender(), HasStarted() || !IsEnabled() ? "" : " too early"));
}

void NetProbe::RpcColor(std::array<float, 4> /*color*/) { Heard().emplace_back("color"); }

void NetProbe::RpcEverything(bool flag, int whole, float number, Vec3 point, Quat rotation, Color color,
                             const std::vector<float>& list) {
    Heard().push_back(fmt::format("{} {} {} {},{},{} {:.0f} {},{} {}", flag, whole, number, point.x, point.y, point.z,
                                  ToEuler(rotation).y, color.r, color.a, list.at(1)));
}

void NetProbe::Cheat() { Heard().emplace_back("cheated"); }

void NetProbe::Describe(Type<NetProbe>& type) {
    using T = NetProbe;
    type.Fields<&T::label>()
        .Operations<&T::Cheat>()
        .MemberRemotes<&T::RpcSay>()
        .OwnerRemotes<&T::RpcColor, &T::RpcEverything>();
}

void NetCounter::RpcSay(int number) { NetProbe::Heard().push_back(fmt::format("count {}", number)); }

void NetCounter::Describe(Type<NetCounter>& type) { type.OwnerRemotes<&NetCounter::RpcSay>(); }

ProbeTest::ProbeTest() {
    // "probe" holds two views, its own and that of Part. Tests reach the second as the spawned id
    // plus one.
    Define("templates", R"({
        "probe": {"NetProbe": {"label": "a"}, "NetCounter": {}, "NetProbe#2": {"label": "b", "enabled": false},
                  "NetView": {}, "NetTransform": {},
                  "children": {"Part": {"NetProbe": {"label": "part"}, "NetView": {}}}},
        "post": {"NetView": {}, "NetProbe": {"label": "post"}},
        "pebble": {"NetProbe": {"label": "pebble"}}})");
    Define("scenes", R"({
        "Yard": {"children": {"First": {"extends": "post"}, "Second": {"extends": "post"}}},
        "Hall": {"children": {"Third": {"extends": "post"}}}})");
}

int ProbeTest::SpawnOn(int peer) {
    const int id = On(peer).Instantiate("probe", {1, 2, 3})->Get<NetView>()->Id();
    Step(2);
    return id;
}

ProbeTest::Lines ProbeTest::HeardOn(int peer) {
    On(peer);
    // The exchange empties the list, so a second call without new events gives no lines.
    return std::exchange(NetProbe::Heard(), {});
}

}  // namespace Tavrisk
