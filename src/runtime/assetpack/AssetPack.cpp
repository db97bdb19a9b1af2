/*
 * Turns a pack's element definitions into display objects. The constructor runs check(), so a bad
 * definition surfaces at load time and not in the middle of building a screen. The create methods
 * look a name up in their own definition map, fetch textures from the shared store and build new
 * objects. Layouts recurse: createSprite() calls createChild() for each child, which calls back
 * into the create method for that child's kind. The definitions are not changed after
 * construction.
 */
#include "runtime/assetpack/AssetPack.h"

#include <fmt/format.h>

#include <algorithm>

#include "runtime/assetpack/PackButton.h"
#include "runtime/assetpack/PackError.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/display/Image.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace rt {

AssetPack::AssetPack(std::string name, std::shared_ptr<AssetStore> textures, PackDefinitions definitions)
    : _name(std::move(name)), _textures(std::move(textures)), _defs(std::move(definitions)) {
    if (!_textures) throw std::invalid_argument("AssetPack: a pack needs its texture store");
    // Comes after the null test because it reads the store. When it throws, no AssetPack comes
    // into being.
    check();
}

AssetPack::~AssetPack() = default;

TexturePtr AssetPack::getTexture(const std::string& name) const {
    return _textures->getTexture(name);
}

// `where` is the element's name and heads the message. check() drops the returned texture; it
// needs only the throw.
TexturePtr AssetPack::requireTexture(const std::string& name, const std::string& where) const {
    TexturePtr texture = _textures->getTexture(name);
    if (!texture) throw PackError(fmt::format("{}: no atlas region '{}'", where, name));
    return texture;
}

// Stops at the first problem, so one run reports one error.
void AssetPack::check() const {
    for (const auto& [name, def] : _defs.images) requireTexture(def.texture, name);
    for (const auto& [name, def] : _defs.scale9s) requireTexture(def.texture, name);
    for (const auto& [name, def] : _defs.movieClips)
        for (const std::string& frame : def.frames) requireTexture(frame, name);
    // An empty skin name is allowed: createSkin() turns it into null, and that state is passed to
    // the button without a skin.
    for (const auto& [name, def] : _defs.buttons)
        for (const std::string* skin : {&def.normal, &def.down, &def.disabled})
            if (!skin->empty() && !_defs.has(*skin))
                throw PackError(fmt::format("{}: no skin element '{}'", name, *skin));
    // An empty element name passes because text children are built from the child itself. An
    // unknown name has to be refused before the walk below, which dereferences its lookup
    // untested.
    for (const auto& [name, def] : _defs.sprites)
        for (const PackLayoutChild& child : def.children)
            if (!child.element.empty() && !_defs.has(child.element))
                throw PackError(
                    fmt::format("{}: child '{}' names no element '{}'", name, child.name, child.element));
    // Shared by all root layouts, so each layout is measured once. `path` is empty again after
    // every successful root.
    std::map<std::string, LayoutSize> done;
    std::vector<std::string> path;
    for (const auto& [name, def] : _defs.sprites) checkLayout(name, 1, done, path);
}

// Measures a layout: `depth` counts levels with this layout as 1, `nodes` counts the objects below
// it without itself. A layout with one image and one nested sprite of two images gets depth 2 and
// nodes 1 + 1 + 2 = 4.
AssetPack::LayoutSize AssetPack::checkLayout(const std::string& name, int depth,
                                             std::map<std::string, LayoutSize>& done,
                                             std::vector<std::string>& path) const {
    // Names the outermost layout of the current walk, since the nested one may be within the limit
    // by itself.
    auto tooDeep = [&] {
        return PackError(fmt::format("{}: layouts nest deeper than {} levels",
                                     path.empty() ? name : path.front(), MAX_LAYOUT_DEPTH));
    };
    if (auto it = done.find(name); it != done.end()) {
        // A layout measured earlier can turn up again at a deeper level. With depth 3 it fits at
        // level 30 (30 + 3 - 1 = 32) but not at level 31, which would reach 33.
        if (depth + it->second.depth - 1 > MAX_LAYOUT_DEPTH) throw tooDeep();
        return it->second;
    }
    // `path` holds only the ancestors, so using one layout twice side by side is allowed; meeting
    // it among its own ancestors is a loop.
    if (std::find(path.begin(), path.end(), name) != path.end())
        throw PackError(fmt::format("{}: the layout contains itself", name));
    path.push_back(name);
    // Tested before descending, which also bounds this function's own recursion.
    if (depth > MAX_LAYOUT_DEPTH) throw tooDeep();
    LayoutSize size{1, 0};
    for (const PackLayoutChild& child : _defs.sprites.find(name)->second.children) {
        size.nodes += 1;
        if (child.kind == PackChildKind::Sprite) {
            LayoutSize inner = checkLayout(child.element, depth + 1, done, path);
            size.depth = std::max(size.depth, inner.depth + 1);
            size.nodes += inner.nodes;
        }
        // Tested after each child, not once at the end. The count can then never pass 20000 + 1 +
        // 20000 before it is refused, however often nested layouts multiply each other.
        if (size.nodes > MAX_LAYOUT_NODES)
            throw PackError(
                fmt::format("{}: the layout builds more than {} objects", name, MAX_LAYOUT_NODES));
    }
    // Leaves the path so that a sibling may use this layout again, and is recorded only now that
    // its size is complete.
    path.pop_back();
    done.emplace(name, size);
    return size;
}

