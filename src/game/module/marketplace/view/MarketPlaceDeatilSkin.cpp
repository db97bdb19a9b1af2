/*
 * Lays out the sending window and runs it around one set of figures. A slider move enters update,
 * which rebuilds the figures from the city, applies the new amount, corrects the rows it affected
 * and redraws the tax, load and button state. The target and march type come from the pending
 * march in CountryData, which must be set before the window opens. The march time is asked for
 * once at opening and arrives later through respondMarchOperate. Sending turns the amounts into a
 * load and closes the window.
 */
#include "game/module/marketplace/view/MarketPlaceDeatilSkin.h"

#include <algorithm>
#include <string>

#include "engine/core/Pools.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "engine/utils/TimerUtils.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/customUI/button/GreenButton.h"
#include "game/data/CityData.h"
#include "game/data/CountryData.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/MapArmyVo.h"
#include "game/data/vo/march/MarchWithVo.h"
#include "game/module/map/country/logic/CountryNetLogic.h"
#include "game/module/map/country/net/MapMarchOperate.h"
#include "game/module/marketplace/view/MarketPlaceDeatilListItem.h"
#include "game/module/marketplace/view/MarketPlaceDeatilMediator.h"
#include "game/utils/NumbUtils.h"
#include "runtime/display/Image.h"

