/*
 * Shows one gem slot of a piece and turns a tap on its button into mounting or removing a gem.
 * initUI makes the tile and button that live as long as the row; setData clears the row, reads the
 * piece from the bag by its id and chooses what the button will do. onButton acts on that stored
 * choice: mounting opens the chooser with the piece id and slot, removal asks first and then sends
 * the request. Slots count from 0 in this class and from 1 in the request.
 */
#include "game/module/hero/view/heroEquip/gemStone/EquipGemstoneListItem.h"

#include <algorithm>
#include <exception>

#include "engine/configs/StageConstants.h"
#include "engine/display/DefaultAlertRender.h"
#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/MoneyText.h"
#include "game/customUI/others/TitleYellow.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/data/CityData.h"
#include "game/data/datas/equip/EquipInfoData.h"
#include "game/module/forge/logic/ForgeLogic.h"
#include "game/module/forge/logic/ForgeNetLogic.h"
#include "game/module/forge/view/EquipGemstoneUint.h"
#include "game/module/forge/view/ForgePanels.h"
#include "game/module/hero/view/heroEquip/AttributeEntry.h"
#include "game/module/hero/view/heroEquip/gemStone/EquipGemstoneSuspender.h"
#include "game/module/hero/view/heroEquip/gemStone/UseItenGemPrompt.h"
#include "game/module/item/view/UseItemMediator.h"
#include "game/net/core/LanguageText.h"
#include "game/utils/NumbUtils.h"
#include "runtime/app/Log.h"
#include "runtime/display/Sprite.h"

namespace game {

namespace {

// CHOOSER_WIDTH is a share of the stage width, the others are lengths. On a stage 640 wide the
// chooser is 608 wide and the removal prompt 608 - 60 = 548.
constexpr double CHOOSER_WIDTH = 0.95, CHOOSER_HEIGHT = 850, PROMPT_HEIGHT = 350, PROMPT_MARGIN = 60;
// The chooser was laid out for a tall phone; on a lower stage it keeps this
// margin to the edges so that its buttons stay in reach.
constexpr double CHOOSER_STAGE_MARGIN = 20;
constexpr double BUTTON_DEFAULT_WIDTH = 220, SMALLER_FONT = 4;
constexpr double MIN_LABEL_FONT = 10, LABEL_PADDING = 8;
constexpr double SEPARATOR_ALPHA = 0.1;

}  // namespace

EquipGemstoneListItem::EquipGemstoneListItem(std::string pieceId, double width)
    : _pieceId(std::move(pieceId)), _width(width) {}

void EquipGemstoneListItem::initUI() {
    engine::JOpenListItem::initUI();
    _tile = engine::JUnit::create<EquipGemstoneUint>();
    _tile->setTouchable(false);
    _title->addChild(_tile);
    const double tileWidth = _tile->skin() ? _tile->skin()->width() : 80;
    const double tileHeight = _tile->skin() ? _tile->skin()->height() : 80;
    // Centres tile and button as one block. A tile 80 high gives (150 - 80 - 50) / 2 = 10, so the
    // button runs from 90 to 140; a tile higher than 100 starts at 0.
    const double top = std::max(0.0, (HEIGHT - tileHeight - BUTTON_HEIGHT) / 2);
    _tile->setX(MARGIN);
    _tile->setY(top);
    _button = std::make_shared<GreenButton>("", tileWidth, BUTTON_HEIGHT);
    _button->setX(MARGIN);
    _button->setY(top + tileHeight);
    _title->addChild(_button);
    // The handler holds a bare this, so the listener handle is kept in _tap and dropped first in
    // dispose.
    _tap = _button->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onButton(); });
    if (auto line = engine::SkinAssets::s9("s9_line", _width, 2)) {
        line->setAlpha(SEPARATOR_ALPHA);
        line->setY(HEIGHT - 2);
        line->setTouchable(false);
        _title->addChild(line);
    }
}

