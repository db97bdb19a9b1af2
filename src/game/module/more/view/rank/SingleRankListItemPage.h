#pragma once

#include <memory>

#include "engine/display/JOpenListItem.h"

namespace engine {
class JTextField;
}

namespace game {

class TitleYellow;

// One row of a rankings overview, 100 high: the ranking's name, its leader
// and the leader's value, and an arrow; a tap opens the ranking in full.
// Its data is a `RankTopListData::Line`.

class SingleRankListItemPage : public engine::JOpenListItem {
public:
    static constexpr double HEIGHT = 100;
    // The row width and whether the rows stand for player rankings, given by the list that makes the row.
    SingleRankListItemPage(double width, bool isUser) : _w(width), _rowIsUser(isUser) {}

    void initUI() override;
    void setIndex(int value) override;
    void setData(const std::any& value) override;
    void clear() override;
    double getWidth() const override { return _w; }
    double getHeight() const override { return HEIGHT; }
    void onClick() override;

    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<engine::JTextField>& leaderText() const { return _leader; }
    const std::shared_ptr<engine::JTextField>& valueText() const { return _value; }
    // Whether the band behind odd rows shows.
    bool striped() const;

    void dispose() override;

private:
    void stripe();

    std::shared_ptr<engine::JTextField> _name;
    std::shared_ptr<engine::JTextField> _leader;
    std::shared_ptr<engine::JTextField> _value;
    std::shared_ptr<TitleYellow> _band;
    double _w;
    bool _rowIsUser;
};

}  // namespace game
