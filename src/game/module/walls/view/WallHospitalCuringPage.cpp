/*
 * Adds a button to the hospital's curing page that leads to the research tree for the recovery
 * category. addbutton places it under the inherited text, and a tap runs onGoResearch, which
 * either stops early or opens the tree and then asks for panels to be removed.
 */
#include "game/module/walls/view/WallHospitalCuringPage.h"

#include <algorithm>
#include <vector>

#include "engine/core/Pools.h"
#include "engine/display/JTextField.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/type/BuildType.h"
#include "game/data/type/TechTreeType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/academy/logic/AcademyLogic.h"
#include "game/module/academy/view/AcdemyDeatilMediator.h"
#include "game/module/academy/view/AcdemyListItem.h"
#include "game/module/city/logic/CityLogic.h"

namespace game {

namespace {

constexpr double TEXT_GAP = 20;

}  // namespace

WallHospitalCuringPage::WallHospitalCuringPage(double width, double height)
    : HospitalCuringPage(width, height), _width(width), _height(height) {}

void WallHospitalCuringPage::addbutton() {
    // A second call keeps the existing button and its listener.
    if (_button) return;
    _button =
        std::make_shared<GreenButton>(TypeTexts::word("wallsSkin.gotoBtn"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _button->setX((_width - BUTTON_WIDTH) / 2);
    // The text and the button stand together in the middle of the cover, so that a short cover keeps the
    // button whole inside it.
    const auto& text = textField();
    // Without a text the button is centred alone. A text 40 high counts as 60 with its gap, so the
    // button stands 60 below the top of the pair; a cover too short for both starts them at 0.
    const double textHeight = text ? text->height() + TEXT_GAP : 0;
    const double top = std::max(0.0, (_height - textHeight - BUTTON_HEIGHT) / 2);
    if (text) text->setY(top);
    _button->setY(top + textHeight);
    addChild(_button);
    // The handler captures nothing, so it does not depend on this page still existing when it
    // runs.
    _listener = _button->addEventListener(rt::PackButton::TRIGGERED, [](rt::Event&) { onGoResearch(); });
}

void WallHospitalCuringPage::onGoResearch() {
    // With the research detail panel already up, a tap does nothing.
    if (ViewManager::instance().isPop(engine::Mediator::classNameOf<AcdemyDeatilMediator>())) return;
    // Without the school building the player gets a hint and the current panels stay as they are.
    if (!CityLogic::isHaveBuild(BuildType::STUDY_SCHOOL)) {
        HintView::hint(TypeTexts::word("wallsSkin.walls8"));
        return;
    }
    const uint32_t category = TechTreeType::TECH_TYPE_RECORVER;
    AcdemyListItem::openTree(category, AcademyLogic::isTechTypeClosed(category));
    // Sent only after the tree has been opened, with the detail panel's class in the event's list.
    // Without a dispatcher the tree still opens and no removal is requested.
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::REMOVE_ALL_PANEL, false,
                               std::vector<PanelClass>{PanelClass::of<AcdemyDeatilMediator>()});
}

void WallHospitalCuringPage::dispose() {
    // The listener goes before the button it is attached to, and both before the base page is
    // disposed.
    _listener.reset();
    _button.reset();
    HospitalCuringPage::dispose();
}

}  // namespace game
