#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/display/JList.h"
#include "game/module/map/country/net/MapMarchOperate.h"

namespace game {

class ChooseArmyListItem;

// The troop rows of the send-troops panel, a virtual list of army type ids.
// The chosen count of every entry lives in one vector shared with the rows,
// so a row that scrolls away, or is reused for another type, loses nothing.
// The panel sets `changeValue` and `maxTotal` before `datas`.
class ChooseArmyList : public engine::JList {
public:
    static constexpr uint32_t READY_ROWS = 3;

    // The row class is not used: rows are always `ChooseArmyListItem`.
    ChooseArmyList(double width, double height, engine::JOpenListItemFactory rowClass = {},
                   uint32_t maxItemInstance = READY_ROWS);

    void setChangeValue(std::function<void()> fun) { _changeValue = std::move(fun); }
    void setMaxTotal(uint32_t cap) { _maxTotal = cap; }
    uint32_t maxTotal() const { return _maxTotal; }
    const std::vector<uint32_t>& sliderValue() const { return *_values; }
    const std::vector<uint32_t>& armyTypes() const { return _types; }
    // Sets the vector's length to the number of entries (new entries 0) and fills the list.
    void setArmyTypes(const std::vector<uint32_t>& types);

    // The cap of every row, also of rows made or reused later.
    void changeMaxTotal(uint32_t cap);
    void updateShowItems() override;
    // "max": filled to the cap from the last entry backwards; one recount.
    void maxArmy(uint32_t cap);
    // Cut back to a lowered cap from the last entry backwards; one recount.
    void changeMaxArmy(uint32_t cap);
    bool isHasChooseArmy() const;
    // One entry per type whose count is not 0, in list order.
    std::vector<MapArmyVo> armyVos() const;
    // The row on view of an entry, or null.
    std::shared_ptr<ChooseArmyListItem> row(int index) const;

    void dispose() override;

private:
    std::shared_ptr<engine::JOpenListItem> makeRow();
    void showStoredCounts();
    void recount();

    std::shared_ptr<std::vector<uint32_t>> _values = std::make_shared<std::vector<uint32_t>>();
    std::vector<uint32_t> _types;
    std::function<void()> _changeValue;
    uint32_t _maxTotal = 0;
    bool _showing = false;
};

}  // namespace game
