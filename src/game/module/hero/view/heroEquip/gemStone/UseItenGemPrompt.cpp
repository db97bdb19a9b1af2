/*
 * Builds the removal prompt from three texts and a picture in a block half the prompt's width,
 * centred by an offset of a quarter. The constructor lays it out once with the size the picture
 * has before loading, and the picture's completion callback does so again, so the texts have
 * positions even if the picture does not load.
 */
#include "game/module/hero/view/heroEquip/gemStone/UseItenGemPrompt.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "game/net/core/LanguageText.h"
#include "runtime/app/Log.h"

namespace game {

namespace {

std::shared_ptr<engine::JTextField> words(double width, double height, const std::string& key, bool wrap) {
    auto field = std::make_shared<engine::JTextField>(width, height, languageText(key), 0xFFFFFF);
    field->setTouchable(false);
    if (wrap) field->setWordWrap(true);
    return field;
}

}  // namespace

UseItenGemPrompt::UseItenGemPrompt(double width, double height) : _width(width), _height(height) {
    _block = std::make_shared<rt::Sprite>();
    _block->setX(width / 4);
    addChild(_block);
    const double blockWidth = width / 2;
    _heading = words(blockWidth, HEADING_HEIGHT, "tempWord137", false);
    _free = words(blockWidth * 2 / 3, NOTE_HEIGHT, "tempWord139", false);
    _note = words(blockWidth * 2 / 3, 2 * NOTE_HEIGHT, "tempWord138", true);
    for (const auto& field : {_heading, _free, _note}) _block->addChild(field);
    _free->setX(blockWidth / 6);
    _note->setX(blockWidth / 6);
    auto picture = std::make_shared<engine::JImage>();
    _picture = picture;
    _block->addChild(picture);
    // Set before setUrl, so a picture that completes at once still triggers layout.
    picture->setCompleteFun([this] { layout(); });
    layout();
    try {
        picture->setUrl(PICTURE);
    } catch (const std::exception& e) {
        rt::traceErrorf("gem removal: picture not loaded: {}", e.what());
    }
}

void UseItenGemPrompt::layout() {
    const double pictureHeight = _picture ? _picture->height() : 0;
    const double pictureWidth = _picture ? _picture->width() : 0;
    // With a height of 400, a picture 160 high and a note 60 high, g is (400 - 40 - 160 - 60) / 4
    // = 35; too little room gives 0 instead of negative gaps.
    const double g =
        std::max(0.0, std::floor((_height - HEADING_HEIGHT - pictureHeight - _note->height()) / 4));
    _heading->setY(std::floor(g / 2));
    _picture->setX((_width / 2 - pictureWidth) / 2);
    _picture->setY(_heading->y() + HEADING_HEIGHT + g);
    _free->setY(_picture->y() + pictureHeight);
    _note->setY(_free->y() + NOTE_HEIGHT + g);
}

}  // namespace game
