#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "engine/display/JOpenListItem.h"
#include "engine/display/ViewBaseSkin.h"

namespace engine {
class JImage;
class JOpenList;
class JTextField;
}  // namespace engine

namespace game {

// The rights of one rank (position p in the rank list, rank 5 - p): every
// right of the rights table, ascending by id, each marked yes or no.
class AllianceLeaderAuthPage : public engine::ViewBaseSkin {
public:
    AllianceLeaderAuthPage(int32_t position, double width, double height);

    const std::shared_ptr<engine::JOpenList>& list() const { return _list; }
    void dispose() override;

private:
    std::shared_ptr<engine::JOpenList> _list;
};

// A right (data: its id): the right's text and a yes mark when the rank
// shown holds it, that is when the right's lowest rank is not above it.
class AllianceAuthListItem : public engine::JOpenListItem {
public:
    static constexpr double HEIGHT = 70;
    static constexpr const char* YES = "img_Yes";
    static constexpr const char* NO = "img_No";
    // The row width and the rank whose rights the list shows, given by the list that makes the row.
    AllianceAuthListItem(double width, int32_t type) : _width(width), _type(type) {}

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    double getWidth() const override { return _width; }
    double getHeight() const override { return HEIGHT; }

    const std::shared_ptr<engine::JTextField>& commentText() const { return _comment; }
    // The mark shown: YES, NO, or empty while the row has no right.
    const std::string& mark() const { return _mark; }

    void dispose() override;

private:
    double _width;
    int32_t _type;
    std::string _mark;
    std::shared_ptr<rt::DisplayObject> _stripe;
    std::shared_ptr<rt::DisplayObject> _markImage;
    std::shared_ptr<engine::JTextField> _comment;
};

}  // namespace game
