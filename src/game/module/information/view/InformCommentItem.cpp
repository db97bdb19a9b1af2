/*
 * Draws one row of the comment board and acts on its three buttons. initUI builds the children,
 * setData fills them from the InformCommentData record whose id the row is given, and clear
 * empties them when there is no such record. The button handlers look the comment up again by that
 * id, so a press does nothing once the record has left the store. Panels are opened and closed by
 * events on the shared dispatcher.
 */
#include "game/module/information/view/InformCommentItem.h"

#include <string>

#include "engine/core/Pools.h"
#include "engine/display/JIcon.h"
#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "engine/display/JUnit.h"
#include "engine/display/Mediator.h"
#include "engine/display/SkinAssets.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/common/CommentRules.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/customUI/button/GreenButton.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/InformCommentData.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/alliance/logic/AllianceNetLogic.h"
#include "game/module/hero/logic/HeroLogic.h"
#include "game/module/information/view/InformCommentWriteMediator.h"
#include "game/module/information/view/InformationMediator.h"
#include "runtime/display/Image.h"
#include "runtime/text/TextMarkup.h"

namespace game {

namespace {

constexpr double PAD = 10;
constexpr double PORTRAIT_SIZE = 90;
// 10 + 90 + 10 = 110, the left edge of the column to the right of the portrait.
constexpr double TEXT_X = PAD + PORTRAIT_SIZE + PAD;
constexpr double VIP_SCALE = 0.3;
constexpr double EMBLEM_SCALE = 0.5;
constexpr double NAME_HEIGHT = 34;
constexpr double AGE_HEIGHT = 26;

void dispatch(const std::string& event, std::any data) {
    // Without a dispatcher the event is dropped, and the caller is not told.
    if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(event, false, std::move(data));
}

std::shared_ptr<engine::JImage> emblem(double scale) {
    auto image = std::make_shared<engine::JImage>();
    image->setScaleX(scale);
    image->setScaleY(scale);
    image->setTouchable(false);
    return image;
}

std::shared_ptr<engine::JTextField> text(double width, double height, double size, rt::HAlign align) {
    auto field = std::make_shared<engine::JTextField>(width, height, "", 0xFFFFFF);
    field->setFontSize(size);
    field->setHAlign(align);
    field->setVAlign(rt::VAlign::Top);
    field->setTouchable(false);
    return field;
}

}  // namespace

InformCommentItem::InformCommentItem(double width) : _width(width) {}

InformCommentItem::~InformCommentItem() = default;

void InformCommentItem::initUI() {
    engine::JOpenListItem::initUI();
    // The skin image may be absent, and the row then goes without a background. The 4 units taken
    // off the height leave a gap between neighbouring rows.
    if (auto bg = engine::SkinAssets::image("img_ItemBg")) {
        bg->setWidth(_width);
        bg->setHeight(ROW_HEIGHT - 4);
        _title->addChild(bg);
    }
    _portrait = engine::JUnit::create<engine::JIcon>(engine::SkinAssets::image("img_heroBg"));
    // The cell and its picture shown 90 x 90.
    if (_portrait->width() > 0) {
        // The width check keeps an unsized cell out of this division. A cell 120 wide gets the
        // scale 0.75.
        _portrait->setScaleX(PORTRAIT_SIZE / _portrait->width());
        _portrait->setScaleY(PORTRAIT_SIZE / _portrait->height());
    }
    _portrait->setX(PAD);
    _portrait->setY(PAD);
    _portrait->setTouchable(false);
    _title->addChild(_portrait);
    _allianceIcon = emblem(EMBLEM_SCALE);
    _allianceIcon->setX(PAD + PORTRAIT_SIZE / 4);
    _allianceIcon->setY(PAD + PORTRAIT_SIZE + 4);
    _title->addChild(_allianceIcon);
    _vip = emblem(VIP_SCALE);
    _vip->setX(TEXT_X);
    _vip->setY(PAD);
    _title->addChild(_vip);
    _rank = emblem(EMBLEM_SCALE);
    _rank->setX(TEXT_X + 40);
    _rank->setY(PAD);
    _title->addChild(_rank);
    // The VIP emblem starts at 110, the rank emblem at 150 and the name at 190, so a row 600 wide
    // leaves 400 for the name.
    _name = text(_width - TEXT_X - 80 - PAD, NAME_HEIGHT, 22, rt::HAlign::Left);
    _name->setX(TEXT_X + 80);
    _name->setY(PAD);
    _title->addChild(_name);
    // The rows of content are measured up from the bottom edge: 200 - 10 - 40 puts the buttons at
    // 150.
    const double buttonsY = ROW_HEIGHT - PAD - BUTTON_HEIGHT;
    // 150 - 26 - 10 - 44 leaves 70 for the comment, which spans 44 to 114; the age line starts
    // below it at 120.
    const double textHeight = buttonsY - AGE_HEIGHT - PAD - (PAD + NAME_HEIGHT);
    _comment = text(_width - TEXT_X - PAD, textHeight, 20, rt::HAlign::Left);
    _comment->setX(TEXT_X);
    _comment->setY(PAD + NAME_HEIGHT);
    _title->addChild(_comment);
    _age = text(_width - TEXT_X - PAD, AGE_HEIGHT, 18, rt::HAlign::Right);
    _age->setX(TEXT_X);
    _age->setY(buttonsY - AGE_HEIGHT - 4);
    _title->addChild(_age);
    // The three buttons share the text column. In a row 600 wide each gets 160, of which 154 is
    // button and 6 is gap.
    const double buttonWidth = (_width - TEXT_X - PAD) / 3;
    const std::pair<const char*, const char*> buttons[] = {{VIEW_BUTTON, "information.title"},
                                                           {DELETE_BUTTON, "information.del"},
                                                           {REPLY_BUTTON, "information.back"}};
    // Runs parallel to the buttons table, so both must keep the same order or a name and caption
    // end up on the wrong member.
    std::shared_ptr<GreenButton>* slots[] = {&_view, &_delete, &_reply};
    for (size_t i = 0; i < 3; ++i) {
        auto button =
            std::make_shared<GreenButton>(TypeTexts::word(buttons[i].second), buttonWidth - 6, BUTTON_HEIGHT);
        button->setName(buttons[i].first);
        button->setX(TEXT_X + double(i) * buttonWidth);
        button->setY(buttonsY);
        _title->addChild(button);
        *slots[i] = button;
    }
    _delete->setCoolDown(engine::JButton::LATE_COOL_DOWN);
    // This must be the flag that onDelete starts, as it is what links the button to that
    // cool-down.
    _delete->setCdFlag(CdFlag::COMMENT);
    // The handlers capture this, so the listeners are kept in the row and released in dispose.
    _listeners.push_back(
        _view->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onView(); }));
    _listeners.push_back(
        _delete->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onDelete(); }));
    _listeners.push_back(
        _reply->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onReply(); }));
}