void EquipGemstoneListItem::setData(const std::any& value) {
    // A reused row first takes off the last slot's parts.
    clear();
    // any_cast matches the exact type: a slot passed as int gives null here, and the row stays
    // cleared.
    const auto* slot = std::any_cast<uint32_t>(&value);
    if (!slot || *slot >= SLOTS || !_tile) return;
    engine::JOpenListItem::setData(value);
    _slot = *slot;
    if (_button) _button->setName(buttonName(_slot));
    // Slots 1 and 3 get a band, put in as child 0 so that it lies behind the tile and button.
    if (_slot % 2 == 1) {
        _band = std::make_shared<TitleYellow>(_width, HEIGHT);
        _band->setTouchable(false);
        _title->addChildAt(_band, 0);
    }
    auto piece = EquipInfoData::getInstance().getEquipInfoVo(_pieceId);
    // With no piece, or a slot past the end of its gem list, the button looks like an empty slot's
    // but carries NONE, which onButton ignores.
    if (!piece || _slot >= piece->nGemType.size()) {
        setButton(languageText("heroAndSkill.hero.mountgemstone"), "s9_btn_Green", Action::NONE);
        return;
    }
    // A negative entry counts as empty; cast without the max, -1 would become 4294967295 and pass
    // for a gem.
    _gemType = uint32_t(std::max(0, piece->nGemType[_slot]));
    if (_gemType == 0) {
        setButton(languageText("heroAndSkill.hero.mountgemstone"), "s9_btn_Green", Action::MOUNT);
        // Only the last slot has this extra condition. The button is merely disabled and keeps
        // MOUNT; clear enables it again before the row takes another slot.
        if (_slot == SLOTS - 1 && !ForgeLogic::getEquipGemOpen(piece->idEquipType / 10000))
            _button->setEnabled(false);
        return;
    }
    setButton(languageText("heroAndSkill.hero.remountGemstone"), "s9_btn_Red", Action::REMOVE);
    if (auto star = ForgeLogic::getItemStarAttrCfgVo(_gemType))
        _tile->setUrl(star->catalog + "/" + std::to_string(star->icon) + ".img");
    // Two columns share the width right of the tile. With a row 600 wide and a tile 80 wide,
    // tileRight is 130, each entry is (600 - 130 - 50) / 2 = 210 wide, and the columns start at
    // 130 and 365.
    const double tileRight = _tile->x() + (_tile->skin() ? _tile->skin()->width() : 80) + MARGIN;
    const double entryWidth = std::max(1.0, (_width - tileRight - 2 * MARGIN) / 2);
    const auto lines = ForgeLogic::getGemIncrement(_gemType);
    for (size_t i = 0; i < lines.size(); ++i) {
        auto entry = attributeEntry(entryWidth, LINE_HEIGHT, lines[i].first, lines[i].second);
        entry->setX(i % 2 == 0 ? tileRight : _width - MARGIN - entryWidth);
        // i / 2 is a whole-number division, so entries 0 and 1 share the first line and entries 2
        // and 3 sit 30 lower.
        entry->setY(_tile->y() + double(i / 2) * LINE_HEIGHT);
        _title->addChild(entry);
        _attributes.push_back(entry);
    }
}

// Sets action, skin and label together so that they can't disagree. The text must be set before
// fitLabel, which measures it.
void EquipGemstoneListItem::setButton(const std::string& label, const std::string& skin, Action action) {
    _action = action;
    if (!_button) return;
    _button->changeSkin("skin",
                        engine::SkinAssets::s9(skin, _button->buttonWidth(), _button->buttonHeight()));
    _button->setText(label);
    fitLabel();
}

void EquipGemstoneListItem::fitLabel() {
    const auto& text = _button ? _button->textField() : nullptr;
    if (!text) return;
    // The label keeps to one line on the tile-wide button, in the largest size that fits.
    if (_labelFontSize == 0) _labelFontSize = text->fontSize();
    text->setWordWrap(false);
    // Each fit starts from the size first found on the label, not from the last shrunken one, so a
    // reused row can grow its text back.
    double size = _labelFontSize;
    text->setFontSize(size);
    // On a button 80 wide the text has to fit in 72. The size drops by 1 at a time and stops at
    // the minimum even if the label is still too wide.
    while (size > MIN_LABEL_FONT && text->textWidth() > _button->buttonWidth() - LABEL_PADDING) {
        size -= 1;
        text->setFontSize(size);
    }
}

void EquipGemstoneListItem::onButton() {
    // The piece is looked up again at the tap, since it may have left the bag after the row was
    // drawn.
    auto piece = EquipInfoData::getInstance().getEquipInfoVo(_pieceId);
    if (!piece) return;
    if (_action == Action::MOUNT) {
        try {
            Suspend::showRender<EquipGemstoneSuspender>(engine::RenderParams{
                {"width", CHOOSER_WIDTH * engine::StageConstants::stageWidth},
                {"height",
                 std::min(CHOOSER_HEIGHT, engine::StageConstants::stageHeight - 2 * CHOOSER_STAGE_MARGIN)},
                {"clickClose", false},
                {"backTouchable", true},
                {"type", _pieceId},
                {"index", _slot}});
        } catch (const std::exception& e) {
            rt::traceErrorf("gem inlay: chooser not shown: {}", e.what());
        }
    } else if (_action == Action::REMOVE) {
        showRemoval();
    }
}

