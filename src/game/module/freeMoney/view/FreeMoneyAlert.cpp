/*
 * Builds the join-alliance dialog from data that must already be there: the award in freeLogic and
 * page 0 of the alliance list. Both are read once while the content is built, so a later reply
 * doesn't change an open dialog. Disposal resets the shared state the dialog was opened with.
 */
#include "game/module/freeMoney/view/FreeMoneyAlert.h"

#include <algorithm>
#include <any>
#include <memory>
#include <vector>

#include "engine/core/Pools.h"
#include "engine/display/JOpenList.h"
#include "engine/display/JTextField.h"
#include "game/data/datas/alliancedata/AllianceListRespondInfoData.h"
#include "game/data/type/EventType.h"
#include "game/module/alliance/view/noJoinAlliance/AllianceJoinListItem.h"
#include "game/module/freeMoney/logic/freeLogic.h"
#include "game/net/core/LanguageText.h"

namespace game {

void FreeMoneyAlert::initDisplayContent() {
    const freeLogic& award = freeLogic::getInstance();
    const double width = _renderWidth - 80;
    double y = 0;
    auto line = [&](const std::string& text, double size, double height) {
        auto field = std::make_shared<engine::JTextField>(width, height, text, 0xFFFFFF);
        field->setFontSize(size);
        field->setTouchable(false);
        field->setY(y);
        _content2->addChild(field);
        y += height;
    };
    line(languageText("freeMoney.addTitle"), 24, TITLE_HEIGHT);
    line(languageText("freeMoney.addDes") + std::to_string(award.num) + award.name(), 18, ROW_HEIGHT);
    y += GAP;
    // 635 high where the dialog has room; on a short stage it ends above the frame's lower border.
    const double listHeight = std::clamp(_renderHeight - y - BOTTOM_ROOM, MIN_LIST_HEIGHT, LIST_HEIGHT);
    _list = std::make_shared<engine::JOpenList>(
        [width] { return engine::JOpenListItem::create<AllianceJoinListItem>(width); });
    _list->setY(y);
    _list->setVisibeRect(width, listHeight);
    _content2->addChild(_list);
    // A missing first page leaves the list empty.
    std::vector<std::any> ids;
    // Each id is wrapped in a std::any of the page's own element type, which is the type the row
    // has to cast back to.
    if (const auto* page = AllianceListRespondInfoData::getInstance().getData(0))
        ids.assign(page->begin(), page->end());
    _list->setDatas(std::move(ids));
    if (auto bus = engine::Pools::eventDispatcher)
        _closeListener = bus->addEventListener(EventType::CLOSE_FREEMONEY, [this](rt::Event&) { close(); });
}

// The guard matters because the list data and NeedShowAlert are shared: a second call could wipe
// what has been loaded since for another opening. The listener goes first, as its callback holds a
// bare this.
void FreeMoneyAlert::dispose() {
    if (isDisposed()) return;
    _closeListener.reset();
    freeLogic::getInstance().NeedShowAlert = false;
    AllianceListRespondInfoData::getInstance().clear();
    if (_list) _list->dispose();
    _list.reset();
    NewAlertDefaultRender::dispose();
}

}  // namespace game
