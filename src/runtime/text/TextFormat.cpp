/*
 * Turns alignment and sizing names into enum values by exact, case-sensitive comparison; a name
 * that matches none of them gives nullopt, which leaves the fallback to the caller.
 */
#include "runtime/text/TextFormat.h"

namespace rt {

std::optional<HAlign> hAlignFromName(std::string_view name) {
    if (name == "left") return HAlign::Left;
    if (name == "center") return HAlign::Center;
    if (name == "right") return HAlign::Right;
    return std::nullopt;
}

std::optional<VAlign> vAlignFromName(std::string_view name) {
    if (name == "top") return VAlign::Top;
    if (name == "center") return VAlign::Center;
    if (name == "bottom") return VAlign::Bottom;
    return std::nullopt;
}

// Case matters here too: "bothDirections" is found, "bothdirections" gives nullopt.
std::optional<AutoSize> autoSizeFromName(std::string_view name) {
    if (name == "none") return AutoSize::None;
    if (name == "horizontal") return AutoSize::Horizontal;
    if (name == "vertical") return AutoSize::Vertical;
    if (name == "bothDirections") return AutoSize::Both;
    return std::nullopt;
}

}  // namespace rt
