#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/render/Texture.h"

namespace pugi {
class xml_node;
}

namespace rt {

// Named regions of one texture, described by the usual XML:
// <TextureAtlas imagePath="..."><SubTexture name x y width height
//   frameX frameY frameWidth frameHeight rotated/></TextureAtlas>
class TextureAtlas {
public:
    explicit TextureAtlas(TexturePtr texture);
    // Regions that are malformed or lie outside the texture are skipped with an error line.
    TextureAtlas(TexturePtr texture, const pugi::xml_node& atlasXml);
    static std::optional<TextureAtlas> fromXmlText(TexturePtr texture, std::string_view xmlText);

    const TexturePtr& texture() const { return _texture; }

    TexturePtr getTexture(const std::string& name) const;
    // Regions whose names begin with `prefix`, in name order.
    std::vector<TexturePtr> getTextures(std::string_view prefix = {}) const;
    std::vector<std::string> getNames(std::string_view prefix = {}) const;
    size_t size() const { return _regions.size(); }

    // `region` in the atlas texture's pixels; `frame` as in Texture::fromRegion.
    void addRegion(const std::string& name, const Rectangle& region, std::optional<Rectangle> frame = {},
                   bool rotated = false);
    void removeRegion(const std::string& name);

    // Releases the atlas texture's pixels; its regions then draw nothing.
    void dispose();

private:
    void readXml(const pugi::xml_node& atlasXml);
    template <typename F>
    void forPrefix(std::string_view prefix, F&& f) const;

    TexturePtr _texture;
    std::map<std::string, TexturePtr, std::less<>> _regions;
};

}  // namespace rt
