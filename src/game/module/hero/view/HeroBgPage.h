#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/BaseSprite.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JImage;
}  // namespace engine

namespace game {

class HeroSingleMode;

// The hero screen's background picture with the hero's body standing on
// it and, on the own screen, the change-portrait button above the body.
// "change" follows when the picture's size is known. Until then the page
// measures `width` x `height`.
class HeroBgPage : public engine::BaseSprite {
public:
    static constexpr const char* CHANGE = "change";
    static constexpr const char* DEFAULT_BG = "hero/HeroBg.img";
    static constexpr double BODY_X = 30, BODY_ABOVE_BOTTOM = 260, BUTTON_ABOVE_BODY = 90;

    HeroBgPage(bool own, double width, double height, const std::string& backgroundUrl = DEFAULT_BG);
    ~HeroBgPage() override;

    // The body of that portrait's model, in place of any shown one.
    void createHero(uint32_t portraitId);
    void clearHero();

    double bgW() const { return _bgW; }
    double bgH() const { return _bgH; }
    const std::shared_ptr<HeroSingleMode>& body() const { return _body; }
    uint32_t bodyMode() const { return _bodyMode; }
    // The page's first row its host shows; the button stays below it.
    void setVisibleTop(double value);
    // The highest row the figure's head may reach (what the host lays above it ends there): a figure
    // taller than the room left is drawn smaller, standing where it stood.
    void setFigureTop(double value);
    // Null on another player's screen.
    const std::shared_ptr<engine::JButton>& changeButton() const { return _change; }
    // The portrait chooser; its choice is sent unless the hero's state forbids it.
    void onChange();

    void dispose() override;

private:
    void placeBody();

    bool _own;
    double _bgW, _bgH;
    double _visibleTop = 0;
    std::optional<double> _figureTop;
    std::shared_ptr<engine::JImage> _bg;
    std::shared_ptr<HeroSingleMode> _body;
    uint32_t _bodyMode = 0;
    std::shared_ptr<engine::JButton> _change;
    rt::ScopedListener _bodyReady, _changeTap;
};

}  // namespace game
