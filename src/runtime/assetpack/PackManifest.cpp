/*
 * Parses pack.json in two stages. `parse` checks the top level, reads the atlas list and keeps
 * each element's JSON unread, checking only its name's prefix; `readElements` later turns a slice
 * of those into typed definitions, so the work can be spread over several calls. Both read objects
 * through `Fields`, which records the members asked for, so `finish` must come after the last
 * read. Refusals are PackErrors that say where in the file they arose. References between elements
 * are checked by prefix here, not for whether the element exists.
 */
#include "runtime/assetpack/PackManifest.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "runtime/assetpack/PackError.h"

namespace rt {

using nlohmann::json;

// The element bodies as raw JSON. `parse` admits only names with a known prefix, which
// `readElements` relies on; the bodies stay unchecked until then.
struct PackManifest::Elements {
    // In name order (a JSON object holds each name once).
    std::vector<std::pair<std::string, json>> entries;
};

namespace {

// Does not return, so the checks below can use a value right after testing it, with no else
// branch.
[[noreturn]] void refuse(const std::string& where, const std::string& what) {
    throw PackError(fmt::format("{}: {}", where, what));
}

// The members of one JSON object, read by name; members nobody asked for are
// refused, so that a misspelt member is an error rather than a silent default.
class Fields {
public:
    // Keeps a pointer to `value` and does not copy it, so the JSON must outlive this object.
    Fields(const json& value, std::string where) : _where(std::move(where)) {
        if (!value.is_object()) refuse(_where, "expected an object");
        _object = &value;
    }

    const std::string& where() const { return _where; }

    const json* get(const char* key) {
        // Noted even when the member is absent, which does no harm, as `finish` walks the members
        // present. Only a view is kept, so `key` must outlive this object; string literals do.
        _read.push_back(key);
        auto it = _object->find(key);
        return it == _object->end() ? nullptr : &*it;
    }

    double number(const char* key, double fallback) {
        const json* v = get(key);
        if (!v) return fallback;
        // A member written as null is present but not a number, so it is refused and does not fall
        // back.
        if (!v->is_number()) refuse(_where, fmt::format("'{}' must be a number", key));
        double d = v->get<double>();
        if (!std::isfinite(d)) refuse(_where, fmt::format("'{}' must be finite", key));
        return d;
    }

    // An absent size reads as 0, which the definitions take as keeping the element's own size.
    double size(const char* key) {
        double d = number(key, 0);
        if (d < 0) refuse(_where, fmt::format("'{}' must not be negative", key));
        return d;
    }

    // For example 90 becomes 90 * pi / 180, about 1.571.
    double degrees(const char* key) { return number(key, 0) * std::numbers::pi / 180.0; }

    std::string text(const char* key, const std::string& fallback = {}) {
        const json* v = get(key);
        if (!v) return fallback;
        if (!v->is_string()) refuse(_where, fmt::format("'{}' must be a text", key));
        return v->get<std::string>();
    }

    std::string requiredText(const char* key) {
        // Tested apart from `text`, which would turn a missing member into an empty one and give
        // the wrong message. `text` still has to run, as it records the name for `finish`.
        if (!_object->contains(key)) refuse(_where, fmt::format("'{}' is missing", key));
        std::string s = text(key);
        if (s.empty()) refuse(_where, fmt::format("'{}' must not be empty", key));
        return s;
    }

    bool flag(const char* key, bool fallback) {
        const json* v = get(key);
        if (!v) return fallback;
        // 0 and 1 are numbers in JSON, not booleans, and are refused.
        if (!v->is_boolean()) refuse(_where, fmt::format("'{}' must be true or false", key));
        return v->get<bool>();
    }

