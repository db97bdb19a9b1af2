#pragma once

#include <memory>
#include <vector>

#include "game/module/map/country/view/CountryOverlayLayer.h"

namespace rt {
class DisplayObject;
class Tween;
}  // namespace rt

namespace game {

class CheckPointWarReceiveVo;

// What floats up over the country map: a monster's change of health as a
// number ("SHOW_BLOOD_BUILD", read against the record still stored), and a
// checkpoint battle's outcome as a picture that rises at its cell and then
// flies to the corner of the screen ("SHOW_CHECKPOINT_RESULT").
class CountryBloodLayer : public CountryOverlayLayer {
public:
    static constexpr double RISE_TIME = 1, FLY_TIME = 1, RISE = 120;
    static constexpr double START_X = 30, START_Y = -30, START_ALPHA = 0.4;
    static constexpr double NUMBER_SCALE = 1.5, PICTURE_SCALE = 1.2;
    // The flight ends this far from the stage's right and bottom edges.
    static constexpr double CORNER_RIGHT = 85, CORNER_BOTTOM = 400;
    static constexpr const char* SUCCESS = "img_checkpointSuccessFont";
    static constexpr const char* FAIL = "img_checkpointFailFont";

    explicit CountryBloodLayer(const std::shared_ptr<engine::IsoMap>& map);

    // The numbers and pictures floating now.
    std::vector<std::shared_ptr<rt::DisplayObject>> floating() const;
    void dispose() override;

private:
    struct Running {
        std::shared_ptr<rt::Tween> tween;
        std::shared_ptr<rt::DisplayObject> object;
    };

    void showBlood(const MapBuildReceiveVo& updated);
    void showCheckpoint(const CheckPointWarReceiveVo& war);
    void start(const std::shared_ptr<rt::DisplayObject>& object, uint32_t x, uint32_t y);
    std::shared_ptr<rt::Tween> rise(const std::shared_ptr<rt::DisplayObject>& object, double scale);
    void fly(const std::shared_ptr<rt::DisplayObject>& object);
    void run(const std::shared_ptr<rt::Tween>& tween, const std::shared_ptr<rt::DisplayObject>& object);
    void finish(const rt::Tween* tween, bool takeOff);

    std::vector<Running> _running;
};

}  // namespace game
