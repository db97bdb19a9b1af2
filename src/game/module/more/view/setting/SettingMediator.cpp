/*
 * Puts a `SettingSkin` into a titled frame and hands it back typed.
 */
#include "game/module/more/view/setting/SettingMediator.h"

#include "game/data/type/TypeTexts.h"
#include "game/module/more/view/setting/SettingSkin.h"

namespace game {

SettingMediator::SettingMediator()
    : TitledFrameMediator(TypeTexts::word(TITLE), engine::SkinBase::create<SettingSkin>()) {}

// Null if `_panel` is empty or of another type.
std::shared_ptr<SettingSkin> SettingMediator::skin() const {
    return std::dynamic_pointer_cast<SettingSkin>(_panel);
}

}  // namespace game
