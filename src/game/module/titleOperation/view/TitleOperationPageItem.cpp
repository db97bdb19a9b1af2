/*
 * Shows one title as a row and sends the grant or deprive request for it. initUI builds the parts
 * once, then setData fills them from the configuration row and the title store, or empties the row
 * through clear. A press only sends the request and starts the cooldown; the row changes when the
 * reply makes the page hand out its data again.
 */
#include "game/module/titleOperation/view/TitleOperationPageItem.h"

#include <array>
#include <string>

#include "engine/display/JIcon.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/configs/database/vo/TitleOperationCfgVo.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/others/RowParts.h"
#include "game/data/datas/TitleOperationInfoData.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/titleOperation/logic/TitleOperationLogic.h"
#include "game/module/titleOperation/logic/TitleOperationNetLogic.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double PAD = 16;
constexpr uint32_t NAME_COLOUR = 0xFFE27A;
constexpr uint32_t TEXT_COLOUR = 0xFFFFFF;

}  // namespace

TitleOperationPageItem::TitleOperationPageItem(double width, uint32_t playerId)
    : _width(width), _playerId(playerId) {}

TitleOperationPageItem::~TitleOperationPageItem() = default;

void TitleOperationPageItem::initUI() {
    engine::JOpenListItem::initUI();
    RowParts::addGround(*_title, "s9_heroReviveBg", _width, ROW_HEIGHT - 4);
    _icon = RowParts::addIconCell(*_title, PAD, PAD, ICON_SIZE);
    // In a row 640 wide the text starts at 16 + 90 + 16 = 122, and the name and holder lines get
    // 640 - 122 - 150 - 32 = 336. They end at 458, 16 short of the button at 474. The effect
    // starts at y 88, below the button's end at 82, so it can run on to the right padding.
    const double textX = PAD + ICON_SIZE + PAD;
    const double textWidth = _width - textX - BUTTON_WIDTH - 2 * PAD;
    _name = RowParts::addLine(*_title, textX, PAD, textWidth, 34, 24, NAME_COLOUR);
    _holder = RowParts::addLine(*_title, textX, PAD + 38, textWidth, 30, 20, TEXT_COLOUR);
    // The effect runs over several lines from its top.
    _effect = RowParts::addLine(*_title, textX, PAD + 72, _width - textX - PAD, ROW_HEIGHT - PAD - 76, 18,
                                TEXT_COLOUR);
    for (const auto& field : {_name, _holder, _effect}) field->setVAlign(rt::VAlign::Top);
    _give = std::make_shared<GreenButton>(TypeTexts::word("titleOperation.titleOperation1"), BUTTON_WIDTH,
                                          BUTTON_HEIGHT);
    _take = std::make_shared<RedButton>(TypeTexts::word("titleOperation.titleOperation5"), BUTTON_WIDTH,
                                        BUTTON_HEIGHT);
    // Both buttons take the same place; showHeld decides which of them is seen.
    const std::shared_ptr<engine::JButton> buttons[] = {_give, _take};
    for (const auto& button : buttons) {
        button->setX(_width - PAD - BUTTON_WIDTH);
        button->setY(PAD + 10);
        button->setCoolDown(engine::JButton::LATE_COOL_DOWN);
        // The flag is the one onButton starts and TitleOperationReceive stops when a grant or
        // deprive is answered, so it is shared by the buttons of all rows.
        button->setCdFlag(CdFlag::TITLE);
        _title->addChild(button);
        // The handler captures this, so the listener is kept in _listeners and must not outlive
        // the row.
        _listeners.emplace_back(
            button->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onButton(); }));
    }
    showHeld(false);
}

// The null checks allow clear to run before initUI has made the parts or after dispose has
// released them.
void TitleOperationPageItem::showHeld(bool value) {
    _held = value;
    if (_give) _give->setVisible(!value);
    if (_take) _take->setVisible(value);
    if (_holder) _holder->setVisible(value);
}

// The parts are made and released together, so _icon stands for all of them in the check below,
// and the lines after it use them unchecked.
void TitleOperationPageItem::setData(const std::any& value) {
    // The pointer form of any_cast gives null for an empty value or another type, which leads to
    // an empty row instead of an exception.
    const auto* id = std::any_cast<uint32_t>(&value);
    const auto row = id ? TitleOperationLogic::getCfgVo(*id) : nullptr;
    const bool held = row && TitleOperationLogic::isHasUser(row->id);
    const auto holder = held ? TitleOperationInfoData::getInstance().getVo(row->id) : nullptr;
    // A title without its row, or a held one without its holder's record, shows an empty row.
    if (!row || (held && !holder) || !_icon) {
        clear();
        return;
    }
    engine::JOpenListItem::setData(value);
    _titleId = row->id;
    // Named by the title for the desktop's control input.
    _give->setName("titleGive" + std::to_string(_titleId));
    _take->setName("titleTake" + std::to_string(_titleId));
    _icon->setUrl(row->catalog + "/" + std::to_string(row->icon) + ".img");
    _icon->setIconSize(ICON_SIZE, ICON_SIZE);
    const std::string titleName = TypeTexts::dbName(row->name);
    // The two lines swap roles. A free title shows its own name in _name; a held one shows the
    // holder there and moves the title's name to _holder, which is visible only then.
    if (!held) {
        _holderId = 0;
        showHeld(false);
        _name->setText(titleName);
    } else {
        // Kept for the deprive request, which names the holder and not the title.
        _holderId = holder->idOwner;
        showHeld(true);
        _holder->setText(TypeTexts::word("titleOperation.titleOperation4") + titleName);
        _name->setText(holder->getFullName());
    }
    _effect->setText(TypeTexts::word("titleOperation.titleOperation6") +
                     TitleOperationLogic::workText(_titleId));
}

// Title id 0 marks an emptied row, for which nothing is sent. _held picks the request, so it has
// to agree with the button on show.
void TitleOperationPageItem::onButton() {
    if (_titleId == 0) return;
    if (_held)
        TitleOperationNetLogic::depriveTitle(_holderId);
    else
        TitleOperationNetLogic::giveTitle(_playerId, _titleId);
    // Started for both requests; _held stays as it is until new data arrives.
    engine::ButtonCoolDownManager::getInstatnce().coolDown(CdFlag::TITLE);
}

void TitleOperationPageItem::clear() {
    _titleId = 0;
    _holderId = 0;
    if (_icon) _icon->clear();
    for (const auto& text : {_name, _holder, _effect})
        if (text) text->setText("");
    // This makes the give button visible, so the loop that hides both buttons has to come after
    // it.
    showHeld(false);
    for (const auto& button : std::array<rt::DisplayObjectPtr, 2>{_give, _take})
        if (button) {
            button->setName("");
            button->setVisible(false);
        }
    engine::JOpenListItem::clear();
}

void TitleOperationPageItem::dispose() {
    // The listeners go before the buttons they are attached to, so no press can reach a row that
    // is being taken down.
    _listeners.clear();
    _icon.reset();
    _name.reset();
    _holder.reset();
    _effect.reset();
    _give.reset();
    _take.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
