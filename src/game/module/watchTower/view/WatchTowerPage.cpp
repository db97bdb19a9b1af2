/*
 * Shows the march store as a list whose row data are positions, not marches, so a row looks its
 * march up again when it needs it. The interface registration lets `update` reach the page, which
 * then rebuilds the rows from the store. The hint is worked out from the current level, the store
 * and whether an update has come yet.
 */
#include "game/module/watchTower/view/WatchTowerPage.h"

#include <any>
#include <string>
#include <vector>

#include "engine/display/JList.h"
#include "engine/display/JOpenListItem.h"
#include "engine/display/JTextField.h"
#include "game/data/datas/march/MarchTowerData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/watchTower/view/WatchTowerPageListItem.h"
#include "game/module/watchTower/view/WatchTowerSkin.h"

namespace game {

WatchTowerPage::WatchTowerPage(double width, double height) {
    _list = std::make_shared<engine::JList>(width, height, [width] {
        return std::static_pointer_cast<engine::JOpenListItem>(
            engine::JOpenListItem::create<WatchTowerPageListItem>(width));
    });
    _list->setGap(0);
    addChild(_list);
    _hint = std::make_shared<engine::JTextField>(width, 60, "", 0xFFFFFF);
    _hint->setFontSize(24);
    _hint->setY(40);
    _hint->setTouchable(false);
    addChild(_hint);
    refreshHint();
    // Registered last, once the list and hint that `update` uses exist.
    _registration = InterFaceRegistration(this);
}

WatchTowerPage::~WatchTowerPage() = default;

void WatchTowerPage::update(int32_t) {
    if (!_list) return;
    std::vector<std::any> rows;
    if (WatchTowerSkin::watchTowerLev() >= LIST_LEVEL) {
        const size_t count = MarchTowerData::getInstance().ids().size();
        // The cast matters: the rows read their data back as exactly `uint32_t`, and `std::any`
        // does not convert between integer types.
        for (size_t i = 0; i < count; ++i) rows.emplace_back(uint32_t(i));
    }
    _list->setDatas(std::move(rows));
    _listed = true;
    refreshHint();
}

// The level is tested first. At level 2 the level text shows; at level 3 nothing shows before the
// first update, and the no-march text appears after it if the store is empty.
void WatchTowerPage::refreshHint() {
    if (!_hint) return;
    std::string text;
    if (WatchTowerSkin::watchTowerLev() < LIST_LEVEL)
        text = TypeTexts::word("watchTower.needLevel");
    else if (_listed && MarchTowerData::getInstance().ids().empty())
        text = TypeTexts::word("watchTower.noMarch");
    _hint->setText(text);
    _hint->setVisible(!text.empty());
}

void WatchTowerPage::dispose() {
    // Unregistered before the list goes, so no update arrives halfway through the teardown.
    _registration.reset();
    if (_list) _list->dispose();
    _list.reset();
    _hint.reset();
    rt::Sprite::dispose();
}

}  // namespace game
