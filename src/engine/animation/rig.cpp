/*
 * Turns per-frame channel values into changes on scene objects. The constructor resolves each
 * channel to an object, and for a field also to a component and its described field, and records
 * how they stood at that moment; `Show` then compares each pose with what it last showed and
 * passes the differences on to `Write`. Bindings, rest pose and incoming poses run parallel to the
 * channel list, so a pose needs an entry for each channel. Transform values are relative to the
 * recorded rest, whereas active flags and fields are absolute.
 */
#include "engine/animation/rig.h"

#include <cmath>

namespace Tavrisk {

namespace {

constexpr float kSwitchOn = 0.5f;

Ref<Object> TargetOf(Object& root, const Channel& channel) {
    return channel.object.empty() ? Ref<Object>(root) : root.Find(channel.object);
}

Vec4 ToNumbers(const Value& value) {
    if (const auto* flag = value.If<bool>()) return Vec4(*flag ? 1.0f : 0.0f);
    if (const auto* color = value.If<Color>()) return color->ToVec4();
    if (const auto* vector = value.If<Vec3>()) return {*vector, 0};
    Vec4 numbers(static_cast<float>(value.Number()));
    int index = 0;
    for (const Value& item : value.Items()) numbers[index++] = static_cast<float>(item.Number());
    return numbers;
}

Value FromNumbers(Vec4 numbers, const std::type_info& type) {
    if (type == typeid(float)) return numbers.x;
    if (type == typeid(Color)) return Color{numbers.r, numbers.g, numbers.b, numbers.a};
    if (type == typeid(Vec2)) return ToValue(Vec2(numbers));
    if (type == typeid(Vec3)) return Vec3(numbers);
    if (type == typeid(bool)) return numbers.x > kSwitchOn;
    // Rounds to the nearest whole number, so a blend that reaches 2.6 gives 3, where a bare cast
    // would give 2.
    if (type == typeid(int)) return static_cast<int>(std::lround(numbers.x));
    return ToValue(numbers);
}

}  // namespace

Rig::Rig(Object& root, const std::vector<Channel>& channels) : bindings(channels.size()), restPose(channels.size()) {
    for (std::size_t i = 0; i < channels.size(); ++i) {
        if (const Ref<Object> target = TargetOf(root, channels[i]))
            restPose[i].value = Bind(*target, channels[i], bindings[i]);
    }
}

void Rig::RequireTargets(Object& root, const std::vector<Channel>& channels, Reader& reader) {
    for (const Channel& channel : channels) {
        const Ref<Object> target = TargetOf(root, channel);
        if (!target) reader.Fail("the clips move '" + channel.object + "', which is not below this object");
        // Relies on `Fail` not returning, since `target` is dereferenced here.
        if (channel.kind == Channel::Kind::Field && !target->GetNamed(channel.component))
            reader.Fail("the clips drive a " + channel.component + " that '" + target->Name() + "' does not have");
    }
}

Vec4 Rig::Bind(Object& target, const Channel& channel, Binding& binding) {
    binding.object = target;
    binding.kind = channel.kind;
    binding.rest = channel.kind == Channel::Kind::Scale ? target.LocalScale() : target.LocalPosition();
    binding.restRotation = target.LocalRotation();
    if (channel.IsTransform()) return channel.Neutral();
    if (channel.kind == Channel::Kind::Active) {
        binding.isSwitch = true;
        return ToNumbers(target.IsActiveSelf());
    }
    binding.component = target.GetNamed(channel.component);
    binding.field = binding.component ? binding.component->GetType().FindField(channel.field) : nullptr;
    if (!binding.field) return Vec4(0);
    binding.part = channel.part;
    binding.isSwitch = *binding.field->type == typeid(bool);
    const Vec4 rest = ToNumbers(binding.field->write(binding.component->Erased()));
    // A single part is spread over all four numbers, because `WriteField` takes it back from x:
    // part 1 of (3, 5, 0, 0) rests as (5, 5, 5, 5).
    return channel.part == Channel::kWholeField ? rest : Vec4(rest[channel.part]);
}

void Rig::Show(const std::vector<ChannelValue>& pose) {
    const bool writeAll = std::exchange(stale, false);
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        Binding& binding = bindings[i];
        // A channel that is idle now and was idle before is left to other code, even after
        // `Invalidate`. One that has just been released still passes once, and then the pose must
        // carry its rest value.
        if (!pose[i].driven && !binding.shown.driven) continue;
        const bool changed = writeAll || !binding.shown.driven || binding.shown.value != pose[i].value;
        binding.shown = pose[i];
        if (changed) Write(binding, pose[i].value);
    }
}

void Rig::Write(const Binding& binding, Vec4 value) {
    Object* object = binding.object.Pointer();
    if (!object) return;
    switch (binding.kind) {
        case Channel::Kind::Position: return object->SetLocalPosition(binding.rest + Vec3(value));
        case Channel::Kind::Rotation: return object->SetLocalRotation(binding.restRotation * FromEuler(Vec3(value)));
        case Channel::Kind::Scale: return object->SetLocalScale(binding.rest * Vec3(value));
        case Channel::Kind::Active: return object->SetActive(value.x > kSwitchOn);
        case Channel::Kind::Field: return WriteField(binding, value);
    }
}

void Rig::WriteField(const Binding& binding, Vec4 value) {
    if (!binding.component || !binding.field) return;
    void* self = binding.component->Erased();
    if (binding.part != Channel::kWholeField) {
        const float part = value.x;
        // Starts from the field's present value so that the other parts survive: writing 5 to part
        // 1 of (3, 4, 0, 0) stores (3, 5, 0, 0).
        value = ToNumbers(binding.field->write(self));
        value[binding.part] = part;
    }
    Reader reader;
    binding.field->read(self, FromNumbers(value, *binding.field->type), reader);
}

}  // namespace Tavrisk
