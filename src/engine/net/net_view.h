#pragma once

#include "engine/net/net_component.h"
#include "engine/net/net_stream.h"

namespace Tavrisk {

/// Gives its object an identity that all peers share, and an owner. It observes the object's `NetComponent`s.
///
/// An object made by `Network::Instantiate` belongs to the player who made it. Any other belongs to the master and is
/// numbered in order of creation. The id is there before any creation hook runs. Being a `NetComponent` itself, a view
/// lets others call into its object: `ownerView->SendToOthers("RPCDestroyBullet", id)`.
class NetView : public NetComponent {
public:
    /// Never given out, so that game code may give it to a scene view that has none.
    static constexpr int kReservedId = 1234;

    /// Content may fix it with "viewId"; with 0 the view has none, and its calls stay on this peer.
    int Id() const { return viewId; }
    /// Renumbers a scene view; every peer has to do the same. An id that is taken is refused with a warning.
    void SetId(int id);
    /// The number of the owning player.
    int Owner() const;
    /// It came from `Network::Instantiate`.
    bool IsSpawned() const;

    static void Describe(Type<NetView>& type);

private:
    friend class Network;
    friend class ViewTable;
    static constexpr int kUnnumbered = -1;

    void OnBuild(Reader& reader) override;
    void OnCreate() override;
    void OnDestroy() override;
    void StreamObserved(NetStream& stream);

    int viewId = kUnnumbered;
    bool registered = false;
};

/// Carries its object's position and rotation from the owner to the other peers, where the copy glides after them.
class NetTransform : public NetComponent {
public:
    /// A copy that is farther behind than this jumps instead.
    float snapDistance = 6;

    static void Describe(Type<NetTransform>& type);

private:
    void OnStream(NetStream& stream) override;
    void OnFrame() override;

    Pose target;
    bool following = false;
    /// Frames left to reach `target`.
    int framesLeft = 0;
};

}  // namespace Tavrisk
