#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/scene.h"

namespace Tavrisk {

/// What the clips ask of one channel in one frame.
struct ChannelValue {
    Vec4 value{0};
    bool driven = false;
};

/// An animator's channels, bound to the objects and fields that they drive.
class Rig {
public:
    /// What the objects are like now becomes their rest pose. Channels whose target is missing do nothing.
    Rig(Object& root, const std::vector<Channel>& channels);

    /// Fails on the first channel whose object or component is not there.
    static void RequireTargets(Object& root, const std::vector<Channel>& channels, Reader& reader);

    const std::vector<ChannelValue>& RestPose() const { return restPose; }
    /// A switch has no values between off and on.
    bool IsSwitch(int channel) const { return bindings[channel].isSwitch; }
    /// Writes the driven channels that changed, and puts back to rest those that are no longer driven.
    void Show(const std::vector<ChannelValue>& pose);
    /// Makes the next `Show` write even unchanged channels, which code may have set meanwhile.
    void Invalidate() { stale = true; }

private:
    struct Binding {
        Ref<Object> object;
        ChannelValue shown;
        Channel::Kind kind = Channel::Kind::Rotation;
        bool isSwitch = false;
        /// The local position or scale at rest.
        Vec3 rest = kZero;
        Quat restRotation = kIdentity;
        Ref<Component> component;
        const FieldInfo* field = nullptr;
        int part = Channel::kWholeField;
    };

    /// Returns the channel's value at rest.
    static Vec4 Bind(Object& target, const Channel& channel, Binding& binding);
    static void Write(const Binding& binding, Vec4 value);
    static void WriteField(const Binding& binding, Vec4 value);

    std::vector<Binding> bindings;
    std::vector<ChannelValue> restPose;
    bool stale = true;
};

}  // namespace Tavrisk
