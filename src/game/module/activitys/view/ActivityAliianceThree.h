#pragma once

#include <memory>

#include "engine/display/BaseSprite.h"

namespace engine {
class JTextField;
}

namespace game {

class ActivityRankVo;

// One of the three leading alliances, 60 high on a yellow frame: its place,
// its name and its score.
class ActivityAliianceThree : public engine::BaseSprite {
public:
    static constexpr double HEIGHT = 60;

    explicit ActivityAliianceThree(double width);

    void setData(const ActivityRankVo& line);

    // The place, the name and the score.
    const std::shared_ptr<engine::JTextField>& text(int i) const { return _texts[i]; }

    void dispose() override;

private:
    std::shared_ptr<engine::JTextField> _texts[3];
};

}  // namespace game
