/*
 * Parses XML text with pugixml and reads it by dotted key paths. A walk that finds nothing yields
 * pugixml's empty node, whose text and attributes read as empty strings, so lookups go through
 * without checks in between.
 */
#include "runtime/codec/XmlTree.h"

#include <fmt/format.h>

namespace rt {

XmlTree XmlTree::parse(std::string_view text) {
    auto doc = std::make_shared<pugi::xml_document>();
    // load_buffer works on its own copy, so the caller's text need not outlive this call.
    pugi::xml_parse_result result =
        doc->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) throw DecodeError(fmt::format("XML: {} at offset {}", result.description(), result.offset));
    if (!doc->document_element()) throw DecodeError("XML: no root element");
    return XmlTree(std::move(doc));
}

pugi::xml_node XmlTree::find(pugi::xml_node from, std::string_view keyPath) {
    pugi::xml_node node = from;
    while (node && !keyPath.empty()) {
        size_t dot = keyPath.find('.');
        // With no dot left the count is npos, which takes the whole rest; pugixml needs the copy
        // because it wants a terminated string.
        std::string name(keyPath.substr(0, dot));
        // An empty name, as in ".a" or "a..b", matches nothing.
        if (name.empty()) return {};
        node = node.child(name.c_str());
        keyPath = dot == std::string_view::npos ? std::string_view() : keyPath.substr(dot + 1);
        if (dot != std::string_view::npos && keyPath.empty()) return {};  // a trailing "."
    }
    return node;
}

std::string XmlTree::textOf(pugi::xml_node node) {
    std::string text;
    // For "a<b>x</b>c" this gives "ac".
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
    return text;
}

std::string XmlTree::attribute(std::string_view keyPath, std::string_view name) const {
    return node(keyPath).attribute(std::string(name).c_str()).value();
}

}  // namespace rt
