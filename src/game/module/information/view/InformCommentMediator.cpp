/*
 * Puts a comment board into a titled frame and passes title changes on to the board.
 */
#include "game/module/information/view/InformCommentMediator.h"

#include "game/module/information/view/InformCommentSkin.h"

namespace game {

InformCommentMediator::InformCommentMediator(const UInt64& userId, const std::string& userName)
    : InformCommentMediator(engine::SkinBase::create<InformCommentSkin>(userId, userName)) {}

InformCommentMediator::InformCommentMediator(std::shared_ptr<InformCommentSkin> skin)
    : TitledFrameMediator(std::nullopt, skin), _board(std::move(skin)) {}

void InformCommentMediator::setTitle(const std::string& value) {
    _board->setTitle(value);
}

}  // namespace game
