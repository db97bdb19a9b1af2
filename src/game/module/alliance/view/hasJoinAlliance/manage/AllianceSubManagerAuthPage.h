#pragma once

#include <any>
#include <memory>

#include "engine/display/JOpenListItem.h"
#include "engine/display/ViewBaseSkin.h"

namespace engine {
class JImage;
class JOpenList;
class JTextField;
}  // namespace engine

namespace game {

// Management page 1: the five ranks, the leader first, the same for every
// member; a tap on one opens the panel of that rank's rights.
class AllianceSubManagerAuthPage : public engine::ViewBaseSkin {
public:
    static constexpr int32_t RANKS = 5;

    AllianceSubManagerAuthPage(double width, double height);

    const std::shared_ptr<engine::JOpenList>& list() const { return _list; }
    void dispose() override;

private:
    std::shared_ptr<engine::JOpenList> _list;
};

// A rank row (data: its position p, standing for rank 5 - p): the rank's
// icon, name and arrow, striped on even positions.
class AllianceSubManagerAuthListItem : public engine::JOpenListItem {
public:
    static constexpr double HEIGHT = 80;
    // Control name prefix, followed by the rank.
    static constexpr const char* NAME_PREFIX = "allianceRank:";
    // The row width, given by the list that makes the row.
    explicit AllianceSubManagerAuthListItem(double width) : _width(width) {}

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    double getWidth() const override { return _width; }
    double getHeight() const override { return HEIGHT; }
    // Opens the rights of the row's rank.
    void onClick() override;

    int32_t position() const { return _position; }
    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<engine::JImage>& icon() const { return _icon; }

    void dispose() override;

private:
    double _width;
    int32_t _position = -1;
    std::shared_ptr<rt::DisplayObject> _stripe;
    std::shared_ptr<engine::JImage> _icon;
    std::shared_ptr<engine::JTextField> _name;
};

}  // namespace game
