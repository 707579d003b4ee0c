#pragma once

#include "engine/net/net_player.h"
#include "engine/scene/scene.h"

namespace Tavrisk {

class NetStream;
class NetView;

/// The base of networked behaviours: it reaches the `NetView` of its object and sends remote calls through it.
///
/// A remote call reaches every component of the object that describes, with `OwnerRemotes<...>()` or its kin, an
/// operation of that name and argument list. Arguments are bools, numbers, enums, strings, vectors, rotations, colours
/// and lists of them; objects travel as view ids. On an object without a view, and outside any room, calls stay on this
/// peer. From another peer, a call runs only when its sender is one that the operation's description admits.
class NetComponent : public Component {
public:
    /// The view on this object, or absent.
    Ref<NetView> View() const;
    bool HasView() const { return FindView() != nullptr; }
    /// The same number on every peer; 0 without a view.
    int ViewId() const;
    /// This peer owns the view or, when there is none, is the master.
    bool IsMine() const;
    static bool IsMasterClient();

    /// The number of the player who sent the remote call that is running; the local player outside of one.
    static int Sender();
    static bool SentByMaster();
    /// Inside a remote call that another peer sent.
    static bool FromAnotherPeer();
    /// For a receiver: the running call came from another peer with values that no honest game sends, and is
    /// ignored. Logs a warning once for each sender and call name; does nothing for a call of this peer's own.
    static void RefuseCall(std::string_view why);

    /// Runs here at once, inside this call, and on the other peers when it arrives:
    /// `SendToAll<&Door::RpcOpen>(true)`.
    template <auto Receiver, class... Args>
    void SendToAll(const Args&... args) {
        Send<Receiver>({.here = true}, args...);
    }
    template <auto Receiver, class... Args>
    void SendToOthers(const Args&... args) {
        if (HasCompany()) Send<Receiver>({}, args...);
    }
    /// To one player; to the local one it runs at once.
    template <auto Receiver, class... Args>
    void SendTo(const NetPlayer& player, const Args&... args) {
        Send<Receiver>({.player = player.number}, args...);
    }
    /// The buffered forms also reach players who join later, once their copy of the object has started.
    template <auto Receiver, class... Args>
    void SendToAllBuffered(const Args&... args) {
        Send<Receiver>({.here = true, .buffered = true}, args...);
    }
    template <auto Receiver, class... Args>
    void SendToOthersBuffered(const Args&... args) {
        Send<Receiver>({.buffered = true}, args...);
    }

    /// By name, for a receiver whose class the sender does not know: `SendToAll("RpcPlayAnim", "hit")`.
    /// The arguments must be of the receiver's kinds exactly (1.0f, not 1, for a float). No receiver is no error.
    template <class... Args>
    void SendToAll(std::string_view name, const Args&... args) {
        SendByName({.here = true}, name, args...);
    }
    template <class... Args>
    void SendToOthers(std::string_view name, const Args&... args) {
        if (HasCompany()) SendByName({}, name, args...);
    }

    /// Where a remote call goes.
    struct Route {
        /// It runs on this peer as well as on the others.
        bool here = false;
        bool buffered = false;
        /// When not 0, it goes to that player alone.
        int player = 0;
    };

protected:
    /// Makes this component observed. At each network tick the owner's copy writes, and the others read, the same
    /// values in the same order: `stream.Sync(currentHealth)` (engine/net/net_stream.h) does either.
    virtual void OnStream(NetStream& /*stream*/) {}

private:
    friend class NetView;

    template <auto Receiver, class... Args>
    void Send(Route route, const Args&... args) {
        using Signature = detail::Callable<decltype(Receiver)>;
        Dispatch(route, NameOf<Receiver>(), Signature::Pack(args...), &typeid(typename Signature::Class));
    }
    template <class... Args>
    void SendByName(Route route, std::string_view name, const Args&... args) {
        Dispatch(route, name, std::array<Value, sizeof...(Args)>{ToValue(args)...}, nullptr);
    }
    void Dispatch(Route route, std::string_view name, Arguments arguments, const std::type_info* receiverClass);
    static bool HasCompany();
    NetView* FindView() const;

    mutable Ref<NetView> knownView;
};

}  // namespace Tavrisk
