#include "game/module/walls/view/WallsTabPage.h"

#include <cmath>

#include "game/configs/ArmyTypeCfgLogic.h"
#include "game/customUI/others/JNameItem.h"
#include "game/data/datas/ArmyInfoData.h"
#include "game/module/walls/logic/WallLogic.h"

namespace game {

WallsTabPage::WallsTabPage(double width, double height) : WallsTabPage(width, height, 2) {}

WallsTabPage::WallsTabPage(double width, double height, uint32_t excludedFunctionType)
    : engine::JScrollContainer(width, height),
      _pageWidth(width),
      _excludedFunctionType(excludedFunctionType) {}

void WallsTabPage::initView() {
    if (_inited) return;
    _inited = true;
    std::weak_ptr<rt::DisplayObject> self = weak_from_this();
    const auto onTap = [self](const BarbackItem::Tap& tap) {
        auto page = std::dynamic_pointer_cast<WallsTabPage>(self.lock());
        if (!page || page->scrolling()) return;
        page->dispatchEventWith(JNameItem::CILCK, true, tap);
    };
    // The table is read in id order and stops at the first gap.
    for (uint32_t id = FIRST_ID;; ++id) {
        auto row = ArmyTypeCfgLogic::getArmyTypeCfgVoByType(id);
        if (!row) break;
        if (row->original_type != WallLogic::TRAP_ORIGINAL_TYPE ||
            row->function_type == _excludedFunctionType)
            continue;
        auto tile = engine::JUnit::create<BarbackItem>(row, onTap);
        const size_t i = _list.size();
        const double tileWidth = tile->skin() ? tile->skin()->width() : tile->width();
        const double gap = std::max(
            0.0, std::trunc((_pageWidth - 2 * EDGE - TILES_PER_ROW * tileWidth) / (TILES_PER_ROW - 1)));
        tile->setX(double(i % TILES_PER_ROW) * (tileWidth + gap) + EDGE);
        tile->setY(double(i / TILES_PER_ROW) * (tile->height() + 10));
        addChild(tile);
        _list.push_back(tile);
    }
    update();
}

void WallsTabPage::update() {
    for (const auto& tile : _list)
        tile->setNumb(uint32_t(std::max(0, ArmyInfoData::getInstance().getDataById(tile->id()))));
}

void WallsTabPage::removeFromParent(bool dispose) {
    rt::DisplayObject::removeFromParent(dispose);
}

void WallsTabPage::dispose() {
    for (const auto& tile : _list) {
        tile->removeFromParent();
        tile->dispose();
    }
    _list.clear();
    engine::JScrollContainer::dispose();
}

}  // namespace game
