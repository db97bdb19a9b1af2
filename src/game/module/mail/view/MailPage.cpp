/*
 * Draws the mail list on view and turns ticks and button presses into store changes and requests.
 * The mails and their selection are kept in MailData; the page holds only which list it shows.
 * _type picks that list and _tab the tab behind it, and the two differ only while _type is TYPE_5,
 * the search results. changeType and the start of a search switch this state without drawing, and
 * redraw later copies the ids out of the store. Whenever the selection bar comes or goes, fitList
 * resizes the list to match.
 */
#include "game/module/mail/view/MailPage.h"

#include <algorithm>

#include "engine/display/JAlert.h"
#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/customUI/button/GreenButton.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/mail/data/MailData.h"
#include "game/module/mail/logic/MailNetLogic.h"
#include "game/module/mail/view/MailListItem.h"
#include "game/module/mail/view/MailOperation.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/controls/TextInput.h"
#include "runtime/display/Sprite.h"

namespace game {

namespace {

constexpr double SEARCH_HEIGHT = 70, LIST_INSET = 15, MORE_HEIGHT = 60;
constexpr const char* SEARCH = "alliance.hasJoinAlliance.search";
constexpr const char* CANCEL = "alliance.hasJoinAlliance.cancel";

MailData& store() {
    return MailData::getInstance();
}

}  // namespace

MailPage::MailPage(double viewWidth, double viewHeight) : engine::ViewBaseSkin(viewWidth, viewHeight) {}

// Builds the widgets once. It calls shared_from_this, so the page must already be owned by a
// shared_ptr; this work cannot move into the constructor.
void MailPage::initilize() {
    const double width = viewWidth();
    _searchBar = std::make_shared<rt::Sprite>();
    addChild(_searchBar);
    // The three insets are the left margin, the gap and the right margin. At a width of 640 the
    // input is 640 - 150 - 45 = 445 wide and ends at 460, and the button runs from 475 to 625.
    const double buttonWidth = 150;
    _searchInput = std::make_shared<rt::TextInput>();
    _searchInput->setName("mailSearchInput");
    _searchInput->setBackgroundSkin(
        engine::SkinAssets::s9("s9_TextBg1", std::max(1.0, width - buttonWidth - 3 * LIST_INSET), 56));
    _searchInput->setSize(std::max(1.0, width - buttonWidth - 3 * LIST_INSET), 56);
    _searchInput->setPadding(0, 12, 0, 12);
    _searchInput->setFontSize(24);
    _searchInput->setColor(0xFFFFFF);
    _searchInput->setTextAlign(rt::HAlign::Left);
    _searchInput->setMaxChars(SEARCH_CHARS);
    _searchInput->setX(LIST_INSET);
    _searchInput->setY(7);
    _searchBar->addChild(_searchInput);
    _searchButton = std::make_shared<GreenButton>(TypeTexts::word(SEARCH), buttonWidth, 56);
    _searchButton->setName("mailSearch");
    _searchButton->setX(width - LIST_INSET - buttonWidth);
    _searchButton->setY(7);
    _searchBar->addChild(_searchButton);

    const double listWidth = std::max(1.0, width - 2 * LIST_INSET);
    std::weak_ptr<MailPage> weak = std::static_pointer_cast<MailPage>(shared_from_this());
    // The list keeps this factory and the page keeps the list, so a strong pointer here would tie
    // them in a cycle. A row takes the page's type when it is made; redraw hands later types to
    // rows that already exist.
    auto makeRow = [weak, listWidth]() -> std::shared_ptr<engine::JOpenListItem> {
        auto self = weak.lock();
        return engine::JOpenListItem::create<MailListItem>(listWidth, self ? self->_type : 1,
                                                           [weak](MailListInfoVo& ticked) {
                                                               if (auto page = weak.lock())
                                                                   page->onRowSelected(ticked);
                                                           });
    };
    // The height of 1 only lasts until placeList calls fitList at the end of this method.
    _list = std::make_shared<engine::JList>(listWidth, 1, makeRow);
    _list->setName("mailList");
    _list->setX(LIST_INSET);
    addChild(_list);
    // Not added to the page: redraw hangs it under the last row when the store has more mails than
    // are drawn.
    _more = std::make_shared<GreenButton>(TypeTexts::word("mail.mail8"), listWidth / 3, MORE_HEIGHT);
    _more->setName("mailLoadMore");
    _empty = std::make_shared<engine::JTextField>(listWidth, 60, TypeTexts::word("mail.mail9"), 0xF1E4C4);
    _empty->setFontSize(26);
    _empty->setHAlign(rt::HAlign::Center);
    _empty->setTouchable(false);
    _empty->setX(LIST_INSET);
    addChild(_empty);
    _operation =
        engine::ViewBaseSkin::create<MailOperation>(width, MailOperation::Steps{[weak] {
                                                                                    if (auto p = weak.lock())
                                                                                        p->onSelectAll();
                                                                                },
                                                                                [weak] {
                                                                                    if (auto p = weak.lock())
                                                                                        p->onDelete();
                                                                                },
                                                                                [weak] {
                                                                                    if (auto p = weak.lock())
                                                                                        p->onRead();
                                                                                },
                                                                                [weak] {
                                                                                    if (auto p = weak.lock())
                                                                                        p->clearSelection();
                                                                                }});
    _operation->setY(std::max(0.0, viewHeight() - MailOperation::HEIGHT));
    _operation->setVisible(false);
    addChild(_operation);

    // These handlers hold a plain this, which is why dispose drops the listeners before anything
    // else.
    _listeners.emplace_back(
        _searchButton->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onSearch(); }));
    _listeners.emplace_back(
        _searchInput->addEventListener(rt::ControlEvents::CHANGE, [this](rt::Event&) { onSearchEdit(); }));
    _listeners.emplace_back(
        _more->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { loadMore(); }));
    // Must come last, since it moves the list, the empty text and the search bar and reads whether
    // the selection bar is visible.
    placeList();
}