// The recursion through createChild() ends because the constructor refused layouts that contain
// themselves.
std::shared_ptr<Sprite> AssetPack::createSprite(std::string_view name) const {
    auto it = _defs.sprites.find(name);
    if (it == _defs.sprites.end()) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    for (const PackLayoutChild& child : it->second.children) sprite->addChild(createChild(child));
    return sprite;
}

std::shared_ptr<Image> AssetPack::createImage(std::string_view name) const {
    auto it = _defs.images.find(name);
    if (it == _defs.images.end()) return nullptr;
    return std::make_shared<Image>(getTexture(it->second.texture));
}

std::shared_ptr<Scale9Image> AssetPack::createS9Image(std::string_view name) const {
    auto it = _defs.scale9s.find(name);
    if (it == _defs.scale9s.end()) return nullptr;
    const PackScale9Def& def = it->second;
    auto image = std::make_shared<Scale9Image>(getTexture(def.texture), def.grid);
    // A width or height of 0 or less means not given, and that axis falls back to the image's own
    // value: 200 by 0 calls setSize(200, imageHeight()). With neither given, the size is left
    // alone.
    if (def.width > 0 || def.height > 0)
        image->setSize(def.width > 0 ? def.width : image->imageWidth(),
                       def.height > 0 ? def.height : image->imageHeight());
    return image;
}

// Plain images are tried first, so a name defined as both kinds gives the plain image.
std::shared_ptr<DisplayObject> AssetPack::createSkin(const std::string& name) const {
    if (name.empty()) return nullptr;
    if (auto image = createImage(name)) return image;
    return createS9Image(name);
}

std::shared_ptr<PackButton> AssetPack::createButton(std::string_view name) const {
    auto it = _defs.buttons.find(name);
    if (it == _defs.buttons.end()) return nullptr;
    const PackButtonDef& def = it->second;
    // Each state gets its own object, even when two states name the same element. The order
    // normal, down, disabled matters, as the skins are passed on by position.
    std::shared_ptr<DisplayObject> skins[] = {createSkin(def.normal), createSkin(def.down),
                                              createSkin(def.disabled)};
    for (const auto& skin : skins) {
        if (!skin) continue;
        if (def.width > 0) skin->setWidth(def.width);
        if (def.height > 0) skin->setHeight(def.height);
    }
    auto button = std::make_shared<PackButton>(skins[0], skins[1], skins[2]);
    button->setLabelStyle(def.label);
    if (!def.label.text.empty()) button->setText(def.label.text);
    return button;
}

std::shared_ptr<MovieClip> AssetPack::createMovieClip(std::string_view name) const {
    auto it = _defs.movieClips.find(name);
    if (it == _defs.movieClips.end()) return nullptr;
    const PackMovieClipDef& def = it->second;
    std::vector<TexturePtr> frames;
    frames.reserve(def.frames.size());
    for (const std::string& frame : def.frames) frames.push_back(getTexture(frame));
    auto clip = std::make_shared<MovieClip>(frames, def.fps);
    clip->setLoop(def.loop);
    // Runs last so the hook receives a clip with its loop setting in place. A clip inside a layout
    // reaches the hook before createChild() has named and positioned it.
    if (_clipHook) _clipHook(clip);
    return clip;
}

// A new PackChildKind needs a case here, because the setters after the switch dereference `object`
// untested.
std::shared_ptr<DisplayObject> AssetPack::createChild(const PackLayoutChild& child) const {
    std::shared_ptr<DisplayObject> object;
    switch (child.kind) {
        case PackChildKind::Image:
            object = createImage(child.element);
            break;
        case PackChildKind::Scale9: {
            auto image = createS9Image(child.element);
            // Applied after the size createS9Image() took from the definition, so a size on the
            // child wins on the axes it gives.
            if (child.width > 0 || child.height > 0)
                image->setSize(child.width > 0 ? child.width : image->imageWidth(),
                               child.height > 0 ? child.height : image->imageHeight());
            object = image;
            break;
        }
        case PackChildKind::Sprite:
            object = createSprite(child.element);
            break;
        case PackChildKind::Button:
            object = createButton(child.element);
            break;
        case PackChildKind::MovieClip:
            object = createMovieClip(child.element);
            break;
        case PackChildKind::Text: {
            const PackTextStyle& style = child.text;
            auto field = std::make_shared<TextField>(child.width, child.height, style.text, "Verdana",
                                                     style.fontSize, style.color, style.bold);
            field->setHAlign(style.align);
            object = field;
            break;
        }
    }
    // These values belong to the placement and not to the element, so one element can appear
    // several times with different names and positions.
    object->setName(child.name);
    object->setX(child.x);
    object->setY(child.y);
    object->setScaleX(child.scaleX);
    object->setScaleY(child.scaleY);
    object->setSkewX(child.skewX);
    object->setSkewY(child.skewY);
    object->setRotation(child.rotation);
    object->setAlpha(child.alpha);
    return object;
}

// Purges the store itself, so everyone who got it from textures() is affected. The definitions
// stay, and hasElement() answers as before.
void AssetPack::dispose() {
    _textures->purge();
}

}  // namespace rt
