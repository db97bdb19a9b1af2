#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/display/BaseSprite.h"
#include "game/net/core/UInt64.h"

namespace rt {
class Image;
class MovieClip;
class Touch;
}  // namespace rt

namespace game {

class ResourceUpVo;

// The harvest bubble over a resource building: it fills as the building
// produces and, tapped, flies the resource to its counter in the top bar.
class ResourceUpImg : public engine::BaseSprite {
public:
    static constexpr const char* FULL = "full";
    static constexpr int FULL_FRAME = 10;

    ResourceUpImg(const UInt64& id, uint32_t type);
    ~ResourceUpImg() override;

    // The resource code of a building type (0 for types that produce none).
    static uint32_t resourceOf(uint32_t buildType);
    // The frame a production fills the bubble to: 10 when full, else the
    // tenths of the store, at least 1.
    static int fillOf(uint32_t currentValue, uint32_t maxValue, const std::string& mode);

    // Registers the tap ("triggered") that flies the resource; once placed.
    void initialize() override;
    void show(const ResourceUpVo& record, const std::string& mode = "");
    void hide();
    void onClick(const rt::Touch& touch);
    void setCallBack(std::function<void()> callBack) { _callBack = std::move(callBack); }
    std::string idBuild() const { return _id.toString(); }
    uint32_t mCurrentValue = 0;
    // The frame the clip stands at (its end frame once filled).
    int fill() const { return _fill; }

    void dispose() override;

private:
    UInt64 _id;
    uint32_t _type;
    int _fill = 0;
    std::shared_ptr<rt::MovieClip> _clip;
    std::shared_ptr<rt::Image> _image;
    std::function<void()> _callBack;
};

}  // namespace game
