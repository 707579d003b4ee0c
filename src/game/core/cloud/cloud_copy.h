#pragma once

#include <stdexcept>
#include <vector>

#include "services/preferences.h"

namespace Tavrisk {

/// A key of the preference store that travels in the cloud copy.
struct CloudField {
    std::string key;
    /// Uploaded when the store lacks the key. Its type is the key's type.
    Preferences::Value fallback;
    bool required = true;
};

/// Fields that travel together or not at all.
struct CloudGroup {
    /// The fallback of a leading field whose group is not uploaded until the store has it.
    static constexpr int kNeverWritten = -1;

    std::vector<CloudField> fields;
    /// A copy holds the group when it holds this many of its first fields.
    std::size_t leading = 0;
    /// Without this group, none after it counts.
    bool endsWhenAbsent = false;
};

using CloudFormat = std::vector<CloudGroup>;

/// Says why a cloud copy cannot be applied.
class BadCloudCopy : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The XML document in which progress is kept at the account server.
class CloudCopy {
public:
    /// The upload count, in the document and in the store.
    static constexpr const char* kVersionKey = "VERSION";

    static std::string Write(const CloudFormat& format, const Preferences::Values& store);

    /// Throws `BadCloudCopy` for a text that is not well-formed or holds an id twice.
    explicit CloudCopy(std::string_view text);

    bool HasVersion() const { return items.contains(kVersionKey); }
    /// 0 when it has none. Throws `BadCloudCopy` when it is not an integer.
    int Version() const;
    /// What the copy puts in the store. Throws `BadCloudCopy` for a missing entry or a bad number.
    Preferences::Values Read(const CloudFormat& format) const;

private:
    bool Holds(const CloudGroup& group) const;

    std::map<std::string, std::string> items;
};

}  // namespace Tavrisk
