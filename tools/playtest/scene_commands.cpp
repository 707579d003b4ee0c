/*
 * Lets a script read, check, change and print what is in the running scene. Commands that touch a
 * member look up the object and the member anew through Target, so none keeps a handle from an
 * earlier frame. Checks compare the shown value with the script's words, and refusals travel as
 * PlaytestFailure, which Until also takes as the sign to go on waiting.
 */
#include "engine/scene/member_access.h"
#include "playtest/script.h"

namespace Tavrisk {
namespace {

constexpr float kDefaultPatience = 30;

void Print(const std::string& line) {
    fmt::print("{}\n", line);
    // Whoever reads the output through a pipe gets the line now, not when the buffer fills.
    std::fflush(stdout);
}

/// The "OBJECT Component.member" that a line starts with.
struct Target {
    // Members are initialised in the order they are declared below, and the instance needs the
    // other three, so it must stay last. "@static" leaves the object null, for members that belong
    // to the type.
    Target(Playthrough& game, const Words& words)
        : object(words.Text(0) == "@static" ? nullptr : &game.Find(words.Text(0))),
          name(words.Text(1)),
          reader(object),
          instance(FindInstance(object, name, reader)) {}

    /// The field's value, with an enumerator as its name and a handle as its object's path.
    Value Shown() const {
        const FieldInfo* field = instance.type->FindField(name.member);
        if (!field || !(instance.self || field->shared)) throw PlaytestFailure("there is no such field");
        const Value value = field->write(instance.self);
        if (!field->enumerators) return ParseJson(ToJson(value));
        return std::string(detail::EnumeratorName(field->enumerators(), static_cast<int>(value.Number())));
    }

    Object* object;
    MemberName name;
    Reader reader;
    Instance instance;
};

/// Holds `actual` against the words from the third on: a value, or one of != < <= > >= ~ and a value.
bool Satisfies(const Value& actual, const Words& words) {
    // Three words mean equality with the third; with four, the third is the relation and the
    // fourth the value.
    const std::string relation = words.Count() > 3 ? words.Text(2) : "==";
    const Value wanted = words.AsValue(words.Count() > 3 ? 3 : 2);
    // A text field also matches a word that was parsed as something else: the text 3 equals the
    // number 3, whose JSON reads the same.
    const bool equal = actual == wanted || (actual.If<std::string>() && actual.Text() == ToJson(wanted));
    if (relation == "==" || relation == "!=") return equal == (relation == "==");
    if (relation == "~") return ToJson(actual).find(words.Text(3)) != std::string::npos;
    if (!actual.IsNumber() || !wanted.IsNumber()) throw PlaytestFailure("only numbers can be ordered");
    // One comparison serves both opposites: for 5 and 5, "less than" is false, so "<" fails and
    // ">=" holds.
    if (relation == "<" || relation == ">=") return (actual.Number() < wanted.Number()) == (relation == "<");
    if (relation == ">" || relation == "<=") return (actual.Number() > wanted.Number()) == (relation == ">");
    throw PlaytestFailure("unknown comparison " + relation);
}

void Expect(Playthrough& game, const Words& words) {
    const Value actual = Target(game, words).Shown();
    if (!Satisfies(actual, words)) throw PlaytestFailure("it is " + ToJson(actual));
}

/// "until scene NAME" or "until OBJECT Component.field [RELATION] VALUE".
void Until(Playthrough& game, const Words& words) {
    if (words.Text(0) == "scene") {
        const auto isOpen = [&] { return game.GetEngine().SceneName() == words.Text(1); };
        if (!game.WaitUntil(isOpen, kDefaultPatience)) throw PlaytestFailure("it is " + game.GetEngine().SceneName());
        return;
    }
    // A PlaytestFailure counts as "not yet", even for a missing object, so a script can wait for
    // something to be spawned; a misspelt name just uses up the patience.
    const auto holds = [&] {
        try {
            Expect(game, words);
            return true;
        } catch (const PlaytestFailure&) {
            return false;
        }
    };
    // Checking once more outside the catch throws the failure that says what the value is or what
    // is missing.
    if (!game.WaitUntil(holds, kDefaultPatience)) Expect(game, words);
}

void Call(Playthrough& game, const Words& words) {
    Target target(game, words);
    Value::List arguments;
    for (std::size_t i = 2; i < words.Count(); ++i) {
        arguments.push_back(words.Text(i) == "@player" ? Value(Ref<Entity>(game.Find("@player"))) : words.AsValue(i));
    }
    CallMember(target.instance, target.name, arguments, target.reader);
}

void Spawn(Playthrough&, const Words& words) {
    const Vec3 position{words.Number(1), words.Number(2), words.Number(3)};
    if (!Instantiate(words.Text(0), {.position = position, .name = words.Count() > 4 ? words.Text(4) : ""})) {
        throw PlaytestFailure("it could not be made");
    }
}

void PrintTree(const Object& object) {
    // An inactive object hides its whole subtree, even when the command named that object.
    if (!object.IsActive()) return;
    std::string line = object.Path();
    for (const auto& component : object.Components()) line += " " + component->GetType().name;
    Print(line);
    for (const Object* child : object.ChildSpan()) PrintTree(*child);
}

void Tree(Playthrough& game, const Words& words) {
    if (words.Count() > 0) return PrintTree(game.Find(words.Text(0)));
    for (const Ref<Object>& root : RootObjects()) PrintTree(*root);
}

/// "restart [SCENE] [DAYS]".
void Restart(Playthrough& game, const Words& words) {
    const bool hasScene = words.Count() > 0 && !words.IsNumber(0);
    // hasScene doubles as the index of the days: "restart 2" reads word 0, "restart Menu 2" reads
    // word 1.
    game.Restart(hasScene ? words.Text(0) : "", words.IsNumber(hasScene) ? words.Number(hasScene) : 0);
}

const RegisterScriptCommand commands[] = {
    {"wait", [](Playthrough& game, const Words& words) { game.Wait(words.Number(0)); }},
    {"frames", [](Playthrough& game, const Words& words) { game.Step(static_cast<int>(words.Number(0))); }},
    {"scene", [](Playthrough& game, const Words&) { Print(game.GetEngine().SceneName()); }},
    {"print", [](Playthrough& game, const Words& words) { Print(ToJson(Target(game, words).Shown())); }},
    {"expect-error", [](Playthrough& game, const Words& words) { game.ExpectError(words.Rest()); }},
    {"expect", Expect},
    {"until", Until},
    {"set", Call},
    {"call", Call},
    {"spawn", Spawn},
    {"tree", Tree},
    {"restart", Restart},
};

}  // namespace
}  // namespace Tavrisk
