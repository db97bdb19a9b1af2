/*
 * Turns the ids of `PrisonLogic` into list rows: `update` hands the list a fresh vector of id
 * texts, and each `PrisonItem` looks up its own record from its id.
 */
#include "game/module/prison/view/PrisonContentPage.h"

#include <any>
#include <vector>

#include "engine/display/JList.h"
#include "game/common/PrisonLogic.h"
#include "game/module/prison/view/PrisonItem.h"

namespace game {

PrisonContentPage::PrisonContentPage(double width, double height) {
    _list = std::make_shared<engine::JList>(width, height, [width] {
        return std::static_pointer_cast<engine::JOpenListItem>(
            engine::JOpenListItem::create<PrisonItem>(width));
    });
    _list->setGap(0);
    addChild(_list);
    // Comes after the list exists, so an update through the interface finds something to fill.
    _registration = InterFaceRegistration(this);
    update();
}

PrisonContentPage::~PrisonContentPage() = default;

void PrisonContentPage::update() {
    if (!_list) return;
    std::vector<std::any> rows;
    for (const std::string& id : PrisonLogic::getInstance().prisonList()) rows.emplace_back(id);
    _list->setDatas(std::move(rows));
}

void PrisonContentPage::dispose() {
    // Updates are cut off before the list goes; the null check in `update` covers a direct call
    // afterwards.
    _registration.reset();
    if (_list) _list->dispose();
    _list.reset();
    rt::Sprite::dispose();
}

}  // namespace game
