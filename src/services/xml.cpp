/*
 * Converts between XML text and a plain tree of elements, leaving parsing, escaping and output to
 * pugixml. Both directions recurse over the tree. Only element names, attributes and child
 * elements are carried over, so text between tags does not survive a round trip.
 */
#include "services/xml.h"

#include <pugixml.hpp>
#include <sstream>

namespace Tavrisk {
namespace {

constexpr int MAX_DEPTH = 64;  // documents come from the network, and reading them recurses

bool Read(const pugi::xml_node& node, int depth, XmlElement& element) {
    // The root has depth 0, so 65 nested levels pass and a 66th fails the whole document.
    if (depth > MAX_DEPTH) return false;
    element.name = node.name();
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        element.attributes.emplace_back(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node& child : node.children()) {
        // The reference from emplace_back stays valid during the recursion, because deeper calls
        // grow only the child's own list.
        if (child.type() == pugi::node_element && !Read(child, depth + 1, element.children.emplace_back()))
            return false;
    }
    return true;
}

void Write(const XmlElement& element, pugi::xml_node parent) {
    pugi::xml_node node = parent.append_child(element.name.c_str());
    for (const auto& [name, value] : element.attributes) node.append_attribute(name.c_str()) = value.c_str();
    for (const XmlElement& child : element.children) Write(child, node);
}

}  // namespace

std::optional<XmlElement> XmlElement::Parse(std::string_view text) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8)) return std::nullopt;
    XmlElement root;
    if (!Read(document.document_element(), 0, root)) return std::nullopt;
    return root;
}

std::string XmlElement::ToString() const {
    pugi::xml_document document;
    Write(*this, document);
    std::ostringstream text;
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return text.str();
}

std::optional<std::string> XmlElement::Attribute(std::string_view attributeName) const {
    for (const auto& [key, value] : attributes) {
        // If a name is repeated, the first one in the list wins.
        if (key == attributeName) return value;
    }
    return std::nullopt;
}

}  // namespace Tavrisk
