/*
 * Shows the alliance's members under three column headings and keeps the rows in step with the
 * member store. A store change only asks for a refresh; refreshList then takes the sorted ids from
 * AllianceMemberPageLogic and compares them with those the list holds. The rows read names, power
 * and ranks from the store themselves, so a changed record can need a refill although its id stays
 * in place. Closing the page also resets a flag in AllianceLogic that the rows consult for their
 * button.
 */
#include "game/module/alliance/view/hasJoinAlliance/members/AllianceMemberContentPage.h"

#include <algorithm>
#include <any>
#include <vector>

#include "engine/display/JAlert.h"
#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/alert/JInfoSuspender.h"
#include "game/customUI/button/HelpButton.h"
#include "game/data/type/HelpInfomationType.h"
#include "game/module/alliance/logic/AllianceLogic.h"
#include "game/module/alliance/logic/AllianceMemberPageLogic.h"
#include "game/module/alliance/view/hasJoinAlliance/members/AllianceMemberListItem.h"
#include "game/net/core/LanguageText.h"
#include "runtime/app/Log.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double SIDE = 20, HEADER_HEIGHT = 70;
constexpr uint32_t LEADER = 5, ROWS = 10;
constexpr uint32_t GOLD = 0xFFE27A;
constexpr double HELP_WIDTH = 540, HELP_HEIGHT = 780;

}  // namespace

void AllianceMemberContentPage::initilize() {
    const double width = std::max(1.0, _viewWidth), height = std::max(1.0, _viewHeight);
    const double rowWidth = std::max(1.0, width - 2 * SIDE);
    // The width shared by the three text columns, which leaves out the row's button and a gap of
    // 20. The rows receive the same number, so headings and cells divide it alike.
    const double columns = std::max(1.0, rowWidth - AllianceMemberListItem::BUTTON_WIDTH - 20);
    if (auto band = engine::SkinAssets::s9("s9_titleBg", width, HEADER_HEIGHT)) {
        band->setTouchable(false);
        addChild(band);
    }
    const char* headings[] = {"member", "power", "lastLogin"};
    for (int i = 0; i < 3; ++i) {
        auto heading = engine::JTextField::line(columns / 3, HEADER_HEIGHT, 20, GOLD);
        heading->setHAlign(rt::HAlign::Left);
        heading->setTouchable(false);
        // The extra 10 equals the inset of the text inside a row. With columns of 300 the headings
        // start at 30, 130 and 230.
        heading->setX(SIDE + 10 + i * columns / 3);
        heading->setText(
            languageText(std::string("alliance.hasJoinAlliance.allianceMemberList.") + headings[i]));
        addChild(heading);
    }
    _help = std::make_shared<HelpButton>();
    _help->setName(HELP_BUTTON);
    _help->setX(width - SIDE - HelpButton::SIZE);
    _help->setY((HEADER_HEIGHT - HelpButton::SIZE) / 2);
    _helpListener = _help->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onHelp(); });
    addChild(_help);
    if (auto line = engine::SkinAssets::s9("s9_line", width, 2)) {
        line->setTouchable(false);
        line->setY(HEADER_HEIGHT + 2);
        addChild(line);
    }
    _list = std::make_shared<engine::JList>(
        width, std::max(1.0, height - HEADER_HEIGHT - 10),
        engine::rowClass<AllianceMemberListItem>(rowWidth, columns, ROW_HEIGHT), ROWS);
    _list->setLerning(static_cast<int>(SIDE));
    _list->setY(HEADER_HEIGHT + 8);
    addChild(_list);
    // Registered once the list exists; the guard in refreshList covers a refresh that runs without
    // one.
    _registration = InterFaceRegistration(this);
}

void AllianceMemberContentPage::updateMember() {
    // Several changes within a frame end in one refresh, which matters because each refresh sorts
    // and compares the whole list.
    _refresh.ask();
}

void AllianceMemberContentPage::refreshList() {
    if (!_list) return;
    const std::vector<uint32_t> order = AllianceMemberPageLogic::getInstance().getRankFCJJSortData(LEADER);
    const std::vector<std::any>& held = _list->datas();
    // With another number of members the entries can't be matched by position, so the whole data
    // is replaced. Past this point both vectors have the same size and one index serves both.
    if (order.size() != held.size()) {
        std::vector<std::any> ids;
        ids.reserve(order.size());
        for (uint32_t id : order) ids.emplace_back(id);
        _list->setDatas(std::move(ids));
        return;
    }
    // Rows are reused: an entry that names another member takes its id (and
    // its row, when it has one, is filled); a row in view is filled again
    // when it does not show its entry's member as the store now holds it.
    for (size_t i = 0; i < order.size(); ++i) {
        // With ids 7, 9, 3 held and 7, 3, 9 wanted, entries 1 and 2 are set and entry 0 is left
        // alone. An entry that holds no uint32_t is replaced as well.
        const uint32_t* id = std::any_cast<uint32_t>(&held[i]);
        if (!id || *id != order[i]) _list->setItemData(i, std::any(order[i]));
    }
    // Catches what the id comparison can't see, such as a member whose power changed without a
    // change of place. Rows out of view need no check, as they read the store when they are next
    // filled.
    const auto range = _list->range();
    for (int i = range.first; i < range.end; ++i) {
        // The cast gives null when there is no row for the index or it is of another type, and the
        // entry is then skipped.
        auto row = std::dynamic_pointer_cast<AllianceMemberListItem>(_list->getItemByIndex(i));
        if (row && !row->showsMember(order[size_t(i)]))
            _list->setItemData(size_t(i), std::any(order[size_t(i)]));
    }
}

void AllianceMemberContentPage::onHelp() {
    const auto help = HelpInfomationType::getCfgVo(HelpInfomationType::HELP_MEMBER);
    if (!help) return;
    try {
        // A failure to build the help window is logged and goes no further, so the member list
        // stays usable.
        engine::JAlert::showRender<JInfoSuspender>(engine::RenderParams{{"title", help->title},
                                                                        {"message", help->des},
                                                                        {"renderWidth", HELP_WIDTH},
                                                                        {"renderHeight", HELP_HEIGHT}});
    } catch (const std::exception& e) {
        rt::traceErrorf("alliance members: help not shown: {}", e.what());
    }
}

void AllianceMemberContentPage::dispose() {
    if (isDisposed()) return;
    // A refresh may still be pending, and its callback holds a raw this, so it is cancelled before
    // anything is torn down.
    _refresh.cancel();
    _registration.reset();
    // The flag is static and would outlive the page: left set, it would keep the rows in mail mode
    // the next time the own alliance is shown.
    AllianceLogic::allianceSend = false;
    _helpListener.reset();
    if (_help) _help->dispose();
    _help.reset();
    if (_list) _list->dispose();
    _list.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
