/*
 * Shows one player's comment board and opens the dialog for writing to that player. initialize
 * requests the first page, builds the list and the button strip below it, and then registers for
 * updates. From there each notification makes updateUserComment reload the ids from
 * InformCommentData, and the rows look up their own records.
 */
#include "game/module/information/view/InformCommentSkin.h"

#include <any>
#include <vector>

#include "engine/core/Pools.h"
#include "engine/display/JOpenList.h"
#include "engine/display/Mediator.h"
#include "engine/display/SkinAssets.h"
#include "game/common/ViewManager.h"
#include "game/customUI/button/GreenButton.h"
#include "game/data/datas/InformCommentData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/information/logic/InformationNetLogic.h"
#include "game/module/information/view/InformCommentItem.h"
#include "game/module/information/view/InformCommentWriteMediator.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/text/TextField.h"

namespace game {

namespace {

constexpr double WRITE_WIDTH = 270;
constexpr double WRITE_HEIGHT = 65;
constexpr double WRITE_FONT_LESS = 3;

}  // namespace

InformCommentSkin::InformCommentSkin(const UInt64& userId, const std::string& userName)
    : _userId(userId), _userName(userName) {}

void InformCommentSkin::initialize() {
    PanelBaseSkin::initialize();
    // Without a container nothing is built, requested or registered, and _list stays null.
    if (!_container) return;
    centreContainer();
    // The target player is shared state in InformationNetLogic, so it is set before the page is
    // requested.
    InformationNetLogic::userId = _userId;
    InformationNetLogic::readUserComment(1);
    const double width = containerViewWidth();
    // The list takes what the strip leaves, but at least 1, so a very low container cannot give it
    // a zero or negative height.
    const double listHeight = std::max(1.0, double(containerViewHeight()) - STRIP_HEIGHT);
    // The width is captured by value because the list keeps this factory beyond the end of
    // initialize.
    _list = std::make_shared<engine::JOpenList>(
        [width] { return engine::JOpenListItem::create<InformCommentItem>(width); });
    _list->setVisibeRect(width, listHeight);
    _container->addChild(_list);
    if (auto strip = engine::SkinAssets::s9("s9_commbg", width, STRIP_HEIGHT)) {
        strip->setY(listHeight);
        _container->addChild(strip);
    }
    _write = std::make_shared<GreenButton>(
        TypeTexts::word("alliance.hasJoinAlliance.allianceComment.sendTitle"), WRITE_WIDTH, WRITE_HEIGHT);
    _write->setName(WRITE_BUTTON);
    if (const auto& label = _write->textField()) {
        label->setFontSize(label->fontSize() - WRITE_FONT_LESS);
        label->setBold(true);
    }
    _write->setX((width - WRITE_WIDTH) / 2);
    // Centres the button in the strip: (100 - 65) / 2 puts it 17.5 below the list.
    _write->setY(listHeight + (STRIP_HEIGHT - WRITE_HEIGHT) / 2);
    _container->addChild(_write);
    _writeListener = _write->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onWrite(); });
    // Registered only after the list and button exist, so an update finds the skin complete.
    _registration = InterFaceRegistration(this);
    // Shows what the store already holds; later answers come through the registration.
    updateUserComment();
}

void InformCommentSkin::updateUserComment() {
    if (!_list) return;
    const std::vector<std::string>& ids = InformCommentData::getInstance().list();
    // The ids are passed as std::string inside std::any, the exact type the rows cast back to; any
    // other type would leave them empty.
    _list->setDatas(std::vector<std::any>(ids.begin(), ids.end()));
}

void InformCommentSkin::onWrite() {
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::ADD_PANEL, false,
                               std::static_pointer_cast<engine::Mediator>(
                                   engine::Mediator::create<InformCommentWriteMediator>(_userId, _userName)));
}

void InformCommentSkin::dispose() {
    // Ends updates and button events before the base disposes of the parts they use.
    _registration.reset();
    _writeListener.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
