#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/BaseSprite.h"

namespace rt {
class Image;
class MovieClip;
}  // namespace rt

namespace game {

// The picture of a building type at a level, from the map atlas
// (`Pools::isoAssetsManager`), with the level's effect clip above it when the
// level has one. It starts on the UI pack's default picture and dispatches
// "build_unit_complete" on itself (not on the bus) when the picture is final;
// its users then scale and place it.
class BuildUnit : public engine::BaseSprite {
public:
    static constexpr const char* DEFAULT_PICTURE = "img_buildDefault";

    BuildUnit();
    ~BuildUnit() override;

    // Shows that type at that level: the default picture until the level's
    // picture is found; a level without a row changes nothing more and
    // reports nothing.
    void changeIcon(uint32_t type, uint32_t level);

    // The picture's own size; the effect clip is not counted.
    double getWidth() const override;
    double getHeight() const override;
    // Minus the clip's y when the clip stands below the picture's origin
    // (its level row's `offsetsY` is negative), else 0.
    double getMcY() const;

    const std::shared_ptr<rt::Image>& picture() const { return _picture; }
    const std::shared_ptr<rt::MovieClip>& clip() const { return _clip; }
    bool isDefaultPicture() const { return _isDefault; }

    void dispose() override;

private:
    void showDefault();
    void removeClip();

    std::shared_ptr<rt::Image> _picture;
    std::shared_ptr<rt::MovieClip> _clip;
    std::string _clipPath;
    // Frames that arrive for an earlier `changeIcon` are dropped.
    std::shared_ptr<uint32_t> _generation = std::make_shared<uint32_t>(0);
    bool _isDefault = true;
    bool _disposed = false;
};

}  // namespace game
