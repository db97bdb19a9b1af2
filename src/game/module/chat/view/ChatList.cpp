#include "game/module/chat/view/ChatList.h"

#include <algorithm>
#include <any>

#include "engine/display/JTextField.h"
#include "game/data/datas/ChatData.h"
#include "game/data/type/ChatType.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/chat/ChatVo.h"
#include "game/module/chat/logic/ChatNetLogic.h"
#include "game/module/chat/view/ChatItem.h"
#include "game/module/chat/view/ChatSuspendRender.h"
#include "runtime/controls/ControlEvents.h"

namespace game {

ChatList::ChatList(double width, double height)
    : engine::JOpenList(
          [width] {
              auto row = engine::JOpenListItem::create<ChatItem>(width);
              row->setTapHandler([](const std::shared_ptr<ChatVo>& line) { ChatSuspendRender::show(*line); });
              return row;
          },
          true),
      _width(width),
      _height(height) {
    setName(NAME);
    setShowItemNum(ChatData::MAX);
    setBarVisible(true);
    setVisibeRect(_width, _height);
    _label = engine::JTextField::line(_width, LABEL_HEIGHT, 18);
    _label->setText(TypeTexts::word("chat.loadMore"));
    _complete =
        addEventListener(rt::ControlEvents::SCROLL_COMPLETE, [this](rt::Event&) { onScrollComplete(); });
}

ChatList::~ChatList() = default;

void ChatList::setType(uint32_t value) {
    _type = value;
    ChatData::getInstance().currentType = value;
}

void ChatList::setCanAskMore(uint32_t value) {
    _canAskMore = value;
    setVerticalScrollPolicy(value > 0 ? rt::ScrollPolicy::ON : rt::ScrollPolicy::AUTO);
}

void ChatList::setLines(const std::vector<std::shared_ptr<ChatVo>>& lines) {
    setVisible(false);
    setVisibeRect(_width, _height);
    setDatas(std::vector<std::any>(lines.begin(), lines.end()));
    setVisible(true);
}

void ChatList::goBottom() {
    // A spring-back still running would carry the list back to the old end.
    stopScrolling();
    updateShowItems();
    // The container's own end (the rows without the gap after the last), so
    // that nothing springs back; a short channel stays at the top. Lines
    // never shown are reckoned at the mean height until they come into view
    // at the end and are measured, which moves the end: a few rounds settle it.
    for (int round = 0; round < 8; ++round) {
        validate();
        const double end = std::max(0.0, maxVerticalScrollPosition());
        if (round > 0 && end == verticalScrollPosition()) break;
        setVerticalScrollPosition(end);
        updateShowItems();
        invalidate();
    }
}

bool ChatList::labelShown() const {
    return _label && _label->parent() != nullptr;
}

void ChatList::updateDrag() {
    engine::JOpenList::updateDrag();
    if (_canAskMore == 0 || !_label) return;
    const double pulled = -verticalScrollPosition();
    if (pulled > PULL_DISTANCE) {
        // In the gap the pull opened above the first line.
        _label->setY(std::max(0.0, (pulled - LABEL_HEIGHT) / 2));
        if (!labelShown()) addRawChild(_label);
        _wantMore = true;
    } else {
        hideLabel();
        _wantMore = false;
    }
}

void ChatList::onScrollComplete() {
    if (!labelShown()) return;
    hideLabel();
    if (_wantMore) askNextPage();
    _wantMore = false;
}

void ChatList::hideLabel() {
    if (labelShown()) removeRawChild(_label.get());
}

void ChatList::askNextPage() {
    switch (_type) {
        case ChatType::ALA:
            ChatNetLogic::queryAlliance(_canAskMore);
            break;
        case ChatType::ROM:
            ChatNetLogic::queryRoom(uint32_t(_roomId), _canAskMore);
            break;
        case ChatType::FRI:
            ChatNetLogic::queryFriend(_fId, _canAskMore);
            break;
        default:
            break;  // world chat never pages
    }
}

void ChatList::clear(bool dispose, bool save) {
    setType(0);
    setCanAskMore(0);
    _roomId = 0;
    _wantMore = false;
    hideLabel();
    engine::JOpenList::clear(dispose, save);
}

void ChatList::dispose() {
    if (isDisposed()) return;
    clear();
    _complete.reset();
    _label.reset();
    engine::JOpenList::dispose();
}

}  // namespace game
