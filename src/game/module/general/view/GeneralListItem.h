#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/display/JOpenListItem.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class Scale9Image;
}

namespace game {

class GeneralCfgVo;
class GeneralItem;

// A row of four general tiles ("gItem_0" to "gItem_3") of the generals
// screen; its data is a row of up to four "generals" rows. On the generals
// tab (type 0) a tile shows the owned general's stars, level and state badge
// and opens its card; on the fragments tab (type 1) it shows the fragments
// held and opens the fragment card.
class GeneralListItem : public engine::JOpenListItem {
public:
    using Row = std::vector<std::shared_ptr<const GeneralCfgVo>>;
    static constexpr size_t TILES = 4;
    static constexpr double ROW_PADDING = 12;
    static constexpr uint32_t GENERALS = 0, FRAGMENTS = 1;

    // Opens the card of a captured general of that type: set by the feature
    // that holds the captured-general card; unset, such a tile opens nothing.
    static inline std::function<void(uint32_t generalType)> openCapturedCard;

    explicit GeneralListItem(double width, uint32_t type = GENERALS);

    void initUI() override;
    void setType(uint32_t value);
    uint32_t type() const { return _type; }
    void setData(const std::any& value) override;
    void clear() override;
    double getWidth() const override { return _width; }
    double getHeight() const override { return _height; }
    const std::array<std::shared_ptr<GeneralItem>, TILES>& tiles() const { return _tiles; }
    // The tap on tile i: the card of its general.
    void onTile(size_t index);

    void dispose() override;

private:
    double _width, _height = 0;
    uint32_t _type;
    Row _row;
    std::shared_ptr<rt::Scale9Image> _bg;
    std::array<std::shared_ptr<GeneralItem>, TILES> _tiles;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
