/*
 * Builds clips from written key poses and tracks. Each named entry becomes a channel and a Vec4,
 * mirrored where asked, and the channel is then swapped for its index in a table that the caller
 * owns and that only grows here. Key poses are read first and explicit tracks second, so that a
 * track replaces what the poses gave for its channel. Events are read once the length is known,
 * since their times are stored as shares of it.
 */
#include "engine/animation/clip_reader.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/type.h"

namespace Tavrisk {

namespace {

constexpr int kDeepestPose = 16;
constexpr char kMirrorMark = '~';
constexpr char kBothSides = '*';

// A capital before the last letter rules the name out, so "ArmL" has a side but "XXL" does not. A
// lone "L" is too short to have one.
bool HasSide(const std::string& name) {
    if (name.size() < 2 || std::isupper(static_cast<unsigned char>(name[name.size() - 2]))) return false;
    return name.back() == 'L' || name.back() == 'R';
}

// Reflects across the plane x = 0 and swaps the side in the name: a rotation of (10, 20, 30) on
// "ArmL" becomes (10, -20, -30) on "ArmR". Scales, switches and fields keep their value and only
// change sides.
void Mirror(Channel& channel, Vec4& value) {
    if (HasSide(channel.object)) channel.object.back() = channel.object.back() == 'L' ? 'R' : 'L';
    if (channel.kind == Channel::Kind::Position) value.x = -value.x;
    if (channel.kind == Channel::Kind::Rotation) value = {value.x, -value.y, -value.z, 0};
}

// "ArmL" is listed by its own name or by "Arm*".
bool IsListed(const std::string& object, const std::vector<std::string>& names) {
    const std::string bothSides = HasSide(object) ? object.substr(0, object.size() - 1) + kBothSides : object;
    return std::ranges::any_of(names, [&](const std::string& name) { return name == object || name == bothSides; });
}

std::optional<Channel::Kind> KindNamed(std::string_view name) {
    if (name == "at") return Channel::Kind::Position;
    if (name == "rot") return Channel::Kind::Rotation;
    if (name == "scale") return Channel::Kind::Scale;
    if (name == "active") return Channel::Kind::Active;
    return std::nullopt;
}

bool CanBeDriven(const FieldInfo& field) {
    const auto is = [&](const auto&... types) { return ((*field.type == types) || ...); };
    return field.read &&
           is(typeid(bool), typeid(int), typeid(float), typeid(Vec2), typeid(Vec3), typeid(Vec4), typeid(Color));
}

/// Reads "Component.field" or "Component.field.part".
void ReadField(const std::string& text, Channel& channel, Reader& reader) {
    // The caller has already found a dot in the text. Without a second dot `partDot` is npos, and
    // the oversized count below makes `substr` run to the end.
    const std::size_t dot = text.find('.');
    const std::size_t partDot = text.find('.', dot + 1);
    channel.kind = Channel::Kind::Field;
    channel.component = text.substr(0, dot);
    channel.field = text.substr(dot + 1, partDot - dot - 1);
    const TypeInfo* type = FindType(channel.component);
    const FieldInfo* field = type ? type->FindField(channel.field) : nullptr;
    if (!field) reader.Fail("unknown field '" + text + "'");
    if (!CanBeDriven(*field)) reader.Fail("a clip cannot drive '" + text + "'");
    if (partDot == std::string::npos) return;
    // Both spellings share one index through the remainder: "g" is found at 5 and gives 1, the
    // same as "y".
    const std::size_t part = std::string_view("xyzwrgba").find(text.back());
    if (partDot + 2 != text.size() || part == std::string::npos) reader.Fail("unknown part in '" + text + "'");
    channel.part = static_cast<int>(part % 4);
}

/// Joins the last key to the first across the end of the clip.
void CloseLoop(std::vector<Track::Key>& keys, float length) {
    // With keys at 0.5 and 1.5 in a clip of 2 s, the last is copied to -0.5 and the first to 2.5,
    // so sampling blends across the seam from both sides. Both copies are taken before the
    // insertion shifts the keys. Nothing is added when the last key already sits on the end.
    Track::Key before = keys.back();
    Track::Key after = keys.front();
    if (before.time >= length) return;
    before.time -= length;
    after.time += length;
    if (keys.front().time > 0) keys.insert(keys.begin(), before);
    keys.push_back(after);
}

std::vector<ClipEvent> ReadEvents(const std::vector<Value>& source, float length, Reader& reader) {
    const Reader::Step step(reader, "events");
    std::vector<ClipEvent> events;
    for (const Value& event : source) {
        const Value::List& items = event.Items();
        if (items.size() < 2 || !items[0].IsNumber() || items[1].Text().empty())
            reader.Fail("expected [seconds, operation, arguments...]");
        const auto seconds = static_cast<float>(items[0].Number());
        if (seconds < 0 || seconds > length) reader.Fail("'" + items[1].Text() + "' lies outside the clip");
        // The length is above zero here, because ReadClip leaves the clip's default in place when
        // there is none to use. An event at 0.5 s in a clip of 2 s is stored as 0.25.
        events.push_back({seconds / length, items[1].Text(), {items.begin() + 2, items.end()}});
    }
    // Playback relies on rising times; a stable sort keeps events at the same moment in their
    // written order.
    std::ranges::stable_sort(events, {}, &ClipEvent::normalizedTime);
    return events;
}

}  // namespace

ClipReader::ClipReader(const Value& poses, std::vector<Channel>& channels, Reader& reader)
    : poses(poses), channels(channels), reader(reader) {}

Clip ClipReader::ReadClip(const ClipSource& source, const std::vector<std::string>& only) {
    std::map<int, Keys> tracks;
    ReadKeyPoses(source, tracks);
    ReadTracks(source, tracks);
    float lastKey = 0;
    for (const auto& [channel, keys] : tracks) lastKey = std::max(lastKey, keys.back().time);
    // A length of 0 means that the last key sets it, so only a written length can be too short.
    if (source.length != 0 && source.length < lastKey) reader.Fail("a key lies past the length");

    Clip clip;
    clip.loops = source.loop;
    if (const float length = std::max(source.length, lastKey); length > 0) clip.length = length;
    clip.events = ReadEvents(source.events, clip.length, reader);
    for (auto& [channel, keys] : tracks) {
        // Tracks are dropped only after the length is settled, so the same source has the same
        // length whichever objects are kept.
        if (!only.empty() && !IsListed(channels[channel].object, only)) continue;
        if (clip.loops) CloseLoop(keys, clip.length);
        const Vec4 first = keys.front().value;
        // Sampling holds a lone key at every time, so a track that never changes needs no more
        // than one.
        if (std::ranges::all_of(keys, [first](const Track::Key& key) { return key.value == first; })) keys.resize(1);
        clip.tracks.push_back({channel, std::move(keys)});
    }
    return clip;
}

// Entries are parsed and thrown away. AddPose does not touch the channel table, so poses that no
// clip uses add no channels.
void ClipReader::CheckPoses() {
    const Reader::Step step(reader, "poses");
    for (const auto& [name, pose] : poses.Entries()) {
        const Reader::Step poseStep(reader, name);
        KeyPose unused;
        AddPose(pose, false, unused);
    }
}

// A text names a library pose, a list stacks poses, and a map holds the entries themselves.
// Entries are appended in order and may repeat a channel; ReadKeyPoses lets the last one win, so
// later layers override earlier ones. The depth limit ends the recursion when a pose refers back
// to itself.
void ClipReader::AddPose(const Value& pose, bool mirrored, KeyPose& out, int depth) {
    if (depth > kDeepestPose) reader.Fail("a pose is built on itself");
    if (const auto* text = pose.If<std::string>()) {
        const bool marked = text->starts_with(kMirrorMark);
        const Value* named = poses.Find(std::string_view(*text).substr(marked ? 1 : 0));
        if (!named) reader.Fail("unknown pose '" + *text + "'");
        // Two mirrorings cancel out: a marked name inside a mirrored pose is read as written.
        AddPose(*named, mirrored != marked, out, depth + 1);
    } else if (const auto* layers = pose.If<Value::List>()) {
        for (const Value& layer : *layers) AddPose(layer, mirrored, out, depth + 1);
    } else {
        for (const auto& [name, value] : detail::ReadMap(pose, reader)) AddEntry(name, value, mirrored, out);
    }
}

void ClipReader::AddEntry(const std::string& name, const Value& value, bool mirrored, KeyPose& out) {
    const Reader::Step step(reader, name);
    Channel channel = ReadChannel(name);
    Vec4 numbers = ReadValue(value);
    // A written vector of three gets a w of 1, which would differ from the rest value of a
    // position or rotation. Setting it here lets keys at rest compare equal to those filled in
    // with Neutral.
    if (channel.IsTransform()) numbers.w = channel.Neutral().w;
    if (channel.object.ends_with(kBothSides)) {
        channel.object.back() = 'L';
        out.emplace_back(channel, numbers);
        // The value as written belongs to the left and its reflection to the right. Reflecting
        // such a pair gives the same pair again, so the incoming flag makes no difference.
        mirrored = true;
    }
    if (mirrored) Mirror(channel, numbers);
    out.emplace_back(channel, numbers);
}

void ClipReader::ReadKeyPoses(const ClipSource& source, std::map<int, Keys>& tracks) {
    const Reader::Step step(reader, "keys");
    std::vector<Value> keys = source.keys;
    // A source without keys still gets one at time 0 with nothing of its own, so that its base
    // pose alone can make a still clip.
    if (keys.empty()) keys.emplace_back(Value::List{0, Value::List()});
    Keys timings;
    std::vector<std::map<int, Vec4>> values;
    for (const Value& key : keys) {
        timings.push_back(ReadTiming(key, timings.empty() ? 0 : timings.back().time));
        KeyPose pose;
        // The base pose goes in before the key's own entries, which then overwrite it in the map
        // below.
        if (!source.pose.IsNull()) AddPose(source.pose, source.mirror, pose);
        AddPose(key.Items()[1], source.mirror, pose);
        values.emplace_back();
        for (const auto& [channel, value] : pose) {
            values.back()[IndexOf(channel)] = value;
            // Naming a channel in one key is enough to give it a track for the whole clip.
            tracks.try_emplace(IndexOf(channel));
        }
    }
    for (auto& [channel, track] : tracks) {
        for (std::size_t i = 0; i < timings.size(); ++i) {
            // A pose that leaves a transform out has it at rest; of anything else it says nothing.
            const auto value = values[i].find(channel);
            // A switch named by the first and third of three keys gets two keys, while a transform
            // gets three. As at least one key named the channel, no track ends up empty.
            if (value == values[i].end() && !channels[channel].IsTransform()) continue;
            track.push_back(timings[i]);
            track.back().value = value == values[i].end() ? channels[channel].Neutral() : value->second;
        }
    }
}

void ClipReader::ReadTracks(const ClipSource& source, std::map<int, Keys>& tracks) {
    if (source.tracks.IsNull()) return;
    const Reader::Step step(reader, "tracks");
    for (const auto& [name, keys] : detail::ReadMap(source.tracks, reader)) {
        // Gathered apart for each entry, as a name for both sides fills two channels, and each of
        // these must replace its whole track rather than add to the keys from the poses.
        std::map<int, Keys> read;
        float earliest = 0;
        for (const Value& key : detail::ReadList(keys, reader)) {
            const Track::Key timing = ReadTiming(key, earliest);
            earliest = timing.time;
            KeyPose sides;
            AddEntry(name, key.Items()[1], source.mirror, sides);
            for (const auto& [channel, value] : sides) read[IndexOf(channel)].push_back({earliest, value, timing.ease});
        }
        for (auto& [channel, track] : read) tracks[channel] = std::move(track);
    }
}

// Reads the time and ease and leaves the value to the caller, which takes item 1 only after the
// count is checked here. Equal times are accepted, so two keys at one moment make a jump.
Track::Key ClipReader::ReadTiming(const Value& key, float earliest) {
    const Value::List& items = key.Items();
    if (items.size() < 2 || items.size() > 3) reader.Fail("expected [seconds, value] or [seconds, value, ease]");
    Track::Key timing;
    Read(items[0], timing.time, reader);
    if (timing.time < earliest) reader.Fail("key times must rise from 0");
    if (items.size() == 3) Read(items[2], timing.ease, reader);
    return timing;
}

// "Arm:at" is the position of Arm, "at" that of the animator's own object, and plain "Arm" the
// rotation of Arm, since that is a channel's default kind. A dot without a colon means a field on
// the own object, so an object with a dot in its name needs the colon form.
Channel ClipReader::ReadChannel(const std::string& name) {
    const std::size_t colon = name.find(':');
    const std::string property = colon == std::string::npos ? name : name.substr(colon + 1);
    Channel channel;
    if (colon != std::string::npos) channel.object = name.substr(0, colon);
    if (const auto kind = KindNamed(property))
        channel.kind = *kind;
    else if (property.find('.') != std::string::npos)
        ReadField(property, channel, reader);
    else if (colon == std::string::npos)
        channel.object = name;
    else
        reader.Fail("expected at, rot, scale, active or Component.field after the colon");
    return channel;
}

Vec4 ClipReader::ReadValue(const Value& value) {
    // A switch or single number fills all four parts, so a scale of 2 is even on every axis.
    if (const bool* flag = value.If<bool>()) return Vec4(*flag ? 1.0f : 0.0f);
    if (value.IsNumber()) return Vec4(static_cast<float>(value.Number()));
    if (value.If<std::string>()) {
        Color color;
        Read(value, color, reader);
        return color.ToVec4();
    }
    const Value::List& items = value.Items();
    if (items.size() < 2 || items.size() > 4) reader.Fail("expected a switch, a number, a vector or a colour");
    // Parts left out keep these defaults: [1, 2] is read as (1, 2, 0, 1).
    Vec4 numbers{0, 0, 0, 1};
    for (std::size_t i = 0; i < items.size(); ++i) Read(items[i], numbers[static_cast<int>(i)], reader);
    return numbers;
}

// Channels are only ever appended here, so the indices that earlier tracks hold stay valid.
int ClipReader::IndexOf(const Channel& channel) {
    const auto index = static_cast<std::size_t>(std::ranges::find(channels, channel) - channels.begin());
    if (index == channels.size()) channels.push_back(channel);
    return static_cast<int>(index);
}

}  // namespace Tavrisk
