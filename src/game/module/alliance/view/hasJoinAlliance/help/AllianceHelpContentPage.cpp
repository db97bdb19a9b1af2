/*
 * Builds the list of help requests and its empty-list notice, and fills both from the help store
 * at each update(0). The list is given positions in the store, not the requests, so a row looks
 * its request up by itself. The header is reached through a weak pointer, so its redraws are
 * skipped while none is set or once it is gone.
 */
#include "game/module/alliance/view/hasJoinAlliance/help/AllianceHelpContentPage.h"

#include <algorithm>
#include <any>
#include <vector>

#include "engine/display/JList.h"
#include "game/customUI/hint/EmptyListText.h"
#include "game/data/datas/alliancedata/AllianceHelpData.h"
#include "game/module/alliance/view/hasJoinAlliance/help/AllianceHelpItemPage.h"
#include "game/module/alliance/view/hasJoinAlliance/help/AllianceHelpListItem.h"
#include "game/net/core/LanguageText.h"

namespace game {

namespace {

constexpr uint32_t ROWS = 10;

}  // namespace

void AllianceHelpContentPage::initilize() {
    const double width = std::max(1.0, _viewWidth);
    _list = std::make_shared<engine::JList>(width, std::max(1.0, _viewHeight),
                                            engine::rowClass<AllianceHelpListItem>(width), ROWS);
    addChild(_list);
    _empty = std::make_shared<EmptyListText>(width, _viewHeight,
                                             languageText("alliance.hasJoinAlliance.allianceHelp.empty"));
    addChild(_empty);
    update();
    _registration = InterFaceRegistration(this);
}

void AllianceHelpContentPage::update(int32_t number) {
    if (!_list) return;
    const auto header = top.lock();
    if (number == 0) {
        std::vector<std::any> positions;
        for (size_t position : AllianceHelpData::getInstance().list()) positions.emplace_back(position);
        // The size must be read before the vector is moved into the list.
        _empty->follow(positions.size());
        _list->setDatas(std::move(positions));
        // Centres the rows: a view of 600 with rows of 560 gives x = 20. Rows wider than the view
        // start at 0.
        _list->setX(std::max(0.0, (_viewWidth - double(_list->rowWidth())) / 2));
        if (header) header->update();
    } else if (number == 1 && header) {
        header->upAllianceHonor();
    }
}

void AllianceHelpContentPage::dispose() {
    if (isDisposed()) return;
    // Unregistered first, so no refresh reaches a page being taken apart.
    _registration.reset();
    if (_list) _list->dispose();
    _list.reset();
    _empty.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
