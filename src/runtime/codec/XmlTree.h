#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "runtime/codec/DecodeError.h"

namespace rt {

// A parsed XML document with key-path access as the language tables use it:
// "alert.title.hint" names the element `hint` inside `title` inside `alert`
// directly below the root, and reads as that element's text. A path that
// matches nothing reads as "". Copies share one document.
class XmlTree {
public:
    // Throws DecodeError for malformed text or a document without a root.
    static XmlTree parse(std::string_view text);

    pugi::xml_node root() const { return _doc->document_element(); }
    // The element at the path (the root for ""); an empty node when missing.
    pugi::xml_node node(std::string_view keyPath) const { return find(root(), keyPath); }
    std::string get(std::string_view keyPath) const { return textOf(node(keyPath)); }
    std::string attribute(std::string_view keyPath, std::string_view name) const;

    // The same walk from any element: child names separated by ".".
    static pugi::xml_node find(pugi::xml_node from, std::string_view keyPath);
    // The element's own text and CDATA, without that of its children.
    static std::string textOf(pugi::xml_node node);

private:
    explicit XmlTree(std::shared_ptr<pugi::xml_document> doc) : _doc(std::move(doc)) {}

    std::shared_ptr<pugi::xml_document> _doc;
};

}  // namespace rt