// Leaves room for the search bar on the received tab only. It goes by _tab, not _type, so the bar
// stays while search results show.
void MailPage::placeList() {
    const bool search = _tab == MailData::TYPE_1;
    _searchBar->setVisible(search);
    const double top = search ? SEARCH_HEIGHT : 0;
    _list->setY(top);
    fitList();
    _empty->setY(top + 40);
}

// Switches the state but does not redraw; the caller then calls update or asks for the list. While
// results show, _type is 5, so even the tab the search began on counts as a change.
void MailPage::changeType(uint32_t type) {
    if (type == _type || type < MailData::TYPE_1 || type > MailData::TYPE_4) return;
    _type = type;
    _tab = type;
    _operation->setType(type);
    // When the text was edited after a search, onSearchEdit has already cleared _searching and put
    // the search label back.
    if (_searching) {
        // A search belongs to the received tab; another tab ends it, keeping the text.
        _searching = false;
        _searchButton->setText(TypeTexts::word(SEARCH));
    }
    placeList();
}

// The selection is cleared in the store before redraw, so the rows are filled from mails that are
// no longer ticked. Before initilize and after dispose there is no list and nothing happens.
void MailPage::update() {
    if (!_list) return;
    hideOperation();
    store().selectedAll(_type, false);
    redraw();
}

void MailPage::redraw() {
    if (!_list) return;
    const auto* ids = store().getCurrentList(_type);
    std::vector<std::any> values;
    // The store may have no list for this type yet, which draws no rows. An id that does not parse
    // as a number is skipped.
    if (ids)
        for (const auto& id : *ids)
            if (auto mailId = UInt64::parse(id)) values.emplace_back(*mailId);
    const uint32_t total = store().getTypeTotal(_type);
    const size_t drawn = values.size();
    // Rows already made still carry the type of the former tab, so they get the new one before the
    // new ids.
    for (const auto& row : _list->items())
        if (auto* mail = dynamic_cast<MailListItem*>(row.get())) mail->setType(_type);
    _list->setDatas(std::move(values));
    // With 45 mails in total and 20 drawn the button shows; at 45 of 45 it goes. Search results
    // never get it, because loadMore has no page counter for them.
    const bool more = _type != MailData::TYPE_5 && total > drawn;
    if (_more->parent()) _more->removeFromParent();
    _list->addLastChild(more ? _more : nullptr, 30);
    if (more) _more->setX((_list->width() - _more->width()) / 2);
    // Both must be 0, so the text stays hidden while the store reports mails that have not been
    // loaded yet.
    _empty->setVisible(total == 0 && drawn == 0);
}

// For a full selection the count is the tab's total, which can exceed the rows loaded so far;
// otherwise it is the number of ticked mails.
void MailPage::showOperation(bool isTotal) {
    const uint32_t count = isTotal ? store().getTypeTotal(_type) : store().getTypeState(_type, true);
    _operation->setType(_type);
    _operation->setSelected(count, isTotal);
    _operation->setVisible(true);
    fitList();
}

void MailPage::hideOperation() {
    if (!_operation) return;
    _operation->setVisible(false);
    fitList();
}

