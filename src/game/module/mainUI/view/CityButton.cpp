#include "game/module/mainUI/view/CityButton.h"

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/display/JButton.h"
#include "engine/display/JImage.h"
#include "engine/display/SkinAssets.h"
#include "game/data/datas/TimeQueueData.h"
#include "game/data/type/EventType.h"
#include "game/module/city/panel/TaskReceiveButton.h"
#include "game/module/mainUI/view/OpenServiceButton.h"
#include "game/module/mainUI/view/chest/CompensateButton.h"
#include "game/module/mainUI/view/chest/GiftButton.h"
#include "runtime/display/Image.h"

namespace game {

namespace {
constexpr double ROW_X = 60;
constexpr double ROW_BOTTOM = 40;
constexpr double CHEST_WIDTH = 110;
}  // namespace

CityButton::CityButton(double height) : _height(height) {}

void CityButton::initialize() {
    const double stageWidth = engine::StageConstants::stageWidth;
    _buff = std::make_shared<engine::JButton>(engine::SkinAssets::image("img_btn_buff"));
    _buff->setIconPading(0);
    auto icon = std::make_shared<engine::JImage>();
    icon->setUrl("increment/upIcon.img");
    _buff->setIcon(icon);
    _buff->setSize(80, 80);
    _buff->setX(stageWidth - 80);
    _buff->setY(110);
    _buff->setVisible(false);
    addChild(_buff);

    _gift = std::make_shared<GiftButton>();
    _gift->initialize();
    _gift->setX(ROW_X);
    _gift->setY(_height - ROW_BOTTOM);
    addChild(_gift);
    _compensate = std::make_shared<CompensateButton>();
    _compensate->setY(_height - ROW_BOTTOM);
    addChild(_compensate);
    _listeners.emplace_back(
        _compensate->addEventListener(CompensateButton::CHANGE, [this](rt::Event&) { layoutRow(); }));
    _openService = std::make_shared<OpenServiceButton>();
    _openService->setY(_height - ROW_BOTTOM);
    addChild(_openService);
    _openService->initialize();
    _compensate->initialize();
    _taskReceive = std::make_shared<TaskReceiveButton>();
    _taskReceive->setX(_gift->x() + _taskReceive->offX());
    _taskReceive->setY(_gift->y() - 100 + _taskReceive->offY());
    addChild(_taskReceive);
    if (auto bus = engine::Pools::eventDispatcher) {
        _listeners.emplace_back(
            bus->addEventListener(EventType::MAIN_TIME_QUEUE_UPDATE, [this](rt::Event&) { updateShake(); }));
        _listeners.emplace_back(bus->addEventListener(EventType::INCREMENT_CHANGE,
                                                      [this](rt::Event&) { _buff->setVisible(true); }));
    }
    layoutRow();
}

void CityButton::updateShake() {
    const uint32_t idle = TimeQueueData::getInstance().needShake();
    if (idle > 0)
        _taskReceive->shake(idle);
    else
        _taskReceive->stopShake(0);
}

void CityButton::layoutRow() {
    double x = _gift->x() + CHEST_WIDTH / 2;
    for (const auto& button :
         std::initializer_list<std::shared_ptr<rt::DisplayObject>>{_compensate, _openService}) {
        if (!button->visible()) continue;
        button->setX(x + CHEST_WIDTH / 2);
        x += CHEST_WIDTH;
    }
}

void CityButton::dispose() {
    _listeners.clear();
    if (_gift) _gift->dispose();
    if (_compensate) _compensate->dispose();
    if (_openService) _openService->dispose();
    if (_taskReceive) _taskReceive->dispose();
    engine::BaseSprite::dispose();
}

}  // namespace game
