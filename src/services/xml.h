#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tavrisk {

/// An XML element with its attributes and child elements, in document order; a document is its root element.
struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;

    /// The root of `text`; nothing when it is not well-formed or is nested absurdly deep.
    static std::optional<XmlElement> Parse(std::string_view text);

    /// The element on one line, escaped, without a declaration.
    std::string ToString() const;

    std::optional<std::string> Attribute(std::string_view attributeName) const;
};

}  // namespace Tavrisk
