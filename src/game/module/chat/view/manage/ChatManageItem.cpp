/*
 * Draws the two kinds of row in the management list: an outer row that runs an action or unfolds a
 * member group, and an inner row that shows one member. Data arrives as std::any, is held by the
 * base row and is read back by type when a row is tapped or opened, so a value of another type
 * gives a blank row. A group builds its inner list on its first opening and refills it on later
 * ones. A tap on a member goes back through the group's callback with the member's id and
 * identity.
 */
#include "game/module/chat/view/manage/ChatManageItem.h"

#include "engine/core/GameConfig.h"
#include "engine/display/JOpenList.h"
#include "engine/display/JTextField.h"
#include "engine/display/JUnit.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/unit/HeroUnit.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/chat/ChatRoomOperateVo.h"
#include "game/module/chat/view/ChatPageParts.h"
#include "game/module/hero/logic/HeroLogic.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

// The pointer form of any_cast returns null for an empty or differently typed value instead of
// throwing, so both end as a null member.
std::shared_ptr<ChatRoomOperateVo> memberOf(const std::any& value) {
    const auto* held = std::any_cast<std::shared_ptr<ChatRoomOperateVo>>(&value);
    return held ? *held : nullptr;
}

}  // namespace

void ChatManageItem::initUI() {
    engine::JOpenListItem::initUI();
    const std::string band =
        std::string("img_chatListBg") + (engine::GameConfig::WIDTH_HEIGHT_RATIO == "43" ? "43" : "");
    if (auto bg = engine::SkinAssets::image(band)) {
        bg->setWidth(_w);
        bg->setHeight(HEIGHT);
        _title->addChild(bg);
    }
    _title->addChild(ChatPageParts::touchArea(_w, HEIGHT));
    _titleText = ChatPageParts::text(_w - 100, 34, 24);
    _titleText->setX(30);
    // Centres the 34 high text in the row: (60 - 34) / 2 = 13.
    _titleText->setY((HEIGHT - 34) / 2);
    _title->addChild(_titleText);
    if (auto arrow = engine::SkinAssets::image("img_jiantou")) {
        arrow->setX(_w - arrow->width() - 20);
        arrow->setY((HEIGHT - arrow->height()) / 2);
        arrow->setTouchable(false);
        _title->addChild(arrow);
    }
}

// Points into the value the row holds, so the result must not be kept once that value is replaced.
// Null when the row holds no ChatManageRow.
const ChatManageRow* ChatManageItem::row() const {
    return std::any_cast<ChatManageRow>(&data());
}

void ChatManageItem::setData(const std::any& value) {
    const ChatManageRow* shown = std::any_cast<ChatManageRow>(&value);
    if (!shown || !_titleText) {
        clear();
        return;
    }
    engine::JOpenListItem::setData(value);
    _title->setName(shown->name);
    _titleText->setText(shown->title);
    // Actions read from the left, group titles stand in the middle.
    _titleText->setHAlign(shown->action ? rt::HAlign::Left : rt::HAlign::Center);
}

void ChatManageItem::clear() {
    // The checks are needed because setData also comes here when initUI has not made the title
    // yet.
    if (_title) _title->setName("");
    if (_titleText) _titleText->setText("");
    engine::JOpenListItem::clear();
}

void ChatManageItem::open() {
    const ChatManageRow* shown = row();
    if (!shown) return;
    if (shown->action) {
        // An action behaves as a button: it runs and the row stays closed.
        auto action = shown->action;
        // Called through the local copy: an action that replaces this row's data would otherwise
        // destroy the function while it runs.
        action();
        return;
    }
    if (!_members) {
        const double width = _w;
        // The inner rows keep the callback of the group opened first. That holds because the page
        // gives its groups callbacks that do the same.
        auto onMember = shown->onMember;
        _members = std::make_shared<engine::JOpenList>(
            [width, onMember] { return engine::JOpenListItem::create<ChatManageListItem>(width, onMember); });
        _members->setIsScrollAbled(false);
        _members->setShowItemNum(1000);
        _content->addChild(_members);
    }
    // Each shared_ptr gets its own any. The held type must be exactly the one memberOf asks for,
    // as any_cast does no conversions.
    std::vector<std::any> members(shown->members.begin(), shown->members.end());
    _members->setDatas(std::move(members));
    _members->setVisibeRect(_w, 0);
    // The notice exists only while the group last opened was empty. getHeight tests for it, so it
    // has to go once there are members, or the row would stay 100 high.
    if (shown->members.empty() && !_noPlayer) {
        _noPlayer = ChatPageParts::text(_w - 40, 30, 14);
        _noPlayer->setText(TypeTexts::word("chat.noPlayer"));
        _noPlayer->setX(20);
        _noPlayer->setY(6);
        _content->addChild(_noPlayer);
    } else if (!shown->members.empty() && _noPlayer) {
        _noPlayer->removeFromParent(true);
        _noPlayer.reset();
    }
    engine::JOpenListItem::open();
}

// Closed: 60. Open and empty: 60 + 40 = 100. Open with members: 60 plus the height of the inner
// list.
double ChatManageItem::getHeight() const {
    if (!isOpen()) return HEIGHT;
    if (_noPlayer) return HEIGHT + 40;
    return HEIGHT + (_members ? _members->maxVisibleHeight() : 0);
}

void ChatManageItem::dispose() {
    if (_members) _members->dispose();
    _members.reset();
    _noPlayer.reset();
    engine::JOpenListItem::dispose();
}

void ChatManageListItem::initUI() {
    engine::JOpenListItem::initUI();
    if (auto frame = engine::SkinAssets::s9("s9_FrameRect", _w, HEIGHT)) _title->addChild(frame);
    _title->addChild(ChatPageParts::touchArea(_w, HEIGHT));
    // The name starts at 130, right of the portrait, and its width of _w - 150 leaves 20 free at
    // the right edge.
    _name = ChatPageParts::text(_w - 150, 34, 22);
    _name->setHAlign(rt::HAlign::Left);  // beside the portrait
    _name->setX(130);
    _name->setY((HEIGHT - 34) / 2);
    _title->addChild(_name);
}

void ChatManageListItem::setData(const std::any& value) {
    auto member = memberOf(value);
    if (!member || !_name) {
        clear();
        return;
    }
    engine::JOpenListItem::setData(value);
    _title->setName("chatMember" + std::to_string(member->idMember));
    _name->setText(member->szName);
    // A row can be given new data many times; without this the portraits would pile up on the
    // title.
    if (_portrait) _portrait->removeFromParent(true);
    auto portrait = engine::JUnit::create<HeroUnit>();
    portrait->setUrl(HeroLogic::getHeroUrl(member->sLookFace));
    portrait->setScaleX(0.5);
    portrait->setScaleY(0.5);
    portrait->setX(20);
    portrait->setY(10);
    portrait->setTouchable(false);
    _title->addChild(portrait);
    _portrait = portrait;
}

void ChatManageListItem::clear() {
    if (_title) _title->setName("");
    if (_name) _name->setText("");
    if (_portrait) _portrait->removeFromParent(true);
    _portrait.reset();
    engine::JOpenListItem::clear();
}

// Does nothing when the row holds no member, or after dispose has dropped the callback.
void ChatManageListItem::onClick() {
    if (auto member = memberOf(data()); member && _onTap) _onTap(member->idMember, member->sIdentify);
}

void ChatManageListItem::dispose() {
    _onTap = nullptr;
    _portrait.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
