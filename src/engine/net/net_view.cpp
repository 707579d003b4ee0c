#include "engine/net/net_view.h"

#include "engine/net/network_parts.h"
#include "engine/net/value_wire.h"

namespace Tavrisk {

const Register<NetView, NetTransform> netViewTypes;

void NetView::Describe(Type<NetView>& type) { type.Fields<&NetView::viewId>().Property<&NetView::Owner>("owner"); }

void NetView::SetId(int id) { Network::Current().parts->views.Renumber(*this, id); }

int NetView::Owner() const { return Net::OwnerOfView(viewId, Network::Current().MasterNumber()); }

bool NetView::IsSpawned() const { return viewId >= Net::kViewBlock; }

void NetView::OnBuild(Reader& reader) {
    if (viewId < kUnnumbered || IsSpawned()) reader.Fail("viewId is out of range");
    Network::Current().parts->views.Add(*this);
}

void NetView::OnCreate() {
    // Added in code, and so never built.
    if (!registered) Network::Current().parts->views.Add(*this);
}

void NetView::OnDestroy() {
    Network::Parts& parts = *Network::Current().parts;
    parts.views.Remove(*this);
    // Most objects die by a call that each peer follows with its own destruction; late joiners must not get them.
    if (IsSpawned() && IsMine()) parts.Share(Net::Forget{viewId});
}

void NetView::StreamObserved(NetStream& stream) {
    Self().ForEachComponent([&](Component& component) {
        if (auto* observed = dynamic_cast<NetComponent*>(&component)) observed->OnStream(stream);
    });
}

void NetTransform::Describe(Type<NetTransform>& type) { type.Fields<&NetTransform::snapDistance>(); }

void NetTransform::OnStream(NetStream& stream) {
    Pose pose = Self().WorldPose();
    stream.Sync(pose.position);
    stream.Sync(pose.rotation);
    if (stream.IsWriting()) return;
    const std::optional<Pose> received = Net::PlausiblePose(pose.position, pose.rotation);
    if (!received) return;
    target = *received;
    // One frame more than a tick, so that a slightly late packet does not show as a halt.
    const bool jumps = !following || Distance(Position(), target.position) > snapDistance;
    framesLeft = jumps ? 1 : Network::kFramesPerTick + 1;
    following = true;
}

void NetTransform::OnFrame() {
    if (framesLeft == 0) return;
    const float share = 1.0f / static_cast<float>(framesLeft--);
    Self().SetPosition(Lerp(Position(), target.position, share));
    Self().SetRotation(Slerp(Rotation(), target.rotation, share));
}

}  // namespace Tavrisk
