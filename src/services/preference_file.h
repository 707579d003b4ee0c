#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "services/preferences.h"

namespace Tavrisk {

/// Why a preference file could not be read or written.
struct StorageError : std::runtime_error {
    StorageError(const std::string& reason, bool damaged) : std::runtime_error(reason), damaged(damaged) {}

    bool damaged;  ///< the file's content is at fault, not the disk
};

/// The SQLite database behind a `Preferences`. It is open only during a call, and failures throw `StorageError`.
class PreferenceFile {
public:
    explicit PreferenceFile(std::filesystem::path path) : path(std::move(path)) {}

    /// Everything stored; nothing when the file does not exist yet.
    Preferences::Values Read();
    /// Writes the difference between `before` and `after`, entirely or not at all.
    void Write(const Preferences::Values& before, const Preferences::Values& after);
    /// Moves the file to a name that is not taken, and answers that name.
    std::filesystem::path SetAside();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
    bool wasRead = false;
};

}  // namespace Tavrisk
