/*
 * Builds a framed text alert from an id and two text keys: a title on top, a separator under it
 * and a message filling the rest. The protected constructor does the whole layout, so the public
 * constructors of the base and its two subclasses differ just in the strings they pass on.
 * MapAlertFrame adds the frame and ties its close action to close().
 */
#include "game/module/map/country/view/buildUI/MapResourceInfoAlertRender.h"

#include "engine/display/JTextField.h"
#include "game/customUI/others/Jline.h"
#include "game/customUI/others/TitleRed.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/map/country/view/buildUI/MapAlertFrame.h"

namespace game {

namespace {

constexpr double PAD = 20;
constexpr double LINE_Y = 70;

}  // namespace

MapResourceInfoAlertRender::MapResourceInfoAlertRender()
    : MapResourceInfoAlertRender("MapResourceInfoAlertRender", "map.word100", "map.word101") {}

MapResourceInfoAlertRender::MapResourceInfoAlertRender(const std::string& id, const std::string& titleKey,
                                                       const std::string& messageKey)
    : AlertRender(id) {
    setRenderWidth(WIDTH);
    setRenderHeight(HEIGHT);
    _closeListener = MapAlertFrame::build(*this, WIDTH, HEIGHT, [this] { close(); });
    // With WIDTH 540 the title is 360 wide and starts at x 90, which leaves 90 on its right too.
    _title = std::make_shared<TitleRed>(TypeTexts::word(titleKey), WIDTH * 2 / 3, WIDTH / 2);
    _title->setX(WIDTH / 6);
    _title->setY(PAD / 2);
    addChild(_title);
    auto line = std::make_shared<Jline>(WIDTH - 2 * PAD);
    line->setX(PAD);
    line->setY(LINE_Y);
    addChild(line);
    // The height is 780 - 70 - 40 = 670 from y 90, so the text ends at 760, PAD above the bottom
    // edge.
    _message = std::make_shared<engine::JTextField>(WIDTH - 2 * PAD, HEIGHT - LINE_Y - 2 * PAD,
                                                    TypeTexts::word(messageKey));
    _message->setHAlign(rt::HAlign::Left);
    _message->setVAlign(rt::VAlign::Top);
    _message->setX(PAD);
    _message->setY(LINE_Y + PAD);
    addChild(_message);
}

MapResourceInfoAlertRender::~MapResourceInfoAlertRender() = default;

void MapResourceInfoAlertRender::dispose() {
    // The handler captures this, so it is dropped before the base class tears the alert down.
    _closeListener = {};
    AlertRender::dispose();
}

MapGoldInfoAlertRender::MapGoldInfoAlertRender()
    : MapResourceInfoAlertRender("MapGoldInfoAlertRender", "map.country.resourceGoldTitle",
                                 "map.country.resourceGoldDes") {}

MapHolyLandInfoAlertRender::MapHolyLandInfoAlertRender()
    : MapResourceInfoAlertRender("MapHolyLandInfoAlertRender", "map.word75", "map.word76") {}

}  // namespace game
