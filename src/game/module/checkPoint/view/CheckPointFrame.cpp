/*
 * Builds the pieces the stage dialogs have in common and adds them directly to the dialog, band or
 * button they belong to. What is added first lies underneath, so the order of the calls decides
 * what covers what. Decorations are made untouchable, so they do not take taps meant for the
 * controls. A dialog calls `build` first and adds its own content on top, and `fitToStage` scales
 * the whole.
 */
#include "game/module/checkPoint/view/CheckPointFrame.h"

#include <algorithm>
#include <cmath>

#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/display/JIcon.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "engine/display/ViewBaseSkin.h"
#include "game/customUI/alert/AlertRender.h"
#include "game/customUI/others/TitleRed.h"
#include "game/module/map/country/view/buildUI/ChooseGeneralItem.h"
#include "game/module/map/country/view/buildUI/MapAlertFrame.h"
#include "game/net/core/LanguageText.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double INNER_MARGIN = 14, STAGE_MARGIN = 10, COST_ICON_SCALE = 0.3, COST_FONT_SIZE = 18;
constexpr uint32_t RIBBON_COLOUR = 0x5A1E10, RIBBON_TEXT = 0xFEE9BC, COST_TEXT = 0xFFFFFF;

}  // namespace

CheckPointFrame::Parts CheckPointFrame::build(AlertRender& dialog, double width, double height,
                                              const std::string& title, std::function<void()> onClose) {
    // A skin that cannot be had is left out, and the dialog is built without it.
    if (auto bg = engine::SkinAssets::s9("s9_heroLevBg", width, height)) dialog.addChild(bg);
    Parts parts;
    // The listener goes back to the caller in `Parts`, and the caller has to keep it for as long
    // as the close button should work.
    parts.closeListener = MapAlertFrame::build(dialog, width, height, std::move(onClose));
    if (auto inner =
            engine::SkinAssets::s9("s9_FrameRect", width - 2 * INNER_MARGIN, height - 2 * INNER_MARGIN)) {
        inner->setX(INNER_MARGIN);
        inner->setY(INNER_MARGIN);
        inner->setTouchable(false);
        // Under the close button, over the backgrounds.
        dialog.addChildAt(inner, std::max(0, dialog.numChildren() - 1));
    }
    parts.title = std::make_shared<TitleRed>(title, 300, 300);
    // Centred by the title's real width, so this has to follow its creation.
    parts.title->setX((width - parts.title->width()) / 2);
    parts.title->setY(TITLE_Y);
    parts.title->setTouchable(false);
    dialog.addChild(parts.title);
    return parts;
}

// Fits the height first and then the width, and never enlarges. A dialog of 640 by 900 on a stage
// 810 high gets 800 / 900, about 0.89; if the stage is only 500 wide, the 569 that remain are
// still too many and the scale becomes 490 / 640, about 0.77.
void CheckPointFrame::fitToStage(AlertRender& dialog, double width, double height) {
    const double stageHeight = engine::JAlert::stageHeight();
    const double stageWidth = engine::JAlert::stageWidth();
    double scale = 1;
    // A stage size that is not a number sets no limit in that direction.
    if (!std::isnan(stageHeight) && height > stageHeight - STAGE_MARGIN)
        scale = (stageHeight - STAGE_MARGIN) / height;
    // Tests the width as already scaled, so the new scale can only be smaller than the one for the
    // height, and the height still fits.
    if (!std::isnan(stageWidth) && width * scale > stageWidth - STAGE_MARGIN)
        scale = (stageWidth - STAGE_MARGIN) / width;
    dialog.setScaleX(scale);
    dialog.setScaleY(scale);
    dialog.setRenderWidth(width * scale);
    dialog.setRenderHeight(height * scale);
}

std::shared_ptr<ChooseGeneralItem> CheckPointFrame::generalBand(AlertRender& dialog, double x, double y,
                                                                double width, double height) {
    auto band = engine::ViewBaseSkin::create<ChooseGeneralItem>(width, height);
    band->setRemovable(false);
    band->setNoGeneralTexts("chooseMilitary.tips", "chooseMilitary.tipsDes");
    band->nameText()->setText(languageText("chooseMilitary.chooseGeneral"));
    band->setX(x);
    band->setY(y);
    dialog.addChild(band);
    return band;
}

// The strip and the label share one rectangle, with the strip added first so that the text lies
// over it. Only the label is returned, for callers that change its text later.
std::shared_ptr<engine::JTextField> CheckPointFrame::ribbon(rt::DisplayObjectContainer& into, double x,
                                                            double y, double width, double height,
                                                            const std::string& text) {
    auto strip = std::make_shared<rt::Quad>(width, height, RIBBON_COLOUR);
    strip->setX(x);
    strip->setY(y);
    strip->setTouchable(false);
    into.addChild(strip);
    auto label = std::make_shared<engine::JTextField>(width, height, text, RIBBON_TEXT);
    label->setX(x);
    label->setY(y);
    label->setTouchable(false);
    into.addChild(label);
    return label;
}

CheckPointFrame::CostLabels CheckPointFrame::costLabels(engine::JButton& button, double buttonHeight,
                                                        const CostLabel& energy, const CostLabel& time) {
    // Positions are relative to the button. On one 60 high the lower half starts at 30, the icons
    // at 32, and the texts fill 28 to 54.
    const double lower = buttonHeight / 2;
    auto label = [&](const std::string& url, const CostLabel& cost) {
        auto picture = engine::JUnit::create<engine::JIcon>();
        picture->setUrl(url);
        picture->setX(cost.iconX);
        picture->setY(lower + 2);
        picture->setScaleX(COST_ICON_SCALE);
        picture->setScaleY(COST_ICON_SCALE);
        // The icon and the text lie on the button and must not catch the press meant for it.
        picture->setTouchable(false);
        button.addChild(picture);
        auto text = std::make_shared<engine::JTextField>(cost.width, lower - 4, cost.text, COST_TEXT);
        text->setFontSize(COST_FONT_SIZE);
        text->setX(cost.textX);
        text->setY(lower - 2);
        text->setTouchable(false);
        button.addChild(text);
        return text;
    };
    CostLabels labels;
    labels.energy = label("hero/energy.img", energy);
    labels.time = label("pic/time.img", time);
    return labels;
}

}  // namespace game
