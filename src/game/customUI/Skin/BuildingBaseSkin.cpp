/*
 * Builds the fixed parts of a building panel and moves its two action buttons as the job's time
 * bar comes and goes. The panel frame is set up first, because the parts hang on its layout and
 * content area; everything is then placed from one column x and one panel height read at the
 * start. Derived views choose the background before set-up and find a reduced content size
 * afterwards. The setters for level, description and time bar do nothing until their part exists
 * and again after disposal.
 */
#include "game/customUI/Skin/BuildingBaseSkin.h"

#include <algorithm>

#include "engine/core/Pools.h"
#include "engine/display/JButton.h"
#include "engine/display/JTextField.h"
#include "engine/display/LabelGauge.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/HelpButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/customUI/unit/BuildUnit.h"
#include "runtime/assetpack/AssetPackRegistry.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {
namespace {

constexpr const char* GAUGE_FILL = "img_jianzhujingyantiao";
constexpr const char* GAUGE_BACKGROUND = "img_jianzhujingyantiao_";
constexpr double PICTURE_X = 15;
constexpr double DES_X = 190;
constexpr double DES_TOP = 12;
constexpr double DES_FONT_SIZE = 20;
constexpr double HELP_MARGIN = 12;
// Not the visible space between the buttons: with the edge of 25 and the narrowing of 20 that
// comes to 130 at ordinary widths.
constexpr double BUTTONS_GAP = 140;
constexpr double BUTTON_NARROWING = 20;
constexpr double TIME_BAR_NARROWING = 50;
constexpr double TIME_BAR_BOTTOM = 5;
constexpr double BUTTONS_OVER_BAR = 5;
constexpr double BUTTONS_BOTTOM_NO_BAR = 15;
constexpr double CONTENT_BG_INSET = 12;
constexpr double CONTENT_BG_NARROWING = 24;
constexpr double CONTENT_BG_SHORTENING = 15;
constexpr double FIRST_LEVEL_SHARE = 1.4;

rt::TexturePtr packTexture(const char* name) {
    return engine::SkinAssets::image(name)->texture();
}

// Holds its own reference, so the object outlives its removal from the parent until it has been
// disposed. A null part is skipped, which lets a partly built or already disposed view be taken
// apart.
void releasePart(rt::DisplayObjectPtr object) {
    if (!object) return;
    object->removeFromParent();
    object->dispose();
}

}  // namespace

BuildingBaseSkin::BuildingBaseSkin(const std::string& baseName) : PanelBaseSkin(baseName) {}

double BuildingBaseSkin::panelHeight() const {
    return mShow ? mShow->height() : 0;
}

void BuildingBaseSkin::initialize() {
    PanelBaseSkin::initialize();
    const double width = containerViewWidth();
    const double height = panelHeight();
    // The content column stands in the middle of wide screens.
    _columnX = centredColumnX();

    buildBg = engine::SkinAssets::s9("s9_bgSekuai", width, BAND_HEIGHT);
    buildBg->setX(_columnX);
    buildBg->setY(BAND_TOP);
    mShow->addChild(buildBg);
    // 190 - 30 + 10 gives a frame 170 wide; starting 5 into the column it ends at 175, which
    // leaves 15 before the description.
    buildRect = engine::SkinAssets::s9("s9_FrameRect", DES_X - 2 * PICTURE_X + 10, BAND_HEIGHT - 10);
    buildRect->setX(_columnX + 5);
    buildRect->setY(BAND_TOP + 5);
    mShow->addChild(buildRect);

    _progressBar =
        std::make_shared<engine::LabelGauge>(packTexture(GAUGE_BACKGROUND), packTexture(GAUGE_FILL), 2);
    _progressBar->setX(_columnX + PICTURE_X);
    _progressBar->setY(BAND_TOP + BAND_HEIGHT - _progressBar->height() - 10);
    build = std::make_shared<BuildUnit>();
    build->setX(_columnX + PICTURE_X);
    mShow->addChild(build);
    // Added after the picture so that the gauge is drawn over it.
    mShow->addChild(_progressBar);

    // The width left between the picture and the help button, with a margin of 12 on both sides of
    // the button.
    build_des =
        std::make_shared<engine::JTextField>(width - DES_X - HELP_MARGIN - HelpButton::SIZE - HELP_MARGIN,
                                             BAND_HEIGHT - 2 * DES_TOP, "", 0xFFFFFF);
    build_des->setFontSize(DES_FONT_SIZE);
    build_des->setHAlign(rt::HAlign::Left);
    build_des->setVAlign(rt::VAlign::Top);
    build_des->setAutoSize(rt::AutoSize::Vertical);
    build_des->setX(_columnX + DES_X);
    build_des->setY(BAND_TOP + DES_TOP);
    mShow->addChild(build_des);

    btn_help = std::make_shared<HelpButton>();
    btn_help->setX(_columnX + width - HelpButton::SIZE - HELP_MARGIN);
    btn_help->setY(BAND_TOP + (BAND_HEIGHT - HelpButton::SIZE) / 2);
    btn_help->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onHelp(); });
    mShow->addChild(btn_help);

    _container->setX(_columnX);
    _container->setY(BAND_TOP + BAND_HEIGHT);
    // Clamped before the cast, since a negative double has no defined unsigned value. A panel 960
    // high gives 573. The area starts at 275, so it ends 18 below the top of the bottom band,
    // which is added later and drawn over it.
    _containerViewHeight = static_cast<uint32_t>(std::max(0.0, height - CONTENT_HEIGHT_LESS));
    if (showBg) {
        _contentBg = engine::SkinAssets::s9("s9_bgSekuai", width - CONTENT_BG_NARROWING,
                                            std::max(1.0, _containerViewHeight - CONTENT_BG_SHORTENING));
        _contentBg->setX(CONTENT_BG_INSET);
        _container->addChild(_contentBg);
        // From here containerViewWidth() is the inner width, 614 instead of 638, while the local
        // width and _columnX keep the full column. Calling centredColumnX() again after this point
        // can give a different x, so later placement uses columnX().
        _containerViewWidth = static_cast<uint32_t>(width - CONTENT_BG_NARROWING);
        _containerViewHeight =
            static_cast<uint32_t>(std::max(0.0, _containerViewHeight - CONTENT_BG_SHORTENING));
    }

    upBg = engine::SkinAssets::s9("s9_commbg", width, BOTTOM_BAND_HEIGHT);
    upBg->setX(_columnX);
    upBg->setY(height - BOTTOM_BAND_HEIGHT);
    mShow->addChild(upBg);
    maxBg = engine::SkinAssets::image("img_maxLevelBg");
    maxBg->setX(_columnX + (width - maxBg->width()) / 2);
    maxBg->setY(height - BOTTOM_BAND_HEIGHT + (BOTTOM_BAND_HEIGHT - maxBg->height()) / 2);
    maxBg->setVisible(false);
    mShow->addChild(maxBg);

    // For a column of 638 this is 498 / 2 - 20 = 229: the left button covers 25 to 254 and the
    // right one 384 to 613. The lower limit keeps a very narrow panel from producing a zero or
    // negative size.
    const double buttonWidth = std::max(1.0, (width - BUTTONS_GAP) / 2 - BUTTON_NARROWING);
    dispBtn = std::make_shared<RedButton>(" ", buttonWidth, btnHeight());
    upBtn = std::make_shared<GreenButton>(" ", buttonWidth, btnHeight());
    // Names the desktop's control input presses them by.
    dispBtn->setName("buildingLeftButton");
    upBtn->setName("buildingRightButton");
    for (const auto& button : {dispBtn, upBtn}) {
        rt::PackTextStyle style = button->labelStyle();
        style.fontSize = BUTTON_FONT_SIZE;
        button->setLabelStyle(style);
        mShow->addChild(button);
    }
    dispBtn->setX(_columnX + BUTTON_EDGE);
    upBtn->setX(_columnX + width - BUTTON_EDGE - buttonWidth);

    timeBar = std::make_shared<ProgressTime>(width - TIME_BAR_NARROWING, TIME_BAR_HEIGHT);
    timeBar->setX(_columnX + TIME_BAR_NARROWING / 2);
    timeBar->setY(height - TIME_BAR_BOTTOM - TIME_BAR_HEIGHT);
    mShow->addChild(timeBar);
    // Must come last: it needs the time bar, and it gives both buttons their first y, which was
    // left open above.
    progressShow(false);
}

