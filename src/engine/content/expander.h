#pragma once

#include "engine/content/content.h"

namespace Tavrisk {

/// Works "extends", "params", "with", "if" and "unless" into a definition.
class Expander {
public:
    Expander(const Content& content, std::string_view kind, std::string origin);

    /// The indexed definition `name`, given `arguments` for its parameters.
    Value Named(const std::string& name, const Value& arguments = {});
    /// A definition as it is written.
    Value Written(const Value& definition, const Value& arguments = {});

private:
    void Overlay(Value& base, const Value& overlay, bool isObject);
    void OverlayChildren(Value& children, const Value& overlay);
    void OverlayChild(Value& children, const std::string& name, const Value& child);

    const Content& content;
    std::string kind;
    /// Whether this kind's definitions are objects, whose children are expanded too.
    bool objects;
    Reader reader;
    std::vector<std::string> chain;
};

/// `body` with every "$name", "${name}", "$$name" and "$(arithmetic)" replaced from the map `parameters`.
Value Substitute(const Value& body, const Value& parameters, Reader& reader);

}  // namespace Tavrisk
