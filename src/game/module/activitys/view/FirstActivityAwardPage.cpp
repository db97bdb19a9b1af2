/*
 * Stacks the prize's band block and a button under it, in a column 30 narrower than the host. A
 * press of the button runs showAllBands, which needs no page instance and opens the dialog under
 * the button's own caption. A failure to open it ends as a log line.
 */
#include "game/module/activitys/view/FirstActivityAwardPage.h"

#include <exception>

#include "engine/display/JAlert.h"
#include "engine/display/RenderParams.h"
#include "game/customUI/button/GreenButton.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/activitys/view/ActivityRanKListItemPage.h"
#include "game/module/activitys/view/ActivityRankPage.h"
#include "runtime/app/Log.h"

namespace game {

namespace {

constexpr const char* LABEL = "activity.firstActivityAwardPage.des1";

}  // namespace

FirstActivityAwardPage::FirstActivityAwardPage(double hostWidth, uint32_t prizeId) {
    const double width = hostWidth - 30;
    _band = engine::ViewBaseSkin::create<ActivityRanKListItemPage>(width, 0.0);
    _band->update(prizeId);
    _band->changeBgHeight(80);
    addChild(_band);
    _button = std::make_shared<GreenButton>(TypeTexts::word(LABEL), BUTTON_WIDTH, BUTTON_HEIGHT);
    _button->setName(ALL_BANDS);
    _button->setX((width - BUTTON_WIDTH) / 2);
    // Read after update has filled the band, so the button stands 10 below the rows it then has.
    _button->setY(_band->rowsBottom() + 10);
    addChild(_button);
    // The lambda captures nothing, so the listener does not keep this page alive or depend on it.
    _button->addEventListener(rt::PackButton::TRIGGERED, [](rt::Event&) { showAllBands(); });
}

void FirstActivityAwardPage::showAllBands() {
    try {
        engine::JAlert::showRender<ActivityRankPage>(
            engine::RenderParams{{"title", TypeTexts::word(LABEL)}, {"renderHeight", 45}});
    } catch (const std::exception& e) {
        rt::traceErrorf("activity: the rank bands are not shown: {}", e.what());
    }
}

void FirstActivityAwardPage::dispose() {
    if (isDisposed()) return;
    engine::BaseSprite::dispose();
    if (_band) _band->dispose();
    _band.reset();
    if (_button) _button->dispose();
    _button.reset();
}

}  // namespace game
