/*
 * Builds the header and the scrolling page of the reader and fills the page from answers that
 * arrive separately. An answer whose id matches the mail set by setMailId is turned into blocks by
 * MailReportLayouts; append adds them to those already there and layOut places the whole list
 * again. Moving to another mail takes clearItem and then setMailId, after which answers for the
 * earlier mail are dropped. The star and reply icons act on the store's entry for the same id.
 */
#include "game/module/mail/view/read/ReadMailSkin.h"

#include <algorithm>

#include "engine/core/Pools.h"
#include "engine/display/JButton.h"
#include "engine/display/JScrollContainer.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "game/common/MiniItems.h"
#include "game/common/ViewManager.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/module/mail/data/MailData.h"
#include "game/module/mail/logic/MailNetLogic.h"
#include "game/module/mail/net/MailReadWrite.h"
#include "game/module/mail/view/MailCheck.h"
#include "game/module/mail/view/MailTexts.h"
#include "game/module/mail/view/WriteMailMediator.h"
#include "game/module/mail/view/read/SusendFightRender.h"
#include "game/module/mail/view/read/model/ListMailModels.h"
#include "runtime/controls/Check.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double EDGE = 20, DETAIL_HEIGHT = 600;
// The sSubType for which the reply icon is shown, and below it the sAction for which items are
// taken.
constexpr uint32_t PLAYER_MAIL = 1;
constexpr uint32_t MAIL_ITEMS_ACTION = 1;

bool sameMail(const UInt64& a, const UInt64& b) {
    return a.toString() == b.toString();
}

}  // namespace

void ReadMailSkin::initialize() {
    PanelBaseSkin::initialize();
    const double width = containerViewWidth();
    centreContainer();
    // The mail's paper under the header and the page.
    auto paper = engine::SkinAssets::s9("s9_mailPaper", width, std::max(1.0, double(containerViewHeight())));
    paper->setTouchable(false);
    // Added before the header parts and the page, so that it lies beneath them.
    _container->addChild(paper);
    _star = mailCheck("img_mailSave1", "img_mailSave2");
    _star->setName("mailReadStar");
    _star->setX(width - EDGE - 60);
    _star->setY(10);
    _container->addChild(_star);
    _reply = std::make_shared<engine::JButton>(engine::SkinAssets::image("img_mailTab1"));
    _reply->setName("mailReply");
    _reply->setX(_star->x() - 80);
    _reply->setY(10);
    _reply->setVisible(false);
    _container->addChild(_reply);
    // The texts end short of the reply icon: a view 600 wide puts the star at 520 and the reply at
    // 440, which leaves 440 - 40 = 400.
    const double textWidth = std::max(1.0, _reply->x() - 2 * EDGE);
    _title = std::make_shared<engine::JTextField>(textWidth, 40, "");
    _title->setFontSize(26);
    _title->setHAlign(rt::HAlign::Left);
    _title->setX(EDGE);
    _title->setTouchable(false);
    _container->addChild(_title);
    _date = std::make_shared<engine::JTextField>(textWidth, 30, NO_DATE, 0xAE5C12);
    _date->setFontSize(20);
    _date->setHAlign(rt::HAlign::Left);
    _date->setX(EDGE);
    _date->setY(42);
    _date->setTouchable(false);
    _container->addChild(_date);
    newPage();
    _listeners.emplace_back(_star->addEventListener(rt::ControlEvents::CHANGE, [this](rt::Event&) {
        if (!_mute) onStar();
    }));
    _listeners.emplace_back(
        _reply->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onReply(); }));
    // Registered last, when the header fields and the page that update writes to exist.
    _registration = InterFaceRegistration(this);
}

// Puts an empty page in place of the current one, which is taken off the display and disposed. On
// the first call, from initialize, there is none to remove.
void ReadMailSkin::newPage() {
    if (_page) {
        _page->removeFromParent();
        _page->dispose();
    }
    const double width = containerViewWidth();
    _page = std::make_shared<engine::JScrollContainer>(width,
                                                       std::max(1.0, containerViewHeight() - HEADER_HEIGHT));
    _page->setName("mailReadPage");
    _page->setY(HEADER_HEIGHT);
    _container->addChild(_page);
}

// From here on, answers are measured against this id. The reply icon stays hidden when the store
// has no entry for it.
void ReadMailSkin::setMailId(const UInt64& id) {
    _mailId = id;
    const auto entry = MailData::getInstance().getBriefById(id);
    if (_reply) _reply->setVisible(entry && entry->sSubType == PLAYER_MAIL);
}

void ReadMailSkin::setStarSelected(bool value) {
    if (!_star) return;
    // Changing the selection can raise the same CHANGE event as a tap, and onStar would then send
    // a request. The flag covers events raised during the call itself.
    _mute = true;
    _star->setIsSelected(value);
    _mute = false;
}

void ReadMailSkin::clearItem() {
    newPage();
    _blockListeners.clear();
    _blocks.clear();
}

// The choice rests on the status in the store, not on how the check looks now; a mail without an
// entry is sent as a favorite. The store's status is not touched here.
void ReadMailSkin::onStar() {
    const auto entry = MailData::getInstance().getBriefById(_mailId);
    const std::vector<UInt64> one{_mailId};
    if (entry && (entry->sStatus & MailListInfoVo::STATUS_SAVED))
        MailNetLogic::unFavorite(one);
    else
        MailNetLogic::favorite(one);
}

void ReadMailSkin::onReply() {
    const auto entry = MailData::getInstance().getBriefById(_mailId);
    if (!entry) return;
    auto writer = engine::Mediator::create<WriteMailMediator>();
    writer->setNameAndId(entry->szSender, entry->idSender);
    // A mail with no text gives just "Rep:".
    writer->setMain("Rep:" + _replyText);
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::ADD_PANEL, false,
                               std::static_pointer_cast<engine::Mediator>(writer));
}

