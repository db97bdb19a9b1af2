#include "game/module/freeMoney/view/FreeMoneyComplete.h"

#include "engine/display/JButton.h"
#include "game/customUI/button/GreenButton.h"
#include "game/net/core/LanguageText.h"

namespace game {

void FreeMoneyComplete::initDisplayContent() {
    initTitle(languageText("freeMoney.error"));
    initContent(languageText("freeMoney.message"));
    initBtns({{0, languageText("freeMoney.sure"), [](const std::string& label, double width, double height) {
                   return std::make_shared<GreenButton>(label, width, height);
               }}});
    if (_closeBtn) {
        _closeBtn->setVisible(false);
        _closeBtn->setTouchable(false);
    }
}

}  // namespace game
