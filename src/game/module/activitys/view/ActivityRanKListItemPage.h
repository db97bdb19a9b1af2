#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/ViewBaseSkin.h"

namespace rt {
class Scale9Image;
}

namespace engine {
class JOpenList;
class JTextField;
}  // namespace engine

namespace game {

// One rank band of an activity's rewards: a red strip naming the band and
// a brown panel with one award row per item of the band's prize row.
class ActivityRanKListItemPage : public engine::ViewBaseSkin {
public:
    static constexpr double STRIP_HEIGHT = 40;
    static constexpr double INSET = 10;

    using ViewBaseSkin::ViewBaseSkin;

    // Shows the band of that prize row; an id without a row keeps the first texts and lists nothing.
    void update(uint32_t prizeId);
    // Lengthens the panel, to take what a host adds under the rows.
    void changeBgHeight(double extra);

    const std::shared_ptr<engine::JTextField>& bandText() const { return _band; }
    const std::shared_ptr<engine::JOpenList>& list() const { return _list; }
    // The bottom of the rows, where a host may put what it adds.
    double rowsBottom() const;

    void dispose() override;

protected:
    void initilize() override;

private:
    std::shared_ptr<rt::Scale9Image> _panel;
    std::shared_ptr<engine::JTextField> _band;
    std::shared_ptr<engine::JOpenList> _list;
};

}  // namespace game