namespace game {

namespace {

constexpr double PAD = 10;
constexpr double HEADER_HEIGHT = 44;
constexpr double BOX_HEIGHT = 56;
constexpr double LINE_HEIGHT = 28;
constexpr double BUTTON_HEIGHT = 70;
constexpr uint32_t WHITE = 0xFFFFFF;
constexpr uint32_t RED = 0xFF3030;
// In row order, matching numTextArr below and the resource table of the list item.
constexpr const char* HEADER_ICONS[] = {"img_wood_s", "img_stone_s", "img_ore_s", "img_food_s", "img_coin_s"};

std::shared_ptr<engine::JTextField> text(double w, double h, const std::string& value, uint32_t colour,
                                         double size) {
    auto field = std::make_shared<engine::JTextField>(std::max(1.0, w), h, value, colour);
    field->setFontSize(size);
    return field;
}

}  // namespace

MarketPlaceDeatilSkin::MarketPlaceDeatilSkin() {
    // Replies can arrive from here on, before initialize has built the text fields, which is why
    // respondMarchOperate tests _time.
    _registration = InterFaceRegistration(this);
}

void MarketPlaceDeatilSkin::initialize() {
    PanelBaseSkin::initialize();
    // This copy is taken once and sets both the header and the slider maxima, so neither follows
    // later changes in the city. Without a player all five amounts are 0 and the sliders cannot
    // move.
    if (const auto& player = CityData::player)
        numTextArr = {player->wood, player->stone, player->mineral, player->food, player->coins};
    else
        numTextArr = {};
    const double width = std::max(1.0, double(containerViewWidth()));
    centreContainer();
    // Header: the five amounts held.
    const double cell = width / MarketAidFigures::ROWS;
    for (size_t i = 0; i < MarketAidFigures::ROWS; ++i) {
        auto icon = engine::SkinAssets::image(HEADER_ICONS[i]);
        icon->setWidth(36);
        icon->setHeight(36);
        icon->setX(i * cell + 4);
        icon->setY((HEADER_HEIGHT - 36) / 2);
        _container->addChild(icon);
        // The text starts at 44, past an icon that covers 4 to 40 of its cell.
        auto amount = text(cell - 44, HEADER_HEIGHT, NumbUtils::numbToString(numTextArr[i]), WHITE, 20);
        amount->setHAlign(rt::HAlign::Left);
        amount->setX(i * cell + 44);
        _container->addChild(amount);
    }
    // The five rows; the boxes, the line and the button below them, or in a column
    // of their own beside them when a short stage leaves no room below.
    const double below = BOX_HEIGHT + LINE_HEIGHT + BUTTON_HEIGHT + 3 * PAD;
    const double roomForRows = double(containerViewHeight()) - HEADER_HEIGHT - PAD;
    // Five rows of at least 60 need 300, so the second column appears once the view is lower than
    // 44 + 10 + 184 + 300 = 538.
    const bool beside = roomForRows - below < MarketAidFigures::ROWS * MarketPlaceDeatilListItem::MIN_HEIGHT;
    const double rowWidth = beside ? width * 0.6 : width;
    // A view 600 high leaves 546 - 184 = 362, so each row is 72.4 high. At 800 the share would be
    // 112.4 and is cut to 100. At 500 the column stands beside the rows, which then share the full
    // 446 at 89.2 each.
    const double rowHeight =
        std::clamp((beside ? roomForRows : roomForRows - below) / MarketAidFigures::ROWS,
                   MarketPlaceDeatilListItem::MIN_HEIGHT, MarketPlaceDeatilListItem::HEIGHT);
    double y = HEADER_HEIGHT;
    for (size_t i = 0; i < MarketAidFigures::ROWS; ++i) {
        auto row = engine::JOpenListItem::create<MarketPlaceDeatilListItem>(rowWidth, rowHeight, numTextArr);
        row->setIndex(int(i));
        row->setY(y);
        // The row passes its own index, so one handler serves all five.
        row->onChange = [this](uint32_t value, size_t index) { update(value, index); };
        _container->addChild(row);
        _items.push_back(row);
        y += row->getHeight();
    }
    const double columnX = beside ? rowWidth + PAD : 0;
    const double columnWidth = beside ? width - columnX : width;
    y = beside ? HEADER_HEIGHT : y + PAD;
    // The tax box and the load box.
    const char* boxTitles[] = {"market.rate", "market.resourceLoad"};
    for (size_t i = 0; i < 2; ++i) {
        // Stacked in the side column, or each in one half of the width below the rows.
        const double boxX = beside ? columnX : i * width / 2;
        const double boxY = beside ? y + i * BOX_HEIGHT : y;
        const double boxWidth = beside ? columnWidth : width / 2 - PAD;
        _titles[i] = text(boxWidth, BOX_HEIGHT / 2, TypeTexts::word(boxTitles[i]), WHITE, 20);
        _titles[i]->setX(boxX);
        _titles[i]->setY(boxY);
        _values[i] = text(boxWidth, BOX_HEIGHT / 2, "", i == 0 ? RED : WHITE, 24);
        _values[i]->setX(boxX);
        _values[i]->setY(boxY + BOX_HEIGHT / 2);
        _container->addChild(_titles[i]);
        _container->addChild(_values[i]);
    }
    // Stacked boxes use up two heights, side-by-side boxes one; the text line below doubles in the
    // narrow column to leave room for wrapping.
    y += (beside ? 2 : 1) * BOX_HEIGHT + PAD;
    auto line = text(columnWidth, beside ? 2 * LINE_HEIGHT : LINE_HEIGHT,
                     TypeTexts::word("marketPlace.upRewardDes"), WHITE, 16);
    line->setX(columnX);
    line->setY(y);
    _container->addChild(line);
    y += (beside ? 2 : 1) * LINE_HEIGHT + PAD;
    // The send button with the march time and the (always nil) speed bonus on its face.
    const double buttonWidth = std::min(columnWidth - 2 * PAD, 420.0);
    _send = std::make_shared<GreenButton>(TypeTexts::word("resource.helpBtn"), buttonWidth, BUTTON_HEIGHT);
    _send->setName(SEND_BUTTON);
    _send->setX(columnX + (columnWidth - buttonWidth) / 2);
    _send->setY(y);
    _container->addChild(_send);
    // The time takes what the short rate text leaves, so that it stays on one line on a narrow button.
    const double rateWidth = std::min(90.0, buttonWidth / 3);
    _time = text(std::max(1.0, buttonWidth - rateWidth - 2 * PAD), 24, "", WHITE, 14);
    _time->setHAlign(rt::HAlign::Left);
    _time->setX(PAD);
    _time->setY(BUTTON_HEIGHT - 24);
    // Leaves touches on the text to the button beneath it.
    _time->setTouchable(false);
    _send->addChild(_time);
    _upRate = text(rateWidth, 24, TypeTexts::word("market.upRate") + ":+0%", WHITE, 14);
    _upRate->setHAlign(rt::HAlign::Right);
    _upRate->setX(buttonWidth - rateWidth - PAD);
    _upRate->setY(BUTTON_HEIGHT - 24);
    _upRate->setTouchable(false);
    _send->addChild(_upRate);
    _listeners.emplace_back(
        _send->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onSend(); }));
    // Fills the boxes and sets the button's state for an empty load. It comes after the rows,
    // boxes and button exist, since it writes to them.
    update(0, 0);
    // Sent with an empty load, as nothing is chosen yet; without a pending march the time simply
    // stays empty.
    if (const auto& march = CountryData::getInstance().mMarch)
        CountryNetLogic::queryMatchTime(march->marchType, 0, march->pos, {}, march->param);
}

