/*
 * Lays out a row of equal tabs over a frame and one request page, and turns a tab selection into
 * the page's sub type. _tabs and _subTypes run in parallel, so the group's selected index picks
 * the sub type: with sub types {1, 3}, index 1 means sub type 3.
 */
#include "game/module/alliance/view/hasJoinAlliance/request/AllianceRequestTabs.h"

#include <algorithm>

#include "engine/display/JTabButtonGroup.h"
#include "engine/display/SkinAssets.h"
#include "engine/display/ViewBaseSkin.h"
#include "game/customUI/button/TabButton.h"
#include "game/module/alliance/view/hasJoinAlliance/request/AllianceRequestShowPage.h"
#include "game/net/core/LanguageText.h"

namespace game {

namespace {

// Indexed by sub type minus 1, in the same order as TAB_NAMES.
constexpr std::array<const char*, 3> TAB_WORDS = {"alliance.hasJoinAlliance.sendInvite",
                                                  "alliance.hasJoinAlliance.apply",
                                                  "alliance.hasJoinAlliance.hasInvite"};

}  // namespace

AllianceRequestTabs::AllianceRequestTabs(double width, double height, std::vector<uint32_t> subTypes)
    : _subTypes(std::move(subTypes)) {
    width = std::max(1.0, width);
    // At a height of 800 the page is 726 high and starts at 74; the frame starts at 64, is 736
    // high and ends at 800.
    const double pageHeight = std::max(1.0, height - TAB_HEIGHT - 10);
    auto frame = engine::SkinAssets::s9("s9_bgSekuai", width, pageHeight + 10);
    frame->setY(TAB_HEIGHT);
    frame->setTouchable(false);
    addChild(frame);
    _group = std::make_shared<engine::JTabButtonGroup>(0);
    // The lower bound of 1 avoids a division by zero when no sub types are given.
    const double tabWidth = width / double(std::max<size_t>(1, _subTypes.size()));
    for (uint32_t subType : _subTypes) {
        auto tab = std::make_shared<TabButton>("s9_tabBtn1Up", "s9_tabBtn1Down", tabWidth, TAB_HEIGHT);
        // Clamping keeps the index within the two word tables: sub type 3 gives 2, and a 0 would
        // give 0.
        const size_t at = std::clamp<size_t>(subType, 1, 3) - 1;
        tab->setName(TAB_NAMES[at]);
        tab->setText(languageText(TAB_WORDS[at]));
        _tabs.push_back(tab);
        _group->addButton(tab);
    }
    addChild(_group);
    _page = engine::ViewBaseSkin::create<AllianceRequestShowPage>(width, pageHeight);
    _page->setY(TAB_HEIGHT + 10);
    addChild(_page);
    _change = _group->addEventListener("change", [this](rt::Event&) {
        const int at = _group->selectedIndex();
        if (at >= 0 && size_t(at) < _subTypes.size()) _page->setSubType(_subTypes[size_t(at)]);
    });
    // The page starts at sub type 0, so the first one is set here directly. A later change event
    // for the same sub type does no harm, because setSubType ignores an unchanged value.
    if (!_subTypes.empty()) _page->setSubType(_subTypes.front());
}

AllianceRequestTabs::~AllianceRequestTabs() = default;

std::shared_ptr<TabButton> AllianceRequestTabs::tabOf(uint32_t subType) const {
    for (size_t i = 0; i < _subTypes.size(); ++i)
        if (_subTypes[i] == subType) return _tabs[i];
    return nullptr;
}

// An index past the last tab is ignored. The page is not switched here but by the group's change
// event.
void AllianceRequestTabs::select(size_t index) {
    if (_group && index < _tabs.size()) _group->setSelectedIndex(int(index));
}

// The change handler uses _page without a null test, so it is removed before the page is released.
void AllianceRequestTabs::dispose() {
    if (isDisposed()) return;
    _change.reset();
    if (_page) _page->dispose();
    _page.reset();
    _tabs.clear();
    _group.reset();
    rt::Sprite::dispose();
}

}  // namespace game
