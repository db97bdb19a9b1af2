/*
 * Builds the main tab's sub-tabs on first showing and keeps the selected one filled. Buttons and
 * pages go to one tab widget, paired by position; its change event leads to `update`, which
 * refills just the page in view. Until `initView` has run, and again after `dispose`, there is no
 * widget and `update` does nothing.
 */
#include "game/module/task/view/MainTaskPage.h"

#include <algorithm>

#include "engine/display/JTabButtonPage.h"
#include "game/customUI/button/TabButton.h"
#include "game/data/type/TypeTexts.h"
#include "game/interfaces/Itask.h"
#include "game/module/task/view/mainTaskView/CategoryTaskList.h"
#include "game/module/task/view/mainTaskView/RecommendTaskPage.h"

namespace game {

MainTaskPage::MainTaskPage(double width, double height) : engine::ViewBaseSkin(width, height) {}

void MainTaskPage::initView() {
    // A second call would add another set of tabs over the first.
    if (_inited) return;
    _inited = true;
    const double width = viewWidth();
    // Kept at 1 or more for a view lower than the tab bar.
    const double pageHeight = std::max(1.0, viewHeight() - TAB_HEIGHT);
    std::vector<std::shared_ptr<engine::JTabButton>> buttons;
    for (const char* key : LABELS) {
        auto button = std::make_shared<TabButton>("s9_tabBtn2Up", "s9_tabBtn2Down", width / std::size(LABELS),
                                                  TAB_HEIGHT, TypeTexts::word(key));
        button->setName(key);
        _buttons.push_back(button);
        buttons.push_back(button);
    }
    // The pages must stand in the order of `LABELS`, as the position alone joins a label to its
    // category.
    std::vector<engine::JTabButtonPage::Page> pages{std::make_shared<RecommendTaskPage>(width, pageHeight)};
    for (int32_t category : {CategoryTaskList::MILITARY, CategoryTaskList::BUILD,
                             CategoryTaskList::DEVELOPMENT, CategoryTaskList::WAR, CategoryTaskList::OTHER})
        pages.push_back(std::make_shared<CategoryTaskList>(category, width, pageHeight));
    _tabs = std::make_shared<engine::JTabButtonPage>(0);
    addChild(_tabs);
    _change = _tabs->addEventListener("change", [this](rt::Event&) { update(); });
    _tabs->addButtonsAndPages(buttons, pages);
    _tabs->movePageTo();
    update();
}

void MainTaskPage::update() {
    if (!_tabs) return;
    // A page that is no `Itask`, or no page at all, gives null and is passed over.
    if (auto* page = dynamic_cast<Itask*>(_tabs->selectedPage().get())) page->update();
}

void MainTaskPage::dispose() {
    if (isDisposed()) return;
    _change.reset();
    // The tab widget disposes its pages.
    if (_tabs) _tabs->dispose();
    _tabs.reset();
    _buttons.clear();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
