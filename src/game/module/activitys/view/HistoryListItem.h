#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/BaseSprite.h"

namespace rt {
class Image;
class TapGesture;
}  // namespace rt

namespace engine {
class JTextField;
}

namespace game {

// One winner of a past run, 80 high on a yellow frame: the rank (with a
// medal and a highlight for the first three), the winner's name and a way
// to the winner's prize. A tap opens the winner dialog.
class HistoryListItem : public engine::BaseSprite {
public:
    static constexpr double HEIGHT = 80;
    static constexpr const char* MEDALS[3] = {"img_activityRankFirst", "img_activityRankSecond",
                                              "img_activityRankThird"};

    // The row of `rank` in the stored run that began at `beginTime`.
    HistoryListItem(uint32_t beginTime, uint32_t rank, double width);

    // The winner dialog of this row, as a tap opens it.
    void onTap() const;

    uint32_t rank() const { return _rank; }
    const std::shared_ptr<engine::JTextField>& rankText() const { return _rankText; }
    const std::shared_ptr<engine::JTextField>& nameText() const { return _nameText; }
    const std::shared_ptr<rt::Image>& medal() const { return _medal; }
    bool highlighted() const { return _highlighted; }

    void dispose() override;

private:
    uint32_t _beginTime;
    uint32_t _rank;
    bool _highlighted = false;
    std::shared_ptr<rt::Sprite> _body;
    std::shared_ptr<engine::JTextField> _rankText;
    std::shared_ptr<engine::JTextField> _nameText;
    std::shared_ptr<rt::Image> _medal;
    std::shared_ptr<rt::TapGesture> _tap;
};

}  // namespace game
