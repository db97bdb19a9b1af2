/*
 * Sets up the login screen and keeps its version line up to date. `initialize` places background
 * and logo, hides the gauge and creates the text; `showVersionPoint` later shows the gauge and
 * lifts both above a bar of the given height. A notice from the pusher reaches `showVersion`
 * through `refreshVersion`, which does nothing while no instance exists. The text is a child of
 * the native stage, not of this scene, and `_box` holds the area it is aligned in.
 */
#include "game/customUI/loading/LoginLoading.h"

#include "engine/configs/StageConstants.h"
#include "engine/display/JTextField.h"
#include "game/configs/ApplicationUtils.h"
#include "game/platform/PlatformLogic.h"
#include "game/pusher/PusherFecade.h"
#include "runtime/display/Stage.h"

namespace game {

namespace {

constexpr double BOX_WIDTH = 180;
constexpr double BOX_HEIGHT = 32;
constexpr double TEXT_PADDING = 4;

// Lets `hideIfShown` and `refreshVersion` look for the instance without creating it, as
// `getInstance` would.
std::shared_ptr<LoginLoading>& slot() {
    static std::shared_ptr<LoginLoading> instance;
    return instance;
}

std::string number(uint32_t value) {
    return std::to_string(value);
}

}  // namespace

const std::shared_ptr<LoginLoading>& LoginLoading::getInstance() {
    auto& instance = slot();
    if (!instance) instance = std::make_shared<LoginLoading>();
    return instance;
}

void LoginLoading::hideIfShown() {
    if (const auto& instance = slot(); instance && instance->visible()) instance->setVisible(false);
}

void LoginLoading::resetForTests() {
    auto& instance = slot();
    // The stage also holds the text, so releasing the scene alone would leave it on display.
    if (instance && instance->_versionTxt) instance->_versionTxt->removeFromParent();
    instance.reset();
}

LoginLoading::LoginLoading()
    : engine::LoginScene(BACKGROUND, PlatformLogic::getCurLogo(), GAUGE, GAUGE_BACKGROUND) {}

void LoginLoading::initialize() {
    engine::LoginScene::initialize();
    const double stageWidth = engine::StageConstants::stageWidth;
    const double stageHeight = engine::StageConstants::stageHeight;
    // Aligned to the bottom edge: a background 800 high on a stage 600 high gets y -200 and loses
    // its top, not its foot.
    _bg->setY(stageHeight - _bg->height());

    const rt::Point logoAt = PlatformLogic::getLogoPos(*_logo);
    _logo->setX(logoAt.x);
    _logo->setY(logoAt.y);

    setGaugeVisble(false);

    _box = rt::Rectangle{stageWidth - BOX_WIDTH, stageHeight - BOX_HEIGHT, BOX_WIDTH, BOX_HEIGHT};
    _versionTxt = std::make_shared<engine::JTextField>(BOX_WIDTH, BOX_HEIGHT, " ", 0xFFFFFF);
    _versionTxt->setFontSize(16);
    // The field resizes to its text, so its width and height have to be read again after each
    // change of text.
    _versionTxt->setAutoSize(rt::AutoSize::Both);
    putOnStage();
    centreText();
    showVersion();
}

void LoginLoading::refreshVersion() {
    if (const auto& instance = slot()) instance->showVersion();
}

void LoginLoading::enrollWithPusher() {
    // The handler captures no instance and looks it up on each notice, so it stays valid after the
    // scene is released.
    PusherFecade::versionChanged = [] { refreshVersion(); };
}

void LoginLoading::showVersion() {
    // A notice can arrive once the instance exists but before `initialize` has made the text.
    if (!_versionTxt) return;
    const auto& memo = PusherFecade::memo;
    // Resource, update and cfg numbers 3, 14 and 7 give "3.14.7".
    const std::string updates =
        memo ? number(memo->resource()) + "." + number(memo->update()) + "." + number(memo->cfg()) : "0.0.0";
    _versionTxt->setText("[V." + ApplicationUtils::versionNumber() + "][" + updates + "]");
    _versionTxt->setVisible(true);
    // Refits the box to the new text and keeps it at the right edge. On a stage 1000 wide, a text
    // 120 wide gives a box of 124 at x 876 and the text at 878. The vertical position stays as it
    // was.
    _box.width = _versionTxt->width() + TEXT_PADDING;
    _box.height = _versionTxt->height();
    _box.x = engine::StageConstants::stageWidth - _box.width;
    _versionTxt->setX(_box.x + (_box.width - _versionTxt->width()) / 2);
}

void LoginLoading::showVersionPoint(double barHeight) {
    const double stageHeight = engine::StageConstants::stageHeight;
    if (_gauge) {
        setGaugeVisble(true);
        // On a stage 600 high with a bar of 40, a gauge 30 high goes to 530 less the margin.
        _gauge->setY(stageHeight - _gauge->height() - barHeight - GAUGE_BAR_MARGIN);
    }
    if (!_versionTxt) return;
    _box.y = stageHeight - barHeight;
    // `showVersion` made the box as high as the text, so while that height holds the text's top
    // lies on the bar's upper edge.
    _versionTxt->setY(_box.y + (_box.height - _versionTxt->height()) / 2);
    putOnStage();
}

void LoginLoading::putOnStage() {
    // Added again, so that it is the stage's top child, above the app's root.
    if (const auto& stage = engine::StageConstants::nativeStage) stage->addChild(_versionTxt);
}

void LoginLoading::centreText() {
    _versionTxt->setX(_box.x + (_box.width - _versionTxt->width()) / 2);
    _versionTxt->setY(_box.y + (_box.height - _versionTxt->height()) / 2);
}

}  // namespace game
