#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/geom/Rectangle.h"
#include "runtime/text/TextFormat.h"

namespace rt {

// The element kinds of an asset pack; an element's name begins with the
// prefix of its kind ("spr_", "img_", "s9_", "btn_", "mc_").
enum class PackElementKind { Sprite, Image, Scale9, Button, MovieClip };

// The kind a name's prefix stands for, or nothing for another prefix.
std::optional<PackElementKind> packKindOfName(std::string_view name);
std::string_view packKindPrefix(PackElementKind kind);

// The look of a text child or of a button's label.
struct PackTextStyle {
    std::string text;
    double fontSize = 12;
    uint32_t color = 0x000000;  // 0xRRGGBB
    bool bold = false;
    HAlign align = HAlign::Center;
};

// "img_": one atlas region.
struct PackImageDef {
    std::string texture;
};

// "s9_": an atlas region cut by a grid (in the region's pixels); a size of 0
// on a side keeps the region's size there.
struct PackScale9Def {
    std::string texture;
    Rectangle grid;
    double width = 0;
    double height = 0;
};

// "btn_": skins are "img_" or "s9_" elements of the same pack; a size of 0 on
// a side keeps the normal skin's size there.
struct PackButtonDef {
    std::string normal;
    std::string down;
    std::string disabled;
    double width = 0;
    double height = 0;
    PackTextStyle label;
};

// "mc_": atlas regions shown one after another.
struct PackMovieClipDef {
    std::vector<std::string> frames;
    double fps = 12;
    bool loop = true;
};

// The kind of one child of a sprite layout.
enum class PackChildKind { Image, Scale9, Sprite, Button, MovieClip, Text };

// One child of a sprite layout: what it is, its instance name and where it
// stands. Rotation and skew are in radians here (degrees in pack.json).
struct PackLayoutChild {
    std::string name;
    PackChildKind kind = PackChildKind::Image;
    std::string element;  // empty for text
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    double skewX = 0, skewY = 0;
    double rotation = 0;
    double alpha = 1;
    // Scale-9 and text children only; 0 keeps the element's own size.
    double width = 0, height = 0;
    PackTextStyle text;  // text children only
};

// "spr_": the children, bottom first.
struct PackSpriteDef {
    std::vector<PackLayoutChild> children;
};

// Every element of one pack by name, one table per kind.
struct PackDefinitions {
    std::map<std::string, PackSpriteDef, std::less<>> sprites;
    std::map<std::string, PackImageDef, std::less<>> images;
    std::map<std::string, PackScale9Def, std::less<>> scale9s;
    std::map<std::string, PackButtonDef, std::less<>> buttons;
    std::map<std::string, PackMovieClipDef, std::less<>> movieClips;

    bool has(std::string_view name) const;
    // Names that begin with `prefix`, in name order.
    std::vector<std::string> names(std::string_view prefix = {}) const;
    size_t size() const;
};

}  // namespace rt
