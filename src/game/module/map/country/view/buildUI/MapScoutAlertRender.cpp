/*
 * Tells the player what scouting a map object would take and starts the march on confirmation. The
 * constructor builds the dialog with placeholder figures and registers it for march replies.
 * showRender then stores the id, writes the target's coordinates and sends a time query, and
 * respondMarchOperate fills in time and cost when a matching reply arrives. The stored id is the
 * link between these steps: the target is fetched anew from MapInfoData in each one.
 */
#include "game/module/map/country/view/buildUI/MapScoutAlertRender.h"

#include "engine/display/JButton.h"
#include "engine/display/JIcon.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "engine/utils/TimerUtils.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/others/Jline.h"
#include "game/customUI/others/TitleRed.h"
#include "game/data/type/MapMarchType.h"
#include "game/module/map/country/data/MapInfoData.h"
#include "game/module/map/country/logic/CountryNetLogic.h"
#include "game/module/map/country/view/buildUI/MapAlertFrame.h"
#include "game/net/core/LanguageText.h"
#include "game/utils/NumbUtils.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double COLUMN = 150, TEXT_WIDTH = 350, BUTTON_WIDTH = 230, BUTTON_HEIGHT = 70, COST_BOX = 100;
constexpr uint32_t TEXT = 0x49200C;

// Makes a left-aligned text that ignores touches; the caller still has to add it as a child.
std::shared_ptr<engine::JTextField> line(double width, double height, const std::string& text, double x,
                                         double y) {
    auto field = std::make_shared<engine::JTextField>(width, height, text, TEXT);
    field->setHAlign(rt::HAlign::Left);
    field->setX(x);
    field->setY(y);
    field->setTouchable(false);
    return field;
}

}  // namespace

MapScoutAlertRender::MapScoutAlertRender() : AlertRender(RENDER_ID) {
    _renderWidth = WIDTH;
    _renderHeight = HEIGHT;
    build();
    // Registered after build(), so the time and cost fields exist before a reply can reach them.
    _registration = InterFaceRegistration(this);
}

void MapScoutAlertRender::build() {
    _closeListener = MapAlertFrame::build(*this, WIDTH, HEIGHT, [this] { close(); });
    auto title = std::make_shared<TitleRed>(languageText("map.country.mapScoutAlertRender.spy"), 300, 300);
    title->setX((WIDTH - title->width()) / 2);
    title->setY(20);
    title->setTouchable(false);
    addChild(title);
    auto separator = std::make_shared<Jline>(WIDTH - 40);
    separator->setX(20);
    separator->setY(80);
    addChild(separator);

    // The text column starts at 170 and is 350 wide, so it ends at 520, 20 short of the right
    // edge.
    const double textX = 20 + COLUMN;
    _target = line(TEXT_WIDTH, 40, "", textX, 95);
    addChild(_target);
    auto content = line(TEXT_WIDTH, 120, languageText("map.country.mapScoutAlertRender.content"), textX, 140);
    content->setVAlign(rt::VAlign::Top);
    addChild(content);
    addChild(line(TEXT_WIDTH, 36, languageText("map.country.mapScoutAlertRender.cost"), textX, 265));
    const double costY = 305;
    // The box and the coin are skipped when their skin is not found. The later positions come from
    // constants and don't shift.
    if (auto box = engine::SkinAssets::s9("s9_bgNongchangshuju", COST_BOX, 40)) {
        box->setX(textX);
        box->setY(costY);
        box->setTouchable(false);
        addChild(box);
    }
    if (auto coin = engine::SkinAssets::image("img_coin_s")) {
        coin->setX(textX + 4);
        // Centres the coin in the 40 high box: a coin 28 high would sit 6 below costY.
        coin->setY(costY + (40 - coin->height()) / 2);
        coin->setTouchable(false);
        addChild(coin);
    }
    // The figure starts at 170 + 38 = 208 and is 60 wide, ending at 268, just inside the box edge
    // at 270.
    _cost = line(COST_BOX - 40, 40, "0", textX + 38, costY);
    _cost->setColor(0xFFFFFF);
    addChild(_cost);

    // The picture stands centred in its column, between the line and the bottom of the cost box.
    auto picture = engine::JUnit::create<engine::JIcon>();
    picture->setUrl("army/1019.img");
    // The offset of 50 treats the picture as 100 by 100. Its centre falls at x 95 and y (80 + 345)
    // / 2 = 212.5.
    picture->setX(20 + COLUMN / 2 - 50);
    picture->setY((80 + costY + 40) / 2 - 50);
    picture->setTouchable(false);
    addChild(picture);

    auto message = line(WIDTH - 60, 60, languageText("map.country.mapScoutAlertRender.message"), 30, 360);
    addChild(message);

    // The buttons start at y 530 - 70 - 25 = 435. Each is centred on its half of the dialog, at x
    // 20 and x 290.
    const double buttonY = HEIGHT - BUTTON_HEIGHT - 25;
    _cancel = std::make_shared<RedButton>(languageText("cannel"), BUTTON_WIDTH, BUTTON_HEIGHT);
    MapAlertFrame::wire(_cancel, WIDTH / 4 - BUTTON_WIDTH / 2, buttonY, *this, _listeners,
                        [this] { close(); });
    // The added second line holds the caption in the upper half and leaves the lower half for the
    // clock and the time.
    _scout = std::make_shared<GreenButton>(languageText("map.country.mapScoutAlertRender.spy") + "\n ",
                                           BUTTON_WIDTH, BUTTON_HEIGHT);
    MapAlertFrame::wire(_scout, 3 * WIDTH / 4 - BUTTON_WIDTH / 2, buttonY, *this, _listeners,
                        [this] { onScout(); });
    auto clock = engine::JUnit::create<engine::JIcon>();
    clock->setUrl("pic/time.img");
    clock->setX(40);
    clock->setY(BUTTON_HEIGHT / 2);
    clock->setTouchable(false);
    // A child of the button, so its position is relative to the button; being untouchable, it
    // leaves taps to the button.
    _scout->addChild(clock);
    _time = std::make_shared<engine::JTextField>(BUTTON_WIDTH - 80, BUTTON_HEIGHT / 2, "00:00:00", 0xFFFFFF);
    _time->setX(70);
    _time->setY(BUTTON_HEIGHT / 2 - 4);
    _time->setTouchable(false);
    _scout->addChild(_time);
}

