#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// A player's comment board arrived whole.
class IUserComment : public virtual IBaseInterFace {
public:
    virtual void updateUserComment() = 0;
};

// The comments exchanged with one player arrived whole.
class IUserCommentDialog : public virtual IBaseInterFace {
public:
    virtual void updateUserCommentDialog() = 0;
    // The comment last sent to that player was refused.
    virtual void commentRefused() {}
};

}  // namespace game
