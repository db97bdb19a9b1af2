/*
 * Maps element names to kinds by their prefix, and looks names up across the per-kind tables of a
 * pack.
 */
#include "runtime/assetpack/PackElements.h"

#include <algorithm>

namespace rt {

std::optional<PackElementKind> packKindOfName(std::string_view name) {
    for (PackElementKind kind : {PackElementKind::Sprite, PackElementKind::Image, PackElementKind::Scale9,
                                 PackElementKind::Button, PackElementKind::MovieClip}) {
        std::string_view prefix = packKindPrefix(kind);
        // A bare prefix is no name: "img_" gives nothing, "img_a" gives Image.
        if (name.size() > prefix.size() && name.starts_with(prefix)) return kind;
    }
    return std::nullopt;
}

std::string_view packKindPrefix(PackElementKind kind) {
    switch (kind) {
        case PackElementKind::Sprite:
            return "spr_";
        case PackElementKind::Image:
            return "img_";
        case PackElementKind::Scale9:
            return "s9_";
        case PackElementKind::Button:
            return "btn_";
        case PackElementKind::MovieClip:
            return "mc_";
    }
    // Reached only by a value outside the enumeration.
    return {};
}

namespace {

template <typename Table>
void collectNames(const Table& table, std::string_view prefix, std::vector<std::string>& out) {
    // Names sharing a prefix lie side by side in a sorted map, so the walk starts at the first
    // name not below the prefix and stops at the first that lacks it; an empty prefix takes the
    // whole table.
    for (auto it = table.lower_bound(prefix); it != table.end() && it->first.starts_with(prefix); ++it)
        out.push_back(it->first);
}

}  // namespace

bool PackDefinitions::has(std::string_view name) const {
    return sprites.contains(name) || images.contains(name) || scale9s.contains(name) ||
           buttons.contains(name) || movieClips.contains(name);
}

std::vector<std::string> PackDefinitions::names(std::string_view prefix) const {
    std::vector<std::string> out;
    collectNames(sprites, prefix, out);
    collectNames(images, prefix, out);
    collectNames(scale9s, prefix, out);
    collectNames(buttons, prefix, out);
    collectNames(movieClips, prefix, out);
    // Each table is sorted but their concatenation is not: "spr_a" would come before "btn_a".
    std::sort(out.begin(), out.end());
    return out;
}

size_t PackDefinitions::size() const {
    return sprites.size() + images.size() + scale9s.size() + buttons.size() + movieClips.size();
}

}  // namespace rt
