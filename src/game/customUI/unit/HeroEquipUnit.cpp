/*
 * Draws an equipment tile in layers: background, colour frame, picture, gem strip, corner arrow
 * and life box. The layers come and go separately, so dolayout fits the picture to the frame and
 * puts the overlays back in order. The strip changes where the frame and the arrow stand, which is
 * why addXiaoIcon builds the arrow again. For the countdown, addTime makes the box first;
 * updateTime then listens to the one-second event until the end time is past.
 */
#include "game/customUI/unit/HeroEquipUnit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Pools.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "engine/utils/TimerUtils.h"
#include "game/configs/database/vo/ItemStarAttrCfgVo.h"
#include "game/data/HeartBeat.h"
#include "game/data/MyStaticData.h"
#include "game/data/type/EquipColorType.h"
#include "game/data/type/EventType.h"
#include "game/data/vo/equip/EquipInfoVo.h"
#include "runtime/display/Image.h"
#include "runtime/display/Sprite.h"

namespace game {

namespace {

// The background, or the pressed highlight stretched to the background's size.
rt::DisplayObjectPtr tileSkin(const char* name) {
    auto image = engine::SkinAssets::image(name);
    if (image) {
        image->setWidth(HeroEquipUnit::SIZE);
        image->setHeight(HeroEquipUnit::SIZE);
    }
    return image;
}

rt::DisplayObjectPtr socketSkin(bool open) {
    auto image = engine::SkinAssets::image(open ? HeroEquipUnit::SOCKET_OPEN : HeroEquipUnit::SOCKET_LOCKED);
    if (image) {
        image->setWidth(HeroEquipUnit::SOCKET);
        image->setHeight(HeroEquipUnit::SOCKET);
    }
    return image;
}

// Spreads the sockets evenly between the margins. The gap is (100 - 2 * 9 - 4 * 18) / 3, about
// 3.33, so the sockets start at 9, 30.33, 51.67 and 73, and the last one ends at 91, a margin
// above the bottom.
double socketY(size_t index) {
    const double gap = (HeroEquipUnit::SIZE - 2 * HeroEquipUnit::SOCKET_MARGIN -
                        HeroEquipUnit::SOCKETS * HeroEquipUnit::SOCKET) /
                       (HeroEquipUnit::SOCKETS - 1);
    return HeroEquipUnit::SOCKET_MARGIN + index * (HeroEquipUnit::SOCKET + gap);
}

constexpr double STRIP_X = HeroEquipUnit::SIZE - HeroEquipUnit::SOCKET - 4;

}  // namespace

HeroEquipUnit::HeroEquipUnit(bool bo) : EquipUnit(tileSkin(BACKGROUND), bo ? tileSkin(PRESSED) : nullptr) {
    // There is no arrow yet, so arrowBo() is false and the plus starts hidden until
    // setArrowBo(true).
    setArrowSkin(PLUS);
}

HeroEquipUnit::~HeroEquipUnit() = default;

void HeroEquipUnit::setArrowSkin(const std::string& name) {
    if (name == _arrowSkin && _arrow) return;
    // Visibility belongs to the image, so it is read before the old arrow goes and is passed on to
    // the new one.
    const bool shown = arrowBo();
    if (_arrow) _arrow->removeFromParent();
    _arrowSkin = name;
    _arrow = engine::SkinAssets::image(name);
    if (!_arrow) return;
    _arrow->setTouchable(false);
    if (_strip) {
        // As large as a socket, left of the fourth one.
        _arrow->setWidth(SOCKET);
        _arrow->setHeight(SOCKET);
        _arrow->setX(STRIP_X - SOCKET);
        _arrow->setY(socketY(SOCKETS - 1));
    } else {
        _arrow->setX(SIZE - _arrow->width());
        _arrow->setY(SIZE - _arrow->height());
    }
    _arrow->setVisible(shown);
    addChild(_arrow);
}

void HeroEquipUnit::setArrowBo(bool value) {
    if (_arrow) _arrow->setVisible(value);
}

bool HeroEquipUnit::arrowBo() const {
    return _arrow && _arrow->visible();
}

void HeroEquipUnit::upEquipColor(uint32_t colour, uint32_t kind) {
    if (_frame) _frame->removeFromParent();
    _frameName = EquipColorType::getEquipColorSkinName(colour, kind);
    _frame = EquipColorType::getEquipColorSkin(colour, kind);
    if (_frame) {
        _frame->setTouchable(false);
        // The x is chosen only here, so the strip has to exist before this call for the frame to
        // stand at the left.
        _frame->setX(_strip ? FRAME_LEFT : (SIZE - _frame->width()) / 2);
        _frame->setY((SIZE - _frame->height()) / 2);
        // Directly above the background, or at the very bottom when the background is not a child,
        // so the frame does not cover the picture.
        addChildAt(_frame, _skin && _skin->parent() == this ? getChildIndex(_skin.get()) + 1 : 0);
    }
    dolayout();
}

void HeroEquipUnit::addXiaoIcon(bool fourthOpen) {
    if (_strip) return;
    _strip = std::make_shared<rt::Sprite>();
    _strip->setTouchable(false);
    _strip->setX(STRIP_X);
    for (size_t i = 0; i < SOCKETS; ++i) {
        // The first three sockets start open; only index 3 depends on fourthOpen.
        _open[i] = i + 1 < SOCKETS || fourthOpen;
        _sockets[i] = engine::JUnit::create<engine::JIcon>(socketSkin(_open[i]));
        _sockets[i]->setY(socketY(i));
        _strip->addChild(_sockets[i]);
    }
    addChild(_strip);
    // The arrow moves beside the strip.
    const std::string arrow = _arrowSkin;
    // With the name cleared, setArrowSkin does not take its early return for an unchanged skin.
    // The arrow is built again at socket size, at x 78 - 18 = 60 and y 73.
    _arrowSkin.clear();
    setArrowSkin(arrow);
    dolayout();
}

bool HeroEquipUnit::socketOpen(size_t index) const {
    return index < SOCKETS && _open[index];
}

void HeroEquipUnit::setFourthSocketOpen(bool open) {
    const size_t last = SOCKETS - 1;
    if (!_strip || _open[last] == open) return;
    _open[last] = open;
    _sockets[last]->changeSkin("skin", socketSkin(open));
}

void HeroEquipUnit::upDateXiaoIcon(const EquipInfoVo& piece, bool fourthOpen, bool own) {
    if (!_strip) return;
    auto store = MyStaticData::current();
    for (size_t i = 0; i < SOCKETS; ++i) {
        const int32_t gem = i < piece.nGemType.size() ? piece.nGemType[i] : 0;
        const bool last = i + 1 == SOCKETS;
        // This only ever opens the fourth socket; locking it again is left to setFourthSocketOpen.
        if (last && !_open[i] && ((fourthOpen && own) || (!own && gem != 0))) {
            _open[i] = true;
            _sockets[i]->changeSkin("skin", socketSkin(true));
        }
        auto row = store && gem > 0 ? store->itemStarAttr.get(uint32_t(gem)) : nullptr;
        // A socket without a gem row is passed over, not emptied; clear() is what empties the
        // sockets.
        if (!row) continue;
        auto& socket = *_sockets[i];
        socket.setName("icon_" + std::to_string(i));
        // Set before the URL, so a picture that completes at once is scaled too. The raw pointer
        // avoids a cycle, as the cell itself holds this callback.
        socket.setCompleteFun([cell = _sockets[i].get()] { cell->setIconScale(); });
        socket.setUrl(row->catalog + "/" + std::to_string(row->icon) + ".img");
    }
}

void HeroEquipUnit::swapChild() {
    if (!_strip || !_icon || _icon->parent() != this) return;
    // The flag flips first, and the children are exchanged only if their present order disagrees
    // with it. dolayout reads the same flag, so the choice outlasts a layout.
    _stripOnTop = !_stripOnTop;
    const int strip = getChildIndex(_strip.get()), icon = getChildIndex(_icon.get());
    if ((strip > icon) != _stripOnTop) swapChildren(_strip.get(), _icon.get());
}

void HeroEquipUnit::addTime(double seconds) {
    if (!_lifeBox) {
        _lifeBox = std::make_shared<rt::Sprite>();
        _lifeBox->setTouchable(false);
        if (auto cover = engine::SkinAssets::image("img_zhuangbeicaozhezhao")) {
            cover->setWidth(LIFE_WIDTH);
            cover->setHeight(LIFE_HEIGHT);
            _lifeBox->addChild(cover);
        }
        _life = std::make_shared<engine::JTextField>(LIFE_WIDTH, LIFE_TEXT_HEIGHT, "", LIFE_COLOUR);
        _life->setFontSize(15);
        _life->setHAlign(rt::HAlign::Center);
        _life->setTouchable(false);
        _life->setY(LIFE_HEIGHT - LIFE_TEXT_HEIGHT - LIFE_TEXT_BOTTOM);
        _lifeBox->addChild(_life);
        // Centred on a tile without gem strip, else at its left edge.
        _lifeBox->setX(_strip ? 0 : (SIZE - LIFE_WIDTH) / 2);
        _lifeBox->setY(SIZE - LIFE_HEIGHT);
        addChild(_lifeBox);
    }
    // Whole seconds: a span computed as a product of fractions may land a hair
    // below the second it stands for.
    _life->setText(engine::TimerUtils::showTime(std::round(seconds) * 1000));
}

// Does nothing without the box from addTime. showLeft runs first and decides whether counting
// starts, so an end already past shows PAST and adds no listener.
void HeroEquipUnit::updateTime(double endSeconds) {
    if (!_lifeBox) return;
    _end = endSeconds;
    showLeft();
    if (!_counting) return;
    if (auto bus = engine::Pools::eventDispatcher)
        _tick = bus->addEventListener(EventType::TIME_UP_ONE_SECOUND, [this](rt::Event&) { showLeft(); });
}

void HeroEquipUnit::showLife(uint32_t lifeSpan, double lifeBonus, const EquipInfoVo& piece) {
    if (lifeSpan == 0) return;
    const double life = double(lifeSpan) * (1 + lifeBonus);
    addTime(life);
    // The end is in seconds and the clock in milliseconds. With a span of 3600 and a bonus of 0.5
    // the full life is 5400 s: an unworn piece ending in 5000 s counts down, one ending in 6000 s
    // keeps showing the full life.
    const double left = double(piece.nEndTime) * 1000 - double(HeartBeat::getInstance().systemDate());
    if (piece.nState == EquipInfoVo::STATE_WORN || (piece.nEndTime > 0 && left < life * 1000))
        updateTime(piece.nEndTime);
}

void HeroEquipUnit::showLeft() {
    const double now = double(HeartBeat::getInstance().systemDate());
    // An end equal to the current time is not past yet; the text turns to PAST only once the clock
    // is beyond it.
    if (_end * 1000 < now) {
        _life->setText(PAST);
        stopCounting();
        return;
    }
    _life->setText(engine::TimerUtils::getDayAndTime(now, _end * 1000, PAST));
    _counting = true;
}

void HeroEquipUnit::stopCounting() {
    _tick.reset();
    _counting = false;
}

// Counting stops before the text is released, because showLeft uses _life without a null check.
void HeroEquipUnit::removeTime() {
    stopCounting();
    if (_lifeBox) _lifeBox->removeFromParent();
    _lifeBox.reset();
    _life.reset();
}

// The overlays are added again in a fixed order, strip, arrow, life box, so that a picture added
// later does not end up above them. With _stripOnTop false, the strip and the picture then trade
// places, still below the arrow.
void HeroEquipUnit::dolayout() {
    EquipUnit::dolayout();
    if (_frame) fitIconTo(*_frame);
    if (_strip) {
        addChild(_strip);
        if (!_stripOnTop && _icon && _icon->parent() == this) swapChildren(_strip.get(), _icon.get());
    }
    if (_arrow) addChild(_arrow);
    if (_lifeBox) addChild(_lifeBox);
}

void HeroEquipUnit::clear() {
    EquipUnit::clear();
    for (const auto& socket : _sockets)
        if (socket) socket->clear();
    if (_frame) _frame->removeFromParent();
    _frame.reset();
    _frameName.clear();
    removeTime();
    setArrowSkin(PLUS);
}

void HeroEquipUnit::dispose() {
    // The tick listener captures this and writes to _life, so it goes before the parts are
    // released.
    stopCounting();
    for (auto& socket : _sockets)
        if (socket) socket->dispose();
    _arrow.reset();
    _frame.reset();
    _strip.reset();
    _lifeBox.reset();
    _life.reset();
    EquipUnit::dispose();
}

}  // namespace game
