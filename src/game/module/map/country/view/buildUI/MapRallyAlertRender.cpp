/*
 * Lays out the whole rally dialog in the constructor, then waits for an id and a tap. The order of
 * the gathering times ties the parts together: it sets the rows, the toggle group's indexes and
 * the choice sent with the march. Opening the dialog only stores the target's id; the record is
 * looked up when set is tapped. The march then travels through the shared CountryData, while an
 * event on the bus opens the send-troops panel.
 */
#include "game/module/map/country/view/buildUI/MapRallyAlertRender.h"

#include "engine/core/Pools.h"
#include "engine/display/JButton.h"
#include "engine/display/JTextField.h"
#include "engine/display/Mediator.h"
#include "game/common/ViewManager.h"
#include "game/customUI/alert/JAlertBg.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/others/CustomCheakBox2.h"
#include "game/customUI/others/Jline.h"
#include "game/customUI/others/TitleRed.h"
#include "game/data/CityData.h"
#include "game/data/CountryData.h"
#include "game/data/datas/ArmyInfoData.h"
#include "game/data/text/TimeUtils.h"
#include "game/data/type/MapMarchType.h"
#include "game/module/map/country/data/MapInfoData.h"
#include "game/module/map/country/view/buildUI/ChooseArmyOutMediator.h"
#include "game/module/map/country/view/buildUI/MapAlertFrame.h"
#include "game/net/core/LanguageText.h"
#include "runtime/controls/Check.h"
#include "runtime/controls/ToggleGroup.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double BOX_WIDTH = 470, BOX_HEIGHT = 90, BOX_GAP = 5, INNER = 30, BUTTON_HEIGHT = 64;

// Hundredths of a percent as a number with its decimals: 1550 is "15.5".
std::string percentText(uint32_t hundredths) {
    std::string text = std::to_string(hundredths / 100);
    if (const uint32_t cents = hundredths % 100; cents != 0) {
        text += "." + std::to_string(cents / 10);
        if (cents % 10 != 0) text += std::to_string(cents % 10);
    }
    return text;
}

}  // namespace

MapRallyAlertRender::MapRallyAlertRender() : AlertRender(RENDER_ID) {
    _renderWidth = WIDTH;
    _renderHeight = HEIGHT;
    addChild(engine::ViewBaseSkin::create<JAlertBg>(WIDTH, HEIGHT));
    auto title = std::make_shared<TitleRed>(languageText("map.country.mapRallyAlertRender.title"), 300, 300);
    title->setX((WIDTH - title->width()) / 2);
    title->setY(20);
    title->setTouchable(false);
    addChild(title);
    auto top = std::make_shared<Jline>(WIDTH - 40);
    top->setX(20);
    top->setY(80);
    addChild(top);
    auto message = std::make_shared<engine::JTextField>(
        WIDTH - 40, 24, languageText("map.country.mapRallyAlertRender.message"));
    message->setFontSize(14);
    message->setX(20);
    message->setY(90);
    message->setTouchable(false);
    addChild(message);

    // Read once here, so a bonus that changes while the dialog is open does not alter the labels.
    // Without player data the times show unshortened.
    const uint32_t bonus = CityData::player ? CityData::player->userAtts[RALLY_BONUS_ATTRIBUTE] : 0;
    _group = std::make_shared<rt::ToggleGroup>();
    // Five rows of 90 + 5 take y from 124 to 599, the line stands at 603 and the buttons at 616.
    // Another time in TIMES needs a larger HEIGHT.
    double y = 124;
    for (int64_t seconds : TIMES) {
        auto box = engine::ViewBaseSkin::create<CustomCheakBox2>(BOX_WIDTH, BOX_HEIGHT);
        box->setX((WIDTH - BOX_WIDTH) / 2);
        box->setY(y);
        // Light on the boxes' dark plate; the bonus keeps its own green.
        if (box->label()) box->label()->setColor(0xFFFFFF);
        box->setHtmlText(timeLabel(seconds, bonus));
        addChild(box);
        // Checks join the group in the order of TIMES; onSet relies on this when it turns the
        // index into the parameter.
        _group->addItem(box->check());
        _boxes.push_back(box);
        y += BOX_HEIGHT + BOX_GAP;
    }
    _group->setSelectedIndex(0);
    auto bottom = std::make_shared<Jline>(WIDTH - 40);
    bottom->setX(20);
    bottom->setY(y + 4);
    addChild(bottom);

    const double buttonWidth = (WIDTH - 2 * INNER) / 2 - 40;
    const double buttonY = HEIGHT - BUTTON_HEIGHT - 20;
    _cancel = std::make_shared<RedButton>(languageText("cannel"), buttonWidth, BUTTON_HEIGHT);
    MapAlertFrame::wire(_cancel, INNER + 20, buttonY, *this, _listeners, [this] { close(); });
    _set = std::make_shared<GreenButton>(languageText("set"), buttonWidth, BUTTON_HEIGHT);
    _set->setName(SET_BUTTON);  // for the desktop's control input
    MapAlertFrame::wire(_set, WIDTH / 2 + 20, buttonY, *this, _listeners, [this] { onSet(); });
}

MapRallyAlertRender::~MapRallyAlertRender() = default;

std::string MapRallyAlertRender::timeLabel(int64_t seconds, uint32_t bonus) {
    // Exactly: T × (10000 − a) / 10000 to the nearest second, halves up.
    const int64_t kept = (seconds * (10000 - int64_t(bonus)) * 2 + 10000) / 20000;
    std::string label = TimeUtils::convertStringToDate4(kept);
    // The shortening in a light green: the rows of times are dark.
    if (bonus != 0)
        label += "<font color='#7cd67c'>(" + languageText("map.word96") + percentText(bonus) + "%)</font>";
    return label;
}

void MapRallyAlertRender::showRender(const std::any& data) {
    // The pointer form of any_cast gives null on another type instead of throwing, so data that is
    // not a std::string leaves the id as it was.
    if (const auto* text = std::any_cast<std::string>(&data)) _id = *text;
}

void MapRallyAlertRender::onSet() {
    // A target that is no longer among the map's records sends nothing, and the dialog still
    // closes.
    if (auto target = MapInfoData::getInstance().getVoById64(_id)) {
        auto march = std::make_shared<MarchWithVo>();
        march->marchType = MapMarchType::MARCH_TYPE_RALLY;
        march->pos = {double(target->sPosX), double(target->sPosY)};
        march->data = ArmyInfoData::getInstance().getArmyTotalNum(false);
        // The index counts from 0 and the parameter from 1: the third row, 1800 seconds, sends 3.
        // A negative index, meaning no choice, counts as the first row.
        march->param = static_cast<uint32_t>(std::max(0, _group->selectedIndex()) + 1);
        // Stored before the panel is created and announced, so the march is in place by the time
        // the panel opens.
        CountryData::getInstance().mMarch = march;
        if (auto bus = engine::Pools::eventDispatcher)
            bus->dispatchEventWith(ViewManager::ADD_PANEL, false,
                                   std::static_pointer_cast<engine::Mediator>(
                                       engine::Mediator::create<ChooseArmyOutMediator>()));
    }
    close();
}

void MapRallyAlertRender::dispose() {
    if (isDisposed()) return;
    // The button handlers hold a bare this, so they go before the base class takes the dialog
    // apart.
    _listeners.clear();
    if (_group) _group->removeAllItems();
    AlertRender::dispose();
}

}  // namespace game
