/*
 * Carries spawns, despawns, remote calls, observed streams and scene loads between the peers of a
 * room. Outgoing messages go through Share, which sends nothing unless the peer is in an online
 * room. Incoming ones reach the Handle overloads, which check sender, view and content before they
 * touch an object. The view id ties both sides together: the owner follows from the id and the
 * current master, so ownership needs no message of its own. Refused calls and streams are counted
 * in refusedCount and logged once through refusedCalls.
 */
#include <algorithm>

#include "engine/content/content.h"
#include "engine/net/network_parts.h"
#include "engine/net/sender_rules.h"
#include "engine/net/value_wire.h"

namespace Tavrisk {
namespace {

// Takes the first remote operation that has the name and matches the arguments, so overloads are
// told apart by what was passed. Operations that are not remote are skipped, and null means that
// this component does not take the call.
const OperationInfo* FindReceiver(const Component& component, std::string_view name, Arguments arguments) {
    for (const OperationInfo& operation : component.GetType().operations) {
        if (operation.remote && operation.name == name && operation.Matches(arguments)) return &operation;
    }
    return nullptr;
}

// Expects a receiver that FindReceiver matched with the same arguments, so that each has its
// parameter. A check reports a bad value by throwing ContentError, which becomes false here; other
// exceptions pass through.
bool Fits(const OperationInfo& receiver, Arguments arguments, Reader& reader) {
    try {
        for (std::size_t i = 0; i < arguments.size(); ++i) receiver.parameters[i].check(arguments[i], reader);
    } catch (const ContentError&) {
        return false;
    }
    return true;
}

/// What every peer's copy of a remote operation's description says of who may send it, for the sending side.
const Net::SenderRules& DescribedSenders() {
    // Built once, on the first shared call, and kept for the later ones.
    static const Net::SenderRules described = Net::SenderRules::Described();
    return described;
}

/// Why a call from the network must not run on an object; empty when it may, or when nothing there has that name.
/// Every receiver has to admit the sender, so that none of them sees a call that another would refuse.
std::string_view Objection(Object& object, const Net::Call& call, Arguments arguments, int master) {
    const std::string_view name = call.name;
    Reader reader(&object);
    bool received = false;
    bool named = false;
    // A loop of its own, so that every receiver has admitted the sender before the first argument
    // is checked.
    for (const auto& component : object.Components()) {
        const OperationInfo* receiver = FindReceiver(*component, name, arguments);
        if (receiver && !Net::Admits(receiver->sender, call.viewId, call.sender, master))
            return "its sender may not make it on this object";
    }
    for (const auto& component : object.Components()) {
        const OperationInfo* receiver = FindReceiver(*component, name, arguments);
        if (receiver && !Fits(*receiver, arguments, reader)) return "an argument is out of range";
        const OperationInfo* namesake = component->GetType().FindOperation(name, arguments.size());
        received = received || receiver != nullptr;
        named = named || (namesake && !namesake->remote);
    }
    // If one component has a remote Hit and another a local one, the call passes and RunCall
    // reaches only the remote one. With only the local one it is refused. With neither the answer
    // is empty, and RunCall finds no receiver.
    return named && !received ? "the operation is not remote" : "";
}

}  // namespace

Ref<Object> Network::Instantiate(const TemplateId& source, Vec3 position, std::optional<Quat> rotation) {
    // The id is asked for under this peer's own number, because other peers accept a spawn only
    // when the id lies in its sender's block.
    return parts->Spawn(source, parts->views.NextSpawnId(localPlayer), position, rotation);
}

void Network::Destroy(Ref<Object> object) {
    if (!object) return;
    // An object without a view, or whose view has id 0, is unknown to the others and is destroyed
    // only here.
    if (const Ref<NetView> view = object->Get<NetView>(); view && view->Id() != 0) {
        if (!view->IsMine()) return;
        parts->Share(Net::Despawn{.viewId = view->Id()});
    }
    object->Destroy();
}

Ref<NetView> Network::FindView(int viewId) const { return parts->views.Find(viewId); }

int Network::RefusedCount() const { return parts->refusedCount; }

void Network::LoadScene(const std::string& name) {
    Engine::Current().LoadScene(name);
    // Only the master shares the load, since receivers drop one from anybody else. The local load
    // above happens in either case.
    if (syncScenes && IsMasterClient()) parts->Share(Net::LoadScene{.name = name});
}

void Network::Parts::Share(const Net::Message& message) const {
    if (IsSharing()) transport->Send(Net::Encode(message));
}

// Serves both this peer's spawns and the copies of other players' spawns. The id tells them apart:
// 300,007 / 100,000 is 3, so on player 3 the object is its own and gets announced, while on others
// it is a copy.
Ref<Object> Network::Parts::Spawn(const TemplateId& source, int viewId, Vec3 position, std::optional<Quat> rotation) {
    const bool mine = Net::OwnerOfView(viewId, network.master) == network.localPlayer;
    // Before the creation hooks, which may already send calls or spawn more.
    const auto announce = [&](Object& object) {
        views.EndSpawn();
        const bool networked = static_cast<bool>(object.Get<NetView>());
        if (mine && networked && IsSharing()) {
            // When no rotation was given, the template's own is read from the finished object, so
            // that the message always carries a full pose.
            const Quat q = rotation.value_or(object.Rotation());
            // An own object without a view gets neither branch: it stays local and nobody hears of
            // it.
            Share(Net::Spawn{0, viewId, source.Name(), {position.x, position.y, position.z}, {q.x, q.y, q.z, q.w}});
        } else if (!mine && !networked) {
            // No later call or despawn could find such a copy by its id, so it is switched off and
            // destroyed before its hooks run.
            LogWarning("Dropped a spawn of '{}', which has no view", source.Name());
            object.SetActive(false);
            object.Destroy();
        }
    };
    views.BeginSpawn(viewId);
    const Ref<Object> made =
        Tavrisk::Instantiate(source, {.position = position, .rotation = rotation, .prepare = announce});
    // Ends the spawn also if Instantiate came back without running the prepare step.
    views.EndSpawn();
    return made;
}

// Views that came with the scene are left alone, whatever the condition says.
void Network::Parts::DestroySpawned(const std::function<bool(const NetView&)>& matches) const {
    for (const Ref<NetView>& view : views.All()) {
        if (view->IsSpawned() && matches(*view)) view->Self().Destroy();
    }
}

void Network::Parts::ShareCall(int viewId, NetComponent::Route route, std::string_view name,
                               Arguments arguments) const {
    // A buffered call is sent even when this peer is alone online, because late joiners will need
    // it. An unbuffered one needs a second player in the room. Id 0 names no shared view.
    if (viewId == 0 || !(route.buffered ? IsSharing() : HasCompany())) return;
    // The others, and the host, would refuse it: a copy that mirrors what its owner decides, say.
    if (!DescribedSenders().Admits(name, arguments, viewId, network.localPlayer, network.master)) return;
    std::optional<Net::Bytes> bytes = Net::EncodeValues(arguments);
    if (!bytes) {
        LogError("The arguments of the remote call {} cannot travel over the network", name);
        return;
    }
    Share(Net::Call{0, viewId, route.player, route.buffered, std::string(name), std::move(*bytes)});
}

int Network::Parts::RunCall(Object& object, int from, std::string_view name, Arguments arguments) {
    // A receiver may set off another RunCall, so the outer sender and name are kept and put back
    // afterwards. callName only views the text, so the caller must keep the name alive until this
    // returns.
    const int outerSender = std::exchange(sender, from);
    const std::string_view outerName = std::exchange(callName, name);
    Reader reader(&object);
    int receivers = 0;
    // By index, since a receiver may add components.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        const OperationInfo* receiver = FindReceiver(component, name, arguments);
        if (!receiver) continue;
        ++receivers;
        component.Guarded([&] { receiver->invoke(component.Erased(), arguments, reader); });
    }
    sender = outerSender;
    callName = outerName;
    return receivers;
}

