#pragma once

#include <memory>

#include "engine/display/BaseSprite.h"

namespace rt {
class DisplayObjectContainer;
class Image;
class Tween;
}  // namespace rt

namespace game {

class NoodFirstMc;

// The intro of a first login (tutorial step 0) on the tutorial layer: the
// picture "FirstBg" over the whole stage, the story scrolling up in the
// middle and a blinking invitation to tap. A tap ends the scroll, presents
// the step-0 dialog over the intro and marks it to fade out at the next
// hide; it is then released. One instance at a time, made by `doStep`.
class NoobZero : public engine::BaseSprite {
public:
    static constexpr const char* NAME = "noobZero";
    static constexpr const char* BACKGROUND = "FirstBg";
    static constexpr const char* TAP_SCREEN = "img_tap_screen";
    static constexpr double TAP_SCREEN_MARGIN = 20;
    static constexpr double BLINK_TIME = 1;
    static constexpr double FADE_TIME = 1;

    static void initLay(std::shared_ptr<rt::DisplayObjectContainer> layer) { _layer = std::move(layer); }
    // Puts the intro on the layer and plays it.
    static void doStep();
    // Once the intro was tapped away it fades out and is released; otherwise nothing.
    static void hideAll();
    static void hide();
    // The intro shown now, or null.
    static std::shared_ptr<NoobZero>& instance();
    static void resetForTests();

    NoobZero();
    ~NoobZero() override;

    bool fading() const { return _fadeMark; }
    const std::shared_ptr<NoodFirstMc>& story() const { return _story; }
    const std::shared_ptr<rt::Image>& background() const { return _bg; }
    const std::shared_ptr<rt::Image>& tapScreen() const { return _tapScreen; }

    // Takes the intro off the layer, stops its tap and tweens, releases its
    // pictures and clears the instance.
    void dispose() override;

private:
    void play();
    void tapped();
    void fadeOut();
    void stopTweens();

    static inline std::shared_ptr<rt::DisplayObjectContainer> _layer;

    std::shared_ptr<rt::Image> _bg;
    std::shared_ptr<NoodFirstMc> _story;
    std::shared_ptr<rt::Image> _tapScreen;
    std::shared_ptr<rt::Tween> _blinkTween, _fadeTween;
    bool _scrolling = false;
    bool _fadeMark = false;
    bool _listening = false;
};

}  // namespace game
