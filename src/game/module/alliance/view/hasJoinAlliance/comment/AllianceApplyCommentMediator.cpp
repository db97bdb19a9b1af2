/*
 * Creates the comment writer's skin and frames it under the translated title, keeping a typed
 * pointer for writer().
 */
#include "game/module/alliance/view/hasJoinAlliance/comment/AllianceApplyCommentMediator.h"

#include "game/module/alliance/view/hasJoinAlliance/comment/AllianceApplyCommentSkin.h"
#include "game/net/core/LanguageText.h"

namespace game {

AllianceApplyCommentMediator::AllianceApplyCommentMediator()
    : AllianceApplyCommentMediator(engine::SkinBase::create<AllianceApplyCommentSkin>()) {}

// The move comes last, after the base has been given the skin.
AllianceApplyCommentMediator::AllianceApplyCommentMediator(std::shared_ptr<AllianceApplyCommentSkin> skin)
    : TitledFrameMediator(languageText(TITLE), skin), _writer(std::move(skin)) {}

}  // namespace game
