/*
 * Lays out the comment board with its write button and turns the board store into list rows. The
 * rows receive positions in the store, not comments, so update hands over 0 to size - 1 and each
 * row reads its own entry. The write button only dispatches a request to open the write panel; no
 * comment is sent from here.
 */
#include "game/module/alliance/view/hasJoinAlliance/comment/AllianceCommentContentPage.h"

#include <algorithm>
#include <any>
#include <vector>

#include "engine/core/Pools.h"
#include "engine/display/JList.h"
#include "engine/display/SkinAssets.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/customUI/button/GreenButton.h"
#include "game/module/alliance/data/AllianceQueryCommentInfoData.h"
#include "game/module/alliance/view/hasJoinAlliance/comment/AllianceApplyCommentMediator.h"
#include "game/module/alliance/view/hasJoinAlliance/comment/AllianceCommentContentListItem.h"
#include "game/net/core/LanguageText.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double BUTTON_WIDTH = 220, BUTTON_HEIGHT = 60;

}  // namespace

void AllianceCommentContentPage::initilize() {
    const double width = std::max(1.0, _viewWidth), height = std::max(1.0, _viewHeight);
    // The list takes what the bar leaves: of a height of 600 it gets 520, and the bar starts at y
    // 520 with its button at 530.
    _list = std::make_shared<engine::JList>(std::max(1.0, width), std::max(1.0, height - BAR_HEIGHT),
                                            engine::rowClass<AllianceCommentContentListItem>(width));
    _list->setGap(0);
    addChild(_list);
    const double barY = std::max(0.0, height - BAR_HEIGHT);
    if (auto bar = engine::SkinAssets::s9("s9_TextBg1", width, BAR_HEIGHT)) {
        bar->setY(barY);
        bar->setTouchable(false);
        addChild(bar);
    }
    _write = std::make_shared<GreenButton>(languageText("alliance.hasJoinAlliance.allianceComment.sendTitle"),
                                           BUTTON_WIDTH, BUTTON_HEIGHT);
    _write->setName(WRITE_BUTTON);
    _write->setX((width - BUTTON_WIDTH) / 2);
    _write->setY(barY + (BAR_HEIGHT - BUTTON_HEIGHT) / 2);
    addChild(_write);
    _writeListener = _write->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onWrite(); });
    // Registered last, when the list that update fills already exists.
    _registration = InterFaceRegistration(this);
}

void AllianceCommentContentPage::update() {
    const auto* comments = AllianceQueryCommentInfoData::getInstance().list();
    // No list, no store or an empty store returns before the rows are touched.
    if (!_list || !comments || comments->empty()) return;
    std::vector<std::any> positions;
    positions.reserve(comments->size());
    // The row casts its data to size_t, so positions of another integer type would leave it empty.
    for (size_t i = 0; i < comments->size(); ++i) positions.emplace_back(i);
    _list->clear();
    _list->setDatas(std::move(positions));
}

void AllianceCommentContentPage::onWrite() {
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::ADD_PANEL, false, PanelClass::of<AllianceApplyCommentMediator>());
}

void AllianceCommentContentPage::dispose() {
    // Registration and listener both refer to this page, so they go before the views they reach.
    _registration.reset();
    _writeListener.reset();
    if (_list) {
        _list->removeFromParent();
        _list->dispose();
    }
    _list.reset();
    if (_write) {
        _write->removeFromParent();
        _write->dispose();
    }
    _write.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