// In a page 800 high on the received tab, the list starts at 70 and gets 730, or 640 with the 90
// high bar showing. The floor of 1 keeps the height positive on a very small page.
void MailPage::fitList() {
    // The bar stands over the list's foot; the list ends above it, so that no row hides under it.
    const double top = _list->y();
    const double bar = _operation->visible() ? MailOperation::HEIGHT : 0;
    _list->setSize(_list->width(), std::max(1.0, viewHeight() - top - bar));
}

void MailPage::clearSelection() {
    update();
}

// Drops the selection first, then asks for the next page only if the store's total exceeds what is
// held.
void MailPage::loadMore() {
    clearSelection();
    const auto* ids = store().getCurrentList(_type);
    const size_t drawn = ids ? ids->size() : 0;
    // The type test also guards the index below, since _pages has four entries and type 5 would
    // fall outside it.
    if (_type > MailData::TYPE_4 || store().getTypeTotal(_type) <= drawn) return;
    // The counters start at 1, the page a tab opens with, so the first press asks for page 2.
    const uint32_t next = ++_pages[_type - 1];
    MailNetLogic::queryMailList(_type, next);
}

// Runs after the tick has reached the store, so the count already includes the mail just ticked.
// With a limit of 20, the 21st tick brings the alert and is taken back.
void MailPage::onRowSelected(MailListInfoVo& ticked) {
    const uint32_t selected = store().getTypeState(_type, true);
    if (selected == 0) return hideOperation();
    if (selected > Max_Selected) {
        engine::JAlert::show(
            TypeTexts::word("alert.title.hint"),
            TypeTexts::word("mail.mail5") + std::to_string(Max_Selected) + TypeTexts::word("vip.ge"),
            engine::JAlert::OK);
        // The mails the player chose stay selected: the bar's delete must never take one not ticked.
        ticked.isSelected = false;
    }
    // Counts again, so a tick taken back above is not in the number shown.
    showOperation();
}

// Acts as a toggle: state 2 is treated as everything selected already, and then the press clears
// the selection.
void MailPage::onSelectAll() {
    if (store().getTypeState(_type) == 2) {
        clearSelection();
        return;
    }
    store().selectedAll(_type, true);
    redraw();
    showOperation(true);
}

// With the select-all box ticked the request carries only the type, so it is not limited to the
// loaded mails; otherwise it carries the ids of the ticked ones. onRead makes the same choice.
void MailPage::onDelete() {
    if (_operation->isAll())
        MailNetLogic::deleteAllMail(_type);
    else
        MailNetLogic::deleteMail(store().getSelectedList(_type));
    engine::ButtonCoolDownManager::getInstatnce().coolDown(CdFlag::MAIL);
}

void MailPage::onRead() {
    if (_operation->isAll())
        MailNetLogic::flagReadAll(_type);
    else
        MailNetLogic::flagRead(store().getSelectedList(_type));
    engine::ButtonCoolDownManager::getInstatnce().coolDown(CdFlag::MAIL);
}

// One button both starts and cancels a search, and _searching tells which the press means. An
// empty text starts nothing.
void MailPage::onSearch() {
    const std::string text = _searchInput->text();
    if (!_searching) {
        if (text.empty()) return;
        _searching = true;
        // Results of an earlier search are dropped first, so they cannot mix with the new ones.
        store().removeAll(MailData::TYPE_5);
        _searchButton->setText(TypeTexts::word(CANCEL));
        _searched = text;
        _type = MailData::TYPE_5;
        _operation->setType(_type);
        MailNetLogic::search(text);
        return;
    }
    _searching = false;
    // _type must leave TYPE_5 before the input is emptied. If emptying it raises CHANGE,
    // onSearchEdit then returns at once; otherwise the empty text would set _searching again.
    _type = _tab;
    _operation->setType(_type);
    _searched.clear();
    _searchInput->setText("");
    _searchButton->setText(TypeTexts::word(SEARCH));
    update();
}

// Decides what the next press does while results show. After a search for "Anna", typing "Annab"
// turns the button back to search; returning to "Anna" or emptying the field makes it cancel
// again. _searching can therefore be false while results are still on view.
void MailPage::onSearchEdit() {
    if (_type != MailData::TYPE_5) return;
    const std::string text = _searchInput->text();
    _searching = text.empty() || text == _searched;
    _searchButton->setText(TypeTexts::word(_searching ? CANCEL : SEARCH));
}

void MailPage::dispose() {
    _listeners.clear();
    // The button has a parent only while redraw has hung it in the list. Without one, no parent
    // can dispose it, so it is done here.
    if (_more && !_more->parent()) _more->dispose();
    _more.reset();
    _list.reset();
    _operation.reset();
    _empty.reset();
    _searchInput.reset();
    _searchButton.reset();
    _searchBar.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
