#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/assetpack/PackElements.h"
#include "runtime/render/Texture.h"

namespace rt {

class AssetStore;
class DisplayObject;
class Image;
class MovieClip;
class PackButton;
class Scale9Image;
class Sprite;

// One loaded pack: its textures (an AssetStore holding its atlases) and its
// element definitions. The constructor checks that every element can be
// built: regions exist, button skins and layout children name elements of the
// right kind in this pack, and nested layouts neither loop nor grow beyond
// MAX_LAYOUT_DEPTH levels or MAX_LAYOUT_NODES objects. Each create call builds
// new display objects; an element the pack lacks gives null.
class AssetPack {
public:
    static constexpr int MAX_LAYOUT_DEPTH = 32;
    static constexpr size_t MAX_LAYOUT_NODES = 20000;

    // Called with every movie clip built (for instance to add it to a juggler).
    using ClipHook = std::function<void(const std::shared_ptr<MovieClip>&)>;

    // Throws PackError when an element cannot be built.
    AssetPack(std::string name, std::shared_ptr<AssetStore> textures, PackDefinitions definitions);
    ~AssetPack();

    const std::string& name() const { return _name; }
    const std::shared_ptr<AssetStore>& textures() const { return _textures; }
    const PackDefinitions& definitions() const { return _defs; }
    void setClipHook(ClipHook hook) { _clipHook = std::move(hook); }

    bool hasElement(std::string_view name) const { return _defs.has(name); }
    TexturePtr getTexture(const std::string& name) const;

    // A layout's children carry their instance names, bottom first.
    std::shared_ptr<Sprite> createSprite(std::string_view name) const;
    std::shared_ptr<Image> createImage(std::string_view name) const;
    std::shared_ptr<Scale9Image> createS9Image(std::string_view name) const;
    std::shared_ptr<PackButton> createButton(std::string_view name) const;
    // Playing and looping as defined; it advances only on a juggler.
    std::shared_ptr<MovieClip> createMovieClip(std::string_view name) const;

    // Releases the pack's textures; objects already built then draw nothing.
    void dispose();

private:
    struct LayoutSize {
        int depth = 0;
        size_t nodes = 0;
    };
    void check() const;
    TexturePtr requireTexture(const std::string& name, const std::string& where) const;
    LayoutSize checkLayout(const std::string& name, int depth, std::map<std::string, LayoutSize>& done,
                           std::vector<std::string>& path) const;
    std::shared_ptr<DisplayObject> createSkin(const std::string& name) const;
    std::shared_ptr<DisplayObject> createChild(const PackLayoutChild& child) const;

    std::string _name;
    std::shared_ptr<AssetStore> _textures;
    PackDefinitions _defs;
    ClipHook _clipHook;
};

}  // namespace rt