// The figures are built anew from the city and the amounts chosen so far are put back before the
// new one is applied, so the tax and limit follow the city while the choices carry over.
void MarketPlaceDeatilSkin::update(uint32_t value, size_t index) {
    // The level and the academy may have changed since the last slider move.
    MarketAidFigures fresh = MarketAidFigures::fromCity();
    for (size_t i = 0; i < MarketAidFigures::ROWS; ++i) fresh.set(i, _figures.values()[i]);
    _figures = fresh;
    // One change can move several amounts, and set returns the indexes of those. showValue moves
    // their sliders quietly; a reporting call would enter update again from inside this loop.
    for (size_t moved : _figures.set(index, value))
        if (moved < _items.size()) _items[moved]->showValue(_figures.values()[moved]);
    showFigures();
}

void MarketPlaceDeatilSkin::showFigures() {
    // The titles do not exist before initialize, so an early update keeps the figures but draws
    // nothing.
    if (!_titles[0]) return;
    _titles[0]->setText(TypeTexts::word("market.rate") + ":" + _figures.rateText() + "%");
    _values[0]->setText(std::to_string(_figures.tax()));
    _values[1]->setText(std::to_string(_figures.net()) + "/" + std::to_string(_figures.limit()));
    if (_send) _send->setEnabled(_figures.canSend());
}

// The interface delivers replies to other march operations too, so those that do not answer the
// pending time query are dropped. The reply counts seconds and showTime takes milliseconds: 90
// becomes 90000.
void MarketPlaceDeatilSkin::respondMarchOperate(const MapMarchOperateReceiveVo& reply) {
    if (!_time || !CountryNetLogic::answersPendingMatchTime(reply)) return;
    _time->setText(TypeTexts::word("market.time") +
                   engine::TimerUtils::showTime(double(reply.nParam) * 1000));
}

// Amounts of 0 are left out of the load: 0, 300, 0, 50, 0 becomes 300 of code 103 and 50 of code
// 105. The window closes without waiting for a reply, and also when no march is pending.
void MarketPlaceDeatilSkin::onSend() {
    if (const auto& march = CountryData::getInstance().mMarch) {
        std::vector<MapArmyVo> load;
        for (size_t i = 0; i < MarketAidFigures::ROWS; ++i)
            if (_figures.values()[i] > 0)
                load.push_back({MarketPlaceDeatilListItem::codeOf(i), _figures.values()[i]});
        CountryNetLogic::startMarch(march->marchType, 0, march->pos, load, march->param);
    }
    // Kept last, because removing the panel may dispose this skin.
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::REMOVE_PANEL, false,
                               PanelClass::named(engine::Mediator::classNameOf<MarketPlaceDeatilMediator>()));
}

// Cuts off replies and button presses before the rows go, so that neither reaches a window half
// taken down.
void MarketPlaceDeatilSkin::dispose() {
    _registration.reset();
    _listeners.clear();
    for (const auto& row : _items) row->dispose();
    _items.clear();
    _send.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
