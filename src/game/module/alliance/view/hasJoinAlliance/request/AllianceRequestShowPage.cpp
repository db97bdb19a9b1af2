/*
 * Runs a search row and one list of player ids whose content depends on the current sub type.
 * setSubType empties the list, passes the new kind to the rows through the shared settings, and
 * then either shows the search row or asks for the applicants or invitations. Replies come back
 * through update, which reads the matching store and refills the list. initilize has to run first,
 * because setSubType and update do nothing until the list exists.
 */
#include "game/module/alliance/view/hasJoinAlliance/request/AllianceRequestShowPage.h"

#include <algorithm>

#include "engine/display/JOpenList.h"
#include "engine/display/SkinAssets.h"
#include "game/common/PlayNetLogic.h"
#include "game/customUI/button/GreenButton.h"
#include "game/data/datas/SearchPlayInfoData.h"
#include "game/module/alliance/data/AllianceRequestListData.h"
#include "game/module/alliance/logic/AllianceNetLogic.h"
#include "game/module/alliance/view/hasJoinAlliance/request/AllianceRequestListItem.h"
#include "game/net/core/LanguageText.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/controls/TextInput.h"
#include "runtime/display/Image.h"
#include "runtime/display/Sprite.h"

namespace game {

namespace {

constexpr double SIDE = 16, CONTROL_HEIGHT = 50, SEARCH_WIDTH = 140, MAGNIFIER = 40;

AllianceRequestListData& requests() {
    return AllianceRequestListData::getInstance();
}

}  // namespace

void AllianceRequestShowPage::initilize() {
    const double width = std::max(1.0, _viewWidth);
    _placeholder = languageAttribute("alliance.hasJoinAlliance.sendInvite", "name");
    _searchRow = std::make_shared<rt::Sprite>();
    addChild(_searchRow);
    const double y = (SEARCH_HEIGHT - CONTROL_HEIGHT) / 2;
    if (auto magnifier = engine::SkinAssets::image("img_fangdajing")) {
        magnifier->setTouchable(false);
        magnifier->setWidth(MAGNIFIER);
        magnifier->setHeight(MAGNIFIER);
        magnifier->setX(SIDE);
        magnifier->setY((SEARCH_HEIGHT - MAGNIFIER) / 2);
        _searchRow->addChild(magnifier);
    }
    const double inputX = SIDE + MAGNIFIER + 8;
    // At a width of 600 the input starts at 64 and is 600 - 64 - 32 - 140 = 364 wide, so it ends
    // at 428, one SIDE before the search button at 444.
    const double inputWidth = std::max(1.0, width - inputX - 2 * SIDE - SEARCH_WIDTH);
    _input = std::make_shared<rt::TextInput>();
    _input->setBackgroundSkin(engine::SkinAssets::s9("s9_shuzhixianshi", inputWidth, CONTROL_HEIGHT));
    _input->setSize(inputWidth, CONTROL_HEIGHT);
    _input->setMaxChars(SEARCH_CHARS);
    _input->setColor(0x000000);
    _input->setPromptColor(0x808080);
    _input->setFontSize(22);
    _input->setPadding(8, 6, 4, 8);
    _input->setTextAlign(rt::HAlign::Left);
    // The placeholder shows while the field is empty and unfocused; it is never searched.
    _input->setPrompt(_placeholder);
    _input->setName(INPUT_NAME);
    _input->setX(inputX);
    _input->setY(y);
    _searchRow->addChild(_input);
    _search = std::make_shared<GreenButton>(languageText("alliance.hasJoinAlliance.search"), SEARCH_WIDTH,
                                            CONTROL_HEIGHT);
    _search->setName(SEARCH_NAME);
    _search->setX(width - SIDE - SEARCH_WIDTH);
    _search->setY(y);
    _searchRow->addChild(_search);
    // The handlers capture this, so their handles are kept in _listeners and dropped in dispose
    // before the controls are released.
    _listeners.push_back(
        _input->addEventListener(rt::ControlEvents::FOCUS_IN, [this](rt::Event&) { _input->setPrompt(""); }));
    _listeners.push_back(_input->addEventListener(rt::ControlEvents::FOCUS_OUT,
                                                  [this](rt::Event&) { _input->setPrompt(_placeholder); }));
    _listeners.push_back(
        _search->addEventListener(rt::ControlEvents::TRIGGERED, [this](rt::Event&) { onSearch(); }));
    // Set before the list is made, since a row copies its width in its constructor and would miss
    // a later change.
    _rowSettings->_w = std::max(1.0, width - 2 * SIDE);
    _list = std::make_shared<engine::JOpenList>(engine::rowClass<AllianceRequestListItem>(
        std::shared_ptr<const AllianceRequestListItem::Settings>(_rowSettings)));
    _list->setGap(4);
    _list->setX(SIDE);
    addChild(_list);
    placeList(true);
    // Registered last, so that a notice finds the page fully built.
    _registration = InterFaceRegistration(this);
}

bool AllianceRequestShowPage::searchShown() const {
    return _searchRow && _searchRow->visible();
}

// Hiding the search row gives its height to the list: in a view 500 high the list gets 430 below
// the row and 500 without it.
void AllianceRequestShowPage::placeList(bool belowSearch) {
    if (!_list) return;
    const double top = belowSearch ? SEARCH_HEIGHT : 0;
    _searchRow->setVisible(belowSearch);
    _list->setY(top);
    _list->setVisibeRect(std::max(1.0, _viewWidth - 2 * SIDE), std::max(1.0, _viewHeight - top));
}

void AllianceRequestShowPage::setSubType(uint32_t value) {
    if (value == _subType || !_list) return;
    // Stored before update is called, because update drops a type that differs from _subType.
    _subType = value;
    _rowSettings->_type = value;
    requests().clearAlliance();
    // Clears the former tab's players at once instead of leaving them until the reply: an empty
    // record gives an empty search result, and the other two kinds read the store that was just
    // cleared.
    update(static_cast<int32_t>(value), {});
    if (value == AllianceRequestListItem::FOUND) {
        placeList(true);
        return;
    }
    // At most one of the two flags is true, and both are set before the query is sent.
    requests().shengqinren = value == AllianceRequestListItem::APPLICANTS;
    requests().yiyaoqing = value == AllianceRequestListItem::INVITED;
    AllianceNetLogic::queryAllianceRequestList();
    _input->setText("");
    _input->setPrompt(_placeholder);
    // Forgetting the last name lets the same search be sent again after a return to the first tab,
    // whose list has been emptied meanwhile.
    _searched.clear();
    placeList(false);
}

// Sends nothing for an empty field, for text equal to the placeholder, or for the name searched
// last, so repeated taps on one name make a single request.
void AllianceRequestShowPage::onSearch() {
    if (!_input) return;
    const std::string text = _input->text();
    if (text.empty() || text == _placeholder || text == _searched) return;
    _searched = text;
    PlayNetLogic::queryUserNameInfo(text, SEARCH_RANGE);
}

// A reply for a tab that has been left carries another type and is dropped, so it can't replace
// the list now shown.
void AllianceRequestShowPage::update(int32_t type, const std::any& record) {
    if (type != static_cast<int32_t>(_subType) || !_list) return;
    switch (type) {
        case PLAYER_SEARCH:
            // The record is tested for presence alone; the found ids come from the search store.
            show(record.has_value() ? SearchPlayInfoData::getInstance().list() : std::vector<uint32_t>{});
            return;
        case APPLICATIONS:
            show(requests().list());
            return;
        case INVITATIONS:
            show(requests().alliancelist());
            return;
        default:
            return;
    }
}

void AllianceRequestShowPage::show(const std::vector<uint32_t>& ids) {
    // The elements hold uint32_t, the exact type an any_cast on them has to name.
    _list->setDatas(std::vector<std::any>(ids.begin(), ids.end()));
}

void AllianceRequestShowPage::dispose() {
    if (isDisposed()) return;
    _registration.reset();
    _listeners.clear();
    if (_list) _list->dispose();
    _list.reset();
    _input.reset();
    _search.reset();
    _searchRow.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