void Network::Parts::ShareStreams() const {
    for (const Ref<NetView>& view : views.All()) {
        if (!view->IsLive() || !view->IsMine()) continue;
        // An empty stream collects values from the observed components; in the Stream handler the
        // same StreamObserved gets a filled one. Views that wrote nothing, or whose values cannot
        // be encoded, send no message.
        NetStream stream;
        view->StreamObserved(stream);
        if (stream.Values().empty()) continue;
        if (auto bytes = Net::EncodeValues(stream.Values())) Share(Net::Stream{0, view->Id(), std::move(*bytes)});
    }
}

Ref<NetView> Network::Parts::StartedView(int viewId) const {
    // The copy may have been made by the packet before, and its components expect to start before they are called.
    Engine::Current().RunPendingStarts();
    // The state is tested after the starts have run, since code in them may have left the room.
    return state == State::InRoom ? views.Find(viewId) : nullptr;
}

void Network::Parts::Handle(const Net::Call& call) {
    // Calls cross with destructions all the time, so a missing view is not worth a line.
    const Ref<NetView> view = StartedView(call.viewId);
    if (!view) return;
    const std::optional<Value::List> arguments = Net::DecodeValues(call.arguments);
    const std::string_view objection =
        arguments ? Objection(view->Self(), call, *arguments, network.master) : "it is garbled or not finite";
    if (!objection.empty()) {
        ++refusedCount;
        // emplace reports true only for a new pair: three refused Hit calls from player 2 raise
        // the count by three but log one line.
        if (refusedCalls.emplace(call.sender, call.name).second)
            LogWarning("Dropped the call {} from player {}: {}", call.name, call.sender, objection);
        return;
    }
    RunCall(view->Self(), call.sender, call.name, *arguments);
}

