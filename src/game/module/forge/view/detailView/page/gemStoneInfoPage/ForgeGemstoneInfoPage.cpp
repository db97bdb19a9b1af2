/*
 * Hosts the gem page and the materials page behind two large tabs. The tab widget switches between
 * the pages, and its change event lets the page now shown refresh itself through updateItem.
 */
#include "game/module/forge/view/detailView/page/gemStoneInfoPage/ForgeGemstoneInfoPage.h"

#include <algorithm>

#include "engine/display/JTabButtonPage.h"
#include "engine/display/JTextField.h"
#include "game/customUI/button/TabButton.h"
#include "game/module/forge/view/detailView/page/gemStoneInfoPage/ForgeGemstoneDetailGemInfoPage.h"
#include "game/module/forge/view/detailView/page/gemStoneInfoPage/ForgeGemstoneDetailMetInfoPage.h"
#include "game/net/core/LanguageText.h"

namespace game {

namespace {

constexpr double PAGE_LESS = 100;

}  // namespace

void ForgeGemstoneInfoPage::initilize() {
    const double width = _viewWidth;
    // A view 700 high gives pages of 600; the height never falls below 1.
    const double pageHeight = std::max(1.0, _viewHeight - PAGE_LESS);
    // Each tab takes half the width, and its name lets it be found among the children.
    auto tab = [&](const char* key, const char* name) {
        auto button = std::make_shared<TabButton>("s9_tabBtn1Up", "s9_tabBtn1Down", width / 2, TAB_HEIGHT,
                                                  languageText(key));
        if (const auto& label = button->textField()) label->setFontSize(36);
        button->setName(name);
        return button;
    };
    _gemPage = std::make_shared<ForgeGemstoneDetailGemInfoPage>(width, pageHeight);
    _materialPage = std::make_shared<ForgeGemstoneDetailMetInfoPage>(width, pageHeight);
    _tabs = std::make_shared<engine::JTabButtonPage>(0);
    addChild(_tabs);
    _changeListener = _tabs->addEventListener("change", [this](rt::Event&) { onChange(); });
    // The order in both lists fixes the indices onChange tests: 0 is gems, 1 is materials.
    _tabs->addButtonsAndPages({tab("forge.gemstone", GEM_TAB), tab("forge.material", MATERIAL_TAB)},
                              {_gemPage, _materialPage});
    _tabs->movePageTo();
    // Called directly so that the page selected at the start gets its updateItem without relying
    // on a change event.
    onChange();
}

// For gems updateItem does nothing, so their rows stay as they were; materials are read from the
// bag again. An index other than 0 or 1 is ignored.
void ForgeGemstoneInfoPage::onChange() {
    if (!_tabs) return;
    const int index = _tabs->selectedIndex();
    if (index == 0 && _gemPage) _gemPage->updateItem(index);
    if (index == 1 && _materialPage) _materialPage->updateItem(index);
}

void ForgeGemstoneInfoPage::dispose() {
    // Dropped first, so that no change event reaches this page while the tabs are torn down.
    _changeListener.reset();
    // The tab widget disposes its pages.
    if (_tabs) _tabs->dispose();
    _tabs.reset();
    // Only the references are released here; disposing of the pages again would repeat the
    // widget's work.
    _gemPage.reset();
    _materialPage.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
