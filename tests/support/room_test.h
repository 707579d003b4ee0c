#pragma once

#include "engine/net/local_server.h"
#include "engine/net/net_view.h"
#include "engine/net/network.h"
#include "support/engine_test.h"

namespace Tavrisk {

/// Several engines that meet on an in-process server. Peer 0 is `engine`, and the first master.
///
///     OpenRoom(2);
///     const int id = On(0).Instantiate("crate", kZero)->Get<NetView>()->Id();
///     Step(2);
///     EXPECT_EQ(CopyOn<Health>(1, id)->currentHealth, 5);
///
/// Components reach their engine through `Engine::Current()`, so select a peer before calling into its objects.
class RoomTest : public EngineTest {
protected:
    RoomTest();

    /// Puts peers 0 to `count` - 1 into one room, with scene synchronisation on, and selects peer 0.
    void OpenRoom(int count);
    /// A new engine whose `Connect` goes to `server`; returns its index.
    int AddPeer(Device device = {});
    /// Connects a peer and steps until it is in an open room, or in a new one.
    void Join(int peer);
    /// Ends a peer's program. The other peers keep their indices.
    void Quit(int peer);

    /// Selects a peer, and gives its network.
    Network& On(int peer);
    /// Selects a peer, and gives the `T` of its copy of a networked object, or absent.
    template <class T>
    Ref<T> CopyOn(int peer, int viewId) {
        const Ref<NetView> view = On(peer).FindView(viewId);
        return view ? view->Get<T>() : nullptr;
    }

    // These step every peer in turn, and keep the selection.
    void Step(int frames = 1);
    void Wait(float seconds);
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& done, float seconds = 10);
    /// The master loads a scene, and every peer follows and runs its first frames.
    void Open(const std::string& scene);

    Net::LocalServer server;

private:
    std::unique_ptr<Engine>& Slot(int peer);
    int PeerCount() const { return static_cast<int>(others.size()) + 1; }

    std::vector<std::unique_ptr<Engine>> others;
};

}  // namespace Tavrisk
