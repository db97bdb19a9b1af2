/*
 * Draws one row of the alliance comment board and answers taps on its icon. The row holds only a
 * position; the comment itself stays in AllianceQueryCommentInfoData and is looked up by that
 * position, both when the row is filled and again when the icon is tapped. initUI builds the icon
 * and the three text fields, setData fills them, and clear empties them for reuse. Whether the
 * comment carries initials decides the name line, the picture, the frame and what a tap opens.
 */
#include "game/module/alliance/view/hasJoinAlliance/comment/AllianceCommentContentListItem.h"

#include <string>

#include "engine/core/Pools.h"
#include "engine/display/JTextField.h"
#include "engine/display/Mediator.h"
#include "engine/display/SkinAssets.h"
#include "game/common/CommentRules.h"
#include "game/common/PlayerPageHook.h"
#include "game/common/ViewManager.h"
#include "game/module/alliance/data/AllianceQueryCommentInfoData.h"
#include "game/module/alliance/logic/AllianceLogic.h"
#include "game/module/alliance/view/AllianceSubManageMediator.h"
#include "game/module/alliance/view/hasJoinAlliance/comment/CommentUint.h"
#include "game/module/hero/logic/HeroLogic.h"
#include "game/net/core/LanguageText.h"
#include "game/utils/WordUtils.h"
#include "runtime/display/Image.h"

namespace game {

namespace {

constexpr double PAD = 10;
// The texts begin right of the icon: 10 + 90 + 10 = 110.
constexpr double TEXT_X = PAD + CommentUint::SIZE + PAD;
constexpr double NAME_HEIGHT = 32;
constexpr double AGE_WIDTH = 110;

std::shared_ptr<engine::JTextField> text(double width, double height, double size, rt::HAlign align) {
    auto field = std::make_shared<engine::JTextField>(width, height, "", 0xFFFFFF, size);
    field->setHAlign(align);
    field->setVAlign(rt::VAlign::Top);
    field->setTouchable(false);
    return field;
}

}  // namespace

AllianceCommentContentListItem::AllianceCommentContentListItem(double width) : _width(std::max(1.0, width)) {}

AllianceCommentContentListItem::~AllianceCommentContentListItem() = default;

void AllianceCommentContentListItem::initUI() {
    engine::JOpenListItem::initUI();
    if (auto bg = engine::SkinAssets::image("img_ItemBg")) {
        bg->setWidth(_width);
        bg->setHeight(ROW_HEIGHT - 4);
        bg->setTouchable(false);
        _title->addChild(bg);
    }
    _icon = engine::JUnit::create<CommentUint>();
    _icon->setName(ICON_NAME);
    _icon->setX(PAD);
    _icon->setY((ROW_HEIGHT - CommentUint::SIZE) / 2);
    _title->addChild(_icon);
    _iconListener = _icon->addEventListener(engine::JUnit::TRIGGERED, [this](rt::Event&) { onIconTap(); });
    // For a width of 600 the text area is 600 - 110 - 10 = 480 wide: the name takes 370 from x 110
    // and the age the last 110 from x 480, so they meet without overlapping.
    const double textWidth = std::max(1.0, _width - TEXT_X - PAD);
    _name = text(std::max(1.0, textWidth - AGE_WIDTH), NAME_HEIGHT, 22, rt::HAlign::Left);
    _name->setX(TEXT_X);
    _name->setY(PAD);
    _title->addChild(_name);
    _age = text(AGE_WIDTH, NAME_HEIGHT, 18, rt::HAlign::Right);
    _age->setX(_width - PAD - AGE_WIDTH);
    _age->setY(PAD);
    _title->addChild(_age);
    // The height left for the comment is 130 - 20 - 32 - 4 = 74, from y 42 to y 116.
    _comment = text(textWidth, ROW_HEIGHT - 2 * PAD - NAME_HEIGHT - 4, 20, rt::HAlign::Left);
    _comment->setX(TEXT_X);
    _comment->setY(PAD + NAME_HEIGHT);
    _title->addChild(_comment);
}

std::shared_ptr<AllianceQueryCommentReceiveVo> AllianceCommentContentListItem::comment() const {
    // any_cast matches the exact type, so the position must be stored as size_t; an int would give
    // null and the row would count as empty.
    const auto* position = std::any_cast<size_t>(&data());
    const auto* list = AllianceQueryCommentInfoData::getInstance().list();
    if (!position || !list || *position >= list->size()) return nullptr;
    return (*list)[*position];
}

void AllianceCommentContentListItem::setData(const std::any& value) {
    const auto* position = std::any_cast<size_t>(&value);
    const auto* list = AllianceQueryCommentInfoData::getInstance().list();
    // All is checked before the first field is touched: wrong type, no list, position past the
    // end, null entry, or fields not built yet. Such a row is emptied, so a reused row does not
    // keep the previous comment.
    if (!position || !list || *position >= list->size() || !(*list)[*position] || !_name) {
        clear();
        return;
    }
    const auto& vo = (*list)[*position];
    engine::JOpenListItem::setData(value);
    const bool ofAlliance = !vo->szInitails.empty();
    _icon->setUrl(ofAlliance ? HeroLogic::getAllianceUrl(vo->sAllianceIcon)
                             : CommentRules::portraitUrl(vo->nLookface));
    _icon->setFrameShown(!ofAlliance);
    // Player texts stay plain text: never read as markup.
    _name->setText(ofAlliance ? "(" + vo->szInitails + ")" + vo->szAllianceName : vo->szName);
    // Masked on display too: a comment may predate a word's listing.
    _comment->setText(WordUtils::returnMaskText(vo->szComment));
    _age->setText(CommentRules::age(vo->nTime));
}

void AllianceCommentContentListItem::clear() {
    if (_name) {
        _icon->setUrl("");
        for (const auto& text : {_name, _comment, _age}) text->setText("");
    }
    engine::JOpenListItem::clear();
}

void AllianceCommentContentListItem::onIconTap() {
    const auto vo = comment();
    if (!vo) return;
    if (vo->szInitails.empty()) {
        // The hook may be unset, in which case the tap does nothing.
        if (PlayerPageHook::open) PlayerPageHook::open(vo->i64CommentorID.low);
        return;
    }
    AllianceLogic::allianceSend = true;
    auto profile = engine::Mediator::create<AllianceSubManageMediator>(
        AllianceSubManageMediator::INFO_PAGE,
        languageText("alliance.hasJoinAlliance.allianceManage.allianceZiliao"), vo->i64Data.low);
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::ADD_PANEL, false,
                               std::static_pointer_cast<engine::Mediator>(profile));
}

void AllianceCommentContentListItem::dispose() {
    // The handler captures this, so it is dropped before the base tears the row down.
    _iconListener.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