    // "#RRGGBB".
    uint32_t color(const char* key, uint32_t fallback) {
        std::string s = text(key);
        // An empty text counts as absent.
        if (s.empty()) return fallback;
        bool ok = s.size() == 7 && s[0] == '#';
        uint32_t rgb = 0;
        for (size_t i = 1; ok && i < s.size(); ++i) {
            char c = s[i];
            int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
            ok = digit >= 0;
            // Each digit shifts the earlier ones up by four bits: "#FF8000" grows 0xF, 0xFF, 0xFF8
            // and so on to 0xFF8000. A bad digit spoils `rgb`, but `ok` then ends the loop and the
            // value is refused.
            rgb = rgb << 4 | uint32_t(digit);
        }
        if (!ok) refuse(_where, fmt::format("'{}' must be a colour written #RRGGBB", key));
        return rgb;
    }

    // Call it after the last read: a member not yet asked for counts as unknown. "colour" in place
    // of "color" is refused here, where `color` alone would have used its fallback.
    void finish() const {
        for (const auto& [key, value] : _object->items())
            if (std::find(_read.begin(), _read.end(), key) == _read.end())
                refuse(_where, fmt::format("unknown member '{}'", key));
    }

private:
    const json* _object = nullptr;
    std::string _where;
    // The names asked for, few: a list searched costs less than a set built.
    std::vector<std::string_view> _read;
};

// The values already in `style` are the defaults. There is no `finish` here because a text child
// reads its style from the same object as its position; the caller finishes.
void readTextStyle(Fields& f, PackTextStyle& style) {
    style.text = f.text("text");
    style.fontSize = f.number("size", style.fontSize);
    if (!(style.fontSize > 0)) refuse(f.where(), "'size' must be above 0");
    style.color = f.color("color", style.color);
    style.bold = f.flag("bold", style.bold);
    std::string align = f.text("align", "center");
    std::optional<HAlign> a = hAlignFromName(align);
    if (!a) refuse(f.where(), fmt::format("'align' must be left, center or right, not '{}'", align));
    style.align = *a;
}

std::string skinName(Fields& f, const char* key, bool required) {
    std::string name = required ? f.requiredText(key) : f.text(key);
    // Only an optional skin can be empty at this point, and empty means there is none.
    if (name.empty()) return name;
    std::optional<PackElementKind> kind = packKindOfName(name);
    // An unknown prefix gives an empty optional, which equals neither kind and is refused too.
    if (kind != PackElementKind::Image && kind != PackElementKind::Scale9)
        refuse(f.where(), fmt::format("'{}' must name an img_ or s9_ element, not '{}'", key, name));
    return name;
}

PackImageDef readImage(Fields& f) {
    return PackImageDef{f.requiredText("texture")};
}

PackScale9Def readScale9(Fields& f) {
    PackScale9Def def;
    def.texture = f.requiredText("texture");
    const json* grid = f.get("grid");
    if (!grid || !grid->is_array() || grid->size() != 4)
        refuse(f.where(), "'grid' must be [x, y, width, height]");
    double g[4];
    for (size_t i = 0; i < 4; ++i) {
        const json& v = (*grid)[i];
        // The type is tested first: `get<double>` on a text or list would throw the JSON library's
        // exception, not a PackError.
        if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < 0)
            refuse(f.where(), "'grid' must hold four numbers of 0 or more");
        g[i] = v.get<double>();
    }
    def.grid = Rectangle{g[0], g[1], g[2], g[3]};
    def.width = f.size("width");
    def.height = f.size("height");
    return def;
}

PackButtonDef readButton(Fields& f) {
    PackButtonDef def;
    def.normal = skinName(f, "normal", true);
    def.down = skinName(f, "down", false);
    def.disabled = skinName(f, "disabled", false);
    def.width = f.size("width");
    def.height = f.size("height");
    if (const json* label = f.get("label")) {
        // The label is an object of its own and needs its own `finish`; the button's covers only
        // the button's members.
        Fields lf(*label, f.where() + " label");
        readTextStyle(lf, def.label);
        lf.finish();
    }
    return def;
}

PackMovieClipDef readMovieClip(Fields& f) {
    PackMovieClipDef def;
    const json* frames = f.get("frames");
    // An empty list is refused, so a definition read here has at least one frame.
    if (!frames || !frames->is_array() || frames->empty())
        refuse(f.where(), "'frames' must be a list of one or more region names");
    for (const json& frame : *frames) {
        if (!frame.is_string() || frame.get<std::string>().empty())
            refuse(f.where(), "every frame must be a region name");
        def.frames.push_back(frame.get<std::string>());
    }
    def.fps = f.number("fps", def.fps);
    if (!(def.fps > 0)) refuse(f.where(), "'fps' must be above 0");
    def.loop = f.flag("loop", def.loop);
    return def;
}

std::optional<PackChildKind> childKindOfName(std::string_view name) {
    if (name == "image") return PackChildKind::Image;
    if (name == "s9") return PackChildKind::Scale9;
    if (name == "sprite") return PackChildKind::Sprite;
    if (name == "button") return PackChildKind::Button;
    if (name == "movieclip") return PackChildKind::MovieClip;
    if (name == "text") return PackChildKind::Text;
    return std::nullopt;
}

// The element kind a child kind refers to (text refers to none).
std::optional<PackElementKind> elementKindOf(PackChildKind kind) {
    switch (kind) {
        case PackChildKind::Image:
            return PackElementKind::Image;
        case PackChildKind::Scale9:
            return PackElementKind::Scale9;
        case PackChildKind::Sprite:
            return PackElementKind::Sprite;
        case PackChildKind::Button:
            return PackElementKind::Button;
        case PackChildKind::MovieClip:
            return PackElementKind::MovieClip;
        case PackChildKind::Text:
            return std::nullopt;
    }
    return std::nullopt;
}

PackLayoutChild readChild(const json& value, const std::string& where) {
    Fields f(value, where);
    PackLayoutChild child;
    child.name = f.text("name");
    std::string kindName = f.requiredText("kind");
    std::optional<PackChildKind> kind = childKindOfName(kindName);
    if (!kind)
        refuse(where,
               fmt::format("unknown kind '{}' (image, s9, sprite, button, movieclip or text)", kindName));
    child.kind = *kind;
    if (std::optional<PackElementKind> elementKind = elementKindOf(child.kind)) {
        child.element = f.requiredText("element");
        // Kind and prefix must agree: a "button" child naming "img_ok" is refused.
        if (packKindOfName(child.element) != elementKind)
            refuse(where, fmt::format("a {} child needs a {} element, not '{}'", kindName,
                                      packKindPrefix(*elementKind), child.element));
    }
    child.x = f.number("x", 0);
    child.y = f.number("y", 0);
    child.scaleX = f.number("scaleX", 1);
    child.scaleY = f.number("scaleY", 1);
    child.skewX = f.degrees("skewX");
    child.skewY = f.degrees("skewY");
    child.rotation = f.degrees("rotation");
    child.alpha = f.number("alpha", 1);
    if (child.alpha < 0 || child.alpha > 1) refuse(where, "'alpha' must lie between 0 and 1");
    // Other kinds never ask for a size, so `finish` refuses a width or height given to them.
    if (child.kind == PackChildKind::Scale9 || child.kind == PackChildKind::Text) {
        child.width = f.size("width");
        child.height = f.size("height");
    }
    if (child.kind == PackChildKind::Text) {
        // A text has no element to take a size from, so 0 cannot stand for one here.
        if (child.width <= 0 || child.height <= 0) refuse(where, "a text child needs a width and a height");
        readTextStyle(f, child.text);
    }
    f.finish();
    return child;
}

PackSpriteDef readSprite(Fields& f) {
    PackSpriteDef def;
    const json* children = f.get("children");
    if (!children || !children->is_array()) refuse(f.where(), "'children' must be a list");
    // Children keep the order of the list; error messages count them from 0.
    for (size_t i = 0; i < children->size(); ++i)
        def.children.push_back(readChild((*children)[i], fmt::format("{} child {}", f.where(), i)));
    return def;
}

// Finishes and files one definition. `def` is an argument, so its reader has asked for its members
// before `finish` runs in the body; calling `finish` earlier would refuse them as unknown.
template <typename Def>
void readInto(Fields& f, const std::string& name, Def def, std::map<std::string, Def, std::less<>>& table) {
    f.finish();
    // `emplace` keeps an entry already there, so reading a slice twice into the same tables leaves
    // the first.
    table.emplace(name, std::move(def));
}

}  // namespace

