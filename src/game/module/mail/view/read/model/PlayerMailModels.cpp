/*
 * Builds the mail blocks that show a sender's portrait with texts, and the block with a single
 * button. NPCMailModel lays out the portrait, name and body; PlayerMailModel adds a blank strip
 * under them and fills the texts when update reaches fill. ButtonMailModel keeps the step it is
 * given and runs it on a tap.
 */
#include "game/module/mail/view/read/model/PlayerMailModels.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Pools.h"
#include "engine/display/JTextField.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/unit/HeroUnit.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/hero/logic/HeroLogic.h"
#include "game/module/mail/view/read/model/MItem.h"

namespace game {

namespace {

constexpr double EDGE = 20;

void loadPortrait(HeroUnit& cell, const std::string& url) {
    // Pictures by address need the loader, which headless tools may lack.
    if (engine::Pools::resource) cell.setUrl(url);
}

}  // namespace

void NPCMailModel::initilize() {
    MailModel::initilize();
    _portrait = engine::JUnit::create<HeroUnit>();
    _portrait->setTouchable(false);
    _portrait->setX(EDGE);
    _portrait->setY(EDGE);
    addChild(_portrait);
    loadPortrait(*_portrait, NPC_PORTRAIT);
    // With a portrait 80 wide the texts start at x 120, and in a view of 600 the body is 460 wide,
    // ending 20 before the edge.
    const double left = _portrait->x() + _portrait->width() + EDGE;
    _name = std::make_shared<engine::JTextField>(viewWidth() / 2, 36);
    _name->setFontSize(24);
    _name->setHAlign(rt::HAlign::Left);
    _name->setVAlign(rt::VAlign::Top);
    _name->setX(left);
    _name->setY(EDGE);
    _name->setTouchable(false);
    addChild(_name);
    _body = std::make_shared<engine::JTextField>(std::max(1.0, viewWidth() - EDGE - left), 10);
    _body->setFontSize(18);
    _body->setHAlign(rt::HAlign::Left);
    _body->setVAlign(rt::VAlign::Top);
    _body->setAutoSize(rt::AutoSize::Vertical);
    _body->setX(left);
    _body->setY(_name->y() + _name->height() + 8);
    _body->setTouchable(false);
    addChild(_body);
}

void PlayerMailModel::initilize() {
    NPCMailModel::initilize();
    // Turns off the base's automatic margin, since fill works out a preset height that already has
    // its spacing. It must be set before fill calls autoHeight.
    _isAutoSize = false;
    _strip = engine::ViewBaseSkin::create<MWarning>(viewWidth());
    _strip->content()->setText(" ");
    addChild(_strip);
}

void PlayerMailModel::fill(const MailBlockData* data) {
    if (data) {
        _name->setText(data->name);
        _body->setText(data->title + "\n" + data->content);
        // Look 0 keeps the NPC portrait loaded by the parent's initilize.
        if (data->lookFace != 0) {
            _portraitUrl = HeroLogic::getHeroUrl(data->lookFace);
            loadPortrait(*_portrait, _portraitUrl);
        }
    }
    // The lower end of body and portrait decides, so a short text cannot pull the strip up over
    // the picture.
    const double bottom =
        std::floor(std::max(_body->y() + _body->height(), _portrait->y() + _portrait->height()));
    // The strip stands here while the frame is measured, and moves 20 lower afterwards. With
    // bottom 200 and a strip 20 high, the frame becomes 230 and the strip ends up at y 230.
    _strip->setY(bottom + 10);
    _presetHeight = bottom + _strip->height() + 10;
    autoHeight();
    _strip->setY(bottom + 30);
}

void ButtonMailModel::initilize() {
    MailModel::initilize();
    _button = std::make_shared<GreenButton>(TypeTexts::word("mail.mail18"), viewWidth() * 2 / 3, 80);
    _button->setName("mailFightDetail");
    _button->setX(std::floor((viewWidth() - _button->width()) / 2));
    _button->setY(10);
    addChild(_button);
    _tap = _button->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) {
        // Runs a copy, because the step may dispose this block, which empties _call while the
        // function is still running. Without a step the tap does nothing.
        if (auto call = _call) call();
    });
}

void ButtonMailModel::fill(const MailBlockData* data) {
    if (data) _call = data->call;
    autoHeight();
}

void ButtonMailModel::dispose() {
    // The listener holds a bare this, so it goes before the rest is torn down.
    _tap.reset();
    _call = nullptr;
    MailModel::dispose();
}

}  // namespace game
