/*
 * Fills a list with the slot numbers 0 to 3 and refills it on each updateHeroEquipGem call. The
 * rows get only a number and look the piece up themselves, so handing over the same four again
 * shows changed gems.
 */
#include "game/module/hero/view/heroEquip/gemStone/EquipGemstonePage.h"

#include <any>
#include <vector>

#include "engine/display/JList.h"
#include "game/module/hero/view/heroEquip/gemStone/EquipGemstoneListItem.h"

namespace game {

EquipGemstonePage::EquipGemstonePage(double width, double height, std::string pieceId)
    : engine::ViewBaseSkin(width, height), _pieceId(std::move(pieceId)) {}

void EquipGemstonePage::initilize() {
    const std::string id = _pieceId;
    const double width = _viewWidth;
    _list = std::make_shared<engine::JList>(
        width, _viewHeight,
        [id, width]() -> std::shared_ptr<engine::JOpenListItem> {
            return engine::JOpenListItem::create<EquipGemstoneListItem>(id, width);
        },
        EquipGemstoneListItem::SLOTS);
    _list->setGap(ROW_GAP);
    addChild(_list);
    _registration = InterFaceRegistration(this);
    updateHeroEquipGem();
}

void EquipGemstonePage::updateHeroEquipGem() {
    if (!_list) return;
    std::vector<std::any> slots;
    // The element type must stay uint32_t, because the row reads it back with an exact any_cast.
    for (uint32_t slot = 0; slot < EquipGemstoneListItem::SLOTS; ++slot) slots.emplace_back(slot);
    _list->setDatas(std::move(slots));
}

void EquipGemstonePage::dispose() {
    // Unregisters before the list goes, so that no update arrives halfway through.
    _registration.reset();
    if (_list) _list->dispose();
    _list.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
