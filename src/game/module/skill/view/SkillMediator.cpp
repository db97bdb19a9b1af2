/*
 * Puts the two skill trees in one panel as tabs. The skin creates a button and a page for each
 * tree and leaves switching to the tab control, and the mediator owns the skin and makes itself
 * known to HeroPanels. Callers reach a page by its index, which follows the order in which the
 * tabs are created.
 */
#include <algorithm>

#include "game/module/skill/view/SkillMediator.h"

#include "engine/display/JTabButtonPage.h"
#include "engine/display/SkinBase.h"
#include "game/customUI/button/TabButton.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/hero/view/HeroPanels.h"
#include "game/module/skill/view/SkillPage.h"

namespace game {

namespace {

constexpr double TAB_HEIGHT = 90;

}  // namespace

SkillSkin::~SkillSkin() = default;

void SkillSkin::initialize() {
    PanelBaseSkin::initialize();
    setTitle(TypeTexts::word("heroAndSkill.skill.heroSkillTree"));
    const double width = containerViewWidth(), height = containerViewHeight();
    centreContainer();
    _tabs = std::make_shared<engine::JTabButtonPage>(0, "horizontal");
    std::vector<std::shared_ptr<engine::JTabButton>> buttons;
    std::vector<engine::JTabButtonPage::Page> pages;
    // Each pass adds one button and one page, so both lists have the same order: index 0 is the
    // hero tree and index 1 the other.
    for (auto [label, kind] : {std::pair{"heroAndSkill.skill.heroSkillTree", SkillPage::HERO},
                               std::pair{"heroAndSkill.skill.monsterSkillTree", SkillPage::MANSTER}}) {
        auto button = std::make_shared<TabButton>("s9_tabBtn1Up", "s9_tabBtn1Down", width / 2, TAB_HEIGHT,
                                                  TypeTexts::word(label));
        button->setName(std::string("tab_") + kind);
        buttons.push_back(button);
        // The page gives up the height of the tab buttons: a view 800 high leaves 710.
        pages.push_back(engine::ViewBaseSkin::create<SkillPage>(kind, width, height - TAB_HEIGHT));
    }
    _tabs->addButtonsAndPages(buttons, pages);
    _tabs->moveButtonTo(0, -30);
    _tabs->movePageTo();
    _container->addChild(_tabs);
}

std::shared_ptr<SkillPage> SkillSkin::page(int index) const {
    // Gives null before initialize(), after dispose() and for an index out of range; the sign is
    // tested before the cast to size_t, which would turn -1 into a huge number.
    if (!_tabs || index < 0 || size_t(index) >= _tabs->pages().size()) return nullptr;
    return std::dynamic_pointer_cast<SkillPage>(_tabs->pages()[size_t(index)]);
}

void SkillSkin::dispose() {
    if (_tabs) {
        _tabs->removeFromParent();
        _tabs->dispose();
    }
    _tabs.reset();
    PanelBaseSkin::dispose();
}

SkillMediator::SkillMediator() : SkillMediator(engine::SkinBase::create<SkillSkin>()) {}

// The base copies the pointer before the member initialiser moves it.
SkillMediator::SkillMediator(std::shared_ptr<SkillSkin> view)
    : PanelMediator(view), _skillView(std::move(view)) {}

void SkillMediator::initialize() {
    PanelMediator::initialize();
    if (auto shown = view()) shown->setName(className());
}

void SkillMediator::registerPanel() {
    HeroPanels::skillPanel = PanelClass::of<SkillMediator>();
}

void SkillMediator::dipsose() {
    // Gives up this class's own reference to the skin before the base tears the panel down.
    _skillView.reset();
    PanelMediator::dipsose();
}

}  // namespace game
