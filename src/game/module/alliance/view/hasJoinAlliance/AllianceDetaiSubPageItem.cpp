/*
 * Shows one menu row and acts on its tap. initUI() builds the parts once; setData() and clear()
 * then fill or blank them, so the same row can be given another entry. The stored entry number
 * ties it together: it picks the label, icon and badge, and onClick() branches on it. At -1 the
 * row is empty and ignores taps.
 */
#include "game/module/alliance/view/hasJoinAlliance/AllianceDetaiSubPageItem.h"

#include <algorithm>

#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/JAlertCloseEvent.h"
#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/common/ViewManager.h"
#include "game/customUI/others/JTips.h"
#include "game/data/type/GameTipsType.h"
#include "game/module/alliance/logic/AllianceDetailPageLogic.h"
#include "game/module/alliance/logic/AllianceNetLogic.h"
#include "game/module/alliance/logic/AllianceStaticType.h"
#include "game/module/alliance/view/hasJoinAlliance/AllianceDetailPageContentMediator.h"
#include "game/module/city/logic/GameTipsLogic.h"
#include "game/net/core/LanguageText.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double SIDE = 16;
constexpr double ICON_SIZE = 52;
constexpr double ARROW_ROOM = 60;
constexpr uint32_t PALE = 0xFFF2CC;

}  // namespace

void AllianceDetaiSubPageItem::initUI() {
    // The base class goes first, because the parts below are added to its `_title`.
    engine::JOpenListItem::initUI();
    // The background takes the row's taps.
    if (auto bg = engine::SkinAssets::s9("s9_TimeQueueItemBg", _w, HEIGHT)) _title->addChild(bg);
    _icon = std::make_shared<engine::JImage>();
    // Like the label, badge, arrow and line, the icon lets touches through to the background.
    _icon->setTouchable(false);
    _icon->setX(SIDE);
    _icon->setY((HEIGHT - ICON_SIZE) / 2);
    _title->addChild(_icon);
    const double left = 2 * SIDE + ICON_SIZE;
    // At a width of 600 the label starts at 84 and is 396 wide, so it ends at 480, before the
    // badge at 490 and the arrow's room from 540 on.
    _label = engine::JTextField::line(std::max(1.0, _w - left - ARROW_ROOM - 60), HEIGHT, 24, PALE);
    _label->setHAlign(rt::HAlign::Left);
    _label->setTouchable(false);
    _label->setX(left);
    _title->addChild(_label);
    _badge = std::make_shared<JTips>();
    _badge->setTouchable(false);
    _badge->setX(_w - ARROW_ROOM - 50);
    _badge->setY((HEIGHT - 30) / 2);
    _title->addChild(_badge);
    _arrow = engine::SkinAssets::image("img_jiantou");
    if (_arrow) {
        _arrow->setTouchable(false);
        _arrow->setX(_w - ARROW_ROOM + (ARROW_ROOM - _arrow->width()) / 2);
        _arrow->setY((HEIGHT - _arrow->height()) / 2);
        _title->addChild(_arrow);
    }
    if (auto line = engine::SkinAssets::s9("s9_line", _w, 2)) {
        line->setTouchable(false);
        line->setY(HEIGHT - 2);
        _title->addChild(line);
    }
}

// Maps an entry to its counter in GameTipsLogic. Entries without a counter return 0 before that is
// asked.
uint32_t AllianceDetaiSubPageItem::badgeOf(int32_t entry) {
    uint32_t type = 0;
    switch (entry) {
        case AllianceStaticType::ALLIANCE_WAR:
            type = GameTipsType::TIPS_TYPE_ALLIANCE_WAR_RALLY_COUNT;
            break;
        case AllianceStaticType::ALLIANCE_COMMENT:
            type = GameTipsType::TIPS_TYPE_ALLIANCE_UNREAD_COMMENT_COUNT;
            break;
        case AllianceStaticType::ALLIANCE_HELP:
            type = GameTipsType::TIPS_TYPE_ALLIANCE_HELP_COUNT;
            break;
        default:
            return 0;
    }
    return GameTipsLogic::getInstance().getCurrentTips(type);
}

void AllianceDetaiSubPageItem::setData(const std::any& value) {
    // The pointer form of any_cast gives null instead of throwing when the value holds another
    // type. The type must match exactly: a uint32_t is not accepted and empties the row.
    const int32_t* entry = std::any_cast<int32_t>(&value);
    if (!entry || *entry < 0 || !_label) {
        clear();
        return;
    }
    engine::JOpenListItem::setData(value);
    _entry = *entry;
    setName(NAME_PREFIX + std::to_string(_entry));  // for the desktop's control input
    const size_t index = static_cast<size_t>(_entry);
    // The settings are shared with the menu, so the labels are those of the moment. A row shows
    // changed labels once its data is set again.
    const std::vector<std::string>& labels = _settings->_arr;
    // An entry beyond the list gets an empty label but keeps its number, so its tap still works.
    _label->setText(index < labels.size() ? labels[index] : "");
    const std::string url = AllianceDetailPageLogic::iconUrl(static_cast<uint32_t>(_entry));
    _icon->setUrl(url);
    _icon->setVisible(!url.empty());
    _badge->setValue(badgeOf(_entry));
}

void AllianceDetaiSubPageItem::clear() {
    // Makes onClick() ignore the row until it has data again.
    _entry = -1;
    setName("");
    // The label stands for all the parts: initUI() makes them together and dispose() releases them
    // before the base class runs, so the icon and badge need no test of their own.
    if (_label) {
        _label->setText("");
        _icon->setUrl("");
        _icon->setVisible(false);
        _badge->setValue(0);
    }
    engine::JOpenListItem::clear();
}

// Neither this function nor its close handler uses a row, so the dialog can stay open when the row
// is cleared or disposed. Closing it with anything but OK sends nothing.
void AllianceDetaiSubPageItem::confirmQuit() {
    const std::string words = AllianceDetailPageLogic::WORDS;
    engine::JAlert::show(languageText(words + "quitAllianceAlert"), languageText(words + "quitAllianceDes"),
                         engine::JAlert::OK | engine::JAlert::CANNEL, {},
                         [](const engine::JAlertCloseEvent& event) {
                             if (event.btnType() == engine::JAlert::OK) AllianceNetLogic::quitAlliance();
                         });
}

void AllianceDetaiSubPageItem::onClick() {
    if (_entry < 0) return;
    const auto entry = static_cast<uint32_t>(_entry);
    // Asks for the settings and opens nothing itself; the page follows from the reply.
    if (entry == AllianceStaticType::ALLIANCE_MANAGE) {
        AllianceNetLogic::requstManagerDate();
        return;
    }
    if (entry == AllianceStaticType::ALLIANCE_QUIT) {
        confirmQuit();
        return;
    }
    // The entry number is passed on as the page type. Without a dispatcher the tap has no effect.
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::ADD_PANEL, false,
                               std::shared_ptr<engine::Mediator>(
                                   engine::Mediator::create<AllianceDetailPageContentMediator>(entry)));
}

void AllianceDetaiSubPageItem::dispose() {
    // A second call returns here, so the badge and the base class are disposed once.
    if (isDisposed()) return;
    if (_badge) _badge->dispose();
    _badge.reset();
    _icon.reset();
    _label.reset();
    _arrow.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
