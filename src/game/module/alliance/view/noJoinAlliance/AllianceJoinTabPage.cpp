/*
 * Runs the paged alliance list and the name search that takes its place in the same list control.
 * The page number and the search flag live in the shared AllianceViewState, the fetched pages in
 * AllianceListRespondInfoData; the rows read the same flag to pick their store. A page button
 * changes the page number, then either draws the page from the store or requests it and leaves the
 * drawing to update. initView has to come first: update, updateAllianceSearch, onSearch and
 * onPageButton return at once without it.
 */
#include "game/module/alliance/view/noJoinAlliance/AllianceJoinTabPage.h"

#include <algorithm>

#include "engine/display/JOpenList.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/button/GreenButton.h"
#include "game/data/datas/alliancedata/AllianceListRespondInfoData.h"
#include "game/data/datas/alliancedata/AllianceSearchInfoData.h"
#include "game/module/alliance/logic/AllianceListNetLogic.h"
#include "game/module/alliance/logic/AllianceNetLogic.h"
#include "game/module/alliance/view/AllianceViewState.h"
#include "game/module/alliance/view/noJoinAlliance/AllianceJoinListItem.h"
#include "game/net/core/LanguageText.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/controls/TextInput.h"

namespace game {

namespace {

constexpr double SIDE = 20;
constexpr double SEARCH_WIDTH = 140;
constexpr double CONTROL_HEIGHT = 46;
constexpr double PAGE_BUTTON_WIDTH = 110;
constexpr double PAGE_BOX_WIDTH = 120;
// The list's rows are this much narrower than the tab.
constexpr double ROW_NARROWER = 40;
constexpr const char* PAGE_BOX_PREFIX = "页码:";
constexpr const char* SEARCH_WORD = "alliance.hasJoinAlliance.search";
constexpr const char* CANCEL_WORD = "alliance.hasJoinAlliance.cancel";
// In the order of PageButton, because initView uses one index for these captions, the control
// names, the positions and the button's meaning.
constexpr std::array<const char*, 4> PAGE_WORDS = {
    "alliance.noJoinAlliance.joinAlliance.homePage", "alliance.noJoinAlliance.joinAlliance.prePage",
    "alliance.noJoinAlliance.joinAlliance.nextPage", "alliance.noJoinAlliance.joinAlliance.endPage"};

AllianceListRespondInfoData& pages() {
    return AllianceListRespondInfoData::getInstance();
}

AllianceViewState& state() {
    return AllianceViewState::getInstance();
}

}  // namespace

void AllianceJoinTabPage::initView() {
    if (_inited) return;
    _inited = true;
    const double width = std::max(1.0, _viewWidth), height = std::max(1.0, _viewHeight);
    _input = std::make_shared<rt::TextInput>();
    // At a width of 640 the input gets 640 - 60 - 140 = 440 and runs from 20 to 460; the search
    // button follows from 480 to 620, leaving 20 at each side and between them.
    const double inputWidth = std::max(1.0, width - 3 * SIDE - SEARCH_WIDTH);
    _input->setBackgroundSkin(engine::SkinAssets::s9("s9_shuzhixianshi", inputWidth, CONTROL_HEIGHT));
    _input->setSize(inputWidth, CONTROL_HEIGHT);
    _input->setMaxChars(SEARCH_CHARS);
    _input->setColor(0x000000);
    _input->setFontSize(22);
    _input->setPadding(8, 6, 4, 8);
    _input->setName(INPUT_NAME);
    _input->setX(SIDE);
    _input->setY((BAR_HEIGHT - CONTROL_HEIGHT) / 2);
    addChild(_input);
    _search = std::make_shared<GreenButton>(languageText(SEARCH_WORD), SEARCH_WIDTH, CONTROL_HEIGHT);
    _search->setName(SEARCH_NAME);
    _search->setX(width - SIDE - SEARCH_WIDTH);
    _search->setY(_input->y());
    _searchListener =
        _search->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onSearch(); });
    addChild(_search);

    // First and previous on the left, next and last on the right, the page number between; the
    // bar runs under the search bar, since the list's rows past its clip would lie under one below.
    const double barY = BAR_HEIGHT + (BAR_HEIGHT - CONTROL_HEIGHT) / 2;
    const double centre = width / 2;
    // At a width of 640 the buttons start at 30, 145, 385 and 500 and the box covers 260 to 380,
    // which leaves gaps of 5 throughout.
    const std::array<double, 4> xs = {centre - PAGE_BOX_WIDTH / 2 - 2 * PAGE_BUTTON_WIDTH - 10,
                                      centre - PAGE_BOX_WIDTH / 2 - PAGE_BUTTON_WIDTH - 5,
                                      centre + PAGE_BOX_WIDTH / 2 + 5,
                                      centre + PAGE_BOX_WIDTH / 2 + PAGE_BUTTON_WIDTH + 10};
    for (size_t i = 0; i < _pageButtons.size(); ++i) {
        auto button =
            std::make_shared<GreenButton>(languageText(PAGE_WORDS[i]), PAGE_BUTTON_WIDTH, CONTROL_HEIGHT);
        button->setName(PAGE_BUTTON_NAMES[i]);
        button->setX(xs[i]);
        button->setY(barY);
        // Which buttons make sense depends on the number of pages, so all stay hidden until
        // layOutPageBar knows it.
        button->setVisible(false);
        const auto which = static_cast<PageButton>(i);
        _pageListeners[i] = button->addEventListener(rt::PackButton::TRIGGERED,
                                                     [this, which](rt::Event&) { onPageButton(which); });
        addChild(button);
        _pageButtons[i] = button;
    }
    _pageBox = engine::JTextField::line(PAGE_BOX_WIDTH, CONTROL_HEIGHT, 20);
    _pageBox->setText(std::string(PAGE_BOX_PREFIX) + "1");
    _pageBox->setX(centre - PAGE_BOX_WIDTH / 2);
    _pageBox->setY(barY);
    _pageBox->setVisible(false);
    addChild(_pageBox);

    state().pageIndex = 0;
    // The request is given only a row count, so the page it is for is put in queryIndex
    // beforehand, here and in onPageButton.
    pages().queryIndex = 0;
    // The total is not known yet, so a full page is asked for.
    AllianceListNetLogic::allianceListReply(PAGE_SIZE);

    _registration = InterFaceRegistration(this);
    const double rowWidth = std::max(1.0, width - ROW_NARROWER);
    _list = std::make_shared<engine::JOpenList>(
        [rowWidth] { return engine::JOpenListItem::create<AllianceJoinListItem>(rowWidth); });
    _list->setGap(0);
    _list->setX(ROW_NARROWER / 2);
    // The list starts under both bars, at 120, and its visible height is shorter by the same
    // amount.
    _list->setY(2 * BAR_HEIGHT);
    _list->setVisibeRect(rowWidth, std::max(1.0, height - 2 * BAR_HEIGHT));
    addChild(_list);
    _empty = engine::JTextField::line(rowWidth, 40, 22);
    _empty->setX(ROW_NARROWER / 2);
    _empty->setY(2 * BAR_HEIGHT + 40);
    _empty->setVisible(false);
    addChild(_empty);
}

