#pragma once

#include "engine/content/content.h"

namespace Tavrisk {

/// What a player can never meet. Play starts from the scenes, the levels, the campaign, the items, the settings and the
/// names that code spells out, and reaches every definition whose name is a text in something already reached.
struct Census {
    /// The game's components that nothing reached holds, by themselves or through a class derived from them.
    std::vector<std::string> unusedComponents;
    /// "file: name" of each template, model, animator or sound that is neither reached nor extended by one that is.
    std::vector<std::string> deadContent;
};

/// Every string literal in the C++ files below `directory`; throws when there is no such folder.
std::set<std::string> LiteralsInCode(const std::string& directory);

Census TakeCensus(const Content& content, const std::set<std::string>& namedByCode);

}  // namespace Tavrisk
