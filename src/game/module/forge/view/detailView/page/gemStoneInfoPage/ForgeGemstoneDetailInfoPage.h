#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/ViewBaseSkin.h"
#include "game/module/forge/view/detailView/page/gemStoneInfoPage/ForgeGemstoneInfoListItem.h"

namespace engine {
class JList;
}

namespace game {

class EmptyListText;

// A stock list: the held gems of one category, or the forging materials,
// four tiles to a row. It shows what the bag held when it was last given
// its rows (a category change, or `showMaterials`); gems of category 0 at
// first. While it has no rows it says the bag holds none.
class ForgeGemstoneDetailInfoPage : public engine::ViewBaseSkin {
public:
    ForgeGemstoneDetailInfoPage(double width, double height) : engine::ViewBaseSkin(width, height) {}

    int32_t subType() const { return _subType; }
    // Another category takes the gems of that category; the same one does nothing.
    void setSubType(int32_t value);
    // The gems of the current category, taken afresh.
    void updateList();
    // The materials, taken afresh.
    void showMaterials();

    const ForgeStockRows& rows() const { return *_rows; }
    const std::shared_ptr<engine::JList>& list() const { return _list; }
    const std::shared_ptr<EmptyListText>& emptyText() const { return _empty; }

    void dispose() override;

protected:
    void initilize() override;

private:
    void showRows(bool gem, GemLogic::Rows rows);

    int32_t _subType = 0;
    std::shared_ptr<ForgeStockRows> _rows = std::make_shared<ForgeStockRows>();
    std::shared_ptr<engine::JList> _list;
    std::shared_ptr<EmptyListText> _empty;
};

}  // namespace game
