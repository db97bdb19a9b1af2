#include "game/module/information/view/InformCommentWriteSkin.h"

#include <any>
#include <vector>

#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/MoneyText.h"
#include "game/data/datas/InformCommentData.h"
#include "game/data/type/TypeTexts.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/alliance/logic/AllianceNetLogic.h"
#include "game/module/information/logic/InformationNetLogic.h"
#include "game/module/information/view/InformCommentWriteList.h"
#include "game/utils/WordUtils.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/controls/TextInput.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double LIST_NARROWER = 20;
constexpr double SEND_WIDTH = 130;
constexpr double SEND_HEIGHT = 80;
constexpr double COUNTER_WIDTH = 120;
constexpr double EDGE = 10;
constexpr double INPUT_FONT_SIZE = 24;
constexpr const char* INPUT_FONT = "Helvetica";

}  // namespace

InformCommentWriteSkin::InformCommentWriteSkin(const UInt64& userId, const std::string& userName)
    : _userId(userId), _userName(userName) {}

InformCommentWriteSkin::~InformCommentWriteSkin() {
    if (_registered) InterFaceManager::getInstance().remove(this);
}

void InformCommentWriteSkin::initialize() {
    InformCommentData::getInstance().clearDialog();
    InformationNetLogic::readUserCommentDialog(_userId, 1);
    PanelBaseSkin::initialize();
    if (!_container) return;
    _container->setX(std::max(0.0, (mShow->width() - containerViewWidth()) / 2.0));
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
    const double listHeight = std::max(1.0, double(containerViewHeight()) - BANNER_HEIGHT - STRIP_HEIGHT);
    _list = std::make_shared<InformCommentWriteList>(width - LIST_NARROWER, listHeight);
    _list->setX(LIST_NARROWER / 2);
    _list->setY(BANNER_HEIGHT);
    _container->addChild(_list);
    buildStrip(width, BANNER_HEIGHT + listHeight);
    InterFaceManager::getInstance().add(this);
    _registered = true;
    onChange();
}

void InformCommentWriteSkin::buildStrip(double width, double y) {
    if (auto strip = engine::SkinAssets::s9("s9_Sekuai2", width, STRIP_HEIGHT)) {
        strip->setY(y);
        _container->addChild(strip);
    }
    const double inputWidth = width - SEND_WIDTH - 3 * EDGE;
    const double inputHeight = STRIP_HEIGHT - 2 * EDGE;
    _input = std::make_shared<rt::TextInput>();
    _input->setName(INPUT_NAME);
    _input->setBackgroundSkin(engine::SkinAssets::s9("s9_shuzhixianshi", inputWidth, inputHeight));
    _input->setSize(inputWidth, inputHeight);
    _input->setPadding(6, 10, 6, 10);
    _input->setFontName(INPUT_FONT);
    _input->setFontSize(INPUT_FONT_SIZE);
    // Dark on the box's light ground.
    _input->setColor(0x49200C);
    _input->setTextAlign(rt::HAlign::Left);
    _input->setMaxChars(int(MAX_CHARS));
    _input->setX(EDGE);
    _input->setY(y + EDGE);
    _container->addChild(_input);
    _listeners.push_back(
        _input->addEventListener(rt::ControlEvents::CHANGE, [this](rt::Event&) { onChange(); }));

    // The label's line break leaves room for the counter under it.
    _send =
        std::make_shared<GreenButton>(TypeTexts::word("information.send") + "\n ", SEND_WIDTH, SEND_HEIGHT);
    _send->setName(SEND_BUTTON);
    _send->setX(width - SEND_WIDTH - EDGE);
    _send->setY(y + (STRIP_HEIGHT - SEND_HEIGHT) / 2);
    _container->addChild(_send);
    _counter = std::make_shared<MoneyText>(COUNTER_WIDTH);
    if (_counter->icon()) _counter->icon()->setVisible(false);
    if (_counter->bg()) _counter->bg()->setVisible(false);
    _counter->setTouchable(false);
    _counter->setX((SEND_WIDTH - COUNTER_WIDTH) / 2);
    _counter->setY(SEND_HEIGHT / 2);
    _send->addChild(_counter);
    _listeners.push_back(
        _send->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onSend(); }));
}

void InformCommentWriteSkin::onChange() {
    if (!_input) return;
    const int typed = _input->length();
    _counter->valueText()->setText(std::to_string(typed) + "/" + std::to_string(MAX_CHARS));
    _send->setEnabled(typed > 0);
}

void InformCommentWriteSkin::onSend() {
    if (!_input) return;
    const std::string text = WordUtils::returnMaskText(_input->text());
    // Blanks alone are nothing to send.
    if (text.empty()) return;
    _pending = _input->text();
    AllianceNetLogic::sendUserComment(_userId, text);
    _input->setText("");
    onChange();
}

void InformCommentWriteSkin::commentRefused() {
    if (!_input || _pending.empty() || !_input->text().empty()) return;
    _input->setText(_pending);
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
    if (_registered) InterFaceManager::getInstance().remove(this);
    _registered = false;
    _listeners.clear();
    PanelBaseSkin::dispose();
}

}  // namespace game
