/*
 * Lists the alliance ranks from the highest down and opens a rights panel for the one tapped. The
 * page feeds the list fixed positions, and each row derives from its position the rank used for
 * its icon and control name. The position itself, not the rank, is what a tap hands on to the
 * rights panel.
 */
#include "game/module/alliance/view/hasJoinAlliance/manage/AllianceSubManagerAuthPage.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Pools.h"
#include "engine/display/JImage.h"
#include "engine/display/JOpenList.h"
#include "engine/display/JTextField.h"
#include "engine/display/Mediator.h"
#include "engine/display/SkinAssets.h"
#include "game/common/ViewManager.h"
#include "game/customUI/others/RowParts.h"
#include "game/module/alliance/logic/AllianceSubManagerAuthLogic.h"
#include "game/module/alliance/view/hasJoinAlliance/manage/AllianceAuthMediator.h"
#include "runtime/display/Quad.h"

namespace game {

AllianceSubManagerAuthPage::AllianceSubManagerAuthPage(double width, double height)
    : ViewBaseSkin(width, height) {
    _list = std::make_shared<engine::JOpenList>(
        engine::rowClass<AllianceSubManagerAuthListItem>(std::max(1.0, width)));
    _list->setGap(0);
    _list->setVisibeRect(std::max(1.0, width), std::max(1.0, height));
    addChild(_list);
    std::vector<std::any> positions;
    // The rows depend on nothing but RANKS, so the list is filled once here and needs no later
    // refresh.
    for (int32_t p = 0; p < RANKS; ++p) positions.emplace_back(p);
    _list->setDatas(std::move(positions));
}

void AllianceSubManagerAuthPage::dispose() {
    if (isDisposed()) return;
    if (_list) _list->dispose();
    _list.reset();
    engine::ViewBaseSkin::dispose();
}

void AllianceSubManagerAuthListItem::initUI() {
    engine::JOpenListItem::initUI();
    auto head = RowParts::addMenuRowHead(*_title, _width, HEIGHT);
    _stripe = head.stripe;
    _icon = head.icon;
    _name = head.label;
}

void AllianceSubManagerAuthListItem::setData(const std::any& value) {
    const int32_t* position = std::any_cast<int32_t>(&value);
    // A value of another type, a position outside 0 to RANKS - 1, or a row whose controls are not
    // built yet all end in the empty state.
    if (!position || !_name || *position < 0 || *position >= AllianceSubManagerAuthPage::RANKS) {
        clear();
        return;
    }
    engine::JOpenListItem::setData(value);
    _position = *position;
    // Positions count down the ranks: position 0 gives 5 - 0 = 5 and the icon alliance/rank5.img,
    // while position 4 gives rank 1. The name list is indexed by position instead, so it has to
    // run from the highest rank down; a missing name leaves the text blank.
    const int32_t rank = AllianceSubManagerAuthPage::RANKS - _position;
    const auto names = AllianceSubManagerAuthLogic::autoName();
    _name->setText(size_t(_position) < names.size() ? names[size_t(_position)] : std::string());
    _icon->setUrl("alliance/rank" + std::to_string(rank) + ".img");
    _stripe->setAlpha(_position % 2 == 0 ? 1 : 0.01);
    _title->setName(NAME_PREFIX + std::to_string(rank));
}

void AllianceSubManagerAuthListItem::clear() {
    // -1 marks a row without a rank, and onClick() ignores taps while it is set.
    _position = -1;
    if (_name) {
        _name->setText("");
        _icon->setUrl("");
        _title->setName("");
    }
    engine::JOpenListItem::clear();
}

void AllianceSubManagerAuthListItem::onClick() {
    if (_position < 0) return;
    std::shared_ptr<engine::Mediator> rights = engine::Mediator::create<AllianceAuthMediator>(_position);
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::ADD_PANEL, false, rights);
}

void AllianceSubManagerAuthListItem::dispose() {
    if (isDisposed()) return;
    _stripe.reset();
    _icon.reset();
    _name.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