// These are defined here, where `Elements` is complete, as the unique_ptr needs that to destroy
// it. A moved-from manifest holds no `_elements`: it may be destroyed or assigned to, but
// `numElements` and `readElements` would dereference null.
PackManifest::PackManifest() : _elements(std::make_unique<Elements>()) {}
PackManifest::PackManifest(PackManifest&&) noexcept = default;
PackManifest& PackManifest::operator=(PackManifest&&) noexcept = default;
PackManifest::~PackManifest() = default;

PackManifest PackManifest::parse(std::string_view text) {
    json root;
    try {
        root = json::parse(text.begin(), text.end());
    } catch (const json::exception& e) {
        throw PackError(fmt::format("pack.json is not JSON: {}", e.what()));
    }
    Fields f(root, "pack.json");
    const json* format = f.get("format");
    // An integer is required, so a number written with a decimal point is refused even when its
    // value is equal.
    if (!format || !format->is_number_integer() || format->get<int64_t>() != FORMAT)
        refuse("pack.json", fmt::format("'format' must be {}", FORMAT));

    PackManifest manifest;
    const json* atlases = f.get("atlases");
    if (!atlases || !atlases->is_array() || atlases->empty())
        refuse("pack.json", "'atlases' must list one or more atlases");
    for (size_t i = 0; i < atlases->size(); ++i) {
        Fields af((*atlases)[i], fmt::format("pack.json atlas {}", i));
        AtlasFile file{af.requiredText("image"), af.requiredText("regions")};
        af.finish();
        manifest._atlases.push_back(std::move(file));
    }

    const json* elements = f.get("elements");
    if (!elements || !elements->is_object()) refuse("pack.json", "'elements' must be an object");
    // The values are moved out of the parsed tree, not copied: they are read later, a slice at a time.
    json& values = root["elements"];
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (!packKindOfName(it.key()))
            refuse("pack.json",
                   fmt::format("element '{}' has no kind prefix (spr_, img_, s9_, btn_, mc_)", it.key()));
        // Moving empties the inner values only; the top-level names that `finish` checks below
        // stay in place.
        manifest._elements->entries.emplace_back(it.key(), std::move(it.value()));
    }
    f.finish();
    return manifest;
}