void MapScoutAlertRender::showRender(const std::any& data) {
    // The pointer form of any_cast gives null for another type instead of throwing, and _id then
    // keeps its value.
    if (const auto* text = std::any_cast<std::string>(&data)) _id = *text;
    auto target = MapInfoData::getInstance().getVoById64(_id);
    if (!target) return;
    _target->setText(languageText("map.country.mapScoutAlertRender.address") + " " + languageText("Z_KXY") +
                     ":" + std::to_string(target->sServerGroup) + " :" + std::to_string(target->sPosX) +
                     " :" + std::to_string(target->sPosY));
    // Uses the same type, zero, cell and empty list as the startMarch call in onScout, so the
    // figures describe the march that would be sent.
    CountryNetLogic::queryMatchTime(MapMarchType::MARCH_TYPE_SCOUT, 0,
                                    {double(target->sPosX), double(target->sPosY)}, {});
}

void MapScoutAlertRender::respondMarchOperate(const MapMarchOperateReceiveVo& reply) {
    auto target = MapInfoData::getInstance().getVoById64(_id);
    // The dialog hears march replies in general, so a reply that doesn't answer the time query for
    // this target's cell is ignored.
    if (!target || !CountryNetLogic::answersMatchTime(reply, {double(target->sPosX), double(target->sPosY)}))
        return;
    // The reply's time is scaled by 1000 for showTime, so 90 is passed on as 90000.
    _time->setText(engine::TimerUtils::showTime(double(reply.nParam) * 1000));
    _cost->setText(NumbUtils::numbToString(reply.nParam2));
}

void MapScoutAlertRender::onScout() {
    if (auto target = MapInfoData::getInstance().getVoById64(_id))
        CountryNetLogic::startMarch(MapMarchType::MARCH_TYPE_SCOUT, 0,
                                    {double(target->sPosX), double(target->sPosY)}, {});
    // Closes even when the target has gone and no march was started.
    close();
}

void MapScoutAlertRender::dispose() {
    if (isDisposed()) return;
    // Deregistered first, so no reply is delivered to a dialog being torn down. The button
    // listeners capture this and are released before the base class cleans up.
    _registration.reset();
    _closeListener.reset();
    _listeners.clear();
    AlertRender::dispose();
}

}  // namespace game
