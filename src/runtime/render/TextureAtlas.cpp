/*
 * Keeps an ordered map from names to regions of one texture, filled from XML or by hand, and finds
 * them by exact name or by prefix. XML entries are read one by one and end in `addRegion`, which
 * checks the bounds and makes the sub-texture. A bad entry is logged and passed over, so the rest
 * still load. The regions share the atlas texture as parent, so disposing it affects them
 * together.
 */
#include "runtime/render/TextureAtlas.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "runtime/app/Log.h"

namespace rt {
namespace {

// Reads a numeric attribute; false when present but not a finite number.
bool readNumber(const pugi::xml_node& node, const char* name, double& out) {
    pugi::xml_attribute attr = node.attribute(name);
    out = 0;
    // A missing attribute counts as 0: without frame sizes there is no frame, and without a width
    // `addRegion` refuses the region.
    if (!attr) return true;
    const char* text = attr.value();
    const char* last = text + std::strlen(text);
    double value = 0;
    // A plain number read whole reads as strtod reads it, at a fraction of
    // the cost; anything else (spaces, a sign, hex, a unit after) goes to strtod.
    auto [stop, error] = std::from_chars(text, last, value);
    // "12px" stops at the p and strtod still gives 12; "px" or an empty value is refused.
    if (error != std::errc() || stop != last) {
        char* end = nullptr;
        value = std::strtod(text, &end);
        if (end == text) return false;
    }
    // Both parsers accept words such as "inf" and "nan", which would upset the bounds tests later.
    if (!std::isfinite(value)) return false;
    out = value;
    return true;
}

}  // namespace

TextureAtlas::TextureAtlas(TexturePtr texture) : _texture(std::move(texture)) {
    // The member is tested because the parameter has been moved from; the XML constructor
    // delegates here and gets the same check.
    if (!_texture) throw std::invalid_argument("TextureAtlas: texture is null");
}

TextureAtlas::TextureAtlas(TexturePtr texture, const pugi::xml_node& atlasXml)
    : TextureAtlas(std::move(texture)) {
    readXml(atlasXml);
}

std::optional<TextureAtlas> TextureAtlas::fromXmlText(TexturePtr texture, std::string_view xmlText) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(xmlText.data(), xmlText.size());
    if (!parsed) {
        traceErrorf("TextureAtlas: unreadable XML: {}", parsed.description());
        return std::nullopt;
    }
    // Unreadable XML gives nullopt, but a null texture still throws here.
    return TextureAtlas(std::move(texture), doc.document_element());
}

void TextureAtlas::readXml(const pugi::xml_node& atlasXml) {
    for (pugi::xml_node sub : atlasXml.children("SubTexture")) {
        std::string name = sub.attribute("name").value();
        double x, y, w, h, fx, fy, fw, fh;
        // Reading stops at the first bad number and leaves the later variables unset, so they must
        // not be used unless `numbers` is true.
        bool numbers = readNumber(sub, "x", x) && readNumber(sub, "y", y) && readNumber(sub, "width", w) &&
                       readNumber(sub, "height", h) && readNumber(sub, "frameX", fx) &&
                       readNumber(sub, "frameY", fy) && readNumber(sub, "frameWidth", fw) &&
                       readNumber(sub, "frameHeight", fh);
        if (name.empty() || !numbers) {
            traceErrorf("TextureAtlas: malformed region '{}'", name);
            continue;
        }
        std::optional<Rectangle> frame;
        if (fw > 0 && fh > 0) frame = Rectangle{fx, fy, fw, fh};
        try {
            addRegion(name, {x, y, w, h}, frame, sub.attribute("rotated").as_bool(false));
        } catch (const std::invalid_argument& e) {
            traceErrorf("TextureAtlas: {}", e.what());
        }
    }
}

TexturePtr TextureAtlas::getTexture(const std::string& name) const {
    auto it = _regions.find(name);
    return it == _regions.end() ? nullptr : it->second;
}

template <typename F>
void TextureAtlas::forPrefix(std::string_view prefix, F&& f) const {
    // Names sharing a prefix lie side by side in the map. For "walk_" among "run_1", "walk_1",
    // "walk_2" and "wave", the loop starts at "walk_1" and ends at "wave"; an empty prefix visits
    // every entry.
    for (auto it = _regions.lower_bound(prefix); it != _regions.end(); ++it) {
        if (it->first.compare(0, prefix.size(), prefix) != 0) break;
        f(*it);
    }
}

std::vector<TexturePtr> TextureAtlas::getTextures(std::string_view prefix) const {
    std::vector<TexturePtr> out;
    forPrefix(prefix, [&](const auto& entry) { out.push_back(entry.second); });
    return out;
}

std::vector<std::string> TextureAtlas::getNames(std::string_view prefix) const {
    std::vector<std::string> out;
    forPrefix(prefix, [&](const auto& entry) { out.push_back(entry.first); });
    return out;
}

void TextureAtlas::addRegion(const std::string& name, const Rectangle& region, std::optional<Rectangle> frame,
                             bool rotated) {
    double tw = _texture->width(), th = _texture->height();
    if (region.x < 0 || region.y < 0 || region.width <= 0 || region.height <= 0 || region.right() > tw ||
        region.bottom() > th)
        throw std::invalid_argument("region '" + name + "' is empty or lies outside the atlas texture");
    // A repeated name replaces the earlier region; textures already given out for it live on with
    // their holders.
    _regions[name] = Texture::fromRegion(_texture, region, frame, rotated);
}

void TextureAtlas::removeRegion(const std::string& name) {
    auto it = _regions.find(name);
    if (it != _regions.end()) _regions.erase(it);
}

void TextureAtlas::dispose() {
    // The names stay in the map, so `getTexture` still returns the regions, now disposed.
    _texture->dispose();
}

}  // namespace rt
