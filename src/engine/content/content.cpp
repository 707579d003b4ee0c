/*
 * Stores the game's definitions by kind and name and hands them out as written, expanded or
 * decoded. A Content may sit on top of a base: lookups start at the top and go down, so an upper
 * definition hides a lower one of the same name. Expansion and decoding happen on first request
 * and are cached in the entry, under the mutex of the layer that owns it. Faults met while loading
 * are collected as problems, whereas asking for an unknown name throws. The table of asset kinds
 * at the end links C++ types to folders and decoders.
 */
#include "engine/content/content.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <typeindex>

#include "engine/content/expander.h"
#include "engine/content/level_layout.h"

namespace Tavrisk {
namespace {

namespace fs = std::filesystem;

struct Entry {
    std::string file;
    Value written;
    std::optional<Value> expanded;
    // The pointers given out by Content::Decoded lead to these objects, so they must stay here as
    // long as the entry does.
    std::map<std::type_index, std::shared_ptr<const void>> decoded;
    bool decoding = false;
};

struct Kind {
    std::map<std::string, Entry, std::less<>> entries;
    // Names in the order they were defined, which the sorted map does not keep.
    std::vector<std::string> order;
};

std::string FindShippedDirectory() {
    std::error_code error;
    // Climbs from the executable towards the root: for /opt/game/bin/run it tries /opt/game/bin,
    // then /opt/game. If the link cannot be read the path is empty, and the loop is skipped.
    for (fs::path folder = fs::read_symlink("/proc/self/exe", error); folder.has_relative_path();) {
        folder = folder.parent_path();
        // Asks for the settings folder too, so that some other folder called content is passed
        // over.
        if (fs::is_directory(folder / "content" / "settings", error)) return folder / "content";
    }
    return "content";
}

const AssetKind* KindOfAsset(const std::type_info& assetType) {
    const auto found = std::ranges::find(AssetKinds(), &assetType, &AssetKind::assetType);
    return found == AssetKinds().end() ? nullptr : &*found;
}

}  // namespace

struct Content::Index {
    std::string directory;
    const Content* base = nullptr;
    std::map<std::string, Kind, std::less<>> kinds;
    std::vector<std::string> problems;
    /// Only the scene asked for last is kept: laid-out levels are large.
    std::pair<std::string, Value> lastScene;
    /// Guards the caches; sounds are decoded off the main thread.
    std::recursive_mutex mutex;

    Entry* FindOwn(std::string_view kind, std::string_view name) {
        const auto folder = kinds.find(kind);
        if (folder == kinds.end()) return nullptr;
        const auto entry = folder->second.entries.find(name);
        return entry == folder->second.entries.end() ? nullptr : &entry->second;
    }