void BuildingBaseSkin::placeButtons(double bottomGap) {
    const double y = panelHeight() - bottomGap - btnHeight();
    if (dispBtn) dispBtn->setY(y);
    if (upBtn) upBtn->setY(y);
}

void BuildingBaseSkin::progressShow(bool shown) {
    if (!timeBar) return;
    timeBar->setVisible(shown);
    // The gap is 5 + 24 + 5 = 34 with the bar and 15 without. On a panel 960 high with buttons of
    // 70, their top stands at 856 or at 875.
    if (shown)
        placeButtons(TIME_BAR_BOTTOM + TIME_BAR_HEIGHT + BUTTONS_OVER_BAR);
    else
        placeButtons(BUTTONS_BOTTOM_NO_BAR);
}

void BuildingBaseSkin::setBuildingLevel(uint32_t level) {
    if (!_progressBar) return;
    double ratio = 0;
    // A maxlevel of 0 leaves the gauge empty instead of dividing by zero. Of 10 levels, level 1
    // fills 0.14 and level 2 fills 0.2. With a single level 1.4 is clamped to a full gauge, and a
    // level above the maximum is clamped too, though the caption still prints both numbers as
    // given.
    if (maxlevel > 0) ratio = level == 1 ? FIRST_LEVEL_SHARE / maxlevel : double(level) / maxlevel;
    _progressBar->setRatio(
        std::clamp(ratio, 0.0, 1.0),
        (level > 0 ? std::to_string(level) : std::string("0")) + "/" + std::to_string(maxlevel));
}

void BuildingBaseSkin::setDes(const std::string& text) {
    if (build_des) build_des->setText(text);
}

void BuildingBaseSkin::changeButtonSkin(engine::JButton& button, const std::string& s9Name) {
    // The new skin takes the button's present size, so a button is sized before its skin is
    // changed.
    button.changeSkin("skin", engine::SkinAssets::s9(s9Name, button.buttonWidth(), button.buttonHeight()));
}

void BuildingBaseSkin::dispose() {
    for (rt::DisplayObjectPtr part :
         {rt::DisplayObjectPtr(build), rt::DisplayObjectPtr(_progressBar), rt::DisplayObjectPtr(build_des),
          rt::DisplayObjectPtr(btn_help), rt::DisplayObjectPtr(dispBtn), rt::DisplayObjectPtr(upBtn),
          rt::DisplayObjectPtr(timeBar), rt::DisplayObjectPtr(buildBg), rt::DisplayObjectPtr(buildRect),
          rt::DisplayObjectPtr(upBg), rt::DisplayObjectPtr(maxBg)})
        releasePart(part);
    build.reset();
    _progressBar.reset();
    build_des.reset();
    btn_help.reset();
    dispBtn.reset();
    upBtn.reset();
    timeBar.reset();
    buildBg.reset();
    buildRect.reset();
    upBg.reset();
    maxBg.reset();
    // Only the reference is dropped here: the background is a child of _container, which the base
    // releases in its own dispose.
    _contentBg.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
