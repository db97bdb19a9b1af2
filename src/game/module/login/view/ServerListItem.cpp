/*
 * Draws one server row and turns a click on it into a server change event carrying the record
 * found at the row's index.
 */
#include "game/module/login/view/ServerListItem.h"

#include "engine/core/GameConfig.h"
#include "engine/core/Pools.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/data/type/EventType.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

ServerListItem::ServerListItem() = default;

ServerListItem::~ServerListItem() = default;

void ServerListItem::initUI() {
    engine::JOpenListItem::initUI();
    // As wide as the chooser's server line, which is the picture at twice its width.
    _bg = engine::SkinAssets::s9(SKIN);
    _bg->setWidth(_bg->width() * 2);
    _label = std::make_shared<engine::JTextField>(_bg->width(), TEXT_HEIGHT, "", 0xFFFFFF);
    _label->setTouchable(false);
    // Centres the label on the background: a picture 60 high gives (60 - 40) / 2 = 10.
    _label->setY((_bg->height() - TEXT_HEIGHT) / 2);
    _title->addChild(_bg);
    _title->addChild(_label);
}

// Before initUI() and after dispose() there is no label, and the name is then dropped.
void ServerListItem::setText(const std::string& name) {
    if (_label) _label->setText(name);
    reBoundViewRect();
}

void ServerListItem::onClick() {
    // The record is looked up at the time of the click, so the rows and SERVER_LIST have to be in
    // the same order.
    const rt::Value& record = engine::GameConfig::SERVER_LIST[static_cast<size_t>(index())];
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(EventType::LOGIN_CHANGE_SERVER, false, record);
}

void ServerListItem::dispose() {
    _bg.reset();
    _label.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
