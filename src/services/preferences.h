#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace Tavrisk {

class PreferenceFile;

/// The device's key-value store, `PerEngine<Preferences>()`: changes stay in memory until `Flush` or a clean quit.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// Opens the store in the current engine's data directory.
    Preferences();
    /// Opens the store called `name` in `directory`; an empty path keeps everything in memory.
    explicit Preferences(const std::filesystem::path& directory, std::string_view name = "preferences");
    ~Preferences();

    /// A key that is absent, or holds a value of another type, reads as `fallback`.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    const Values& All() const { return values; }

    /// Writes all changes as one durable transaction. On failure it logs an error, leaves the last good save on disk,
    /// keeps the changes for the next try and answers false.
    bool Flush();
    /// How often `Flush` has been called.
    int FlushCount() const { return flushCount; }

    /// Where a damaged file was moved when the store opened; empty when all was well.
    const std::filesystem::path& DamagedFile() const { return damagedFile; }

private:
    Values values;
    Values saved;
    std::unique_ptr<PreferenceFile> file;
    std::filesystem::path damagedFile;
    int flushCount = 0;
};

}  // namespace Tavrisk