size_t PackManifest::numElements() const {
    return _elements->entries.size();
}

// Reads up to `count` elements from index `from`: with 10 elements, from 8 and count 5 read 8 and
// 9, and a `from` past the end reads none. The kept JSON is not used up. When an element is
// refused, those read before it stay in `defs`.
void PackManifest::readElements(size_t from, size_t count, PackDefinitions& defs) const {
    const auto& entries = _elements->entries;
    // `i - from < count` cannot overflow, where `from + count` could for a very large count.
    for (size_t i = from; i < entries.size() && i - from < count; ++i) {
        const auto& [name, value] = entries[i];
        Fields f(value, fmt::format("element '{}'", name));
        // The optional holds a kind for each name `parse` let in, so it is read without a test.
        switch (*packKindOfName(name)) {
            case PackElementKind::Sprite:
                readInto(f, name, readSprite(f), defs.sprites);
                break;
            case PackElementKind::Image:
                readInto(f, name, readImage(f), defs.images);
                break;
            case PackElementKind::Scale9:
                readInto(f, name, readScale9(f), defs.scale9s);
                break;
            case PackElementKind::Button:
                readInto(f, name, readButton(f), defs.buttons);
                break;
            case PackElementKind::MovieClip:
                readInto(f, name, readMovieClip(f), defs.movieClips);
                break;
        }
    }
}

}  // namespace rt
