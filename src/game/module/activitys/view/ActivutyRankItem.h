#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/BaseSprite.h"

namespace engine {
class JTextField;
}

namespace game {

struct ActivityAward;

// One award of the second rank-band form: the icon and name of the goods the
// shop sells for it, and its amount, over a line.
class fristAwardItem : public engine::BaseSprite {
public:
    static constexpr double HEIGHT = 70;

    fristAwardItem(const ActivityAward& award, double width);

    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }

private:
    std::shared_ptr<engine::JTextField> _name;
};

// A second form of the rank-band block, placed by no screen: a red strip
// naming the band by its place among the activity's bands, and its awards.
class ActivutyRankItem : public engine::BaseSprite {
public:
    static constexpr double STRIP_HEIGHT = 40;

    explicit ActivutyRankItem(double width);

    // The band of that prize row; needs the activity on view, without which it shows no band.
    void setdata(uint32_t prizeId);

    const std::shared_ptr<engine::JTextField>& bandText() const { return _band; }
    const std::vector<std::shared_ptr<fristAwardItem>>& rows() const { return _rows; }

    void dispose() override;

private:
    double _width;
    std::shared_ptr<rt::DisplayObject> _panel;
    std::shared_ptr<engine::JTextField> _band;
    std::vector<std::shared_ptr<fristAwardItem>> _rows;
};

}  // namespace game
