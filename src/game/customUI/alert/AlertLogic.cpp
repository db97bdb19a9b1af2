/*
 * Sets the static hooks of `JAlert` in one pass: the stage size and default factories first, then
 * the flag values, then one button per flag. The registrations read the flag values and look up
 * the labels at that moment, so both must be in place before them.
 */
#include "game/customUI/alert/AlertLogic.h"

#include <string>

#include "engine/configs/StageConstants.h"
#include "engine/display/JAlert.h"
#include "engine/display/ViewBaseSkin.h"
#include "game/customUI/alert/AlertDefaultRender.h"
#include "game/customUI/alert/JAlertBg.h"
#include "game/customUI/button/CloseButton.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/net/core/LanguageText.h"

namespace game {
namespace {

// A dialog button's factory; the name lets drivers of the client tap it by name.
template <typename Button>
engine::AlertButtonFactory make(const char* name) {
    // Captures the bare pointer, not a copy of the text, so the name must outlive the factory; the
    // string literals passed below do.
    return [name](const std::string& label, double width, double height) {
        auto button = std::make_shared<Button>(label, width, height);
        button->setName(name);
        return button;
    };
}

}  // namespace

void AlertLogic::initilize(std::shared_ptr<rt::DisplayObjectContainer> layer) {
    using engine::JAlert;
    JAlert::initilize(
        std::move(layer), engine::StageConstants::stageWidth, engine::StageConstants::stageHeight,
        [] { return engine::ViewBaseSkin::create<JAlertBg>(); },
        [] { return std::make_shared<CloseButton>(); });
    JAlert::defaultAlertRenderFactory = [] { return std::make_shared<AlertDefaultRender>(); };
    // Each flag is a bit of its own, so a set of buttons fits in one number: YES with NO is 4 | 8
    // = 12.
    JAlert::OK = 2;
    JAlert::CANNEL = 1;
    JAlert::YES = 4;
    JAlert::NO = 8;
    JAlert::registerBtnFlag(JAlert::OK, languageText("tempWord7"), make<GreenButton>("alertOk"));
    JAlert::registerBtnFlag(JAlert::CANNEL, languageText("tempWord8"), make<RedButton>("alertCancel"));
    JAlert::registerBtnFlag(JAlert::YES, languageText("tempWord9"), make<GreenButton>("alertYes"));
    JAlert::registerBtnFlag(JAlert::NO, languageText("tempWord10"), make<RedButton>("alertNo"));
}

}  // namespace game
