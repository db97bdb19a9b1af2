/*
 * Draws one bookmark row and answers its three buttons. A row keeps just the key it was given and
 * looks the bookmark up in the store whenever it needs it, both to fill its texts and to act on a
 * tap. Deleting and editing go through the network logic and the edit dialog; the row does not
 * change the store itself. The same row can take new data many times, so the widgets are made once
 * in initUI and refilled in setData.
 */
#include "game/module/collect/view/PosCollectShowPageItem.h"

#include <string>

#include "engine/display/JAlert.h"
#include "engine/display/JIcon.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/others/RowParts.h"
#include "game/data/datas/map/PosCollectData.h"
#include "game/data/type/CdFlag.h"
#include "game/module/collect/logic/PosCollectLogic.h"
#include "game/module/collect/view/PosCollectRender.h"
#include "game/module/map/country/logic/PosCollectNetLogic.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double PAD = 16;
constexpr double BAND_HEIGHT = 66;
constexpr uint32_t NAME_COLOUR = 0xFFE27A;
constexpr uint32_t ADDRESS_COLOUR = 0xFFFFFF;

}  // namespace

PosCollectShowPageItem::PosCollectShowPageItem(double width, std::shared_ptr<const Settings> settings)
    : _width(width), _settings(std::move(settings)) {}

PosCollectShowPageItem::~PosCollectShowPageItem() = default;

void PosCollectShowPageItem::initUI() {
    engine::JOpenListItem::initUI();
    RowParts::addGround(*_title, "s9_heroReviveBg", _width, ROW_HEIGHT - 4);
    _icon = RowParts::addIconCell(*_title, PAD, PAD, ICON_SIZE);
    const double textX = PAD + ICON_SIZE + PAD;
    const double textWidth = _width - textX - PAD;
    _name = RowParts::addLine(*_title, textX, PAD, textWidth, 40, 24, NAME_COLOUR);
    _address = RowParts::addLine(*_title, textX, PAD + 48, textWidth, 40, 20, ADDRESS_COLOUR);
    // The band ends 6 above the row's bottom edge: 190 - 66 - 6 = 118.
    const double bandY = ROW_HEIGHT - BAND_HEIGHT - 6;
    auto band = std::make_shared<rt::Quad>(_width - 2 * PAD, BAND_HEIGHT, 0x000000);
    band->setAlpha(0.4);
    band->setX(PAD);
    band->setY(bandY);
    band->setTouchable(false);
    _title->addChild(band);
    _delete = std::make_shared<RedButton>(PosCollectLogic::word("collectDel"), BUTTON_WIDTH, BUTTON_HEIGHT);
    // Delete shares the BOOKMARK cool-down, which onDelete starts by hand after the request has
    // gone out.
    _delete->setCoolDown(engine::JButton::LATE_COOL_DOWN);
    _delete->setCdFlag(CdFlag::BOOKMARK);
    _edit = std::make_shared<GreenButton>(PosCollectLogic::word("collectEdit"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _go = std::make_shared<GreenButton>(PosCollectLogic::word("collectGo"), BUTTON_WIDTH, BUTTON_HEIGHT);
    // Each button is centred in a third of the inner width. For a row of 632 the step is 200 and
    // the buttons, 140 wide, sit at 46, 246 and 446.
    const double step = (_width - 2 * PAD) / 3;
    const std::shared_ptr<engine::JButton> buttons[] = {_delete, _edit, _go};
    for (size_t i = 0; i < 3; ++i) {
        buttons[i]->setX(PAD + step * double(i) + (step - BUTTON_WIDTH) / 2);
        buttons[i]->setY(bandY + (BAND_HEIGHT - BUTTON_HEIGHT) / 2);
        _title->addChild(buttons[i]);
    }
    _listeners.emplace_back(
        _delete->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onDelete(); }));
    _listeners.emplace_back(
        _edit->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onEdit(); }));
    _listeners.emplace_back(_go->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onGo(); }));
}

// Null when the row's data is not a string or the store no longer holds the key, so each caller
// has to check the result.
std::shared_ptr<PosCollectInfoVo> PosCollectShowPageItem::bookmark() const {
    const auto* key = std::any_cast<std::string>(&data());
    return key ? PosCollectData::getInstance().getOne(*key) : nullptr;
}

void PosCollectShowPageItem::setData(const std::any& value) {
    // The base class takes the value first, because bookmark() reads it back through data().
    engine::JOpenListItem::setData(value);
    const auto shown = bookmark();
    if (!shown) {
        // Wipes what an earlier bookmark left behind, as the row may have shown another one
        // before.
        showNothing();
        return;
    }
    // The icon follows the page's tab rather than the bookmark's own type, so the page must update
    // the settings before it hands out keys.
    _icon->setUrl(PosCollectLogic::kind(_settings->_type).icon);
    _icon->setIconSize(ICON_SIZE, ICON_SIZE);
    // Named by the bookmark for the desktop's control input.
    const std::string key = shown->i64Key.toString();
    _delete->setName("collectDel" + key);
    _edit->setName("collectEdit" + key);
    _go->setName("collectGo" + key);
    _name->setText(shown->szText);
    _address->setText(PosCollectLogic::addressText(*shown));
}

// The null checks let this run when the widgets are not there, before initUI or after dispose.
void PosCollectShowPageItem::showNothing() {
    if (_icon) _icon->clear();
    if (_name) _name->setText("");
    if (_address) _address->setText("");
    if (_delete) _delete->setName("");
    if (_edit) _edit->setName("");
    if (_go) _go->setName("");
}

void PosCollectShowPageItem::clear() {
    showNothing();
    engine::JOpenListItem::clear();
}

void PosCollectShowPageItem::onDelete() {
    const auto shown = bookmark();
    if (!shown) return;
    PosCollectNetLogic::removePos(shown->i64Key);
    // The row goes only with the answer: until then a second tap would ask again.
    engine::ButtonCoolDownManager::getInstatnce().coolDown(CdFlag::BOOKMARK);
}

void PosCollectShowPageItem::onEdit() {
    const auto shown = bookmark();
    if (!shown) return;
    // The store counts kinds from 1 and the dialog from 0, so type 3 opens with index 2. A type of
    // 0 would wrap to the largest unsigned value, which the dialog clamps to the last kind.
    PosCollectRender::open(PosCollectRender::Params{shown->sPosX, shown->sPosY, shown->nServerGroup,
                                                    shown->szText, shown->nType - 1, true, shown->i64Key});
}

void PosCollectShowPageItem::onGo() {
    if (const auto shown = bookmark()) PosCollectLogic::goTo(*shown);
}

void PosCollectShowPageItem::dispose() {
    // The button callbacks hold a bare this, so they are detached before the widgets are released.
    _listeners.clear();
    _icon.reset();
    _name.reset();
    _address.reset();
    _delete.reset();
    _edit.reset();
    _go.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
