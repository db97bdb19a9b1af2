/*
 * Builds the comment dialog's skin for one player and frames it under a fixed title.
 */
#include "game/module/information/view/InformCommentWriteMediator.h"

#include "game/data/type/TypeTexts.h"
#include "game/module/information/view/InformCommentWriteSkin.h"

namespace game {

InformCommentWriteMediator::InformCommentWriteMediator(const UInt64& userId, const std::string& userName)
    : InformCommentWriteMediator(engine::SkinBase::create<InformCommentWriteSkin>(userId, userName)) {}

InformCommentWriteMediator::InformCommentWriteMediator(std::shared_ptr<InformCommentWriteSkin> skin)
    : TitledFrameMediator(TypeTexts::word(TITLE), skin), _dialog(std::move(skin)) {}

}  // namespace game
