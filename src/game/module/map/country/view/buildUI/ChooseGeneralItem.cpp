/*
 * Lays out the slot once in `initilize`, then moves it between two states: filled by `updateInfo`,
 * emptied by `onRemove`. A tap on the portrait goes through `onTj` to the picker, whose callback
 * returns a type id to `updateInfo`; a type that cannot be resolved ends in `onRemove`. Both paths
 * set the id, type and level first and dispatch the change last, so a listener can read the
 * getters at once. Masking works in one direction and blocks `onTj`.
 */
#include "game/module/map/country/view/buildUI/ChooseGeneralItem.h"

#include <algorithm>
#include <numbers>
#include <optional>
#include <string>

#include "engine/core/GameConfig.h"
#include "engine/display/JAlert.h"
#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "game/configs/database/vo/GeneralCfgVo.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/unit/GeneralUnit.h"
#include "game/data/datas/GeneralsListData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/general/logic/GeneralLogic.h"
#include "game/module/general/view/ChooseMilitaryDetailInfoAlertRender.h"
#include "game/module/map/country/view/buildUI/ChooseMilitaryAddListItem.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/net/core/LanguageText.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/input/TouchEvent.h"

namespace game {

namespace {

// The remove button's height is taken out of the list's: 180 - 60 leaves 120 for the bonus lines.
constexpr double LIST_WIDTH = 270, LIST_HEIGHT = 180, LINE_HEIGHT = 28;
constexpr double REMOVE_WIDTH = 130, REMOVE_HEIGHT = 60, PAD = 10;
constexpr uint32_t WHITE = 0xFFFFFF, VALUE_GREEN = 0x7CFC00;
// Compared with `NoobData::index` in `onTj`; the step name finished there carries the same number,
// so the two change together.
constexpr uint32_t PORTRAIT_STEP = 507;
constexpr double PORTRAIT_X = 30;

}  // namespace

ChooseGeneralItem::~ChooseGeneralItem() = default;

// The order of `addChild` calls is the drawing order: background, info picture, plate, portrait,
// then the texts and the button. Pictures that are not found are left out, and the rest is placed
// without them.
void ChooseGeneralItem::initilize() {
    const double w = _viewWidth, h = _viewHeight;
    if (auto bg = engine::SkinAssets::s9("s9_heroReviveBg", w, h)) addChild(bg);
    const bool wide = engine::GameConfig::WIDTH_HEIGHT_RATIO == "43";
    auto info = engine::SkinAssets::image(wide ? "img_chooseItemBg43" : "img_chooseItemBg");
    if (info) {
        info->setX(w - info->width() - PAD);
        info->setY((h - info->height()) / 2);
        info->setTouchable(false);
        addChild(info);
    }
    // The portrait's plate stands turned a quarter turn counter-clockwise;
    // the portrait sits in its middle, framed by it.
    std::optional<rt::Rectangle> plateBox;
    if (auto plate = engine::SkinAssets::image("img_infoBg")) {
        plate->setRotation(-std::numbers::pi / 2);
        plate->setX(PORTRAIT_X);
        plate->setY((h + plate->width()) / 2);
        plate->setTouchable(false);
        addChild(plate);
        // Centred in the slot's height by where the turned picture lands.
        const rt::Rectangle turned = plate->getBounds(this);
        // Moves the plate by the gap between where its bounds start and where they should. With h
        // = 200, a turned height of 120 and a top at 50, the shift is 40 - 50 = -10, which brings
        // the top to 40.
        plate->setY(plate->y() + (h - turned.height) / 2 - turned.y);
        // Measured again because the shift has just moved the plate; the portrait is centred on
        // this box.
        plateBox = plate->getBounds(this);
        _plate = plate;
    }
    _icon = engine::JUnit::create<GeneralUnit>();
    if (plateBox) {
        _icon->setX(plateBox->x + (plateBox->width - _icon->width()) / 2);
        _icon->setY(plateBox->y + (plateBox->height - _icon->height()) / 2);
    } else {
        _icon->setX(PORTRAIT_X);
        _icon->setY((h - _icon->height()) / 2);
    }
    _icon->setUrl(DEFAULT_PORTRAIT);
    _icon->setName("generalSlot");  // for the desktop's control input
    // The handler holds a bare `this`, so its registration is kept in `_listeners`, which
    // `dispose` empties.
    _listeners.emplace_back(
        _icon->addEventListener(engine::JUnit::TRIGGERED, [this](rt::Event&) { onTj(); }));
    addChild(_icon);

    const double rightX = w - LIST_WIDTH - 2 * PAD;
    _nameText = std::make_shared<engine::JTextField>(LIST_WIDTH, 36, "", WHITE);
    _nameText->setHAlign(rt::HAlign::Left);
    _nameText->setX(rightX);
    _nameText->setY(PAD);
    _nameText->setTouchable(false);
    addChild(_nameText);

    _addList = std::make_shared<engine::JList>(LIST_WIDTH, LIST_HEIGHT - REMOVE_HEIGHT, [] {
        return engine::JOpenListItem::create<ChooseMilitaryAddListItem>(LIST_WIDTH, LINE_HEIGHT, WHITE,
                                                                        VALUE_GREEN);
    });
    _addList->setGap(-3);
    _addList->setX(rightX);
    _addList->setY(PAD + 36);
    addChild(_addList);

    _removeBtn = std::make_shared<RedButton>(languageText("chooseMilitary.removeGeneral"), REMOVE_WIDTH,
                                             REMOVE_HEIGHT);
    _removeBtn->setX(w - REMOVE_WIDTH - 2 * PAD);
    _removeBtn->setY(h - REMOVE_HEIGHT - PAD);
    // Hidden while the slot is empty; `updateInfo` shows it when removal is allowed.
    _removeBtn->setVisible(false);
    _listeners.emplace_back(
        _removeBtn->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onRemove(); }));
    addChild(_removeBtn);
}

