/*
 * Fills and handles one row of the management menu. A row receives only a position and turns it
 * into a type, label and icon through the rank held in the settings it shares with the menu page.
 * The type found there then decides what a tap does: one type asks for confirmation before a
 * network request, and the others open the management host on that type.
 */
#include "game/module/alliance/view/hasJoinAlliance/manage/AllianceManagePageItem.h"

#include <string>
#include <vector>

#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "engine/display/Mediator.h"
#include "engine/display/SkinAssets.h"
#include "game/common/ViewManager.h"
#include "game/customUI/others/RowParts.h"
#include "game/module/alliance/logic/AllianceCreateNetLogic.h"
#include "game/module/alliance/logic/AllianceManageLogic.h"
#include "game/module/alliance/view/AllianceSubManageMediator.h"
#include "game/net/core/LanguageText.h"
#include "runtime/display/Quad.h"

namespace game {

void AllianceManagePageItem::initUI() {
    engine::JOpenListItem::initUI();
    auto head = RowParts::addMenuRowHead(*_title, _width, HEIGHT);
    _stripe = head.stripe;
    _icon = head.icon;
    _label = head.label;
}

void AllianceManagePageItem::setData(const std::any& value) {
    const int32_t* position = std::any_cast<int32_t>(&value);
    // Type, icon and label all of the rank the menu was built for.
    const auto types = AllianceManageLogic::getInstance().getType(_settings->rankLevel);
    const auto labels = AllianceManageLogic::getInstance().getManagerList(_settings->rankLevel);
    // Types and labels are indexed by the same position, so the two lists must stay parallel. A
    // position past the end, as when a lower rank has fewer entries, empties the row instead of
    // reading out of range.
    if (!position || *position < 0 || size_t(*position) >= types.size() || !_label) {
        clear();
        return;
    }
    engine::JOpenListItem::setData(value);
    _filled = true;
    _type = types[size_t(*position)];
    _label->setText(labels[size_t(*position)]);
    _icon->setUrl(AllianceManageLogic::iconUrl(_type));
    _stripe->setAlpha(*position % 2 == 0 ? 1 : 0.01);
    _title->setName(NAME_PREFIX + std::to_string(_type));
}

// The label check lets this run before initUI() has made the controls, which setData() relies on
// when it rejects a value.
void AllianceManagePageItem::clear() {
    _filled = false;
    _type = 0;
    if (_label) {
        _label->setText("");
        _icon->setUrl("");
        _title->setName("");
    }
    engine::JOpenListItem::clear();
}

void AllianceManagePageItem::onClick() {
    // The flag, not the type, marks an empty row, since clear() leaves the type at 0.
    if (!_filled) return;
    // Dismissal has no page of its own: the request goes out only from the alert's OK answer, and
    // closing it any other way does nothing. The callback captures nothing, so it does not depend
    // on this row still existing.
    if (_type == AllianceManageLogic::DISMISS) {
        const std::string words = "alliance.hasJoinAlliance.allianceManage.";
        engine::JAlert::show(
            languageText(words + "allianceDismissAlert"), languageText(words + "allianceDismissDes"),
            engine::JAlert::OK | engine::JAlert::CANNEL, {}, [](const engine::JAlertCloseEvent& event) {
                if (event.btnType() == engine::JAlert::OK) AllianceCreateNetLogic::dismissAlliance();
            });
        return;
    }
    std::shared_ptr<engine::Mediator> host = engine::Mediator::create<AllianceSubManageMediator>(_type);
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::ADD_PANEL, false, host);
}

void AllianceManagePageItem::dispose() {
    if (isDisposed()) return;
    _stripe.reset();
    _icon.reset();
    _label.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
