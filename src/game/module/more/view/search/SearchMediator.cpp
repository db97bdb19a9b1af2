/*
 * Puts a `SearchSkin` into a titled frame and hands it back typed.
 */
#include "game/module/more/view/search/SearchMediator.h"

#include "game/data/type/TypeTexts.h"
#include "game/module/more/view/search/SearchSkin.h"

namespace game {

SearchMediator::SearchMediator()
    : TitledFrameMediator(TypeTexts::word(TITLE), engine::SkinBase::create<SearchSkin>()) {}

// Null if `_panel` is empty or of another type.
std::shared_ptr<SearchSkin> SearchMediator::skin() const {
    return std::dynamic_pointer_cast<SearchSkin>(_panel);
}

}  // namespace game
