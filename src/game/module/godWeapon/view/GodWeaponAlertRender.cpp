/*
 * Shows a title picture, an explanation and a scrolling list that ends in a button to the
 * rankings. The constructor builds the whole view with an empty list. showRender then registers it
 * and sends the request, and updateGodWeapon fills the rows from the shared GodWeaponData store
 * whenever it is called. The view keeps no copy of the weapon data, so the store must be up to
 * date before an update is announced.
 */
#include "game/module/godWeapon/view/GodWeaponAlertRender.h"

#include <algorithm>
#include <vector>

#include "engine/core/Pools.h"
#include "engine/display/JImage.h"
#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/customUI/button/GreenButton.h"
#include "game/data/datas/GodWeaponData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/godWeapon/view/GodWeaponItem.h"
#include "game/module/more/logic/GodWeaponNetLogic.h"
#include "game/module/more/view/RankMediator.h"

namespace game {

GodWeaponAlertRender::GodWeaponAlertRender(double width, double height) : _width(width), _height(height) {
    _titleImage = std::make_shared<engine::JImage>();
    _titleImage->setY(8);
    _titleImage->setTouchable(false);
    // Set before the URL, so that a load finishing at once is not missed. The picture's width
    // matters for centring, hence the second placement when it arrives.
    _titleImage->setCompleteFun([this] { placeTitle(); });
    addChild(_titleImage);
    _titleImage->setUrl(TypeTexts::word("activityInfo.godWeapon.godWeaponUrl"));
    _des = std::make_shared<engine::JTextField>(420, 40, TypeTexts::word("tempWord389"), 0xFFFFFF);
    _des->setFontSize(16);
    _des->setX((_width - 420) / 2);
    _des->setY(10);
    _des->setTouchable(false);
    addChild(_des);
    // The list keeps 10 free at either side and below: its height is the view's less LIST_TOP and
    // 10, which makes 180. The clamps prevent negative sizes in a very small view.
    const double rowWidth = std::max(0.0, _width - 20);
    _list = std::make_shared<engine::JList>(
        rowWidth, std::max(0.0, _height - 180),
        [rowWidth] { return engine::JOpenListItem::create<GodWeaponItem>(rowWidth); }, MAX_ROWS);
    _list->setX(10);
    _list->setY(LIST_TOP);
    addChild(_list);
    _rankButton = std::make_shared<GreenButton>(TypeTexts::word("tempWord391"), BUTTON_W, BUTTON_H);
    // For the desktop's control input.
    _rankButton->setName(RANK_BUTTON);
    _rankButton->setX((rowWidth - BUTTON_W) / 2);
    _rankListener =
        _rankButton->addEventListener(rt::PackButton::TRIGGERED, [](rt::Event&) { openRankings(); });
    _list->addLastChild(_rankButton, BUTTON_GAP);
    placeTitle();
}

void GodWeaponAlertRender::placeTitle() {
    if (_titleImage) _titleImage->setX((_width - _titleImage->width()) / 2);
}

void GodWeaponAlertRender::showRender(const std::any&) {
    // Later calls do nothing, so the view registers and asks the server only once.
    if (_shown) return;
    _shown = true;
    // Registration comes before the request, so that the answer finds the view listening.
    _registration = InterFaceRegistration(this);
    GodWeaponNetLogic::quark();
}

void GodWeaponAlertRender::updateGodWeapon() {
    // The list is gone after dispose, and an update then has nothing to fill.
    if (!_list) return;
    std::vector<std::any> rows;
    for (int32_t itemType : GodWeaponData::getInstance().listData()) rows.emplace_back(itemType);
    _list->setDatas(std::move(rows));
    // The button follows the last row, so that it scrolls with the rows.
    _list->addLastChild(_rankButton, BUTTON_GAP);
}

void GodWeaponAlertRender::openRankings() {
    // Without a dispatcher the tap has no effect.
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::ADD_PANEL, false, PanelClass::of<RankMediator>());
}

void GodWeaponAlertRender::dispose() {
    if (isDisposed()) return;
    // Updates are cut off first, because updateGodWeapon uses members released below. The
    // picture's callback holds a bare this and is cleared for the same reason.
    _registration.reset();
    if (_titleImage) _titleImage->setCompleteFun(nullptr);
    _rankListener.reset();
    if (_list) _list->dispose();
    _rankButton.reset();
    _list.reset();
    _titleImage.reset();
    _des.reset();
    engine::BaseSprite::dispose();
}

}  // namespace game
