/*
 * Shows the progress of the player's own gathering march and lets the player call it back.
 * initRender makes room for a bar above the note, and showRender opens a second row when the point
 * is gold. Replies start _count, the timer handler advances it, and both paths end in showCount,
 * which redraws the amount left and both bars. The pop-up closes itself when the count reaches its
 * total.
 */
#include "game/module/map/country/view/buildUI/MapResourceSelfRender.h"

#include "engine/display/JFlashText.h"
#include "engine/display/JProgressBar.h"
#include "engine/display/JTextField.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/Jline.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/data/HeartBeat.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/map/country/logic/CountryNetLogic.h"
#include "game/module/map/country/net/MapBuild.h"
#include "game/module/map/country/net/MapResourceData.h"
#include "game/module/mapPanels/view/OperationButton.h"

namespace game {

namespace {

constexpr double PAD = 20;
constexpr uint32_t BAR_TEXT = 0xFFFFFF;
constexpr double GAP = 5;

int64_t nowSeconds() {
    return HeartBeat::getInstance().systemDate() / 1000;
}

}  // namespace

MapResourceSelfRender::MapResourceSelfRender() : MapResourceDataRender(540, 460) {}

MapResourceSelfRender::~MapResourceSelfRender() = default;

void MapResourceSelfRender::initRender() {
    MapResourceDataRender::initRender();
    // Centres the bar: (540 - 420) / 2 = 60 at a frame width of 540.
    const double x = (frameWidth() - BAR_WIDTH) / 2;
    const double y = mNote()->y() + 10;
    _progress2 = std::make_shared<ProgressTime>(BAR_WIDTH, BAR_HEIGHT, TypeTexts::word("map.word102"));
    _progress2->setX(x);
    _progress2->setY(y);
    // Both bars start in the same place; this one stays hidden unless showRender finds a gold
    // point.
    _progress2->setVisible(false);
    addChild(_progress2);
    _progress = std::make_shared<ProgressTime>(BAR_WIDTH, BAR_HEIGHT, std::string());
    _progress->setX(x);
    _progress->setY(y);
    addChild(_progress);
    // Counting bars: their centred label is all they say, no time.
    for (const auto& bar : {_progress, _progress2}) {
        bar->textField()->setVisible(false);
        // Light, to read over both the fill and the dark rest of the bar.
        if (bar->progressBar()->textField()) bar->progressBar()->textField()->setColor(BAR_TEXT);
    }
    showBar(*_progress, 0, "");
    showBar(*_progress2, 0, TypeTexts::word("map.word102"));
    const double noteY = y + BAR_HEIGHT + GAP;
    // The note moves by 10 + 24 + 5 = 39, and the last line and the drops move by the same amount
    // to keep their spacing.
    const double shift = noteY - mNote()->y();
    mNote()->setY(noteY);
    lastLine()->setY(lastLine()->y() + shift);
    moveDrops(shift);

    _infoBtn = std::make_shared<GreenButton>(TypeTexts::word("map.country.resourceSelfRender.info"),
                                             buttonWidth(), BUTTON_HEIGHT);
    addChild(_infoBtn);
    wire(_infoBtn, [this] { onInfo(); });
    _recallBtn = addOperation("map.country.resourceSelfRender.back", [this] { onRecall(); });
    layout();
}

void MapResourceSelfRender::layout() {
    // The recall button is built last, so the info button exists whenever this passes.
    if (!_recallBtn) return;
    _infoBtn->setX(PAD + 20);
    _infoBtn->setY(bottomRowY());
    _recallBtn->setX(frameWidth() / 2 + 20);
    _recallBtn->setY(bottomRowY());
}

void MapResourceSelfRender::showRender(const std::any& data) {
    MapResourceDataRender::showRender(data);
    if (!mMapVo() || !isGold(mMapVo()->sType)) return;
    // On gold the upper slot goes to _progress2, and everything from _progress down moves by 24 +
    // 5 = 29.
    const double shift = BAR_HEIGHT + GAP;
    // The casts give the braced list one element type; three different pointer types would not
    // compile.
    for (auto* part :
         {static_cast<rt::DisplayObject*>(_progress.get()), static_cast<rt::DisplayObject*>(mNote().get()),
          static_cast<rt::DisplayObject*>(lastLine().get())})
        part->setY(part->y() + shift);
    moveDrops(shift);
    setHeight(height() + shift);
    // The height has just grown, so the buttons are placed again from bottomRowY().
    layout();
    _progress2->setVisible(true);
}

void MapResourceSelfRender::showCount() {
    setLeft(_count.left());
    // The label never exceeds the total: a count of 105 out of 100 reads "100/100".
    const int64_t shown = std::min<int64_t>(_count.count(), _count.total());
    showBar(*_progress, _count.progress(), std::to_string(shown) + "/" + std::to_string(_count.total()));
    // Capped at a full bar, so a help value of 1.3 is drawn as 1.0.
    showBar(*_progress2, std::min(1.0, _count.helpValue()), TypeTexts::word("map.word102"));
}

void MapResourceSelfRender::showBar(ProgressTime& bar, double progress, const std::string& label) {
    // The bar writes its own value over its label at each step.
    bar.setProgress(progress);
    bar.progressBar()->setText(label);
}

void MapResourceSelfRender::onRespondHandler(const std::shared_ptr<MapResourceDataReceiveVo>& detail) {
    if (!isMine(detail)) return;
    keep(detail);
    // The counter takes seconds, the unit nowSeconds() returns. It must start before showCount,
    // which reads all its figures from it.
    _count.start(*detail, nowSeconds(), isGold(mMapVo()->sType), true);
    MapResourceDataRender::onRespondHandler(detail);
    showCount();
}

void MapResourceSelfRender::onTimeUpHandler() {
    if (!_count.playing()) return;
    _count.tick();
    // Drawn before the total is tested, so the final value is written to the bars before the
    // pop-up closes.
    showCount();
    if (_count.reachedTotal()) close();
}

void MapResourceSelfRender::onInfo() {
    openInfo();
    close();
}

void MapResourceSelfRender::onRecall() {
    // The march is named by the id of the map object. With no map object nothing is sent, but the
    // pop-up still closes.
    if (mMapVo()) CountryNetLogic::callBackMarch(mMapVo()->i64ObjID);
    close();
}

}  // namespace game
