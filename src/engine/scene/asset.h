#pragma once

#include <string>
#include <typeinfo>

#include "engine/scene/reader.h"

namespace Tavrisk {

namespace detail {
const void* LoadAsset(const std::type_info& assetType, const std::string& name);
void CheckAssetName(const std::type_info& assetType, const std::string& name, Reader& reader);
}  // namespace detail

/// Names a definition in content/. As a field it is checked on load; "" is none. `T` may be only forward-declared.
/// A kind is declared with `RegisterAsset` (engine/content/content.h).
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::string name) : name(std::move(name)) {}
    Asset(const char* name) : name(name) {}

    const std::string& Name() const { return name; }
    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Asset& other) const { return name == other.name; }

    /// Decoded on first use and shared by all engines; throws `ContentError` when missing or malformed.
    const T& operator*() const {
        if (!loaded) loaded = detail::LoadAsset(typeid(Asset), name);
        return *static_cast<const T*>(loaded);
    }
    const T* operator->() const { return &**this; }

    void ReadFrom(const Value& value, Reader& reader) {
        if (!value.If<std::string>()) reader.Fail("expected a name");
        detail::CheckAssetName(typeid(Asset), value.Text(), reader);
        *this = Asset(value.Text());
    }
    Value ToValue() const { return name; }
    static constexpr Value::Kind kKind = Value::Kind::String;

private:
    std::string name;
    mutable const void* loaded = nullptr;
};

struct ObjectTemplate;
/// An object template in content/templates/ or content/rooms/.
using TemplateId = Asset<ObjectTemplate>;

}  // namespace Tavrisk
