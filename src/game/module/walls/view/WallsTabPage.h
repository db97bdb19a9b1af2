#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/ITabPage.h"
#include "engine/display/JScrollContainer.h"
#include "game/module/barback/view/BarbackItem.h"

namespace game {

// One trap list of the traps tab: the trap rows of "armyType" walked by id
// from 2 up to the first missing id, less those of one function type, as
// unit tiles four to a row with the count the city holds. A tap that does
// not end a scroll dispatches, bubbling, "jnameitem cilck" with the tile's
// `BarbackItem::Tap`. This list leaves out the tactical traps (function
// type 2).
class WallsTabPage : public engine::JScrollContainer, public engine::ITabPage {
public:
    static constexpr int TILES_PER_ROW = 4;
    static constexpr double EDGE = 25;
    static constexpr uint32_t FIRST_ID = 2;

    WallsTabPage(double width, double height);

    bool isInited() const override { return _inited; }
    void initView() override;
    rt::DisplayObjectPtr view() override { return shared_from_this(); }
    void removeFromParent(bool dispose = false) override;

    // Each tile's count becomes the count held of its kind.
    void update();
    const std::vector<std::shared_ptr<BarbackItem>>& list() const { return _list; }

    void dispose() override;

protected:
    WallsTabPage(double width, double height, uint32_t excludedFunctionType);

private:
    double _pageWidth;
    uint32_t _excludedFunctionType;
    bool _inited = false;
    std::vector<std::shared_ptr<BarbackItem>> _list;
};

// The tactical trap list: every trap kind but the ordinary ones (function type 1).
class WallsTacticalTabPage : public WallsTabPage {
public:
    WallsTacticalTabPage(double width, double height) : WallsTabPage(width, height, 1) {}
};

}  // namespace game
