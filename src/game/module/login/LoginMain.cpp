#include "game/module/login/LoginMain.h"

#include "engine/configs/StageConstants.h"
#include "engine/display/JTextField.h"
#include "game/net/core/LanguageText.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Sprite.h"

namespace game {

namespace {

constexpr double kHintWidth = 640;
constexpr double kHintHeight = 80;
constexpr double kHintAlpha = 0.7;

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Shrinks the font until the text fits the field's box.
void scaleToFit(engine::JTextField& field) {
    while (field.fontSize() > 8 && (field.textHeight() > field.height() || field.textWidth() > field.width()))
        field.setFontSize(field.fontSize() - 1);
}

}  // namespace

LoginMain::LoginMain() = default;

LoginMain::~LoginMain() = default;

void LoginMain::initGameHint() {
    if (_hint) return;
    _hint = std::make_shared<rt::Sprite>();
    auto back = std::make_shared<rt::Quad>(kHintWidth, kHintHeight, 0x000000);
    back->setAlpha(kHintAlpha);
    _hint->addChild(back);
    auto text = std::make_shared<engine::JTextField>(kHintWidth, kHintHeight, "", 0xFFFFFF, true);
    std::string words = languageText("gameJKhint");
    for (const char* placeholder : {"{0}", "{1}", "{2}"}) words = replaceAll(words, placeholder, "<br>");
    text->setHtmlText(words);
    scaleToFit(*text);
    _hint->addChild(text);
    _hint->setX((engine::StageConstants::stageWidth - kHintWidth) / 2);
    _hint->setY(engine::StageConstants::stageHeight - kHintHeight);
    addChild(_hint);
}

void LoginMain::initialize() {
    addListers();
}

void LoginMain::addListers() {}

void LoginMain::removeListers() {
    _listeners.clear();
}

void LoginMain::dispose() {
    removeListers();
    _hint.reset();
    engine::BaseSprite::dispose();
}

}  // namespace game
