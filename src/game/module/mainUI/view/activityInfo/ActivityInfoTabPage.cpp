/*
 * Decides which offers get a tab, then builds one button and one page for each and hands both
 * lists to a tab widget. The keys are fixed at construction and tie everything together: position
 * i in the keys, the buttons and the pages is the same tab. Selection is left to the widget, which
 * select() and selected() wrap with range checks.
 */
#include "game/module/mainUI/view/activityInfo/ActivityInfoTabPage.h"

#include <algorithm>
#include <charconv>

#include "engine/display/ITabPage.h"
#include "engine/display/JTabButtonPage.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/button/TabButton.h"
#include "game/module/buy/logic/BuyLogic.h"
#include "game/module/mainUI/view/activityInfo/ActivityInfoTexts.h"
#include "game/module/mainUI/view/activityInfo/FirstChargePage.h"
#include "game/module/mainUI/view/activityInfo/GodWeaponPage.h"
#include "game/module/mainUI/view/activityInfo/SignAwardPage.h"
#include "game/module/mainUI/view/activityInfo/TotalChargePage.h"
#include "game/net/session/PusherConfig.h"
#include "runtime/display/Image.h"

namespace game {
namespace {

constexpr uint32_t SELECTED_COLOR = 0xFF0000;

// The gift id comes from the language table as text and must be a whole unsigned number: "12" is
// accepted, while "", "12a" or a value too large for 32 bits counts as not offered, which leaves
// the tab out.
bool firstChargeOffered() {
    const std::string id = ActivityInfoTexts::attribute(ActivityInfoTabPage::FIRST_CHARGE, "id");
    uint32_t giftId = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), giftId);
    if (error != std::errc() || end != id.data() + id.size() || id.empty()) return false;
    return BuyLogic::getInstance().judgeGift(giftId);
}

}  // namespace

std::vector<std::string> ActivityInfoTabPage::tabKeys() {
    std::vector<std::string> tabs;
    // The charge switch is tested first, so with charging off neither the id nor the gift pack is
    // looked up.
    if (PusherConfig::CLIENT_CHARGE && firstChargeOffered()) tabs.push_back(FIRST_CHARGE);
    if (PusherConfig::CLIENT_CHARGE) tabs.push_back(TOTAL_CHARGE);
    tabs.push_back(SIGN_AWARD);
    tabs.push_back(GOD_WEAPON);
    return tabs;
}

ActivityInfoTabPage::ActivityInfoTabPage(double width, double height) : _tabs(tabKeys()) {
    const double pageWidth = std::max(0.0, width - TAB_WIDTH);
    // The widget takes vectors of the base types, and a vector of derived pointers doesn't
    // convert, so the buttons are collected twice. Each pass must add to both lists, or keys and
    // pages would fall out of step.
    std::vector<std::shared_ptr<engine::JTabButton>> buttons;
    std::vector<std::shared_ptr<engine::ITabPage>> pages;
    for (const std::string& key : _tabs) {
        auto button = std::make_shared<TabButton>("s9_tabBtn4Up", "s9_tabBtn4Down", TAB_WIDTH, TAB_HEIGHT,
                                                  ActivityInfoTexts::attribute(key, "name"));
        button->setSelectedTxtColor(SELECTED_COLOR);
        // Pressed by its key through the control input.
        button->setName(key);
        _buttons.push_back(button);
        buttons.push_back(button);
        pages.push_back(makePage(key, pageWidth, height));
    }
    _area = std::make_shared<engine::JTabButtonPage>(0, "vertical");
    addChild(_area);
    // Adding selects the first tab and builds its page.
    _area->addButtonsAndPages(buttons, pages);
    _area->movePageTo();
    _divider = engine::SkinAssets::image(DIVIDER);
    _divider->setHeight(height);
    _divider->setX(TAB_WIDTH - _divider->width() / 2);
    _divider->setTouchable(false);
    addChild(_divider);
}

// Any key that isn't one of the first three falls through to the last page, so a new tab key needs
// its own branch here as well as in tabKeys().
std::shared_ptr<engine::ITabPage> ActivityInfoTabPage::makePage(const std::string& tab, double width,
                                                                double height) const {
    if (tab == FIRST_CHARGE) return std::make_shared<FirstChargePage>(width, height);
    if (tab == TOTAL_CHARGE) return std::make_shared<TotalChargePage>(width, height);
    if (tab == SIGN_AWARD) return std::make_shared<SignAwardPage>(width, height);
    return std::make_shared<GodWeaponPage>(width, height);
}

// A negative index from the widget is reported as 0, so 0 can mean either the first tab or no
// selection.
size_t ActivityInfoTabPage::selected() const {
    return _area ? size_t(std::max(0, _area->selectedIndex())) : 0;
}

// An index past the last tab is ignored and the current selection stays.
void ActivityInfoTabPage::select(size_t index) {
    if (_area && index < _tabs.size()) _area->setSelectedIndex(int(index));
}

const std::vector<std::shared_ptr<engine::ITabPage>>& ActivityInfoTabPage::pages() const {
    static const std::vector<std::shared_ptr<engine::ITabPage>> none;
    return _area ? _area->pages() : none;
}

void ActivityInfoTabPage::dispose() {
    // A repeated call ends here, before the members and the base are torn down a second time.
    if (isDisposed()) return;
    // The tab widget disposes its pages.
    if (_area) _area->dispose();
    _area.reset();
    _buttons.clear();
    _divider.reset();
    rt::Sprite::dispose();
}

}  // namespace game
