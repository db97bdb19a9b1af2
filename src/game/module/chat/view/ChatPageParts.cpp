/*
 * Builds the display pieces that the chat's pages share, through static functions that keep no
 * state. Most hand back one finished object for the caller to place. ribbon() returns a struct
 * instead, holding the view, its title and, when a callback is given, the back button with its tap
 * gesture; the caller keeps that struct and ends it with its dispose().
 */
#include "game/module/chat/view/ChatPageParts.h"

#include <algorithm>

#include "engine/configs/StageConstants.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/others/TitleRed.h"
#include "game/data/type/TypeTexts.h"
#include "runtime/anim/Juggler.h"
#include "runtime/controls/TextInput.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/input/TapGesture.h"

namespace game {

std::shared_ptr<engine::JTextField> ChatPageParts::text(double width, double height, double fontSize,
                                                        uint32_t colour) {
    return engine::JTextField::line(std::max(1.0, width), height, fontSize, colour);
}

std::shared_ptr<rt::DisplayObject> ChatPageParts::touchArea(double width, double height) {
    // Both sides are held to at least 1, so a row of zero or negative size still gives a valid
    // quad.
    auto ground = std::make_shared<rt::Quad>(std::max(1.0, width), std::max(1.0, height), 0x000000);
    ground->setAlpha(0);
    return ground;
}

std::string ChatPageParts::leftText(int remaining) {
    return TypeTexts::word("chat.left") + std::to_string(remaining) + TypeTexts::word("chat.char");
}

std::shared_ptr<rt::TextInput> ChatPageParts::input(double width, double height, int maxChars) {
    auto field = std::make_shared<rt::TextInput>();
    field->setBackgroundSkin(engine::SkinAssets::s9("s9_shuzhixianshi", width, height));
    field->setSize(width, height);
    field->setPadding(6, 10, 6, 10);
    field->setMultiline(true);
    field->setFontSize(24);
    field->setColor(0x49200C);
    field->setTextAlign(rt::HAlign::Left);
    // Zero or a negative limit leaves the field's own maximum as it is.
    if (maxChars > 0) field->setMaxChars(maxChars);
    field->setIsEditable(true);
    return field;
}

ChatPageParts::Ribbon ChatPageParts::ribbon(double width, const std::string& title,
                                            std::function<void()> onBack) {
    Ribbon ribbon;
    ribbon.view = std::make_shared<rt::Sprite>();
    if (auto banner = engine::SkinAssets::image("img_LianMengBiaoTou")) {
        banner->setWidth(width);
        banner->setHeight(RIBBON_HEIGHT);
        banner->setTouchable(false);
        ribbon.view->addChild(banner);
    }
    ribbon.title = std::make_shared<TitleRed>(title, width, width / 3);
    // Centres the title on the ribbon: a title 40 high stands at (70 - 40) / 2 = 15.
    ribbon.title->setY((RIBBON_HEIGHT - ribbon.title->height()) / 2);
    ribbon.title->setTouchable(false);
    ribbon.view->addChild(ribbon.title);
    // Without a callback `back` and `backTap` stay null, and dispose() tests the gesture for that.
    if (onBack) {
        auto back = engine::SkinAssets::image("img_btn_BackButton");
        // If the skin has no such image, a clear 60 by 60 area takes the tap, so the page can
        // still be left; it stands at y (70 - 60) / 2 = 5.
        rt::DisplayObjectPtr button = back ? rt::DisplayObjectPtr(back) : touchArea(60, 60);
        button->setName("backButton");
        button->setX(10);
        // An image taller than the ribbon would get a negative y; the clamp starts it at the top
        // edge.
        button->setY(std::max(0.0, (RIBBON_HEIGHT - button->height()) / 2));
        ribbon.view->addChild(button);
        ribbon.backTap = std::make_shared<rt::TapGesture>(
            button, [onBack = std::move(onBack)](const rt::Touch&) { onBack(); });
        ribbon.back = button;
    }
    return ribbon;
}

void ChatPageParts::Ribbon::dispose() {
    if (backTap) {
        backTap->dispose();
        // The back button's own tap is what closes most pages: the gesture
        // lives on until the next frame, so that its touch handling ends on a
        // live object.
        if (auto juggler = engine::StageConstants::frameJuggler())
            juggler->delayCall([held = backTap] { held->dispose(); }, 0);
    }
    backTap.reset();
    if (title) title->dispose();
}

}  // namespace game
