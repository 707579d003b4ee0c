#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/type.h"

namespace Tavrisk {

/// Everything under content/, indexed by kind (the top folder) and name. One instance serves any number of engines.
class Content {
public:
    /// Reads every .json file below `directory`. A file maps names to definitions.
    explicit Content(const std::string& directory);
    /// An empty layer over `base`, for definitions added with `Define`.
    explicit Content(const Content* base);
    ~Content();

    /// The content/ folder that belongs to the running program, read on first use.
    static const Content& Shipped();

    /// Adds the definitions of a JSON text as if it were a file of that kind.
    void Define(const std::string& kind, std::string_view json, const std::string& file = "inline");

    bool Has(std::string_view kind, std::string_view name) const;
    /// In file order, files sorted by path.
    std::vector<std::string> Names(std::string_view kind) const;
    /// A definition with "extends", "params" and "with" worked in; throws `ContentError`.
    const Value& Definition(std::string_view kind, std::string_view name) const;
    /// Works "extends" and "with" into a definition that is not in the index.
    Value Expand(std::string_view kind, const Value& definition, const std::string& origin) const;
    /// "file: name", the start of an error about that definition.
    std::string Origin(std::string_view kind, std::string_view name) const;
    const std::string& Directory() const;

    /// A definition decoded as a `T`, once; throws `ContentError`. For one-off tables such as a catalogue.
    template <class T>
    const T& Load(std::string_view kind, std::string_view name) const {
        return *static_cast<const T*>(Decoded(typeid(T), kind, name, &Decode<T>));
    }

    bool HasScene(std::string_view name) const;
    std::vector<std::string> SceneNames() const;
    /// The object definition whose children are the scene's roots; throws `ContentError`.
    const Value& SceneDefinition(std::string_view name) const;

    /// Files that could not be read, and names defined twice.
    const std::vector<std::string>& Problems() const;

    using Decoder = std::shared_ptr<const void> (*)(const Value&, Reader&);
    template <class T>
    static std::shared_ptr<const void> Decode(const Value& definition, Reader& reader) {
        auto decoded = std::make_shared<T>();
        Read(definition, *decoded, reader);
        return decoded;
    }
    const void* Decoded(const std::type_info& type, std::string_view kind, std::string_view name, Decoder decode) const;

private:
    friend class Expander;
    const Value& Written(std::string_view kind, std::string_view name) const;
    struct Index;
    std::unique_ptr<Index> index;
};

/// A kind of content whose definitions decode to one type.
struct AssetKind {
    std::string folder;
    const std::type_info* assetType;
    const std::type_info* type;
    Content::Decoder decode;
};
std::vector<AssetKind>& AssetKinds();

/// Declares that content/<folder>/ holds definitions of `T`, for `Asset<T>` and for the content check.
/// At namespace scope: `const RegisterAsset<Sound> sounds("sounds");`
template <class T>
struct RegisterAsset {
    explicit RegisterAsset(const char* folder) {
        AssetKinds().push_back({folder, &typeid(Asset<T>), &typeid(T), &Content::Decode<T>});
    }
};

/// Adds a step to the content check, run with a blank engine current. It appends one line for each fault it finds,
/// or throws `ContentError`.
struct RegisterCheck {
    using Check = void (*)(const Content& content, std::vector<std::string>& faults);
    explicit RegisterCheck(Check check);
};

/// Validates all content by decoding every definition and building every template and scene; one line a fault.
std::vector<std::string> CheckContent(const Content& content);

}  // namespace Tavrisk
