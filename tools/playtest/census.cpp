#include "playtest/census.h"

namespace Tavrisk {
namespace {

void CollectComponents(const Value& object, std::set<const TypeInfo*>& used) {
    for (const auto& [key, value] : object.Entries()) {
        if (const TypeInfo* type = FindType(std::string_view(key).substr(0, key.find('#')))) used.insert(type);
    }
    for (const auto& [name, child] : object["children"].Entries()) CollectComponents(child, used);
}

}  // namespace

std::vector<std::string> UnusedComponents(const Content& content) {
    std::set<const TypeInfo*> used;
    for (const std::string& name : content.Names("templates")) {
        CollectComponents(content.Definition("templates", name), used);
    }
    for (const std::string& name : content.SceneNames()) CollectComponents(content.SceneDefinition(name), used);
    std::vector<std::string> unused;
    for (const TypeInfo* type : AllTypes()) {
        if (type->file.find("src/game/") == std::string_view::npos || !type->IsA(typeid(Component))) continue;
        const auto isOne = [&](const TypeInfo* other) { return other->IsA(*type->kinds.front()); };
        if (std::ranges::none_of(used, isOne)) unused.push_back(type->name);
    }
    return unused;
}

}  // namespace Tavrisk
