#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/ITabPage.h"
#include "engine/display/JScrollContainer.h"
#include "game/module/barback/view/BarbackItem.h"

namespace rt {
class Scale9Image;
}

namespace game {

class ArmyTypeCfgVo;

// A tab page of army tiles over the "s9_bgSekuai" ground: the "armyType"
// rows walked by id from `firstId`, each kept, passed over or ending the
// walk as `accept` says (the walk also ends at the first missing id), laid
// four to a row with equal gaps, (page width - 4 x tile width) / 5 whole,
// and `top` above the first row. The tile size is measured on a tile of row
// 1, which is then dropped. Each tile shows the count the city holds,
// summed in `totalNum`. A tap that does not end a scroll dispatches,
// bubbling, "jnameitem cilck" with the tile's `BarbackItem::Tap`.
class ArmyTileGrid : public engine::JScrollContainer, public engine::ITabPage {
public:
    static constexpr int TILES_PER_ROW = 4;
    enum class Take { Keep, Skip, Stop };

    ArmyTileGrid(double width, double height, uint32_t firstId, double top);

    bool isInited() const override { return _inited; }
    // Builds the grid once, then counts.
    void initView() override;
    rt::DisplayObjectPtr view() override { return shared_from_this(); }
    void removeFromParent(bool dispose = false) override;
    // The page and its ground (10 higher).
    void setHeight(double value) override;

    // Each tile's badge becomes the count held of its type; nothing before the grid is built.
    virtual void update();
    uint32_t totalNum() const { return _totalNum; }
    const std::vector<std::shared_ptr<BarbackItem>>& list() const { return _list; }

    void dispose() override;

protected:
    virtual Take accept(const ArmyTypeCfgVo& row) const = 0;
    // After a tap was dispatched.
    virtual void onTapped(const BarbackItem::Tap&) {}

private:
    double _pageWidth;
    uint32_t _firstId;
    double _top;
    bool _inited = false;
    uint32_t _totalNum = 0;
    std::shared_ptr<rt::Scale9Image> _ground;
    std::vector<std::shared_ptr<BarbackItem>> _list;
};

}  // namespace game
