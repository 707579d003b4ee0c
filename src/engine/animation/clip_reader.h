#pragma once

#include <map>

#include "engine/animation/clip.h"
#include "engine/scene/reader.h"

namespace Tavrisk {

/// The parts of a state's definition that make its clip, as content writes them (see docs/content.md).
struct ClipSource {
    Value pose;
    std::vector<Value> keys;
    Value tracks;
    std::vector<Value> events;
    float length = 0;
    bool loop = false;
    bool mirror = false;
};

/// Turns key poses into tracks, against one animator's pose library and table of channels.
class ClipReader {
public:
    ClipReader(const Value& poses, std::vector<Channel>& channels, Reader& reader);

    /// A non-empty `only` keeps the tracks of those objects alone.
    Clip ReadClip(const ClipSource& source, const std::vector<std::string>& only);
    /// Fails on a faulty pose even if no clip uses it.
    void CheckPoses();

private:
    using KeyPose = std::vector<std::pair<Channel, Vec4>>;
    using Keys = std::vector<Track::Key>;

    void AddPose(const Value& pose, bool mirrored, KeyPose& out, int depth = 0);
    void AddEntry(const std::string& name, const Value& value, bool mirrored, KeyPose& out);
    void ReadKeyPoses(const ClipSource& source, std::map<int, Keys>& tracks);
    void ReadTracks(const ClipSource& source, std::map<int, Keys>& tracks);
    Track::Key ReadTiming(const Value& key, float earliest);
    Channel ReadChannel(const std::string& name);
    Vec4 ReadValue(const Value& value);
    int IndexOf(const Channel& channel);

    const Value& poses;
    std::vector<Channel>& channels;
    Reader& reader;
};

}  // namespace Tavrisk
