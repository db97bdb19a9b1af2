/*
 * Draws one mail row and turns its taps into changes of the mail store and requests to the server.
 * The row keeps only a mail id; each handler looks the entry up again in MailData, so the store
 * stays the one source of the row's state. initUI builds the controls, setData fills them for a
 * mail and clear blanks them for a row without one. Ticks go through the owner's callback, star
 * taps become favourite requests, and a tap elsewhere marks the mail read and opens the reader.
 */
#include "game/module/mail/view/MailListItem.h"

#include <algorithm>

#include "engine/core/Pools.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/module/mail/data/MailData.h"
#include "game/module/mail/logic/MailNetLogic.h"
#include "game/module/mail/view/MailCheck.h"
#include "game/module/mail/view/MailTexts.h"
#include "game/module/mail/view/read/ReadMailMediator.h"
#include "runtime/controls/Check.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/input/Touch.h"

namespace game {

namespace {

constexpr const char* UNREAD_BG = "s9_mailListBg1";
constexpr const char* SELECTED_BG = "s9_mailListBg2";
constexpr const char* READ_BG = "s9_mailListBg3";
constexpr uint32_t UNREAD_SENDER = 0x49200C, READ_SENDER = 0x805946, TIME_COLOR = 0xAE5C12;
constexpr double EDGE = 14, TEXT_X = 80, TIME_WIDTH = 230, PLATE_INSET = 6;

// The status is a set of bit flags, so the unread bit is tested alone, whatever else is set.
bool unread(const MailListInfoVo& vo) {
    return (vo.sStatus & MailListInfoVo::STATUS_UNREAD) != 0;
}

std::shared_ptr<engine::JTextField> text(double width, double height, double size, uint32_t color) {
    auto field = std::make_shared<engine::JTextField>(width, height, "", color);
    field->setFontSize(size);
    field->setHAlign(rt::HAlign::Left);
    field->setTouchable(false);
    return field;
}

}  // namespace

MailListItem::MailListItem(double width, uint32_t type, std::function<void(MailListInfoVo&)> operationFunc)
    : _width(std::max(1.0, width)), _type(type), _operationFunc(std::move(operationFunc)) {}

void MailListItem::initUI() {
    engine::JOpenListItem::initUI();
    // Must name the image held in `_bg`, since showBackground does nothing when asked for the name
    // it already has.
    _bgName = READ_BG;
    // The background takes the row's taps.
    _bg = engine::SkinAssets::s9(READ_BG, _width, HEIGHT);
    _title->addChild(_bg);
    // The texts stand on a plate of paper; the state's background shows around it.
    auto plate = engine::SkinAssets::s9("s9_mailPaper", _width - 2 * PLATE_INSET, HEIGHT - 2 * PLATE_INSET);
    plate->setX(PLATE_INSET);
    plate->setY(PLATE_INSET);
    plate->setTouchable(false);
    _title->addChild(plate);
    _box = mailCheck("img_mailCheak2", "img_mailCheak1");
    _box->setName("mailRowSelect");
    _box->setX(EDGE);
    _box->setY((HEIGHT - 50) / 2);
    _title->addChild(_box);
    _star = mailCheck("img_mailSave1", "img_mailSave2");
    _star->setName("mailRowStar");
    _star->setX(_width - 60 - EDGE);
    _star->setY((HEIGHT - 50) / 2);
    _title->addChild(_star);
    // For a row 700 wide this gives 700 - 80 - 70 - 14 = 536: the sender runs from 80 to 386, the
    // time from 386 to 616, and the star starts at 626. The lower bound keeps the width positive
    // on a very narrow row.
    const double textWidth = std::max(1.0, _width - TEXT_X - 70 - EDGE);
    _sender = text(textWidth - TIME_WIDTH, 34, 30, UNREAD_SENDER);
    _sender->setX(TEXT_X);
    _sender->setY(8);
    _title->addChild(_sender);
    _time = text(TIME_WIDTH, 34, 20, TIME_COLOR);
    _time->setHAlign(rt::HAlign::Right);
    _time->setX(TEXT_X + textWidth - TIME_WIDTH);
    _time->setY(10);
    _title->addChild(_time);
    _description = text(textWidth, 66, 20, READ_SENDER);
    _description->setVAlign(rt::VAlign::Top);
    _description->setX(TEXT_X);
    _description->setY(44);
    _title->addChild(_description);
    // The listeners sit on controls the row itself owns, so a shared pointer captured here would
    // make the row keep itself alive. Stopping the event keeps a tick or star tap from bubbling up
    // to the row's parents.
    std::weak_ptr<MailListItem> weak = std::static_pointer_cast<MailListItem>(shared_from_this());
    _boxListener = _box->addEventListener(rt::ControlEvents::TRIGGERED, [weak](rt::Event& event) {
        event.stopPropagation();
        if (auto self = weak.lock()) self->onBox();
    });
    _starListener = _star->addEventListener(rt::ControlEvents::TRIGGERED, [weak](rt::Event& event) {
        event.stopPropagation();
        if (auto self = weak.lock()) self->onStar();
    });
}

// Null when the store has no such mail in the list of this type, so callers test the result before
// using it.
std::shared_ptr<MailListInfoVo> MailListItem::entry() const {
    return MailData::getInstance().getBrief(_type, _mailId);
}

void MailListItem::showBackground(const std::string& name) {
    if (!_bg || name == _bgName) return;
    _bgName = name;
    auto bg = engine::SkinAssets::s9(name, _width, HEIGHT);
    // Index 0 puts the new image beneath the plate, the texts and the controls; added at the end,
    // it would cover them.
    _title->addChildAt(bg, 0);
    _bg->removeFromParent();
    _bg->dispose();
    _bg = bg;
}

void MailListItem::setData(const std::any& value) {
    // The pointer form of any_cast gives null for an empty value or another type instead of
    // throwing, so such data ends in clear() like an unknown id.
    const auto* id = std::any_cast<UInt64>(&value);
    const auto vo = id ? MailData::getInstance().getBrief(_type, *id) : nullptr;
    if (!vo || !_box) {
        clear();
        return;
    }
    engine::JOpenListItem::setData(value);
    _mailId = *id;
    // Named by its mail, for the control input.
    setName("mailRow" + _mailId.toString());
    _box->setVisible(true);
    _star->setVisible(true);
    _box->setIsSelected(vo->isSelected);
    _star->setIsSelected((vo->sStatus & MailListInfoVo::STATUS_SAVED) != 0);
    showBackground(unread(*vo) ? UNREAD_BG : READ_BG);
    _sender->setText(vo->sender());
    _sender->setColor(unread(*vo) ? UNREAD_SENDER : READ_SENDER);
    _description->setText(MailTexts::description(vo->title(), vo->content()));
    _time->setText(MailTexts::sendTime(vo->nSendTime));
}

// Box and star are hidden as well as unticked, so an empty row offers nothing to tap; setData
// shows them again. Before initUI there are no controls, and only the id, the name and the base
// are reset.
void MailListItem::clear() {
    _mailId = UInt64();
    setName("");
    if (_box) {
        for (const auto& check : {_box, _star}) {
            check->setIsSelected(false);
            check->setVisible(false);
        }
        for (const auto& text : {_sender, _description, _time}) text->setText("");
        showBackground(READ_BG);
    }
    engine::JOpenListItem::clear();
}

void MailListItem::onBox() {
    const auto vo = entry();
    if (!vo || !_box) return;
    // The entry takes the box's new state before the callback runs, so the callback sees the tick
    // and can undo it by writing to the same entry.
    vo->isSelected = _box->isSelected();
    if (_operationFunc) _operationFunc(*vo);
    // The page may have refused the tick (the selection is full).
    if (!_box) return;
    _box->setIsSelected(vo->isSelected);
    // A tick outranks the read state: an unread mail shows SELECTED_BG while ticked and goes back
    // to UNREAD_BG when unticked.
    showBackground(vo->isSelected ? SELECTED_BG : unread(*vo) ? UNREAD_BG : READ_BG);
}

// The choice follows the stored status, not the look of the star. The status is not changed here;
// setData draws the star from it the next time the row is filled.
void MailListItem::onStar() {
    const auto vo = entry();
    if (!vo) return;
    const std::vector<UInt64> one{vo->idMail};
    if (vo->sStatus & MailListInfoVo::STATUS_SAVED)
        MailNetLogic::unFavorite(one);
    else
        MailNetLogic::favorite(one);
}

bool MailListItem::onOwnControl() const {
    if (!touch()) return false;
    // The touch is asked for its place once per control, because hitTest expects a point in that
    // control's own coordinates.
    for (const auto& control : {_box, _star})
        if (control && control->hitTest(touch()->getLocation(control.get()))) return true;
    return false;
}

void MailListItem::onClick() {
    // The box and the star take their own taps.
    if (onOwnControl()) return;
    const auto vo = entry();
    if (!vo) return;
    // Read at once, before any reply.
    if (unread(*vo)) vo->sStatus += 1;
    MailNetLogic::readMail(vo->idMail);
    auto& store = MailData::getInstance();
    // The mail's place in its list is stored before the panel is requested, so that it is there
    // when the reader opens. Without a list for this type the index is -1.
    const auto* ids = store.getCurrentList(_type);
    store.currentType = _type;
    store.currentIndex = ids ? MailData::cheakListExcst(*ids, vo->idMail) : -1;
    store.currentMax = store.getTypeTotal(_type);
    store.currentList = ids;
    showBackground(vo->isSelected ? SELECTED_BG : READ_BG);
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::ADD_PANEL, false, PanelClass::of<ReadMailMediator>());
}

// Listeners go before the controls they are attached to, and dropping the callback frees whatever
// it captured. With `_box` and `_bg` empty, later calls to setData, onBox or showBackground find
// nothing to draw on.
void MailListItem::dispose() {
    _boxListener.reset();
    _starListener.reset();
    _operationFunc = nullptr;
    _bg.reset();
    _box.reset();
    _star.reset();
    _sender.reset();
    _description.reset();
    _time.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
