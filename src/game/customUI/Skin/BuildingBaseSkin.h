#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/customUI/Skin/PanelBaseSkin.h"

namespace engine {
class JButton;
class JTextField;
class LabelGauge;
}  // namespace engine

namespace rt {
class Image;
class Scale9Image;
}  // namespace rt

namespace game {

class BuildUnit;
class HelpButton;
class ProgressTime;

// The view every building panel shares, on the panel frame: a band with the
// building's picture over its level gauge, its description and a help
// button; below it the content area, which derived views fill; at the
// bottom a band with two action buttons and the time bar of the building's
// own job. The parts are laid out on the content column, centred on the
// panel. Derived views set `showBg` in their constructors (the content area
// then gets its own background) and fill the content area in their
// `initialize`, after the base's.
class BuildingBaseSkin : public PanelBaseSkin {
public:
    static constexpr double BAND_TOP = 125;
    static constexpr double BAND_HEIGHT = 150;
    static constexpr double PICTURE_WIDTH = 150;
    // The band above and the bottom band, less what they share.
    static constexpr double CONTENT_HEIGHT_LESS = 387;
    static constexpr double BOTTOM_BAND_HEIGHT = 130;
    static constexpr double BUTTON_EDGE = 25;
    static constexpr double BUTTON_FONT_SIZE = 24;
    static constexpr double TIME_BAR_HEIGHT = 24;

    explicit BuildingBaseSkin(const std::string& baseName = DEFAULT_LAYOUT);

    std::shared_ptr<BuildUnit> build;
    std::shared_ptr<engine::LabelGauge> _progressBar;
    std::shared_ptr<engine::JTextField> build_des;
    std::shared_ptr<HelpButton> btn_help;
    std::shared_ptr<engine::JButton> dispBtn;
    std::shared_ptr<engine::JButton> upBtn;
    std::shared_ptr<ProgressTime> timeBar;
    std::shared_ptr<rt::Scale9Image> buildBg;
    std::shared_ptr<rt::Scale9Image> buildRect;
    std::shared_ptr<rt::Scale9Image> upBg;
    // Set before the gauge is drawn.
    uint32_t maxlevel = 0;
    bool showBg = false;

    // Height of both action buttons.
    virtual double btnHeight() const { return 70; }
    // Opens nothing here; the building views open the building detail pop-up.
    virtual void onHelp() {}
    // Shown: the bar 5 above the panel's bottom and both buttons 5 above it;
    // hidden: both buttons 15 above the panel's bottom.
    void progressShow(bool shown);
    // The level gauge: 1.4 / max for level 1 (so a first level shows), else
    // level / max; captioned "level/max".
    virtual void setBuildingLevel(uint32_t level);
    void setDes(const std::string& text);

    // The x of the content column's left edge and its width.
    double columnX() const { return _columnX; }
    double panelHeight() const;
    const std::shared_ptr<rt::Image>& maxLevelBg() const { return maxBg; }
    const std::shared_ptr<rt::Scale9Image>& contentBg() const { return _contentBg; }

    // The skin of an action button by scale-9 name, kept at its size.
    static void changeButtonSkin(engine::JButton& button, const std::string& s9Name);

    void dispose() override;

protected:
    void initialize() override;

    std::shared_ptr<rt::Image> maxBg;

private:
    void placeButtons(double bottomGap);

    std::shared_ptr<rt::Scale9Image> _contentBg;
    double _columnX = 0;
};

}  // namespace game
