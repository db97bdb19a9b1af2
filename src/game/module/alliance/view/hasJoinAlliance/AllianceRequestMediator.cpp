/*
 * Creates the applicants skin and passes it to the titled frame, keeping a typed pointer to it
 * until dipsose.
 */
#include "game/module/alliance/view/hasJoinAlliance/AllianceRequestMediator.h"

#include "engine/display/SkinBase.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/alliance/view/hasJoinAlliance/request/AllianceRequestSkin.h"

namespace game {

AllianceRequestMediator::AllianceRequestMediator()
    : AllianceRequestMediator(engine::SkinBase::create<AllianceRequestSkin>()) {}

// The base is constructed first and takes a copy, so moving the pointer afterwards is harmless.
AllianceRequestMediator::AllianceRequestMediator(std::shared_ptr<AllianceRequestSkin> skin)
    : TitledFrameMediator(TypeTexts::word(TITLE), skin), _skin(std::move(skin)) {}

void AllianceRequestMediator::dipsose() {
    _skin.reset();
    TitledFrameMediator::dipsose();
}

}  // namespace game