    /// The layer that holds a definition, and its entry there.
    static std::pair<const Content&, Entry&> Locate(const Content& top, std::string_view kind, std::string_view name) {
        for (const Content* layer = &top; layer; layer = layer->index->base) {
            if (Entry* entry = layer->index->FindOwn(kind, name)) return {*layer, *entry};
        }
        throw ContentError(fmt::format("\"{}\" is not among the {}", name, kind));
    }
};

Content::Content(const Content* base) : index(std::make_unique<Index>()) {
    // The base is only pointed to, so it must outlive this layer.
    index->base = base;
    if (base) index->directory = base->Directory();
}

Content::Content(const std::string& directory) : index(std::make_unique<Index>()) {
    index->directory = directory;
    std::error_code error;
    std::vector<fs::path> files;
    // With an error code, a missing directory gives an empty walk and a recorded problem instead
    // of an exception.
    for (const auto& file : fs::recursive_directory_iterator(directory, error)) {
        if (file.path().extension() == ".json") files.push_back(file.path().lexically_relative(directory));
    }
    if (error) index->problems.push_back(directory + ": " + error.message());
    // Directory order is unspecified; sorting settles the order of names and which of two
    // duplicates is kept.
    std::ranges::sort(files);
    for (const fs::path& file : files) {
        std::ostringstream text;
        text << std::ifstream(directory / file).rdbuf();
        // The first part of the relative path is the kind: sounds/doors.json defines sounds.
        Define(*file.begin(), text.view(), "content" / file);
    }
}

Content::~Content() = default;

const Content& Content::Shipped() {
    static const Content shipped(FindShippedDirectory());
    return shipped;
}

void Content::Define(const std::string& kind, std::string_view json, const std::string& file) {
    // Rooms share the names of templates, so a room and a template called the same count as
    // duplicates.
    Kind& folder = index->kinds[kind == "rooms" ? "templates" : kind];
    try {
        Value definitions = ParseJson(json);
        if (!definitions.If<Value::Map>()) throw ContentError("a file maps names to definitions");
        for (auto& [name, definition] : *definitions.If<Value::Map>()) {
            // The first definition of a name stays, and later ones are only reported.
            const auto [entry, added] = folder.entries.try_emplace(name, Entry{file, std::move(definition)});
            if (added) {
                folder.order.push_back(name);
            } else {
                index->problems.push_back(fmt::format("{}: {} is also in {}", file, name, entry->second.file));
            }
        }
    } catch (const ContentError& failure) {
        index->problems.push_back(file + ": " + failure.what());
    }
}

bool Content::Has(std::string_view kind, std::string_view name) const {
    return index->FindOwn(kind, name) || (index->base && index->base->Has(kind, name));
}

std::vector<std::string> Content::Names(std::string_view kind) const {
    std::vector<std::string> names = index->base ? index->base->Names(kind) : std::vector<std::string>();
    const auto folder = index->kinds.find(kind);
    if (folder == index->kinds.end()) return names;
    // A base of a, b under a layer that defines b, c gives a, b, c: hidden names are dropped from
    // the base's part so they appear once.
    std::erase_if(names, [&](const std::string& name) { return index->FindOwn(kind, name); });
    names.insert(names.end(), folder->second.order.begin(), folder->second.order.end());
    return names;
}

const Value& Content::Written(std::string_view kind, std::string_view name) const {
    return Index::Locate(*this, kind, name).second.written;
}

const Value& Content::Definition(std::string_view kind, std::string_view name) const {
    const auto [layer, entry] = Index::Locate(*this, kind, name);
    const std::scoped_lock lock(layer.index->mutex);
    if (!entry.expanded) {
        // Expands with the owning layer and not the one asked. The result is cached there, so it
        // must not depend on layers above.
        Expander expander(layer, kind, Origin(kind, name));
        entry.expanded = kind == "scenes" ? expander.Written(entry.written) : expander.Named(std::string(name));
    }
    return *entry.expanded;
}

// Works like Definition for a value that belongs to no entry, so nothing is cached.
Value Content::Expand(std::string_view kind, const Value& definition, const std::string& origin) const {
    return Expander(*this, kind, origin).Written(definition);
}

std::string Content::Origin(std::string_view kind, std::string_view name) const {
    return fmt::format("{}: {}", Index::Locate(*this, kind, name).second.file, name);
}

const std::string& Content::Directory() const { return index->directory; }
const std::vector<std::string>& Content::Problems() const { return index->problems; }

const void* Content::Decoded(const std::type_info& type, std::string_view kind, std::string_view name,
                             Decoder decode) const {
    const auto [layer, entry] = Index::Locate(*this, kind, name);
    const std::scoped_lock lock(layer.index->mutex);
    if (const auto found = entry.decoded.find(type); found != entry.decoded.end()) return found->second.get();
    Reader reader(layer, Origin(kind, name));
    // Decoding holds the mutex throughout, so another thread waits above and never sees this flag
    // set. Finding it set means that this thread came back to an entry it is still decoding.
    if (entry.decoding) reader.Fail("refers to itself");
    entry.decoding = true;
    // Clears the flag on every way out, so after a failed decode the next attempt reports the real
    // fault and not a loop.
    const std::unique_ptr<bool, void (*)(bool*)> done(&entry.decoding, [](bool* flag) { *flag = false; });
    return entry.decoded.emplace(type, decode(Definition(kind, name), reader)).first->second.get();
}

bool Content::HasScene(std::string_view name) const { return Has("scenes", name) || Has("levels", name); }

std::vector<std::string> Content::SceneNames() const {
    std::vector<std::string> names = Names("scenes");
    for (std::string& level : Names("levels")) names.push_back(std::move(level));
    return names;
}

// For a level, the reference lasts only until a different level is asked for, as that replaces the
// kept one.
const Value& Content::SceneDefinition(std::string_view name) const {
    if (Has("scenes", name)) return Definition("scenes", name);
    // Uses this layer's own mutex, since the layout is made with this layer's view of the content
    // and kept here.
    const std::scoped_lock lock(index->mutex);
    if (index->lastScene.first != name) {
        index->lastScene = {std::string(name), LayOutLevel(*this, Definition("levels", name), Origin("levels", name))};
    }
    return index->lastScene.second;
}

std::vector<AssetKind>& AssetKinds() {
    // Templates have no decoder: their names can be checked, but LoadAsset refuses them and the
    // builder handles them instead.
    static std::vector<AssetKind> kinds{{"templates", &typeid(TemplateId), nullptr, nullptr}};
    return kinds;
}

const void* detail::LoadAsset(const std::type_info& assetType, const std::string& name) {
    const AssetKind* kind = KindOfAsset(assetType);
    if (!kind || !kind->decode) throw ContentError(fmt::format("\"{}\" is of a kind that cannot be loaded", name));
    return Engine::Current().GetContent().Decoded(*kind->type, kind->folder, name, kind->decode);
}

void detail::CheckAssetName(const std::type_info& assetType, const std::string& name, Reader& reader) {
    const AssetKind* kind = KindOfAsset(assetType);
    if (!kind) reader.Fail("its kind of content is not registered");
    // An empty name passes as a reference that was left unset.
    if (name.empty() || reader.GetContent().Has(kind->folder, name)) return;
    reader.Fail(fmt::format("\"{}\" is not among the {}", name, kind->folder));
}

}  // namespace Tavrisk