// Asks before taking the gem out and shows the price on the confirm button. The price comes from
// the gem's attribute row and is 0 when there is none.
void EquipGemstoneListItem::showRemoval() {
    using engine::JAlert;
    auto star = ForgeLogic::getItemStarAttrCfgVo(_gemType);
    const uint32_t price = star ? star->costcoin : 0;
    auto piece = EquipInfoData::getInstance().getEquipInfoVo(_pieceId);
    if (!piece) return;
    // The callback runs when the alert closes, by which time this row may show another slot or be
    // disposed. It therefore captures plain values and not this.
    const UInt64 pieceId = piece->i64ID;
    const uint32_t slotNumber = _slot + 1;
    auto prompt = std::make_shared<UseItenGemPrompt>(
        std::max(1.0, CHOOSER_WIDTH * engine::StageConstants::stageWidth - PROMPT_MARGIN), PROMPT_HEIGHT);
    auto alert = JAlert::show(
        languageText("heroAndSkill.hero.remountGemstone"), "", JAlert::OK, {},
        [pieceId, slotNumber, price](const engine::JAlertCloseEvent& e) {
            if (e.btnType() != JAlert::OK) return;
            // Coins are compared at the confirmation, so a change while the prompt was open
            // counts. A missing player takes the same path as too few coins.
            const auto& player = CityData::player;
            if (!player || player->coins < price) {
                JAlert::show(languageText("forge.removeGemTips"), languageText("forge.removeGemDes"),
                             JAlert::CANNEL | JAlert::OK, {}, [](const engine::JAlertCloseEvent& again) {
                                 // OK here only opens the panel of coin items; the removal is not
                                 // resumed, and the player has to tap the slot's button again.
                                 if (again.btnType() != JAlert::OK) return;
                                 openForgePanel(
                                     engine::Mediator::create<UseItemMediator>(COIN_ITEMS_SORT, COIN_EFFECT));
                             });
                return;
            }
            ForgeNetLogic::takeOutGem(pieceId, 0, slotNumber);
        },
        prompt);
    auto render =
        alert ? std::dynamic_pointer_cast<engine::DefaultAlertRender>(alert->itemRender()) : nullptr;
    // From here on the code only dresses up the confirm button. If the alert has no such button it
    // stays as shown, and its callback still works.
    if (!render || render->btns().empty() || !render->btns()[0]) return;
    auto& button = *render->btns()[0];
    button.setName("gemRemoveConfirm");
    // 220 * 4 / 3 is 293.33, cut to 293 by the cast.
    button.setSize(double(uint32_t(BUTTON_DEFAULT_WIDTH * 4 / 3)), button.buttonHeight());
    // The added line break keeps the words in the upper half, leaving the lower half for the
    // price.
    button.setText(languageText("tempWord134") + "\n ");
    if (auto label = button.textField()) label->setFontSize(std::max(8.0, label->fontSize() - SMALLER_FONT));
    auto money = std::make_shared<MoneyText>(button.buttonWidth() * 2 / 3, "img_coin_s");
    money->setTouchable(false);
    money->valueText()->setText(NumbUtils::numbToThousand(std::to_string(price)));
    money->setName("gemRemovePrice");
    money->setX((button.buttonWidth() - money->width()) / 2);
    money->setY(button.buttonHeight() / 2);
    button.content()->addChild(money);
    render->advanceJudgeSizeLayout();
}

// Brings the row back to its empty state for reuse. Tile and button are kept and only reset, while
// band and attribute entries are removed, because setData makes those anew.
void EquipGemstoneListItem::clear() {
    if (_tile) _tile->clear();
    for (auto& entry : _attributes) entry->removeFromParent(true);
    _attributes.clear();
    if (_band) _band->removeFromParent(true);
    _band.reset();
    if (_button) {
        _button->setEnabled(true);
        _button->setName("");
    }
    _gemType = 0;
    _action = Action::NONE;
    engine::JOpenListItem::clear();
}

void EquipGemstoneListItem::dispose() {
    _tap.reset();
    if (_button) _button->dispose();
    _button.reset();
    if (_tile) _tile->dispose();
    _tile.reset();
    _attributes.clear();
    _band.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
