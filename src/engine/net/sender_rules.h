#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/type.h"

namespace Tavrisk::Net {

/// Who may send remote calls of one name and argument list: the union of what every type that describes such an
/// operation says.
struct SenderRule {
    std::string name;
    /// One letter for each argument's kind (`KindLetters`).
    std::string kinds;
    bool owner = false;
    bool master = false;
    bool member = false;

    bool operator==(const SenderRule&) const = default;
};

/// The letters of a list of kinds, as a rule keeps them.
std::string KindLetters(std::span<const Value::Kind> kinds);
std::string KindLetters(Arguments arguments);

/// Whether one rule lets `sender` send a call on the view `viewId` in a room whose master is `master`.
bool Admits(RemoteSender rule, int viewId, int sender, int master);

/// The sender rules of every remote operation, for a host that does not know the game's types. Admits nothing that
/// no rule names.
class SenderRules {
public:
    SenderRules() = default;
    explicit SenderRules(std::span<const SenderRule> rules);
    /// From the types registered in this program; an operation without a rule adds nothing.
    static SenderRules Described();

    bool Admits(std::string_view name, Arguments arguments, int viewId, int sender, int master) const;
    /// Sorted by name and kinds.
    std::vector<SenderRule> All() const;

private:
    void Add(const SenderRule& rule);

    /// By name and kinds.
    std::map<std::string, SenderRule> rules;
};

}  // namespace Tavrisk::Net
