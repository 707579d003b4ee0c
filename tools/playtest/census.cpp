/*
 * Finds the game components, templates, models, animators and sounds that nothing in play leads
 * to. `TakeCensus` makes two walks. The first starts from the root kinds and the names that code
 * spells out, follows the texts in each definition it reaches and gathers the component types held
 * there. The second starts from what the first reached and follows the JSON as written, where
 * bases are still named, so that a base counts as needed. A walk keeps a set of reached names and
 * a queue, which its visits must feed through `FollowAll`.
 */
#include "playtest/census.h"

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace Tavrisk {
namespace {

namespace fs = std::filesystem;
using Name = std::pair<std::string, std::string>;  // kind and name

constexpr std::array kRootKinds{"scenes", "levels", "campaign", "items", "settings"};
constexpr std::array kListedKinds{"templates", "models", "animators", "sounds"};
// Sprites are followed but not reported, being absent from `kListedKinds`. The root kinds need no
// following, since a walk starts from all of their names.
constexpr std::array kNamedKinds{"templates", "models", "animators", "sounds", "sprites"};
/// What stands under these keys is no template, even where one has the same name.
constexpr std::array<std::string_view, 7> kNoTemplateKeys{"model",  "controller", "clip", "icon",
                                                          "sprite", "shape",      "color"};

std::string ReadFile(const fs::path& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

/// The definitions as their files spell them, which still name their bases.
std::map<Name, Value> ReadWritten(const fs::path& directory) {
    std::map<Name, Value> written;
    for (const fs::path& file : fs::recursive_directory_iterator(directory)) {
        if (file.extension() != ".json") continue;
        // The first folder below `directory` is the kind, however deep the file lies:
        // "models/props/crate.json" gives "models".
        const std::string folder = *file.lexically_relative(directory).begin();
        const Value definitions = ParseJson(ReadFile(file));
        for (const auto& [name, definition] : definitions.Entries()) {
            written[{folder == "rooms" ? "templates" : folder, name}] = definition;
        }
    }
    return written;
}

/// Calls `visit(text, key)` for every text in `value`, and for every key that counts something, as a wave's do.
void ForEachText(const Value& value, std::string_view key, const auto& visit) {
    if (!value.Text().empty()) visit(value.Text(), key);
    for (const Value& item : value.Items()) ForEachText(item, key, visit);
    for (const auto& [name, entry] : value.Entries()) {
        // In {"crawler": 3} the name is the key, so "crawler" is visited, under the key of the
        // enclosing map.
        if (entry.If<std::int64_t>()) visit(name, key);
        ForEachText(entry, name, visit);
    }
}

/// `pattern` is "face_${look}" or the like, and some argument would make `name` of it.
bool CouldSpell(std::string_view pattern, std::string_view name) {
    const std::string_view head = pattern.substr(0, pattern.find("${"));
    const std::string_view tail = pattern.substr(pattern.rfind('}') + 1);
    // "face_${look}" has the head "face_" and an empty tail, so "face_angry" fits. A bare
    // "${look}" leaves nothing to compare and is refused, or it would match every name.
    return head.size() + tail.size() > 0 && name.starts_with(head) && name.ends_with(tail);
}

/// Follows names from definition to definition.
class Walk {
public:
    Walk(const Content& content, const std::set<std::string>& namedByCode) : content(content) {
        for (const char* kind : kRootKinds) {
            for (const std::string& name : content.Names(kind)) Reach({kind, name});
        }
        for (const std::string& literal : namedByCode) Follow(literal, "");
    }

    void Reach(const Name& name) {
        // Queues a name on its first sight only, so definitions that name each other cannot keep
        // `Run` going forever.
        if (reached.insert(name).second) waiting.push_back(name);
    }

    /// Reaches whatever the texts in `definition` name.
    void FollowAll(const Value& definition) {
        ForEachText(definition, "", [this](const std::string& text, std::string_view key) { Follow(text, key); });
    }

    /// Visits each reached definition once, those that the visits reach included.
    void Run(const std::function<void(const Name&)>& visit) {
        while (!waiting.empty()) {
            // The batch is moved out first because visits push to `waiting`, which could
            // invalidate a loop over it.
            for (const Name& name : std::exchange(waiting, {})) visit(name);
        }
    }

    std::set<Name> reached;

private:
    void Follow(const std::string& text, std::string_view key) {
        for (const std::string_view kind : kNamedKinds) {
            // {"model": "crate"} reaches the model "crate" but not a template of that name.
            if (kind == "templates" && std::ranges::count(kNoTemplateKeys, key) > 0) continue;
            if (content.Has(kind, text)) Reach({std::string(kind), text});
            if (key != "extends" || text.find("${") == std::string::npos) continue;
            for (const std::string& name : content.Names(kind)) {
                if (CouldSpell(text, name)) Reach({std::string(kind), name});
            }
        }
    }

    const Content& content;
    std::vector<Name> waiting;
};

void CollectComponents(const Value& object, std::set<const TypeInfo*>& used) {
    for (const auto& [key, value] : object.Entries()) {
        // A key may carry a suffix after '#': "Door#2" looks up "Door". Keys that are no type are
        // passed over.
        if (const TypeInfo* type = FindType(std::string_view(key).substr(0, key.find('#')))) used.insert(type);
    }
    for (const auto& [name, child] : object["children"].Entries()) CollectComponents(child, used);
}

std::vector<std::string> ComponentsBesides(const std::set<const TypeInfo*>& used) {
    std::vector<std::string> unused;
    for (const TypeInfo* type : AllTypes()) {
        if (type->file.find("src/game/") == std::string_view::npos || !type->IsA(typeid(Component))) continue;
        // Asks whether the used type is a `type`, not the reverse: a derived class in use keeps
        // its base off the list, but a base in use does not excuse its derived classes.
        const auto isOne = [&](const TypeInfo* other) { return other->IsA(*type->kinds.front()); };
        if (std::ranges::none_of(used, isOne)) unused.push_back(type->name);
    }
    return unused;
}

/// What is neither in play nor named in the written form of something that is, as a base or a default.
std::vector<std::string> DeadContent(const Content& content, const std::set<Name>& inPlay) {
    std::map<Name, Value> written = ReadWritten(content.Directory());
    // Needs no literals, since `inPlay` already holds what they led to.
    Walk needed(content, {});
    for (const Name& name : inPlay) needed.Reach(name);
    needed.Run([&](const Name& name) { needed.FollowAll(written[name]); });
    std::vector<std::string> dead;
    for (const char* kind : kListedKinds) {
        for (const std::string& name : content.Names(kind)) {
            if (!needed.reached.contains({kind, name})) dead.push_back(content.Origin(kind, name));
        }
    }
    return dead;
}

void CollectLiterals(const std::string& line, std::set<std::string>& literals) {
    std::istringstream rest(line);
    for (char previous = 0, letter = 0; rest.get(letter); previous = letter) {
        // Literals are consumed whole below, so two slashes inside one do not end the line here.
        if (letter == '/' && previous == '/') return;
        if (letter != '"' || previous == '\'') continue;
        std::string literal;
        // Puts the opening quote back, as `std::quoted` needs it to read up to the closing one and
        // drop the escaping backslashes.
        rest.unget() >> std::quoted(literal);
        literals.insert(literal);
    }
}

}  // namespace

std::set<std::string> LiteralsInCode(const std::string& directory) {
    std::set<std::string> literals;
    for (const fs::path& file : fs::recursive_directory_iterator(directory)) {
        if (file.extension() != ".cpp" && file.extension() != ".h") continue;
        std::ifstream source(file);
        for (std::string line; std::getline(source, line);) CollectLiterals(line, literals);
    }
    return literals;
}

Census TakeCensus(const Content& content, const std::set<std::string>& namedByCode) {
    std::set<const TypeInfo*> used;
    Walk play(content, namedByCode);
    play.Run([&](const Name& reached) {
        const auto& [kind, name] = reached;
        const bool isScene = kind == "scenes" || kind == "levels";
        const Value& definition = isScene ? content.SceneDefinition(name) : content.Definition(kind, name);
        if (isScene || kind == "templates") CollectComponents(definition, used);
        play.FollowAll(definition);
    });
    return {ComponentsBesides(used), DeadContent(content, play.reached)};
}

}  // namespace Tavrisk
