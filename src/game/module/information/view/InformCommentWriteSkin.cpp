/*
 * Shows the comments exchanged with one player and sends new ones. Opening empties the shared
 * InformCommentData dialog and asks for the exchange; updateUserCommentDialog then refills the
 * list from that store. onSend keeps the typed text in _pending, which a refreshed exchange drops
 * and commentRefused can put back into the box. Updates are taken from the end of initialize until
 * dispose resets the registration.
 */
#include "game/module/information/view/InformCommentWriteSkin.h"

#include <any>
#include <vector>

#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/others/TextSendBox.h"
#include "game/data/datas/InformCommentData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/alliance/logic/AllianceNetLogic.h"
#include "game/module/information/logic/InformationNetLogic.h"
#include "game/module/information/view/InformCommentWriteList.h"
#include "game/utils/WordUtils.h"
#include "runtime/controls/TextInput.h"

namespace game {

namespace {

constexpr double LIST_NARROWER = 20;
constexpr const char* INPUT_FONT = "Helvetica";

}  // namespace

InformCommentWriteSkin::InformCommentWriteSkin(const UInt64& userId, const std::string& userName)
    : _userId(userId), _userName(userName) {}

void InformCommentWriteSkin::initialize() {
    // The store is a singleton shared between dialogs, so it is emptied before the request;
    // otherwise ids from an earlier exchange could still be in it.
    InformCommentData::getInstance().clearDialog();
    InformationNetLogic::readUserCommentDialog(_userId, 1);
    PanelBaseSkin::initialize();
    if (!_container) return;
    centreContainer();
    const double width = containerViewWidth();
    if (auto banner = engine::SkinAssets::image("img_LianMengBiaoTou")) {
        banner->setWidth(width);
        banner->setHeight(BANNER_HEIGHT);
        _container->addChild(banner);
    }
    _bannerText = std::make_shared<engine::JTextField>(width, BANNER_HEIGHT, _userName, 0xFFFFFF, 24);
    _bannerText->setHAlign(rt::HAlign::Center);
    _bannerText->setVAlign(rt::VAlign::Center);
    _container->addChild(_bannerText);
    // The list gets what the banner and strip leave: a view 600 high gives 600 - 50 - 100 = 450,
    // and the strip starts at 500. A view of 150 or less gives a height of 1 instead of zero or a
    // negative number.
    const double listHeight = std::max(1.0, double(containerViewHeight()) - BANNER_HEIGHT - STRIP_HEIGHT);
    _list = std::make_shared<InformCommentWriteList>(width - LIST_NARROWER, listHeight);
    // Half of the 20 taken off the width goes to each side, so the list sits 10 in from both
    // edges.
    _list->setX(LIST_NARROWER / 2);
    _list->setY(BANNER_HEIGHT);
    _container->addChild(_list);
    buildStrip(width, BANNER_HEIGHT + listHeight);
    // Registered only once the list and box exist, so an update finds the view built.
    _registration = InterFaceRegistration(this);
    onChange();
}

void InformCommentWriteSkin::buildStrip(double width, double y) {
    _box = std::make_shared<TextSendBox>(width, STRIP_HEIGHT,
                                         TextSendBox::Style{.maxChars = MAX_CHARS,
                                                            .sendLabel = TypeTexts::word("information.send"),
                                                            .inputName = INPUT_NAME,
                                                            .buttonName = SEND_BUTTON,
                                                            .fontName = INPUT_FONT});
    _box->setY(y);
    _box->setSendHandler([this] { onSend(); });
    _container->addChild(_box);
}

void InformCommentWriteSkin::onChange() {
    if (_box) _box->refresh();
}

void InformCommentWriteSkin::onSend() {
    if (!_box) return;
    const std::string text = WordUtils::returnMaskText(input()->text());
    // Blanks alone are nothing to send.
    if (text.empty()) return;
    // The masked text is sent but the typed one is kept, so a refusal gives back what the player
    // wrote. A second send before the answer overwrites the first text.
    _pending = input()->text();
    AllianceNetLogic::sendUserComment(_userId, text);
    _box->clearText();
}

void InformCommentWriteSkin::commentRefused() {
    // Text typed since the send wins: the refused comment is restored only into an empty box, and
    // only once, as _pending is cleared afterwards.
    if (!_box || _pending.empty() || !input()->text().empty()) return;
    input()->setText(_pending);
    _pending.clear();
    onChange();
}

void InformCommentWriteSkin::updateUserCommentDialog() {
    InformCommentData& store = InformCommentData::getInstance();
    store.dialogBo = true;
    _pending.clear();
    if (!_list) return;
    _list->clear();
    const std::vector<std::string>& ids = store.listDialog();
    _list->setDatas(std::vector<std::any>(ids.begin(), ids.end()));
    _list->goBottom();
}

void InformCommentWriteSkin::dispose() {
    InformCommentData::getInstance().dialogBo = false;
    _registration.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
