/*
 * Builds the claim pop-up for one award and sends the claim. open packs the row and its list place
 * into parameters, and showRender unpacks them, lays out the frame, title, contents and button,
 * and sets the button by what the store says at that moment. onReceive reads the store again
 * before it sends the request, then starts the cooldown under the flag the button also carries,
 * and closes.
 */
#include "game/module/city/panel/time/LivenessItemAlertRender.h"
#include "game/customUI/alert/MirroredFrame.h"

#include <string>
#include <vector>

#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/customUI/button/CloseButton.h"
#include "game/customUI/button/YellowButton.h"
#include "game/data/datas/LivenessData.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/city/logic/LivenessNetLogic.h"
#include "game/module/dayLogin/view/DayItemAlertListItem.h"
#include "runtime/display/Scale9Image.h"

namespace game {
namespace {

constexpr double ROW_WIDTH = 560;
constexpr double ROW_HEIGHT = 100;
constexpr double LIST_Y = 100;
constexpr double BUTTON_WIDTH = 285;
constexpr double BUTTON_HEIGHT = 80;

}  // namespace

LivenessItemAlertRender::LivenessItemAlertRender() : AlertRender(RENDER_ID) {
    _renderWidth = WIDTH;
    _renderHeight = HEIGHT;
}

void LivenessItemAlertRender::open(std::shared_ptr<const LivenessCfgVo> award, uint32_t listIndex) {
    engine::JAlert::showRender<LivenessItemAlertRender>(
        engine::RenderParams{{"cfgVo", std::move(award)}, {"index", listIndex}});
}

void LivenessItemAlertRender::showRender(const std::any& data) {
    // The button is the last part built, so its presence means the whole layout stands; a second
    // call would otherwise add everything twice.
    if (_receive) return;  // built once
    const engine::RenderParams* params = engine::RenderParams::from(data);
    if (params)
        if (const auto* award = params->as<std::shared_ptr<const LivenessCfgVo>>("cfgVo")) _award = *award;
    // Parameters that are missing or of another type give -1 here and leave the award null. The
    // pop-up is still built, with an empty list and a disabled button.
    const double index = params ? params->number("index", -1) : -1;
    // From a list place counted from 0 to the index counted from 1: place 2 becomes 3. 0 is left
    // to mean no award, and onReceive sends nothing for it.
    _awardIndex = index >= 0 ? uint32_t(index) + 1 : 0;

    // Added first, so that it lies beneath the other children.
    addMirroredFrame(*this, "s9_payGiftMore", WIDTH, HEIGHT);
    _close = std::make_shared<CloseButton>();
    _close->setX(WIDTH - _close->width() - 6);
    _close->setY(6);
    _close->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { close(); });
    addChild(_close);

    const uint32_t threshold = _award ? _award->point : 0;
    _title = std::make_shared<engine::JTextField>(
        WIDTH - 120, 50, std::to_string(threshold) + TypeTexts::word("tempWord400"), 0xFFE27A, true);
    _title->setFontSize(28);
    _title->setX(60);
    _title->setY(30);
    addChild(_title);

    // Comes to 500 - 100 - 80 - 40 = 280, not quite three rows of 100. The list ends at 380, which
    // leaves 16 above the button at 396.
    const double listHeight = HEIGHT - LIST_Y - BUTTON_HEIGHT - 40;
    _contents = std::make_shared<engine::JList>(ROW_WIDTH, listHeight, [] {
        return engine::JOpenListItem::create<DayItemAlertListItem>(ROW_WIDTH, ROW_HEIGHT);
    });
    _contents->setX((WIDTH - ROW_WIDTH) / 2);
    _contents->setY(LIST_Y);
    std::vector<std::any> lines;
    if (_award)
        for (const CfgItemTypeNum& line : _award->itemTypeVec())
            lines.emplace_back(DayItemAlertEntry{line.itemType, line.itemTypeNum, {}});
    _contents->setDatas(std::move(lines));
    addChild(_contents);

    const LivenessData& store = LivenessData::getInstance();
    const bool claimed = store.getState(int32_t(_awardIndex)) != 0;
    const bool reached = threshold <= store.currentPoint;
    // Claimed is tested before reached, as a claimed award has normally been reached too and would
    // otherwise read as open to claim.
    const char* key = claimed   ? "dayLogin.receiveHasAward"
                      : reached ? "dayLogin.receiveAward"
                                : "liveness.receiveNoAward";
    _receive = std::make_shared<YellowButton>(TypeTexts::word(key), BUTTON_WIDTH, BUTTON_HEIGHT);
    _receive->setX((WIDTH - BUTTON_WIDTH) / 2);
    _receive->setY(HEIGHT - BUTTON_HEIGHT - 24);
    // Needs the award row as well: without one the threshold is 0, which would count as reached.
    _receive->setEnabled(!claimed && reached && _award);
    // A pop-up opened again before the claim's answer shows the claim locked.
    _receive->setCoolDown(engine::JButton::LATE_COOL_DOWN);
    _receive->setCdFlag(CdFlag::LIVENESS);
    _receive->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onReceive(); });
    addChild(_receive);
}

void LivenessItemAlertRender::onReceive() {
    // The button's look dates from when the pop-up was built, so the state is read again below; an
    // award claimed meanwhile sends no second request, and the pop-up just closes.
    if (!_receive || !_receive->enabled()) return;
    // The chest changes when the reply has updated the store; the claim's lock ends with that reply.
    if (_awardIndex > 0 && LivenessData::getInstance().getState(int32_t(_awardIndex)) == 0) {
        LivenessNetLogic::getAward(_awardIndex);
        engine::ButtonCoolDownManager::getInstatnce().coolDown(CdFlag::LIVENESS);
    }
    close();
}

void LivenessItemAlertRender::dispose() {
    if (isDisposed()) return;
    if (_contents) _contents->dispose();
    _contents.reset();
    _title.reset();
    _receive.reset();
    _close.reset();
    AlertRender::dispose();
}

}  // namespace game
