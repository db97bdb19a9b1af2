#pragma once

#include <memory>

#include "engine/display/JOpenListItem.h"

namespace engine {
class JTextField;
}

namespace game {

// A row of the war ranking at its position: the rank, the kingdom's name and
// its points; the first three with their background and medal, odd rows on a
// yellow band.
class WorldWarRankListItem : public engine::JOpenListItem {
public:
    static constexpr double ROW_HEIGHT = 76;
    // The row width, given by the list that makes the row.
    explicit WorldWarRankListItem(double width) : _w(width) {}

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    double getWidth() const override { return _w; }
    double getHeight() const override { return ROW_HEIGHT; }

    const std::shared_ptr<engine::JTextField>& rankText() const { return _rank; }
    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<engine::JTextField>& scoreText() const { return _score; }
    // The medal's picture name, "" for none.
    const std::string& medal() const { return _medalName; }
    bool banded() const { return _band != nullptr; }

private:
    double _w;
    // Takes off what the last kingdom's row added, before the next one is shown.
    void dropParts();
    std::shared_ptr<engine::JTextField> _rank, _name, _score;
    std::vector<rt::DisplayObjectPtr> _decor;
    rt::DisplayObjectPtr _band;
    std::string _medalName;
};

}  // namespace game
