/*
 * Draws the help request found at a position in the help store and sends help for it when the
 * button is pressed. initUI makes the fields, setData fills them or falls back to clear, and
 * onHelp uses the id that setData kept. That id goes to the server instead of the position, so a
 * press names the request that was drawn even if the store has changed since. The rows share one
 * lock, CdFlag::HELP, so help sent from one holds back the others.
 */
#include "game/module/alliance/view/hasJoinAlliance/help/AllianceHelpListItem.h"

#include <algorithm>
#include <string>

#include "engine/display/JTextField.h"
#include "engine/display/LabelGauge.h"
#include "engine/display/SkinAssets.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/customUI/button/GreenButton.h"
#include "game/data/CityData.h"
#include "game/data/datas/alliancedata/AllianceHelpData.h"
#include "game/data/type/CdFlag.h"
#include "game/module/alliance/logic/AllianceHelpLogic.h"
#include "game/module/alliance/logic/AllianceNetLogic.h"
#include "game/net/core/LanguageText.h"
#include "game/utils/StringUtils.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double SIDE = 14, LINE = 28;
constexpr double BUTTON_WIDTH = 120, BUTTON_HEIGHT = 50;
constexpr uint32_t PALE = 0xFFF2CC, GOLD = 0xFFE27A, GREEN = 0x7CFC00;

// Takes just the texture out of a packed picture, as the gauge is built from textures; a missing
// picture gives null.
rt::TexturePtr packTexture(const char* name) {
    auto image = engine::SkinAssets::image(name);
    return image ? image->texture() : nullptr;
}

}  // namespace

double AllianceHelpListItem::fillOf(const AllianceHelpInfo& info) {
    // Answered before the division, which has no usable result for a need of 0. Otherwise 3 of 10
    // gives 0.3, and 12 of 10 is capped at 1.
    if (info.nTotalNeedCount == 0) return 0;
    return std::min(1.0, double(info.nTotalDidCount) / double(info.nTotalNeedCount));
}

void AllianceHelpListItem::initUI() {
    engine::JOpenListItem::initUI();
    if (auto bg = engine::SkinAssets::s9("s9_TimeQueueItemBg", _w, HEIGHT)) {
        bg->setTouchable(false);
        _title->addChild(bg);
    }
    // Leaves a margin left of the text, one between text and button and one right of the button:
    // in a row of 600 the text is 438 wide and ends at 452, and the button starts at 466.
    const double textWidth = std::max(1.0, _w - 3 * SIDE - BUTTON_WIDTH);
    auto text = [&](double y, double size, uint32_t colour) {
        auto field = engine::JTextField::line(textWidth, LINE, size, colour);
        field->setHAlign(rt::HAlign::Left);
        field->setTouchable(false);
        field->setX(SIDE);
        field->setY(y);
        _title->addChild(field);
        return field;
    };
    _name = text(8, 20, GOLD);
    _word = text(8 + LINE, 18, PALE);
    _gauge = std::make_shared<engine::LabelGauge>(packTexture("img_jianzhujingyantiao_"),
                                                  packTexture("img_jianzhujingyantiao"), 2);
    _gauge->setTouchable(false);
    _gauge->setX(SIDE);
    // Below both text lines, which start at 8 and 36: 8 + 56 + 6 = 70.
    _gauge->setY(8 + 2 * LINE + 6);
    _title->addChild(_gauge);
    _help = std::make_shared<GreenButton>(languageText("alliance.hasJoinAlliance.allianceHelp.help"),
                                          BUTTON_WIDTH, BUTTON_HEIGHT);
    _help->setCoolDown(1);
    _help->setCdFlag(CdFlag::HELP);
    _help->setX(_w - SIDE - BUTTON_WIDTH);
    _help->setY((HEIGHT - BUTTON_HEIGHT) / 2);
    _helpListener = _help->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onHelp(); });
    _title->addChild(_help);
}

void AllianceHelpListItem::setData(const std::any& value) {
    // The cast matches the exact type size_t, which is what the content page puts in. Any other
    // value gives null and ends in an empty row.
    const size_t* position = std::any_cast<size_t>(&value);
    const auto request = position ? AllianceHelpData::getInstance().getOne(*position) : nullptr;
    // `_name` stands for all the fields, since initUI makes them together.
    if (!request || !_name) {
        clear();
        return;
    }
    engine::JOpenListItem::setData(value);
    _name->setText(request->szUserName);
    _word->setText(AllianceHelpLogic::getHelpWord(*request));
    _gauge->setHtmlRatio(fillOf(*request),
                         StringUtils::htmlColor(std::to_string(request->nTotalDidCount), GREEN) + "/" +
                             std::to_string(request->nTotalNeedCount));
    _helpId = request->i64HelpID;
    _hasHelpId = true;
    const uint32_t cityId = CityData::cityDataFull ? CityData::cityDataFull->cityId : 0;
    // The player's own request gets no button. Without city data the id compared is 0, so a
    // request from any other user id shows it.
    _help->setVisible(request->idUser != cityId);
    _help->setName(BUTTON_PREFIX + _helpId.toString());  // for the desktop's control input
}

void AllianceHelpListItem::clear() {
    // Reset even when the fields are not built, so onHelp does nothing for an empty row.
    _hasHelpId = false;
    _helpId = UInt64();
    if (_name) {
        _name->setText("");
        _word->setText("");
        _gauge->setRatio(0);
        _gauge->label()->setText("");
        _help->setName("");
        _help->setVisible(false);
    }
    engine::JOpenListItem::clear();
}

void AllianceHelpListItem::onHelp() {
    // A locked button takes no press; a second help waits for the first one's reply.
    if (!_hasHelpId || engine::ButtonCoolDownManager::getInstatnce().isCoolDown(CdFlag::HELP)) return;
    AllianceNetLogic::doAllianceHelpList(_helpId);
    // Locked once the request is sent; the test above then turns away further presses, from this
    // row or another, until the lock is lifted.
    engine::ButtonCoolDownManager::getInstatnce().coolDown(CdFlag::HELP);
}

void AllianceHelpListItem::dispose() {
    if (isDisposed()) return;
    // The listener captures a bare `this`, so it is dropped before the button and the fields.
    _helpListener.reset();
    if (_help) _help->dispose();
    _help.reset();
    if (_gauge) _gauge->dispose();
    _gauge.reset();
    _name.reset();
    _word.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
