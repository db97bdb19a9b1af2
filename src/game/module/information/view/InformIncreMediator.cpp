/*
 * Wraps the breakdown skin in a titled frame and keeps a typed pointer to it, through which the
 * title is set.
 */
#include "game/module/information/view/InformIncreMediator.h"

#include "game/module/information/view/InformIncreSkin.h"

namespace game {

InformIncreMediator::InformIncreMediator()
    : InformIncreMediator(engine::SkinBase::create<InformIncreSkin>()) {}

// The base is built first and takes a copy of the pointer; only then is it moved into _breakdown,
// so both share one skin.
InformIncreMediator::InformIncreMediator(std::shared_ptr<InformIncreSkin> skin)
    : TitledFrameMediator(std::nullopt, skin), _breakdown(std::move(skin)) {}

void InformIncreMediator::setTitle(const std::string& value) {
    _breakdown->setTitle(value);
}

}  // namespace game