// One way only: false, or a second true, changes nothing. The veil is added after the other
// children so that it lies over them and takes their taps, while its text is untouchable and lets
// taps through to the veil.
void ChooseGeneralItem::setMasked(bool value) {
    if (!value || _masked) return;
    _masked = true;
    _veil = std::make_shared<rt::Quad>(_viewWidth, _viewHeight, 0x000000);
    _veil->setAlpha(0.7);
    addChild(_veil);
    _veilText =
        std::make_shared<engine::JTextField>(_viewWidth, _viewHeight, languageText("map.word29"), WHITE);
    _veilText->setTouchable(false);
    addChild(_veilText);
}

void ChooseGeneralItem::setNoGeneralTexts(std::string titleKey, std::string textKey) {
    _noGeneralTitle = std::move(titleKey);
    _noGeneralText = std::move(textKey);
}

// Passing true does not show the button by itself; it appears the next time `updateInfo` fills the
// slot.
void ChooseGeneralItem::setRemovable(bool value) {
    _removable = value;
    if (!value && _removeBtn) _removeBtn->setVisible(false);
}

// Needs the object to be owned by a `shared_ptr`, because it calls `shared_from_this`. With no
// general to offer it shows the dialog set through `setNoGeneralTexts` and opens no picker.
void ChooseGeneralItem::onTj() {
    if (_masked) return;
    if (GeneralLogic::OkStateGeneralList().empty()) {
        engine::JAlert::show(languageText(_noGeneralTitle), languageText(_noGeneralText), engine::JAlert::OK);
        return;
    }
    // The picker may outlive the slot, so its callback holds a weak pointer and does nothing once
    // the slot is gone.
    std::weak_ptr<ChooseGeneralItem> weak = std::static_pointer_cast<ChooseGeneralItem>(shared_from_this());
    std::function<void(uint32_t)> fun = [weak](uint32_t typeId) {
        if (auto self = weak.lock()) self->updateInfo(typeId);
    };
    // `generalsId` carries the type id here, not the 64-bit id; it is 0 while the slot is empty.
    engine::JAlert::showRender<ChooseMilitaryDetailInfoAlertRender>(engine::RenderParams{
        {"renderHeight", ChooseMilitaryDetailInfoAlertRender::heightOnStage()},
        {"renderWidth", ChooseMilitaryDetailInfoAlertRender::WIDTH},
        {"fun", fun},
        {"generalsId", _generalsTypeId},
    });
    // Reached only after the picker has been requested, so the step is not finished by a tap that
    // ended in the dialog above.
    if (NoobData::index == PORTRAIT_STEP && !NoobData::outCmpl)
        NoobManager::getInstance().finishStep("step_507");
}

// Needs both the player's record and the configuration row of its type. Nothing is written until
// both are found, so a failed lookup never leaves half a general in the slot.
void ChooseGeneralItem::updateInfo(uint32_t typeId) {
    auto record = GeneralsListData::getInstance().getListVo(typeId);
    auto row = record ? GeneralLogic::getGeneralInfoByType(record->idWarrior) : nullptr;
    // A choice the stores cannot show empties the slot: the march never takes the general before.
    if (!row) {
        onRemove();
        return;
    }
    _generalsId = record->i64WarriorID;
    _generalsTypeId = record->idWarrior;
    _lev = record->sLev;
    // The list takes its rows as `std::any`, so each bonus line is wrapped.
    std::vector<std::any> lines;
    for (auto& line : GeneralLogic::getAddTypes(_generalsTypeId, _lev, record->sStar))
        lines.emplace_back(line);
    if (_addList) _addList->setDatas(std::move(lines));
    if (_icon) _icon->setUrl(row->calog + "/" + row->icon + ".img");
    if (_nameText) _nameText->setText(TypeTexts::dbName(row->name));
    if (_removeBtn) _removeBtn->setVisible(_removable);
    updateInfomation();
}

// Also the fallback of `updateInfo`. The change is dispatched even if the slot was already empty.
void ChooseGeneralItem::onRemove() {
    if (_addList) _addList->setDatas({});
    if (_removeBtn) _removeBtn->setVisible(false);
    _generalsId.reset();
    _generalsTypeId = 0;
    _lev = 0;
    if (_icon) _icon->setUrl(DEFAULT_PORTRAIT);
    if (_nameText) _nameText->setText("");
    updateInfomation();
}

void ChooseGeneralItem::updateInfomation() {
    dispatchEventWith(CHANGE);
}

// A second call does nothing. The listeners go before the base class is disposed, so no tap
// reaches a view being taken apart.
void ChooseGeneralItem::dispose() {
    if (isDisposed()) return;
    _listeners.clear();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
