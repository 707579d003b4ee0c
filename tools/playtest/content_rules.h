#pragma once

#include <functional>

#include "engine/content/content.h"
#include "engine/scene/object.h"

namespace Tavrisk {

/// A set of definitions without a campaign is a fixture, not the game, and the game's own rules do not bind it.
inline bool IsTheGame(const Content& content) { return !content.Names("campaign").empty(); }

using BuiltVisit = std::function<void(const std::string& name, const std::string& origin, const Object& root)>;
/// Builds each template, then each scene, hands its root to `visit` and unloads it again.
void ForEachTemplate(const Content& content, const BuiltVisit& visit);
void ForEachScene(const Content& content, const BuiltVisit& visit);

/// Collects faults about built objects, each line naming the file and the object's path.
class RuleBook {
public:
    explicit RuleBook(std::vector<std::string>& faults) : faults(faults) {}

    /// The file of what is being examined.
    std::string where;

protected:
    template <class... Args>
    void Fault(const Object& object, fmt::format_string<Args...> what, Args&&... args) {
        faults.push_back(
            fmt::format("{}: {}: {}", where, PathOf(object), fmt::format(what, std::forward<Args>(args)...)));
    }
    template <class... Args>
    void Fault(fmt::format_string<Args...> what, Args&&... args) {
        faults.push_back(fmt::format("{}: {}", where, fmt::format(what, std::forward<Args>(args)...)));
    }

    static std::string PathOf(const Object& object);
    static bool IsWithin(const Object& object, const Object& ancestor);

private:
    std::vector<std::string>& faults;
};

}  // namespace Tavrisk