std::shared_ptr<UserCommentReadReceiveVo> InformCommentItem::comment() const {
    // The pointer form of any_cast yields null for empty data or another type instead of throwing,
    // and the lookup is then skipped.
    const auto* id = std::any_cast<std::string>(&data());
    return id ? InformCommentData::getInstance().getVo(*id) : nullptr;
}

void InformCommentItem::setData(const std::any& value) {
    const auto* id = std::any_cast<std::string>(&value);
    const auto vo = id ? InformCommentData::getInstance().getVo(*id) : nullptr;
    // _name stands for all children, since initUI creates them together; a row not yet built, or
    // an id the store does not know, ends up cleared.
    if (!vo || !_name) {
        clear();
        return;
    }
    engine::JOpenListItem::setData(value);
    // Stays empty when the static data is not loaded or has no row for the level. It is assigned
    // even then, so a row given new data does not keep the former emblem.
    std::string vipUrl;
    if (auto data = MyStaticData::current())
        if (auto row = data->vip.get(int64_t(vo->sCommentorVipLev)))
            vipUrl = row->catalog + "/" + row->icon + ".img";
    _vip->setUrl(vipUrl);
    _portrait->setUrl(CommentRules::portraitUrl(vo->sCommentorLookface));
    // Membership is read from the initials here. Without them the rank and alliance emblems are
    // both emptied and hidden.
    const bool inAlliance = !vo->szCommentorInitials.empty();
    const std::string name =
        inAlliance ? "(" + vo->szCommentorInitials + ")" + vo->szCommentorName : vo->szCommentorName;
    // The name is shown through the markup setter, so it is escaped first; otherwise a character
    // such as < would be taken as markup. The comment text below needs the same.
    _name->setHtmlText(rt::TextMarkup::escape(name));
    _rank->setUrl(inAlliance ? "alliance/rank" + std::to_string(vo->sCommentorRank) + ".img" : "");
    _rank->setVisible(inAlliance);
    _allianceIcon->setUrl(inAlliance ? HeroLogic::getAllianceUrl(vo->sCommentorAllianceIcon) : "");
    _allianceIcon->setVisible(inAlliance);
    _comment->setHtmlText(rt::TextMarkup::escape(vo->szComment));
    _age->setText(CommentRules::age(vo->nTime));
    _delete->setEnabled(CommentRules::isViewer(vo->i64TargetID));
    _reply->setEnabled(!CommentRules::isViewer(vo->i64CommentorID));
    // Undoes the disabling done by clear, as a row may be filled again after being emptied.
    _view->setEnabled(true);
}

// May run before initUI, when there are no children to empty; the base is cleared in either case.
void InformCommentItem::clear() {
    if (_name) {
        for (const auto& picture : {_vip, _rank, _allianceIcon}) picture->setUrl("");
        _portrait->setUrl("");
        _name->setText("");
        _comment->setText("");
        _age->setText("");
        for (const auto& button : {_delete, _reply, _view}) button->setEnabled(false);
    }
    engine::JOpenListItem::clear();
}

void InformCommentItem::onView() {
    // The shared pointer keeps the record alive through this method, so the writer's id stays
    // readable even if closing the profile panel releases this row.
    const auto vo = comment();
    if (!vo) return;
    // The profile panel is taken down before a new page is added, so the writer's profile replaces
    // the one on show.
    dispatch(ViewManager::REMOVE_PANEL, PanelClass::of<InformationMediator>());
    auto page = engine::Mediator::create<InformationMediator>();
    page->setPlayerId(vo->i64CommentorID.low);
    dispatch(ViewManager::ADD_PANEL, std::static_pointer_cast<engine::Mediator>(page));
}

void InformCommentItem::onDelete() {
    const auto vo = comment();
    if (!vo) return;
    AllianceNetLogic::delUserComment(vo->i64CommentID);
    // The cool-down starts as soon as the request is made, without waiting for a reply. The row
    // itself is left as it is.
    engine::ButtonCoolDownManager::getInstatnce().coolDown(CdFlag::COMMENT);
}

// Opens the dialog with the comment's writer, not with the owner of the board.
void InformCommentItem::onReply() {
    const auto vo = comment();
    if (!vo) return;
    dispatch(ViewManager::ADD_PANEL,
             std::static_pointer_cast<engine::Mediator>(engine::Mediator::create<InformCommentWriteMediator>(
                 vo->i64CommentorID, vo->szCommentorName)));
}

void InformCommentItem::dispose() {
    // Released before the base tears the row down, so no button event can reach it during
    // disposal.
    _listeners.clear();
    engine::JOpenListItem::dispose();
}

}  // namespace game
