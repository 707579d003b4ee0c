/*
 * Flattens a definition by laying its own keys over what it extends. Named looks up a base and
 * hands it to Written, which fills in parameters, calls Named for a further base and then
 * overlays, so values build up from the root to the leaf. For templates and scenes, Overlay sends
 * children to OverlayChild, which may start Written again.
 */
#include "engine/content/expander.h"

namespace Tavrisk {
namespace {

bool IsTruthy(const Value& value) {
    if (const bool* flag = value.If<bool>()) return *flag;
    return value.Number() != 0 || !value.Text().empty() || !value.Items().empty() || !value.Entries().empty();
}

bool IsDirective(std::string_view key) { return key == "extends" || key == "with" || key == "params"; }

}  // namespace

Expander::Expander(const Content& content, std::string_view kind, std::string origin)
    : content(content),
      kind(kind == "scenes" ? "templates" : kind),
      objects(this->kind == "templates"),
      reader(content, std::move(origin)) {}

Value Expander::Named(const std::string& name, const Value& arguments) {
    if (!content.Has(kind, name)) reader.Fail(fmt::format("extends \"{}\", which is not among the {}", name, kind));
    // The chain holds names still being expanded, so a template whose child extends that same
    // template fails here too. Siblings may share a base, since a finished name is popped.
    if (std::ranges::find(chain, name) != chain.end()) reader.Fail(fmt::format("\"{}\" extends itself", name));
    chain.push_back(name);
    Value expanded = Written(content.Written(kind, name), arguments);
    chain.pop_back();
    return expanded;
}

Value Expander::Written(const Value& definition, const Value& arguments) {
    if (!definition.If<Value::Map>()) return definition;
    Value parameters = definition["params"];
    Value passedOn;
    // Arguments declared here replace the defaults; the rest go to the base. With params {size: 1}
    // and arguments {size: 2, tint: "red"}, size becomes 2 and tint travels on.
    for (const auto& [name, value] : arguments.Entries())
        (parameters.Find(name) ? parameters : passedOn).Set(name, value);

    Value substituted;
    if (definition.Find("params")) substituted = Substitute(definition, parameters, reader);
    const Value& body = substituted.IsNull() ? definition : substituted;

    Value result = Value::Map();
    Value baseArguments = body["with"];
    if (!baseArguments.IsNull() && !baseArguments.If<Value::Map>()) reader.Fail("\"with\" is a map of arguments");
    // Passed-on arguments win over "with". Those left when there is no base fit no parameter and
    // are an error.
    for (const auto& [name, value] : passedOn.Entries()) baseArguments.Set(name, value);
    if (const Value* base = body.Find("extends")) {
        result = Named(base->Text(), baseArguments);
    } else if (!baseArguments.Entries().empty()) {
        reader.Fail(fmt::format("there is no parameter \"{}\"", baseArguments.Entries().front().first));
    }
    Value own = Value::Map();
    for (const auto& [key, value] : body.Entries()) {
        if (!IsDirective(key)) own.If<Value::Map>()->emplace_back(key, value);
    }
    Overlay(result, own, objects);
    return result;
}

void Expander::Overlay(Value& base, const Value& overlay, bool isObject) {
    for (const auto& [key, value] : overlay.Entries()) {
        Value* inherited = base.Find(key);
        if (value.IsNull()) {
            base.Erase(key);
        } else if (isObject && key == "children") {
            OverlayChildren(inherited ? *inherited : base.Set(key, Value::Map()), value);
        } else if (key.size() > 1 && key.ends_with('+') && value.If<Value::List>()) {
            // Base tags [a] under "tags+": [b] give tags [a, b]. For a value that is not a list
            // the plus sign stays in the key.
            const std::string_view name = std::string_view(key).substr(0, key.size() - 1);
            Value::List items = base[name].Items();
            items.insert(items.end(), value.Items().begin(), value.Items().end());
            base.Set(name, std::move(items));
        } else if (value.If<Value::Map>()) {
            // An empty map is merged into as well, so that nulls and "+" lists inside the overlay
            // are worked out. Passing false makes a deeper "children" key plain data.
            Overlay(inherited && inherited->If<Value::Map>() ? *inherited : base.Set(key, Value::Map()), value, false);
        } else {
            base.Set(key, value);
        }
    }
}

void Expander::OverlayChildren(Value& children, const Value& overlay) {
    if (!overlay.If<Value::List>() && !overlay.If<Value::Map>()) reader.Fail("children are a map or a list");
    for (const auto& [name, child] : overlay.Entries()) OverlayChild(children, name, child);
    std::map<std::string, int> counts;
    for (const Value& child : overlay.Items()) {
        const std::string stem = child.Find("extends") ? child["extends"].Text() : "object";
        // Picks a free name, so a listed child does not merge with an inherited one: if "crate 1"
        // exists, the first listed crate becomes "crate 2".
        std::string name;
        while (name.empty() || children.Find(name)) name = fmt::format("{} {}", stem, ++counts[stem]);
        OverlayChild(children, name, child);
    }
}

void Expander::OverlayChild(Value& children, const std::string& name, const Value& child) {
    const Reader::Step step(reader, name);
    const Value* condition = child.Find("if");
    if (child.IsNull() || (condition && !IsTruthy(*condition)) || IsTruthy(child["unless"]))
        return children.Erase(name);
    if (!child.If<Value::Map>()) reader.Fail("a child is a map");
    Value* result = children.Find(name);
    // Without "extends" the child amends the inherited one; with it, the inherited child is
    // replaced whole.
    if (result && !child.Find("extends")) {
        if (child.Find("with")) reader.Fail("\"with\" needs \"extends\" beside it");
        Overlay(*result, child, true);
    } else {
        result = &children.Set(name, Written(child));
    }
    result->Erase("if");
    result->Erase("unless");
}

}  // namespace Tavrisk
