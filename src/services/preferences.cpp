/*
 * Serves all reads and changes from a map in memory, beside a second map of what the disk last
 * held; Flush hands both to the file, which writes the difference. A damaged file is moved away
 * and saving starts afresh. One that cannot be read for another reason stays in place, and the
 * store runs on fallbacks without overwriting it.
 */
#include "services/preferences.h"

#include "engine/scene/engine.h"
#include "services/preference_file.h"

namespace Tavrisk {
namespace {

template <class T>
const T* Find(const Preferences::Values& values, std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

/// Reads `file`; a damaged one is set aside, and `damagedFile` says where.
Preferences::Values ReadOrSetAside(PreferenceFile& file, std::filesystem::path& damagedFile) {
    try {
        return file.Read();
    } catch (const StorageError& error) {
        // An undamaged file may still hold good progress, so it is not moved; the constructor logs
        // the error.
        if (!error.damaged) throw;
        damagedFile = file.SetAside();
        LogWarning("{} is damaged ({}). It is kept as {}, and a new one is begun", file.Path().string(), error.what(),
                   damagedFile.filename().string());
        return {};
    }
}

}  // namespace

Preferences::Preferences() : Preferences(Engine::Current().device.dataDir) {}

Preferences::Preferences(const std::filesystem::path& directory, std::string_view name) {
    // Without a file, Flush has nothing to write and answers true.
    if (directory.empty()) return;
    file = std::make_unique<PreferenceFile>(directory / fmt::format("{}.db", name));
    try {
        values = ReadOrSetAside(*file, damagedFile);
        saved = values;
    } catch (const StorageError& error) {
        // `file` stays set though it was never read: its Write refuses, so Flush answers false
        // once a value has been set.
        LogError("Cannot read {}: {}", file->Path().string(), error.what());
    }
}

Preferences::~Preferences() { Flush(); }

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(values, key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const float* value = Find<float>(values, key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(values, key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { values[std::string(key)] = value; }

void Preferences::SetFloat(std::string_view key, float value) { values[std::string(key)] = value; }

void Preferences::SetString(std::string_view key, std::string_view value) {
    values[std::string(key)] = std::string(value);
}

bool Preferences::HasKey(std::string_view key) const { return values.contains(key); }

void Preferences::DeleteKey(std::string_view key) { values.erase(std::string(key)); }

void Preferences::DeleteAll() { values.clear(); }

bool Preferences::Flush() {
    ++flushCount;
    // The maps themselves are compared, so a value changed and then changed back costs no write.
    if (!file || values == saved) return true;
    try {
        file->Write(saved, values);
    } catch (const StorageError& error) {
        LogError("Cannot save {}: {}", file->Path().string(), error.what());
        return false;
    }
    // Updated only after a successful write. After a failure `saved` still describes the disk, and
    // the next Flush works out the whole difference again.
    saved = values;
    return true;
}

}  // namespace Tavrisk
