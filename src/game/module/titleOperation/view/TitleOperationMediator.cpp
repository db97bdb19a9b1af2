/*
 * Puts a TitleOperationSkin made for one player into a titled frame.
 */
#include "game/module/titleOperation/view/TitleOperationMediator.h"

#include <utility>

#include "game/data/type/TypeTexts.h"
#include "game/module/titleOperation/logic/TitleOperationLogic.h"
#include "game/module/titleOperation/view/TitleOperationSkin.h"

namespace game {

// A text that is not a number gives player id 0. The base is initialised before _playerId, so the
// text is parsed before it is moved away.
TitleOperationMediator::TitleOperationMediator(std::string playerId)
    : TitledFrameMediator(TypeTexts::word(TITLE),
                          engine::SkinBase::create<TitleOperationSkin>(
                              TitleOperationLogic::parsePlayerId(playerId).value_or(0))),
      _playerId(std::move(playerId)) {}

std::shared_ptr<TitleOperationSkin> TitleOperationMediator::skin() const {
    return std::dynamic_pointer_cast<TitleOperationSkin>(_panel);
}

}  // namespace game