// Takes one answer: with mail set, body is not looked at; otherwise the type held in body picks
// the layout. The pointer form of any_cast gives null on another type instead of throwing, so the
// chain falls through and an unlisted type changes nothing.
void ReadMailSkin::update(const MailReadWriteReceiveVo* mail, const std::any& body) {
    if (!_page) return;
    const double width = containerViewWidth();
    if (mail) {
        // A late answer for a mail no longer on view would lay itself over the shown one.
        if (!sameMail(mail->idData1, _mailId)) return;
        const auto entry = MailData::getInstance().getBriefById(mail->idData1);
        if (!entry) return;
        append(MailReportLayouts::mail(*mail, *entry, width));
        // Kept for onReply, which may run long after this answer is gone.
        _replyText = MailTexts::firstCharacters(mail->content(), REPLY_CHARACTERS);
        _title->setText(entry->title());
        _date->setText(MailTexts::sendTime(entry->nSendTime));
        return;
    }
    // A weak pointer, because a strong copy inside the opener would keep the count above zero and
    // the expiry test could not tell that dispose has run.
    std::weak_ptr<int> life = _life;
    auto opener = [this, life](const UInt64&, std::shared_ptr<const MailFightSides> sides) {
        if (!life.expired()) openDetail(std::move(sides));
    };
    auto onView = [this](const UInt64& id) { return sameMail(id, _mailId); };
    if (const auto* vo = std::any_cast<MailCollectReceiveVo>(&body)) {
        if (onView(vo->idMail)) append(MailReportLayouts::collect(*vo, width));
    } else if (const auto* vo = std::any_cast<MailHelpReceiveVo>(&body)) {
        if (onView(vo->idMail)) append(MailReportLayouts::help(*vo, width));
    } else if (const auto* vo = std::any_cast<MailDetectReceiveVo>(&body)) {
        if (onView(vo->idMail)) append(MailReportLayouts::detect(*vo, width));
    } else if (const auto* vo = std::any_cast<MailFightSides>(&body)) {
        // The first side's id stands for the whole fight.
        if (onView((*vo)[0].idMail)) append(MailReportLayouts::fight(*vo, width, opener));
    } else if (const auto* vo = std::any_cast<MailMonsterReceiveVo>(&body)) {
        if (onView(vo->idMail)) append(MailReportLayouts::monster(*vo, width));
    } else if (const auto* vo = std::any_cast<MailNullReceiveVo>(&body)) {
        if (onView(vo->idMail)) append(MailReportLayouts::empty(*vo, width));
    }
}

void ReadMailSkin::updateMiniItems(const MiniItemsReceiveVo& data) {
    // Only the items of the mail on view, as the mail's own attachment.
    if (!_page || data.sAction != MAIL_ITEMS_ACTION || !sameMail(data.i64RelatioID, _mailId)) return;
    std::vector<MailBlock> one;
    one.push_back(MailReportLayouts::items(data.items, containerViewWidth()));
    append(std::move(one));
}

// Takes the blocks over and places the full list again, so new ones land below those from earlier
// answers.
void ReadMailSkin::append(std::vector<MailBlock> blocks) {
    for (auto& block : blocks) {
        // A block's list that meets rows otherwise than it reckoned moves the blocks below it.
        _blockListeners.emplace_back(block.model->addEventListener(MailModel::RESIZE, [this](rt::Event&) {
            layOut();
            if (_page) _page->updateShowItems();
        }));
        // Moved last, since the move empties block.model, which the listener above is attached to.
        _blocks.push_back(std::move(block));
    }
    layOut();
}

// Places the blocks from the top in one pass, with a running bottom edge for full-width blocks and
// one for each side column. Say a full block is 100 high, followed by a left one of 80 and a right
// one of 120: both side blocks start at 100, the columns end at 180 and 220, and the next full
// block starts at 220.
void ReadMailSkin::layOut() {
    double mid = 0, left = 0, right = 0;
    const double width = containerViewWidth();
    for (auto& block : _blocks) {
        MailModel& model = *block.model;
        // On the page before its filling: its lists make rows only for what the page shows.
        if (model.parent() != _page.get()) {
            model.setY(mid);
            _page->addChild(block.model);
        }
        // Filling can change the height, so it comes before the heights are added up.
        model.update(&block.data);
        if (model.dir() == MailModel::LEFT) {
            model.setY(left);
            left += model.height();
        } else if (model.dir() == MailModel::RIGHT) {
            model.setX(width - model.width());
            model.setY(right);
            right += model.height();
            // The pair is closed at the right block, so the list has to name the left one before
            // it.
            mid = std::max(left, right);
        } else {
            model.setY(mid);
            mid += model.height();
            // Both columns restart below a full-width block.
            left = right = mid;
        }
    }
}

void ReadMailSkin::openDetail(std::shared_ptr<const MailFightSides> sides) {
    engine::RenderParams params{{"width", containerViewWidth() - 40.0}, {"height", DETAIL_HEIGHT}};
    params.set("sides", std::move(sides));
    Suspend::showRender<SusendFightRender>(params);
}

// Registration goes first so that no answer is delivered to a half-emptied view, and resetting the
// life token turns openers still held elsewhere into no-ops. With the page gone, update and
// updateMiniItems return at once. The base is disposed last.
void ReadMailSkin::dispose() {
    _registration.reset();
    _life.reset();
    _listeners.clear();
    _blockListeners.clear();
    _blocks.clear();
    _page.reset();
    _star.reset();
    _reply.reset();
    _title.reset();
    _date.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
