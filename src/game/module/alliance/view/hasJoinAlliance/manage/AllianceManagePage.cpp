/*
 * Shows the management menu as a scrolling list whose row data are bare positions, 0 to n - 1. The
 * page and its rows share one settings object: the page writes the rank into it, and each row
 * looks up its own entry for that rank. Calling update() again therefore refills the same list
 * after a rank change.
 */
#include "game/module/alliance/view/hasJoinAlliance/manage/AllianceManagePage.h"

#include <algorithm>
#include <any>
#include <vector>

#include "engine/display/JOpenList.h"
#include "game/data/CityData.h"
#include "game/data/vo/PlayerVo.h"
#include "game/module/alliance/logic/AllianceManageLogic.h"

namespace game {

AllianceManagePage::AllianceManagePage(double width, double height) : ViewBaseSkin(width, height) {
    _rowSettings = std::make_shared<AllianceManagePageItem::Settings>();
    _rowSettings->_w = std::max(1.0, width);
    _list = std::make_shared<engine::JOpenList>(engine::rowClass<AllianceManagePageItem>(
        std::shared_ptr<const AllianceManagePageItem::Settings>(_rowSettings)));
    _list->setGap(0);
    _list->setVisibeRect(std::max(1.0, width), std::max(1.0, height));
    addChild(_list);
    update();
    _registration = InterFaceRegistration(this);
}

void AllianceManagePage::update() {
    if (!_list) return;
    // The rank must be stored before setDatas(), because rows read it from the shared settings
    // when they are filled. Without a player it falls back to 0.
    _rowSettings->rankLevel = CityData::player ? CityData::player->sRank : 0;
    const size_t n = AllianceManageLogic::getInstance().getManagerList(_rowSettings->rankLevel).size();
    std::vector<std::any> positions;
    for (size_t i = 0; i < n; ++i) positions.emplace_back(static_cast<int32_t>(i));
    _list->setDatas(std::move(positions));
}

void AllianceManagePage::dispose() {
    if (isDisposed()) return;
    _registration.reset();
    if (_list) _list->dispose();
    _list.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
