/*
 * Lays out the report list from top to bottom and keeps it in step with the report store. The page
 * registers itself on construction, so an update has to cope with a list that does not exist yet;
 * initDisplayContent builds the widgets and then pulls the keys once itself. Each update hands the
 * list a fresh set of keys, and the rows fetch their reports by key. The green button empties the
 * store, closes the page and then notifies the registered views.
 */
#include "game/module/mainUI/view/report/WarResultAlertListPage.h"

#include <algorithm>

#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/Jline.h"
#include "game/customUI/others/TitleRed.h"
#include "game/data/datas/checkPoint/CheckPointWarData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/mainUI/view/HudSupport.h"
#include "game/module/mainUI/view/report/WarResultAlertListItem.h"

namespace game {

namespace {

constexpr double SIDE = 20;
constexpr double DES_HEIGHT = 26;
// Dark ink: the line stands on the dialog's parchment, not on a dark band.
constexpr uint32_t DES_COLOR = 0x805946;
constexpr double LINE_GAP = 6;

}  // namespace

WarResultAlertListPage::WarResultAlertListPage() {
    _registration = InterFaceRegistration(this);
}

void WarResultAlertListPage::initDisplayContent() {
    initTitle(HudSupport::word("warResult.report"));
    const double width = std::max(1.0, _renderWidth - 2 * SIDE);
    // The content area takes what the requested height leaves under the ribbon,
    // so that the dialog look adds only its margin.
    const double ribbon = _title2 ? _title2->height() : 0;
    // The floor is 26 + 120 + 110 + 4 * 6 = 280. With it the foot starts at 160 and the list, from
    // 38 to 154, gets 116, enough for one whole row of 110.
    const double content =
        std::max(DES_HEIGHT + FOOT_HEIGHT + ROW_HEIGHT + 4 * LINE_GAP, _renderHeight - ribbon - 3 * GAP);
    _des = HudSupport::label(width, DES_HEIGHT, HudSupport::word("warResult.warResultDes"), 16, DES_COLOR);
    _content2->addChild(_des);
    double y = DES_HEIGHT + LINE_GAP;
    _listTop = std::make_shared<Jline>(width);
    _listTop->setY(y);
    _listTop->setTouchable(false);
    _content2->addChild(_listTop);
    y += LINE_GAP;
    const double footY = content - FOOT_HEIGHT;
    _list = std::make_shared<engine::JList>(width, std::max(1.0, footY - LINE_GAP - y),
                                            engine::rowClass<WarResultAlertListItem>(width), ROWS);
    _list->setGap(4);
    _list->setY(y);
    _content2->addChild(_list);
    _listBottom = std::make_shared<Jline>(width);
    _listBottom->setY(footY);
    _listBottom->setTouchable(false);
    _content2->addChild(_listBottom);
    _clear = std::make_shared<GreenButton>(HudSupport::word("warResult.close"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _clear->setX((width - BUTTON_WIDTH) / 2);
    _clear->setY(footY + (FOOT_HEIGHT - BUTTON_HEIGHT) / 2);
    _content2->addChild(_clear);
    _listeners.emplace_back(
        _clear->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { clearAll(); }));
    updateCheckPointResultData();
}

void WarResultAlertListPage::advanceJudgeSizeLayout() {
    AlertDefaultRender::advanceJudgeSizeLayout();
    // The ribbon's own underline is not drawn: the list has its lines.
    if (_lineTop) _lineTop->setVisible(false);
}

void WarResultAlertListPage::updateCheckPointResultData() {
    if (!_list) return;
    const auto& keys = CheckPointWarData::getInstance().warList();
    // The keys are copied, so a later removal from the store cannot change the values handed over
    // here. A row casts its value back to std::string, so the keys must be of exactly that type.
    _list->setDatas(std::vector<std::any>(keys.begin(), keys.end()));
}

std::vector<std::shared_ptr<WarResultAlertListItem>> WarResultAlertListPage::rows() const {
    std::vector<std::shared_ptr<WarResultAlertListItem>> out;
    if (!_list) return out;
    for (const auto& row : _list->items())
        if (auto report = std::dynamic_pointer_cast<WarResultAlertListItem>(row)) out.push_back(report);
    return out;
}

void WarResultAlertListPage::clearAll() {
    CheckPointWarData::getInstance().dataDispose();
    // Nothing after close() touches a member, so the update does not depend on the page still
    // being alive. It follows dataDispose so that views re-reading the store see its new state.
    close();
    InterFaceManager::getInstance().update(&ICheckPointResultData::updateCheckPointResultData);
}

void WarResultAlertListPage::dispose() {
    if (isDisposed()) return;
    // Unregistered first, so that no update reaches a page whose widgets are going; the button's
    // listener, which captures this, goes next.
    _registration.reset();
    _listeners.clear();
    if (_list) _list->dispose();
    _list.reset();
    _des.reset();
    _listTop.reset();
    _listBottom.reset();
    _clear.reset();
    AlertDefaultRender::dispose();
}

}  // namespace game