void AllianceJoinTabPage::showIds(std::vector<std::any> ids) {
    if (_list) _list->setDatas(std::move(ids));
}

void AllianceJoinTabPage::update() {
    if (!_inited) return;
    auto& store = pages();
    // With no pages to show, the message replaces the rows and the page bar is left as it is.
    if (store.pageSlots() == 0 || store.totalIndex == 0) {
        _empty->setText(languageText("alliance.noJoinAlliance.joinAlliance.joinNoAllianceDes"));
        _empty->setVisible(true);
        showIds({});
        return;
    }
    const int32_t index = state().pageIndex;
    layOutPageBar(index);
    store.pushIndex(index);
    _empty->setVisible(false);
    std::vector<std::any> ids;
    // A page the store does not hold gives null, and the list is then emptied.
    if (const auto* page = store.getData(index)) ids.assign(page->begin(), page->end());
    showIds(std::move(ids));
}

// The index counts from 0 and the box from 1. With three pages, index 0 shows 1 and only the next
// and last buttons, index 1 shows 2 and all four, index 2 shows 3 and only first and previous. A
// single page shows no buttons.
void AllianceJoinTabPage::layOutPageBar(int32_t index) {
    const int32_t last = pages().totalIndex - 1;
    _pageBoxShown = true;
    _pageBox->setVisible(true);
    _pageBox->setText(std::string(PAGE_BOX_PREFIX) + std::to_string(index + 1));
    const bool atFirst = index <= 0, atLast = index >= last;
    _pageButtons[FIRST]->setVisible(!atFirst);
    _pageButtons[PREVIOUS]->setVisible(!atFirst);
    _pageButtons[NEXT]->setVisible(!atLast);
    _pageButtons[LAST]->setVisible(!atLast);
}

