/*
 * Builds the search bar and the result list, sends the typed text as a request and lists the ids
 * found in the data stores once an answer is announced. `onSearch` only sends; the list is filled
 * later, through `updateSearch` or `updateAllianceSearch`. `_subType` selects the request, and the
 * same number goes into the settings shared with the rows, so that they look their ids up in the
 * matching store. Until `initilize` has run, a search does nothing.
 */
#include "game/module/more/view/search/SearchPage.h"

#include <algorithm>

#include "engine/display/JList.h"
#include "engine/display/SkinAssets.h"
#include "game/common/PlayNetLogic.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/Jline.h"
#include "game/data/datas/SearchPlayInfoData.h"
#include "game/data/datas/alliancedata/AllianceSearchInfoData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/alliance/logic/AllianceNetLogic.h"
#include "game/module/more/view/search/SearchListItem.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/controls/TextInput.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

// The more menu's kind of player search (every player, by name).
constexpr uint32_t SEARCH_RANGE = 1;
constexpr double SIDE = 20;

}  // namespace

std::string SearchPage::placeholder() const {
    return TypeTexts::word("more.maxSearchChar");
}

void SearchPage::initilize() {
    // At a view width of 640 the field gets 640 - 40 - 75 - 10 = 515; the button then starts at
    // 545 and ends at 620, one `SIDE` short of the edge.
    const double inputWidth = std::max(1.0, _viewWidth - 2 * SIDE - BUTTON_WIDTH - 10);
    const double barY = 10;
    _input = std::make_shared<rt::TextInput>();
    _input->setName(INPUT_NAME);
    _input->setBackgroundSkin(engine::SkinAssets::s9("s9_shuzhixianshi", inputWidth, BAR_HEIGHT - 10));
    _input->setSize(inputWidth, BAR_HEIGHT - 10);
    auto magnifier = engine::SkinAssets::image("img_fangdajing");
    // Leaves 6 on either side of the magnifier, which starts 6 into the field.
    const double textLeft = magnifier ? magnifier->width() + 12 : 10;
    _input->setPadding(0, 8, 0, textLeft);
    _input->setFontSize(20);
    _input->setColor(0x49200C);
    _input->setPromptColor(0x7D6A50);
    _input->setTextAlign(rt::HAlign::Left);
    _input->setMaxChars(MAX_CHARS);
    _input->setIsEditable(true);
    _input->setPrompt(placeholder());
    _input->setX(SIDE);
    _input->setY(barY);
    addChild(_input);
    // Added after the field so that it is drawn over it, and not touchable so that it takes no
    // taps meant for the field.
    if (magnifier) {
        magnifier->setX(SIDE + 6);
        magnifier->setY(barY + (BAR_HEIGHT - 10 - magnifier->height()) / 2);
        magnifier->setTouchable(false);
        addChild(magnifier);
    }
    _button = std::make_shared<GreenButton>(TypeTexts::word("alliance.hasJoinAlliance.search"), BUTTON_WIDTH,
                                            BAR_HEIGHT - 10);
    _button->setName(BUTTON_NAME);
    _button->setX(SIDE + inputWidth + 10);
    _button->setY(barY);
    addChild(_button);
    _listeners.emplace_back(
        _button->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onSearch(); }));
    auto line = std::make_shared<Jline>(_viewWidth - 2 * SIDE);
    line->setX(SIDE);
    line->setY(barY + BAR_HEIGHT + 2);
    line->setTouchable(false);
    addChild(line);
    const double listY = barY + BAR_HEIGHT + 12;
    // A row copies the width when it is made, so this has to be set before the list can make one.
    _rowSettings->_w = _viewWidth - 2 * SIDE;
    _list = std::make_shared<engine::JList>(
        _viewWidth, std::max(1.0, _viewHeight - listY),
        engine::rowClass<SearchListItem>(std::shared_ptr<const SearchListItem::Settings>(_rowSettings)));
    _list->setGap(0);
    _list->setLerning(int(SIDE));
    _list->setY(listY);
    addChild(_list);
    // Registered last, so that an answer finds the list already in place.
    _registration = InterFaceRegistration(this);
}

void SearchPage::setSubType(int value) {
    // `_subType` starts at -1, so the first call with 0 takes effect too.
    if (value == _subType) return;
    _subType = value;
    // Rows read this at their next `setData`, so it changes before ids of the new kind are handed
    // out.
    _rowSettings->_type = value;
    if (_list) _list->setDatas({});
    if (_input) _input->setText("");
    _lastSearched.clear();
}

bool SearchPage::holdsPlaceholder() const {
    const std::string text = _input ? _input->text() : "";
    // A field whose text equals the placeholder counts as empty, so that exact text cannot be
    // searched.
    return text.empty() || text == placeholder();
}

void SearchPage::onSearch() {
    if (!_input || holdsPlaceholder()) return;
    const std::string text = _input->text();
    if (text == _lastSearched) return;
    // Noted on sending, without waiting for an answer: searching "ab", "ab", "cd", "ab" sends
    // three requests.
    _lastSearched = text;
    if (_subType == 0)
        PlayNetLogic::queryUserNameInfo(text, SEARCH_RANGE);
    else
        AllianceNetLogic::searchAllianceCheck(text);
}

// The argument goes unused: the ids come from the stores, which have to be filled before this
// call.
void SearchPage::updateSearch(const SearchUserReciveVo&) {
    if (_subType == 0)
        showPlayers();
    else
        showAlliances();
}

void SearchPage::updateAllianceSearch() {
    showAlliances();
}

void SearchPage::showPlayers() {
    if (!_list) return;
    std::vector<std::any> ids;
    // The rows cast to `uint32_t`, so the ids must go in as exactly that type.
    for (uint32_t id : SearchPlayInfoData::getInstance().listTotal()) ids.emplace_back(id);
    _list->setDatas(std::move(ids));
}

void SearchPage::showAlliances() {
    if (!_list) return;
    std::vector<std::any> ids;
    for (uint32_t id : AllianceSearchInfoData::getInstance().list()) ids.emplace_back(id);
    _list->setDatas(std::move(ids));
}

void SearchPage::dispose() {
    // Goes first, so that no answer reaches a page half taken down.
    _registration.reset();
    _listeners.clear();
    if (_list) _list->dispose();
    _list.reset();
    _input.reset();
    _button.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
