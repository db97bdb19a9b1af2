#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/module/map/city/view/CityLayerBase.h"
#include "game/module/noob/interfaces/INoob.h"
#include "runtime/geom/Point.h"

namespace rt {
class DelayedCall;
class Tween;
class TouchEvent;
}  // namespace rt

namespace game {

class BuildDataVo;
class BuildUplevCfgVo;
class CityBuild;
class CityMap;

// The buildings and the wall of the home city, one sprite per slot and one
// per wall piece, kept in step with the building records and sorted by
// depth every frame (walkers walk among them). A tap on a building flashes
// it and opens its panel 300 ms later, or warns that it is still locked.
// It also moves the camera to buildings for the tutorial and for task
// pointers ("show_task_build").
class CityBuildLayer : public CityLayerBase, public INoob {
public:
    // Finger travel, in stage pixels, from which a touch is a drag and not a tap.
    static constexpr double DRAG_TOLERANCE = 24;
    static constexpr double OPEN_DELAY_S = 0.3;
    // Map pixels per second of a pointer's camera move.
    static constexpr double POINTER_SPEED = 1000;

    explicit CityBuildLayer(CityMap& scene) : _scene(scene) {}
    // Builds the sprites from the records and starts listening; once.
    void initialize() override;

    bool isSort() const override { return true; }

    // The sprite entered for a slot (the wall's gate for 54), or null.
    CityBuild* spriteOf(uint32_t index) const;
    const std::vector<std::shared_ptr<CityBuild>>& wallPieces() const { return _wall; }
    bool tapPending() const { return _tapPending; }
    // Opens a sprite's building as a tap does.
    void openBuild(CityBuild& sprite);

    // INoob: the steps 3, 8, 101, 201 and 801.
    std::string noobId() const override;
    bool startStep(const std::string& style) override;
    void doStep() override;
    bool isPanel() const override { return false; }

    void dispose() override;

private:
    enum class PointerEnd { Tutorial, Task };

    void buildSprites();
    // The sprite (or the wall pieces) of a record the city draws; nothing for a slot that holds nothing.
    void drawRecord(const BuildDataVo& record);
    // Takes a slot's sprite (or the wall) away.
    void removeSlot(uint32_t index);
    void addSprite(const BuildDataVo& record, const BuildUplevCfgVo* row);
    void buildWall(const BuildDataVo& record, const BuildUplevCfgVo& row);
    void clearWall();
    void updateSlot(uint32_t index);
    void updateRecord(const BuildDataVo& record);
    void reset();

    void onTouch(const rt::TouchEvent& event);
    void openNow(CityBuild& sprite);

    // Camera and scale tweens of the tutorial and the task pointers.
    void moveCamera(const rt::Point& to, double seconds, std::function<void()> then);
    void pointTo(uint32_t type, PointerEnd end, bool lowest);
    void pointEnded(CityBuild& sprite, PointerEnd end);
    void taskPointer(const std::any& data);
    void watchNextTouch();
    rt::Rectangle stageBounds(const CityBuild& sprite) const;
    CityBuild* spriteOfType(uint32_t type, bool lowest) const;
    void cancelMoves();

    CityMap& _scene;
    bool _built = false;
    std::map<uint32_t, std::shared_ptr<CityBuild>> _slots;
    std::vector<std::shared_ptr<CityBuild>> _wall;
    bool _tapPending = false;
    std::optional<rt::Point> _touchStart;
    std::shared_ptr<rt::DelayedCall> _openCall;
    std::shared_ptr<rt::ITweenTarget> _cameraTarget;
    std::vector<std::shared_ptr<rt::Tween>> _tweens;
    rt::ScopedListener _touchListener;
    rt::ScopedListener _stageWatch;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace game
