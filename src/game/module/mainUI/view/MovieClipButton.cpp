/*
 * Shows a looping effect animation under a caption, with frames that come through a callback,
 * perhaps after play or stop was called. The last request is kept in _isPlaying, and framesArrived
 * applies it once the clip exists. While it plays, the clip is also in the city scene's juggler,
 * so play and stop change both together.
 */
#include "game/module/mainUI/view/MovieClipButton.h"

#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "engine/loading/MovieClipManager.h"
#include "game/common/EffectClips.h"
#include "game/module/map/city/view/CitySceneAssets.h"
#include "runtime/anim/Juggler.h"
#include "runtime/app/Log.h"
#include "runtime/display/Image.h"
#include "runtime/display/MovieClip.h"

namespace game {

MovieClipButton::MovieClipButton(uint32_t effectId)
    : _effectId(effectId), _path(EffectClips::effectPath(effectId)) {
    _caption = std::make_shared<engine::JTextField>(CAPTION_WIDTH, CAPTION_HEIGHT, "", 0xFFFFFF);
    _caption->setFontSize(16);
    _caption->setHAlign(rt::HAlign::Center);
    auto strip = engine::SkinAssets::image(TEXT_BG);
    strip->setWidth(CAPTION_WIDTH);
    strip->setHeight(CAPTION_HEIGHT);
    _caption->setBgSkin(strip, rt::AutoSize::None);
    // Half the width to the left centres the caption on the origin: a width of 110 gives x = -55.
    _caption->setX(-CAPTION_WIDTH / 2);
    _caption->setTouchable(false);
    addChild(_caption);
    // Frames may arrive after the button is gone: the callback reads nothing of it then.
    std::weak_ptr<int> life = _life;
    engine::MovieClipManager::getMovieClipTextures(
        _path, [this, life, path = _path](const auto& frames, const std::any&) {
            if (life.expired()) {
                // No button is left to give the frames back in dispose, so the callback does it
                // with its own copy of the path.
                engine::MovieClipManager::removeMovieclip(path);
                return;
            }
            framesArrived(frames);
        });
}

MovieClipButton::~MovieClipButton() {
    _life.reset();
}

void MovieClipButton::framesArrived(const std::vector<rt::TexturePtr>& frames) {
    if (_mc || frames.empty()) return;
    std::shared_ptr<const EffectCfgVo> row = EffectClips::effectRow(_effectId);
    if (!row) {
        rt::traceErrorf("MovieClipButton: no effect row {}", _effectId);
        return;
    }
    _mc = EffectClips::makeClip(frames, *row);
    _mc->setLoop(true);
    // The scene's clips let touches through; this one is the button's face.
    _mc->setTouchable(true);
    // Stopped first, because play returns early for a clip that already runs and would then never
    // add it to the juggler.
    _mc->stop();
    addChildAt(_mc, 0);
    if (_isPlaying) play();
}

void MovieClipButton::setText(const std::string& value) {
    _caption->setText(value);
}

const std::string& MovieClipButton::text() const {
    return _caption->text();
}

void MovieClipButton::play() {
    _isPlaying = true;
    if (!_mc || _mc->isPlaying()) return;
    _mc->play();
    if (auto juggler = CitySceneAssets::juggler()) juggler->add(_mc);
}

void MovieClipButton::stop() {
    _isPlaying = false;
    if (!_mc || !_mc->isPlaying()) return;
    _mc->stop();
    if (auto juggler = CitySceneAssets::juggler()) juggler->remove(_mc);
}

void MovieClipButton::dispose() {
    // Must come before _mc is reset, since stop needs the clip to take it out of the juggler.
    stop();
    if (_mc) engine::MovieClipManager::removeMovieclip(_path);
    _mc.reset();
    _life.reset();
    engine::BaseSprite::dispose();
}

}  // namespace game