void AllianceJoinTabPage::showPageBar(bool shown) {
    if (!shown) {
        // _pageBoxShown stays set while the bar is hidden, which is what lets it come back after a
        // search.
        for (auto& button : _pageButtons) button->setVisible(false);
        _pageBox->setVisible(false);
        return;
    }
    // Only once a page was shown; before, the bar stays hidden.
    if (_pageBoxShown && pages().totalIndex > 0) layOutPageBar(state().pageIndex);
}

void AllianceJoinTabPage::onPageButton(PageButton button) {
    if (!_inited) return;
    auto& store = pages();
    const int32_t last = store.totalIndex - 1;
    if (last < 0) return;
    int32_t index = state().pageIndex;
    switch (button) {
        case FIRST:
            index = 0;
            break;
        case PREVIOUS:
            index -= 1;
            break;
        case NEXT:
            index += 1;
            break;
        case LAST:
            index = last;
            break;
    }
    // Keeps a step past either end on the end page: with three pages, next from index 2 gives 3
    // and is brought back to 2.
    index = std::clamp(index, 0, last);
    state().pageIndex = index;
    layOutPageBar(index);
    store.queryIndex = index;
    // True means the store can serve the page, so it is drawn at once without a request.
    if (store.pushIndex(index)) {
        update();
        return;
    }
    // The list keeps the previous page under the new number until the reply is in.
    const int32_t wanted = index == last ? store._totalNum - index * PAGE_SIZE : PAGE_SIZE;
    // With 23 alliances the last page, index 2, asks for 23 - 20 = 3 and the others for 10. The
    // clamp keeps the count within a page even if the total and the number of pages disagree.
    AllianceListNetLogic::allianceListReply(static_cast<uint32_t>(std::clamp(wanted, 0, PAGE_SIZE)));
}

void AllianceJoinTabPage::setSearchCaption(bool cancel) {
    _search->setText(languageText(cancel ? CANCEL_WORD : SEARCH_WORD));
}

void AllianceJoinTabPage::onSearch() {
    if (!_inited) return;
    const std::string text = _input->text();
    // A reference, so the toggle below changes the shared flag that the rows read in recordOf.
    bool& searching = state().isSearch;
    // An empty input starts no search, but while searching the button still has to work as cancel.
    if (text.empty() && !searching) return;
    searching = !searching;
    if (searching) {
        _inputListener =
            _input->addEventListener(rt::ControlEvents::CHANGE, [this](rt::Event&) { onInputChange(); });
        showPageBar(false);
        setSearchCaption(true);
        // Remembered so that onInputChange can tell an edited text from the one whose results are
        // shown.
        _searched = text;
        AllianceNetLogic::searchAllianceCheck(text);
        return;
    }
    // Dropped before the input is emptied below: a change event from that would reach
    // onInputChange, which takes an empty text as still searching and would set the flag again.
    _inputListener.reset();
    // The flag is already false here, so the rows look their ids up in the page store again.
    update();
    showPageBar(true);
    _input->setText("");
    _searched.clear();
    setSearchCaption(false);
}

// Decides what the next tap of the button does. After a search for "abc", typing "abcd" clears the
// flag and the tap searches the new text; going back to "abc", or emptying the input, sets it
// again and the tap cancels.
void AllianceJoinTabPage::onInputChange() {
    const std::string text = _input->text();
    const bool same = text.empty() || text == _searched;
    state().isSearch = same;
    setSearchCaption(same);
}

void AllianceJoinTabPage::updateAllianceSearch() {
    if (!_inited) return;
    // The message may still stand from an empty page or an earlier search without results.
    _empty->setVisible(false);
    const auto& found = AllianceSearchInfoData::getInstance().list();
    if (found.empty()) {
        _empty->setText(languageText("alliance.noJoinAlliance.joinAlliance.joinNoSeachAllianceDes"));
        _empty->setVisible(true);
    }
    std::vector<std::any> ids;
    // The row's setData accepts only an int32_t inside the any; an unsigned id put in as it is
    // would leave the row empty.
    for (uint32_t id : found) ids.emplace_back(static_cast<int32_t>(id));
    showIds(std::move(ids));
}

void AllianceJoinTabPage::dispose() {
    if (isDisposed()) return;
    // The flag outlives this tab; left set, the rows of the next one would look for their page ids
    // in the search store.
    state().isSearch = false;
    // Ends the store's notifications before the controls that update and updateAllianceSearch
    // write to are released.
    _registration.reset();
    _inputListener.reset();
    _searchListener.reset();
    for (auto& listener : _pageListeners) listener.reset();
    pages().clear();
    if (_list) _list->dispose();
    _list.reset();
    _pageButtons = {};
    _search.reset();
    _input.reset();
    _pageBox.reset();
    _empty.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
