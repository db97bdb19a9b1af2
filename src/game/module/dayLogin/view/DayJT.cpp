/*
 * Builds a milestone chest and manages its optional glow. The icon and label are set directly,
 * while the glow's frames are requested from the clip manager and reach glowArrived through a
 * callback. The chest may be gone by then, so the callback checks a lifetime token first. Frames
 * that are not used, and those of a glow being stopped, are given back by the same path they were
 * requested with.
 */
#include "game/module/dayLogin/view/DayJT.h"

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "engine/loading/MovieClipManager.h"
#include "game/common/EffectClips.h"
#include "game/configs/database/vo/EffectCfgVo.h"
#include "game/customUI/unit/ItemUnit.h"
#include "game/module/dayLogin/view/DayStateMark.h"
#include "runtime/anim/Juggler.h"
#include "runtime/app/Log.h"
#include "runtime/display/Image.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Quad.h"

namespace game {

namespace {

std::string glowPath() {
    return EffectClips::effectPath(DayJT::GLOW_EFFECT);
}

}  // namespace

DayJT::DayJT() {
    // The icon does not take touches, so this invisible quad supplies the touch area, covering
    // icon and label: 96 by 122.
    auto hit = std::make_shared<rt::Quad>(CELL, CELL + LABEL_HEIGHT, 0x000000);
    hit->setAlpha(0);
    addChild(hit);
    _icon = engine::JUnit::create<ItemUnit>();
    _icon->setTouchable(false);
    addChild(_icon);
    _label = engine::JTextField::line(CELL + 60, LABEL_HEIGHT, 18, 0xFFE27A);
    _label->setHAlign(rt::HAlign::Center);
    // The label is 156 wide, so starting at -30 puts its middle at 48, the centre of the 96 cell.
    _label->setX(-30);
    _label->setY(CELL);
    addChild(_label);
    if (auto pointer = engine::SkinAssets::image("img_vip_zhibiao")) {
        pointer->setX((CELL - pointer->width()) / 2);
        pointer->setY(CELL + LABEL_HEIGHT);
        pointer->setTouchable(false);
        addChild(pointer);
    }
}

void DayJT::setUrl(const std::string& url) {
    _icon->setUrl(url);
}

void DayJT::setNameValue(const std::string& text) {
    _label->setText(text);
}

void DayJT::setState(uint32_t value) {
    _state = value;
    showStateMark(*this, _mark, value, CELL, CELL);
}

void DayJT::setEffect(bool value) {
    // The wish is remembered, so repeated calls do not request the frames again.
    if (!value || _glowWanted) return;
    _glowWanted = true;
    if (!engine::Pools::movieClipManager) return;
    // A weak copy does not prolong the token's life; the callback must test it before touching any
    // member through this.
    std::weak_ptr<bool> alive = _alive;
    engine::MovieClipManager::getMovieClipTextures(
        glowPath(), [this, alive](const auto& frames, const std::any&) {
            if (alive.expired()) {
                engine::MovieClipManager::removeMovieclip(glowPath());
                return;
            }
            glowArrived(frames);
        });
}

void DayJT::glowArrived(const std::vector<rt::TexturePtr>& frames) {
    std::shared_ptr<const EffectCfgVo> row = EffectClips::effectRow(GLOW_EFFECT);
    // A glow already running, an empty frame list or a lacking effect row all end the same way:
    // the frames go back and nothing is added.
    if (_glow || frames.empty() || !row) {
        if (!row) rt::traceErrorf("DayJT: no effect row {}", GLOW_EFFECT);
        engine::MovieClipManager::removeMovieclip(glowPath());
        return;
    }
    _glow = EffectClips::makeClip(frames, *row);
    _glow->setLoop(true);
    // Centred on the icon: the clip's pivot is its centre.
    _glow->setX(CELL / 2);
    _glow->setY(CELL / 2);
    // Directly above the icon, and so beneath the label and pointer that were added after it.
    addChildAt(_glow, getChildIndex(_icon.get()) + 1);
    _glow->play();
    if (auto juggler = engine::StageConstants::frameJuggler()) juggler->add(_glow);
}

void DayJT::stopGlow() {
    // Nothing to stop when no glow was made, so dispose can call this unconditionally.
    if (!_glow) return;
    _glow->stop();
    if (auto juggler = engine::StageConstants::frameJuggler()) juggler->remove(_glow);
    _glow->removeFromParent(true);
    _glow.reset();
    // Given back last, once the clip that draws these frames has left the juggler and the display
    // list.
    engine::MovieClipManager::removeMovieclip(glowPath());
}

void DayJT::dispose() {
    if (isDisposed()) return;
    // Expires the token first, so frames arriving from now on are returned and not shown.
    _alive.reset();
    stopGlow();
    _mark.reset();
    _label.reset();
    _icon.reset();
    rt::Sprite::dispose();
}

}  // namespace game
