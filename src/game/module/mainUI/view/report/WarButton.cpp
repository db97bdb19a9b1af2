#include "game/module/mainUI/view/report/WarButton.h"

#include <algorithm>

#include "engine/configs/StageConstants.h"
#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/display/JImage.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/others/JTips.h"
#include "game/data/datas/checkPoint/CheckPointWarData.h"
#include "game/module/mainUI/view/report/WarResultAlertListPage.h"
#include "runtime/display/Image.h"

namespace game {

namespace {
constexpr double LIST_HEIGHT = 800;
constexpr double LIST_MARGIN = 30;  // what the dialog look adds to the height
constexpr double SCREEN_MARGIN = 10;
}  // namespace

WarButton::WarButton() {
    _button = std::make_shared<engine::JButton>(engine::SkinAssets::image("img_btn_generalBg"));
    _button->setIconPading(0);
    auto icon = std::make_shared<engine::JImage>();
    icon->setUrl("military/report.img");
    _button->setIcon(icon);
    _button->setSize(SIZE, SIZE);
    _button->setName("warReportButton");  // for the desktop's control input
    addChild(_button);
    _tips = std::make_shared<JTips>();
    _tips->setX(SIZE - 20);
    addChild(_tips);
    _button->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onTap(); });
    setVisible(false);
    _registration = InterFaceRegistration(this);
}

void WarButton::updateCheckPointResultData() {
    const size_t count = CheckPointWarData::getInstance().warList().size();
    _tips->setValue(uint32_t(count));
    setVisible(count > 0);
}

void WarButton::dataDispose() {
    // The report store may clear after this view in the same broadcast: nothing is read from it.
    _tips->setValue(0);
    setVisible(false);
}

void WarButton::onTap() {
    // Asked 800 high, cut to what the stage leaves with the dialog look's margin.
    const double fits = engine::StageConstants::stageHeight - LIST_MARGIN - 2 * SCREEN_MARGIN;
    engine::JAlert::showRender<WarResultAlertListPage>(
        engine::RenderParams{{"renderWidth", 600.0}, {"renderHeight", std::min(LIST_HEIGHT, fits)}});
}

void WarButton::dispose() {
    _registration.reset();
    engine::BaseSprite::dispose();
}

}  // namespace game
