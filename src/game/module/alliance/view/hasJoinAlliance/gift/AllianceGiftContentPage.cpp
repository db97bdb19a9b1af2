/*
 * Shows the gift level, the list of gifts and a button that clears them all. initilize builds the
 * views with the level bar hidden and the button disabled; update then fills them from two
 * sources, the level from the reply it is given and the rows from AllianceGiftInfoData. Rows
 * receive gift ids and look up their own record. Leaving the page empties the gift store.
 */
#include "game/module/alliance/view/hasJoinAlliance/gift/AllianceGiftContentPage.h"

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "engine/display/JFlashText.h"
#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "engine/display/JTrunText.h"
#include "engine/display/SkinAssets.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/data/type/CdFlag.h"
#include "game/module/alliance/data/AllianceGiftInfoData.h"
#include "game/module/alliance/logic/AllianceGiftNetLogic.h"
#include "game/module/alliance/net/AllianceGift.h"
#include "game/module/alliance/view/hasJoinAlliance/gift/AllianceGiftListItem.h"
#include "game/net/core/LanguageText.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/display/Sprite.h"

namespace game {

namespace {

constexpr uint32_t PALE = 0xFFF2CC;
constexpr double SIDE = 20, ROW_NARROWER = 40, BUTTON_WIDTH = 220, BUTTON_HEIGHT = 56;
constexpr double LINE_BELOW = 5, NOTE_BELOW = 15;
constexpr const char* WORDS = "alliance.hasJoinAlliance.allianceGift.";

std::string word(const std::string& key) {
    return languageText(WORDS + key);
}

}  // namespace

void AllianceGiftContentPage::initilize() {
    const double width = std::max(1.0, _viewWidth), height = std::max(1.0, _viewHeight);
    auto header = engine::SkinAssets::s9("s9_TextBg1", width - 2 * SIDE, HEADER_HEIGHT - 16);
    header->setTouchable(false);
    header->setX(SIDE);
    header->setY(8);
    addChild(header);
    _level = std::make_shared<ProgressTime>(width - 4 * SIDE, 30);
    _level->setX(2 * SIDE);
    _level->setY((HEADER_HEIGHT - 30) / 2);
    _level->setVisible(false);
    addChild(_level);
    _des = std::make_shared<engine::JTextField>(width - 2 * SIDE, DES_HEIGHT, word("des"), PALE);
    _des->setFontSize(16);
    _des->setHAlign(rt::HAlign::Left);
    _des->setTouchable(false);
    _des->setX(SIDE);
    _des->setY(HEADER_HEIGHT);
    addChild(_des);

    // Header, explanation, list and bar share the height in turn: at 800 the list starts at 70 +
    // 60 = 130, is 800 - 130 - 90 = 580 high and ends at 710, where the bar begins.
    const double listTop = HEADER_HEIGHT + DES_HEIGHT;
    // Half of ROW_NARROWER stays free on each side: a width of 640 gives rows of 600 at x 20.
    const double rowWidth = std::max(1.0, width - ROW_NARROWER);
    _list = std::make_shared<engine::JList>(
        rowWidth, std::max(1.0, height - listTop - BAR_HEIGHT),
        [rowWidth] { return engine::JOpenListItem::create<AllianceGiftListItem>(rowWidth); });
    _list->setGap(0);
    _list->setX(ROW_NARROWER / 2);
    _list->setY(listTop);
    addChild(_list);
    _footer = std::make_shared<rt::Sprite>();
    auto line = std::make_shared<rt::Quad>(rowWidth, 2, 0x8A6A3A);
    line->setY(LINE_BELOW);
    _footer->addChild(line);
    _nextDes = std::make_shared<engine::JTextField>(rowWidth, 60, word("nextDes"), PALE);
    _nextDes->setFontSize(16);
    _nextDes->setY(NOTE_BELOW);
    _footer->addChild(_nextDes);
    _footer->setTouchable(false);
    _list->addLastChild(_footer, 0);

    auto bar = engine::SkinAssets::s9("s9_TextBg1", width, BAR_HEIGHT);
    bar->setTouchable(false);
    bar->setY(height - BAR_HEIGHT);
    addChild(bar);
    _clear = std::make_shared<RedButton>(word("button"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _clear->setName(CLEAR_BUTTON);
    _clear->setCoolDown(engine::JButton::LATE_COOL_DOWN);
    // The rows' buttons carry the same flag, so a cool-down started by one of them covers this
    // button too.
    _clear->setCdFlag(CdFlag::GIFT);
    _clear->setX((width - BUTTON_WIDTH) / 2);
    _clear->setY(height - BAR_HEIGHT + (BAR_HEIGHT - BUTTON_HEIGHT) / 2);
    _clear->setEnabled(false);
    _clearListener =
        _clear->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onClearAll(); });
    addChild(_clear);

    // Registered after the views exist, because update checks _list alone before using the others.
    _registration = InterFaceRegistration(this);
}

// A null vo leaves the level bar as it was and redraws only the list, the note and the button
// state.
void AllianceGiftContentPage::update(const AllianceGiftReceiveVo* vo) {
    if (!_list) return;
    if (vo) {
        const std::string level = word("level") + std::to_string(vo->nData1);
        _level->setTrunWords(std::vector<std::string>{level});
        // The bar stands still: its word is shown as it is, not in turns.
        _level->wordText()->setText(level);
        // The text shows the raw numbers while the bar is clamped: 400 of 300 reads 400/300 beside
        // a full bar, and 150 of 300 fills half.
        _level->textField()->setText(std::to_string(vo->nData2) + "/" + std::to_string(vo->nData3));
        // A level that needs nothing shows an empty bar rather than a division by zero.
        _level->setProgress(vo->nData3 > 0 ? std::clamp(double(vo->nData2) / vo->nData3, 0.0, 1.0) : 0);
        _level->setVisible(true);
    }
    const auto& ids = AllianceGiftInfoData::getInstance().giftList();
    _list->setDatas(std::vector<std::any>(ids.begin(), ids.end()));
    // The note is placed again after the new rows, to stand below the last one.
    _list->addLastChild(_footer, 0);
    _clear->setEnabled(!ids.empty());
}

void AllianceGiftContentPage::onClearAll() {
    // The shared cool-down starts first, so the gift buttons are already locked when the request
    // goes out.
    engine::ButtonCoolDownManager::getInstatnce().coolDown(CdFlag::GIFT);
    AllianceGiftNetLogic::clearAllianceGift();
}

void AllianceGiftContentPage::dispose() {
    // A second call stops here; otherwise it would empty the gift store again, perhaps after
    // another page has been filled from it.
    if (isDisposed()) return;
    _registration.reset();
    // The next visit starts from the main page's query again.
    AllianceGiftInfoData::getInstance().clearAll();
    _clearListener.reset();
    if (_list) _list->dispose();
    if (_level) _level->dispose();
    if (_clear) _clear->dispose();
    _list.reset();
    _level.reset();
    _clear.reset();
    _footer.reset();
    _nextDes.reset();
    _des.reset();
    ViewBaseSkin::dispose();
}

}  // namespace game
