/*
 * Builds the bookmark button and an empty title ribbon for a pop-up frame and returns both. The
 * caller wires the button's tap and sets the title text later.
 */
#include "game/module/map/country/view/buildUI/MapPopupHeader.h"

#include <algorithm>

#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/TitleRed.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/map/country/logic/CountryBuildLogic.h"

namespace game {

double MapPopupHeader::ribbonWidth(double width) {
    // The side room is 20 + 80 + 10 = 110: a 540 frame gets min(360, 320) = 320, from x 110 to
    // 430. From 660 up the two thirds win, and a very narrow frame gives 0.
    return std::max(0.0, std::min(width * 2 / 3, width - 2 * (PAD + COLLECT_WIDTH + RIBBON_GAP)));
}

MapPopupHeader MapPopupHeader::build(rt::DisplayObjectContainer& frame, double width) {
    MapPopupHeader header;
    header.collectBtn =
        std::make_shared<GreenButton>(TypeTexts::word("collect.collectTitle"), COLLECT_WIDTH, COLLECT_HEIGHT);
    header.collectBtn->setName("collect.collectTitle");
    header.collectBtn->setX(PAD);
    header.collectBtn->setY(PAD / 2);
    header.collectBtn->setVisible(!CountryBuildLogic::isOtherServer());
    frame.addChild(header.collectBtn);

    const double ribbon = ribbonWidth(width);
    header.title = std::make_shared<TitleRed>("", ribbon, std::min(width / 2, ribbon * 3 / 4));
    header.title->setX((width - ribbon) / 2);
    header.title->setY(PAD / 2);
    frame.addChild(header.title);
    return header;
}

}  // namespace game
