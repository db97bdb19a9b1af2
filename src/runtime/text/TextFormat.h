#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };
// Horizontal and Both lay the text out on unwrapped lines and grow the field's
// width to fit; Vertical and Both grow its height.
enum class AutoSize { None, Horizontal, Vertical, Both };

// Names as the game writes them ("left", "center", "right"; "top", "center",
// "bottom"; "none", "horizontal", "vertical", "bothDirections").
std::optional<HAlign> hAlignFromName(std::string_view name);
std::optional<VAlign> vAlignFromName(std::string_view name);
std::optional<AutoSize> autoSizeFromName(std::string_view name);

// The largest font size markup may ask for anywhere.
inline constexpr double MAX_MARKUP_SIZE = 512;

// The look of one piece of text. `link` indexes the document's link targets.
struct TextStyle {
    double size = 12;
    uint32_t color = 0x000000;  // 0xRRGGBB
    bool bold = false;
    int link = -1;
    bool operator==(const TextStyle&) const = default;
};

// The field-wide settings the layout needs.
struct TextFormat {
    std::string fontName;
    TextStyle style;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;
    bool kerning = true;
    // The largest font size markup may ask for: server markup is not the field's to grow without end.
    double markupMaxSize = MAX_MARKUP_SIZE;
    bool operator==(const TextFormat&) const = default;
};

}  // namespace rt