void Network::Parts::Handle(const Net::Spawn& spawn) {
    if (state != State::InRoom) return;
    // Turns away this peer's own spawn, should it come back, and numbers beyond the highest
    // player.
    const bool fromAnother = spawn.sender != network.localPlayer && spawn.sender <= Net::kMaxPlayerNumber;
    // Id 200,005 gives 200,005 / 100,000 = 2, so only player 2 may use it, and only while no view
    // here has it. This also rules out scene view ids and a sender of 0.
    const bool freeId =
        spawn.viewId >= Net::kViewBlock && spawn.viewId / Net::kViewBlock == spawn.sender && !views.Find(spawn.viewId);
    // The wire holds x, y, z, w, while Quat is built from w first.
    const auto [x, y, z, w] = spawn.rotation;
    const std::optional<Pose> pose =
        Net::PlausiblePose({spawn.position[0], spawn.position[1], spawn.position[2]}, Quat(w, x, y, z));
    // AcceptsCopy comes last because it makes a list for the sender in copies; the earlier tests
    // have settled by then that the sender's number is a valid one.
    if (!fromAnother || !freeId || !pose || !Engine::Current().GetContent().Has("templates", spawn.templateName) ||
        !AcceptsCopy(spawn)) {
        LogWarning("Dropped a spawn of '{}' from player {}", spawn.templateName, spawn.sender);
        return;
    }
    const Ref<Object> copy = Spawn(spawn.templateName, spawn.viewId, pose->position, pose->rotation);
    if (rules && copy) copies[spawn.sender].push_back(copy);
}

bool Network::Parts::AcceptsCopy(const Net::Spawn& spawn) {
    if (!rules) return true;
    if (!rules->AllowsTemplate(spawn.templateName)) return false;
    std::vector<Ref<Object>>& made = copies[spawn.sender];
    // A Ref to a destroyed object tests false and gives its place back. With a limit of 2 and two
    // living copies a third is refused; once one of them is gone, the next is accepted.
    std::erase_if(made, [](const Ref<Object>& copy) { return !copy; });
    return std::ssize(made) < rules->objectsPerPlayer;
}

void Network::Parts::Handle(const Net::Despawn& despawn) const {
    const Ref<NetView> view = views.Find(despawn.viewId);
    // Only the owner's word counts, and a view that is already gone is passed over without a log
    // line.
    if (state == State::InRoom && view && view->Owner() == despawn.sender) view->Self().Destroy();
}

void Network::Parts::Handle(const Net::Stream& stream) {
    const Ref<NetView> view = StartedView(stream.viewId);
    if (!view) return;
    std::optional<Value::List> values = Net::DecodeValues(stream.values);
    // The IsMine test is needed besides the owner test: a stream stamped with this peer's own
    // number would pass the latter and overwrite values that are decided here.
    if (!values || view->IsMine() || view->Owner() != stream.sender) {
        ++refusedCount;
        // One key for all streams of a sender, so its refused streams on further views are counted
        // but not logged.
        if (refusedCalls.emplace(stream.sender, "a stream").second)
            LogWarning("Dropped a stream for view {} from player {}", stream.viewId, stream.sender);
        return;
    }
    NetStream received(std::move(*values));
    view->StreamObserved(received);
}

void Network::Parts::Handle(const Net::LoadScene& load) const {
    // A peer that does not follow scenes ignores the message without a warning.
    if (state != State::InRoom || !network.syncScenes) return;
    const bool allowed = !rules || rules->AllowsScene(load.name);
    if (load.sender != network.master || !allowed || !Engine::Current().GetContent().HasScene(load.name)) {
        LogWarning("Dropped a load of the scene '{}' from player {}", load.name, load.sender);
        return;
    }
    // Goes to the engine and not through Network::LoadScene, so a followed load is not shared
    // again. ReceiveAll holds back later packets while a requested scene is pending.
    Engine::Current().LoadScene(load.name);
}

}  // namespace Tavrisk
