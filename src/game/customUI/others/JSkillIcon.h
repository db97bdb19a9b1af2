#pragma once

#include <memory>
#include <string>

#include "engine/display/JIcon.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/geom/Point.h"

namespace rt {
class Image;
class Quad;
}  // namespace rt

namespace engine {
class JTextField;
class LabelGauge;
}  // namespace engine

namespace game {

// The cell of the research and skill trees: an icon in a dark square, a
// title, a level gauge, a mark at the maximum level and a lock while its
// prerequisites are missing (`guy`). A press is cancelled as soon as the
// finger wanders 5 pixels, so that dragging the tree opens nothing. The tree
// cells override `onClickHandler`. Make it with `JUnit::create<JSkillIcon>()`.
class JSkillIcon : public engine::JIcon {
public:
    static constexpr double SQUARE_X = 22, SQUARE_Y = 17, SQUARE_SIZE = 138;
    static constexpr double TITLE_Y = 157, TITLE_WIDTH = 136, TITLE_HEIGHT = 41;
    static constexpr double CANCEL_DISTANCE = 5;
    // Light, for the dark cell every tree draws its titles on.
    static constexpr uint32_t TITLE_COLOR = 0xFFE9BC;

    JSkillIcon();
    ~JSkillIcon() override;

    std::string title() const;
    // A non-empty title sets the font size by its UTF-8 length.
    void setTitle(const std::string& value);
    const std::shared_ptr<engine::LabelGauge>& labelGauge() const { return _labelGauge; }
    const std::shared_ptr<rt::Image>& lock() const { return _lock; }
    const std::shared_ptr<rt::Image>& maxLevelMark() const { return _maxLevelMark; }
    const std::shared_ptr<rt::Quad>& iconSquare() const { return _square; }
    const std::shared_ptr<engine::JTextField>& titleLabel() const { return _title; }

    // Adds the max-level mark once, right above the background skin.
    void getMaxLevel();
    void removeMaxLev();
    bool guy() const { return _guy; }
    void setGuy(bool value);
    // Disabling locks the cell, enabling unlocks it.
    void setEnabled(bool value) override;
    double getWidth() const { return _cellWidth; }
    double getHeight() const { return _cellHeight; }
    bool pressed() const { return _pressed; }

    void dolayout() override;
    void dispose() override;

protected:
    void initilize() override;
    void onUnitTouchHandler(const rt::TouchEvent& event) override;
    // The tree cells' click; empty here.
    virtual void onClickHandler() {}

private:
    std::shared_ptr<rt::Quad> _square;
    std::shared_ptr<engine::JTextField> _title;
    std::shared_ptr<engine::LabelGauge> _labelGauge;
    std::shared_ptr<rt::Image> _lock;
    std::shared_ptr<rt::Image> _maxLevelMark;
    bool _guy = false;
    bool _squareRemoved = false;
    double _cellWidth = 0;
    double _cellHeight = 0;
    bool _pressed = false;
    rt::Point _startPoint;
    rt::ScopedListener _triggeredListener;
};

}  // namespace game
