/*
 * Narrows the plain text entry to a coin amount. Its change listener rewrites text that reaches
 * the coins held, and onBtn passes the result to fun before closing. The listener is added after
 * the base showRender, since it needs _desText, and is released before the base disposal.
 */
#include "game/module/hero/view/heroReward/JtipArrestSuspend.h"

#include "engine/utils/StringUtils.h"
#include "game/data/CityData.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/controls/TextInput.h"

namespace game {

void JtipArrestSuspend::showRender(const std::any& data) {
    JtextSuspend::showRender(data);
    if (!_desText) return;
    _desText->setRestrict(std::string("0-9"));
    _limitListener =
        _desText->addEventListener(rt::ControlEvents::CHANGE, [this](rt::Event&) { keepToCoins(); });
}

void JtipArrestSuspend::keepToCoins() {
    const uint32_t coins = CityData::player ? CityData::player->coins : 0;
    const std::string text = _desText->text();
    if (text.empty()) return;
    // Too many digits for a number count as above the coins too.
    const auto value = engine::StringUtils::wholeNumber<uint64_t>(text);
    // With 500 coins, 501 becomes 500; the comparison with most stops a further rewrite if setText
    // raises another change.
    if (!value || *value >= coins) {
        const std::string most = std::to_string(coins);
        if (text != most) _desText->setText(most);
    }
}

void JtipArrestSuspend::onBtn() {
    if (!_desText) return;
    // Text equal to _str counts as no input.
    const std::string text = _desText->text() == _str ? std::string() : _desText->text();
    if (fun) {
        Fun call = fun;  // the call may close and dispose this dialog
        call(text);
    }
    close();
}

void JtipArrestSuspend::dispose() {
    _limitListener.reset();
    JtextSuspend::dispose();
}

}  // namespace game
