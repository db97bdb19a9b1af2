#pragma once

#include <any>
#include <memory>

#include "engine/display/JOpenListItem.h"
#include "game/customUI/Skin/BuildingBaseSkin.h"
#include "game/customUI/mediator/PanelMediator.h"

namespace engine {
class JButton;
class JList;
}  // namespace engine

namespace rt {
class Image;
}

namespace game {

class ItemUnit;
class CloseButton;

// A row of the own alliance's castle panel: an item cell, an empty text and
// an arrow; rows of even index on a yellow band. The row's data is not shown.
class MapAllianceMyCityListItem : public engine::JOpenListItem {
public:
    static constexpr double HEIGHT = 120;

    explicit MapAllianceMyCityListItem(double width) : _width(width) {}

    void initUI() override;
    void setIndex(int value) override;
    double getWidth() const override { return _width; }
    double getHeight() const override { return HEIGHT; }

private:
    double _width;
    std::shared_ptr<rt::DisplayObject> _band;
};

// The building-panel view of the own alliance's castle, its background box
// shown: no back or gold button, no action button; a close button, a small
// bookmark button, three rows and a description, all fixed placeholders.
class MapAllianceMyCitySkin : public BuildingBaseSkin {
public:
    MapAllianceMyCitySkin() { showBg = true; }

    std::shared_ptr<CloseButton> closeBtn;
    std::shared_ptr<engine::JButton> collectBtn;
    std::shared_ptr<engine::JList> list;

protected:
    void initialize() override;
};

// The panel of the own alliance's castle, a shell that starts no action: its
// close button closes it, its bookmark button does nothing.
class MapAllianceMyCityMediator : public PanelMediator {
public:
    MapAllianceMyCityMediator();
    std::shared_ptr<MapAllianceMyCitySkin> skin() const;

protected:
    void initialize() override;

private:
    rt::ScopedListener _closeListener;
};

}  // namespace game
