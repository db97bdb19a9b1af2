#pragma once

#include <memory>
#include <string>

#include "game/customUI/mediator/TitledFrameMediator.h"
#include "game/net/core/UInt64.h"

namespace game {

class InformCommentSkin;

// A player's comment board; callers clear the board store before opening it.
class InformCommentMediator : public TitledFrameMediator {
public:
    InformCommentMediator(const UInt64& userId, const std::string& userName);

    void setTitle(const std::string& value);
    const std::shared_ptr<InformCommentSkin>& board() const { return _board; }

private:
    explicit InformCommentMediator(std::shared_ptr<InformCommentSkin> skin);

    std::shared_ptr<InformCommentSkin> _board;
};

}  // namespace game
