#pragma once

#include <memory>

#include "engine/display/JIcon.h"

namespace game {

// The writer's icon of a board row: a tappable cell on the portrait frame;
// an alliance's emblem is shown without the frame.
class CommentUint : public engine::JIcon {
public:
    static constexpr double SIZE = 90;

    CommentUint();

    // Shows or hides the portrait frame behind the picture.
    void setFrameShown(bool shown);
    bool frameShown() const;

protected:
    void initilize() override;
};

}  // namespace game
