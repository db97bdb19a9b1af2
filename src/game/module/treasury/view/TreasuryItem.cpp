/*
 * Draws one row of the plan list and opens the plan's detail panel when tapped. initUI builds the
 * parts once; setData then fills them for a plan and asks the owner, through the restore callback,
 * to set the row's state with ShowState, while clear empties the row for reuse. The building
 * record arrives only through ShowState, and until it has, a tap does nothing.
 */
#include "game/module/treasury/view/TreasuryItem.h"

#include <algorithm>
#include <string>

#include "engine/core/Pools.h"
#include "engine/display/JIcon.h"
#include "engine/display/JTextField.h"
#include "engine/display/Mediator.h"
#include "engine/display/SkinAssets.h"
#include "game/common/ViewManager.h"
#include "game/configs/database/vo/bankVo.h"
#include "game/customUI/button/RedButton.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/treasury/logic/TreasuryRules.h"
#include "game/module/treasury/view/FundDefailMediator.h"
#include "game/utils/HundredthsText.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

namespace {

constexpr double ICON_SIZE = 90;
constexpr double TEXT_X = 130;
constexpr double BUTTON_WIDTH = 130;
constexpr double BUTTON_HEIGHT = 50;
constexpr uint32_t TEXT_COLOUR = 0xFFE27A;

std::shared_ptr<engine::JTextField> rowText(double width, double y) {
    auto field = std::make_shared<engine::JTextField>(width, 34, "", TEXT_COLOUR);
    field->setFontSize(22);
    field->setHAlign(rt::HAlign::Left);
    field->setTouchable(false);
    field->setX(TEXT_X);
    field->setY(y);
    return field;
}

}  // namespace

TreasuryItem::TreasuryItem(double width, Restore restore) : _width(width), _restore(std::move(restore)) {}

TreasuryItem::~TreasuryItem() = default;

void TreasuryItem::initUI() {
    engine::JOpenListItem::initUI();
    // Six less than the row's height, which leaves a gap between neighbouring rows.
    _bg = engine::SkinAssets::s9("s9_TimeQueueItemBg", _width, ROW_HEIGHT - 6);
    if (_bg) _title->addChild(_bg);
    _icon = engine::JUnit::create<engine::JIcon>();
    _icon->setWidth(ICON_SIZE);
    _icon->setHeight(ICON_SIZE);
    _icon->setTouchable(false);
    _icon->setX(20);
    _icon->setY((ROW_HEIGHT - ICON_SIZE) / 2);
    _title->addChild(_icon);
    // Ends the texts 10 short of the button: at width 640 they are 310 wide and run from 130 to
    // 440, and the button starts at 450.
    const double textWidth = std::max(1.0, _width - TEXT_X - BUTTON_WIDTH - 70);
    // The texts stay above the countdown, which runs 80 below the row's top.
    _term = rowText(textWidth, 8);
    _title->addChild(_term);
    _rate = rowText(textWidth, 42);
    _title->addChild(_rate);
    _getBtn = std::make_shared<RedButton>(TypeTexts::word("Treasury.getBtn"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _getBtn->setX(_width - BUTTON_WIDTH - 60);
    _getBtn->setY((ROW_HEIGHT - BUTTON_HEIGHT) / 2);
    _getBtn->setTouchable(false);  // the row's tap opens the detail
    _getBtn->setVisible(false);
    _title->addChild(_getBtn);
    _arrow = engine::SkinAssets::image("img_jiantou");
    if (_arrow) {
        _arrow->setX(_width - _arrow->width() - 20);
        _arrow->setY((ROW_HEIGHT - _arrow->height()) / 2);
        _arrow->setTouchable(false);
        _title->addChild(_arrow);
    }
}

void TreasuryItem::setData(const std::any& value) {
    // The pointer form of any_cast gives null for another type instead of throwing, so a value
    // that is not exactly a uint32_t also ends in an empty row.
    const auto* id = std::any_cast<uint32_t>(&value);
    const auto row = id ? TreasuryRules::plan(*id) : nullptr;
    // A plan without its row shows an empty row.
    if (!row) {
        clear();
        return;
    }
    engine::JOpenListItem::setData(value);
    _id = *id;
    // Runs after _id is set, because the owner receives only the row and can tell the plan by its
    // id().
    if (_restore) _restore(*this);
    setName("treasuryPlan" + std::to_string(_id));  // for the desktop's control input
    if (_icon) _icon->setUrl(row->catalog + "/" + row->icon + ".img");
    if (_term) _term->setText(std::to_string(row->horizon) + TypeTexts::word("Treasury.dayGetRata"));
    if (_rate) _rate->setText(HundredthsText::percent(row->base_tate));
}

void TreasuryItem::clear() {
    engine::JOpenListItem::clear();
    _id = 0;
    // Hides the button so that a reused row does not show the previous plan's state. The building
    // record is kept, as none is passed; the zero id is what stops taps on an empty row.
    ShowState(SHOW_IDLE);
    setName("");
    if (_icon) _icon->setUrl("");
    for (const auto& text : {_term, _rate})
        if (text) text->setText("");
}

void TreasuryItem::ShowState(int type, BuildDataVo* buildData) {
    _state = type;
    // A call without a record changes the state only and keeps the one given earlier.
    if (buildData) _buildData = buildData;
    if (_getBtn) _getBtn->setVisible(type == SHOW_MATURED);
}

void TreasuryItem::onClick() {
    // Without a treasury record the detail would have no level for its limits.
    if (!_buildData || _id == 0) return;
    auto panel = engine::Mediator::create<FundDefailMediator>();
    // The record goes in before the plan: it makes the skin load the deposit limit, by which
    // setData then enables or disables the deposit button.
    panel->setBuildingData(_buildData);
    panel->setData(_id);
    // The panel is handed over through the event bus; without a bus it is released when this
    // method returns.
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::ADD_PANEL, false,
                               std::static_pointer_cast<engine::Mediator>(panel));
}

void TreasuryItem::dispose() {
    _buildData = nullptr;
    _bg.reset();
    _icon.reset();
    _term.reset();
    _rate.reset();
    _getBtn.reset();
    _arrow.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
