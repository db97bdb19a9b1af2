// A language table whose texts are their own key paths, for the keys a test
// names: "a.b.c" becomes <a><b><c>a.b.c</c></b></a>, keys sharing a head
// share its element.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace citypanel {

inline std::string keysXml(const std::vector<std::string>& keys) {
    struct Node {
        std::string text;
        std::map<std::string, std::unique_ptr<Node>> children;
    };
    Node root;
    for (const std::string& key : keys) {
        Node* at = &root;
        size_t start = 0;
        while (true) {
            const size_t dot = key.find('.', start);
            auto& child = at->children[key.substr(start, dot == std::string::npos ? dot : dot - start)];
            if (!child) child = std::make_unique<Node>();
            at = child.get();
            if (dot == std::string::npos) break;
            start = dot + 1;
        }
        at->text = key;
    }
    std::string out;
    const auto write = [&out](const auto& self, const Node& node) -> void {
        for (const auto& [name, child] : node.children) {
            out += "<" + name + ">" + child->text;
            self(self, *child);
            out += "</" + name + ">";
        }
    };
    write(write, root);
    return out;
}

}  // namespace citypanel
