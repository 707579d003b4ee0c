#pragma once

#include "support/room_test.h"

namespace Tavrisk {

/// Notes the calls it gets, and streams one number.
class NetProbe : public NetComponent {
public:
    std::string label;
    int points = 0;
    bool mineWhenCreated = false;

    /// What the current peer's probes have heard, in order.
    static std::vector<std::string>& Heard();

    void RpcSay(const std::string& word);
    void RpcColor(std::array<float, 4> color);
    void RpcEverything(bool flag, int whole, float number, Vec3 point, Quat rotation, Color color,
                       const std::vector<float>& list);
    void Cheat();

    static void Describe(Type<NetProbe>& type);

private:
    void OnCreate() override { mineWhenCreated = IsMine(); }
    void OnStream(NetStream& stream) override { stream.Sync(points); }
};

/// Has a receiver of the same name as the probe's, with another argument list.
class NetCounter : public NetComponent {
public:
    void RpcSay(int number);

    static void Describe(Type<NetCounter>& type);
};

/// A room whose content has "probe" (two probes, a counter and a probed child), and the scenes "Yard" and "Hall".
class ProbeTest : public RoomTest {
protected:
    using Lines = std::vector<std::string>;

    ProbeTest();

    /// Network-instantiates "probe" on a peer, lets it reach the others, and returns its view id.
    int SpawnOn(int peer);
    /// Takes what a peer has heard since the last time.
    Lines HeardOn(int peer);
};

}  // namespace Tavrisk
