#include "game/module/godWeapon/view/GodWeaponAlertRender.h"

#include <algorithm>
#include <vector>

#include "engine/display/JImage.h"
#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "game/data/datas/GodWeaponData.h"
#include "game/data/type/TypeTexts.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/godWeapon/view/GodWeaponItem.h"
#include "game/module/more/logic/GodWeaponNetLogic.h"

namespace game {

GodWeaponAlertRender::GodWeaponAlertRender(double width, double height) : _width(width), _height(height) {
    _titleImage = std::make_shared<engine::JImage>();
    _titleImage->setY(8);
    _titleImage->setTouchable(false);
    _titleImage->setCompleteFun([this] { placeTitle(); });
    addChild(_titleImage);
    _titleImage->setUrl(TypeTexts::word("activityInfo.godWeapon.godWeaponUrl"));
    _des = std::make_shared<engine::JTextField>(420, 40, TypeTexts::word("tempWord389"), 0xFFFFFF);
    _des->setFontSize(16);
    _des->setX((_width - 420) / 2);
    _des->setY(10);
    _des->setTouchable(false);
    addChild(_des);
    const double rowWidth = std::max(0.0, _width - 20);
    _list = std::make_shared<engine::JList>(
        rowWidth, std::max(0.0, _height - 180),
        [rowWidth] { return engine::JOpenListItem::create<GodWeaponItem>(rowWidth); }, MAX_ROWS);
    _list->setX(10);
    _list->setY(LIST_TOP);
    addChild(_list);
    placeTitle();
}

void GodWeaponAlertRender::placeTitle() {
    if (_titleImage) _titleImage->setX((_width - _titleImage->width()) / 2);
}

void GodWeaponAlertRender::showRender(const std::any&) {
    if (_shown) return;
    _shown = true;
    InterFaceManager::getInstance().add(this);
    GodWeaponNetLogic::quark();
}

void GodWeaponAlertRender::updateGodWeapon() {
    if (!_list) return;
    std::vector<std::any> rows;
    for (int32_t itemType : GodWeaponData::getInstance().listData()) rows.emplace_back(itemType);
    _list->setDatas(std::move(rows));
}

void GodWeaponAlertRender::dispose() {
    if (isDisposed()) return;
    InterFaceManager::getInstance().remove(this);
    if (_titleImage) _titleImage->setCompleteFun(nullptr);
    if (_list) _list->dispose();
    _list.reset();
    _titleImage.reset();
    _des.reset();
    engine::BaseSprite::dispose();
}

}  // namespace game
