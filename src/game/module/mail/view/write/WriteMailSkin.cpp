/*
 * Lets the player write a mail, resolves the receiver's name to an id, and sends. A name set by
 * the program or left in the field goes through `lookUp`, which clears `_resultId` and asks for
 * the player; `update` takes the answer and sets the id and the name's colour. `send` runs its
 * checks and ends in an alliance mail, which needs no id, or in `sendToPlayer`, which does.
 * `_lookedUp` ties the steps together: it is the name that the current id or the awaited answer
 * belongs to.
 */
#include "game/module/mail/view/write/WriteMailSkin.h"

#include <algorithm>

#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/JAlertCloseEvent.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/common/PanelClass.h"
#include "game/common/PlayNetLogic.h"
#include "game/common/ViewManager.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/UserNameInfo.h"
#include "game/module/mail/logic/MailNetLogic.h"
#include "game/module/mail/view/WriteMailMediator.h"
#include "game/utils/StringUtils.h"
#include "game/utils/WordUtils.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/controls/TextInput.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Image.h"
#include "runtime/display/Sprite.h"

namespace game {

namespace {

constexpr double SIDE = 20, ICON_WIDTH = 60, LABEL_WIDTH = 150, ROW_GAP = 20;
constexpr double LINE_INPUT_HEIGHT = 64, CONTENT_ROWS = 6;
constexpr uint32_t LABEL_COLOR = 0xF1E4C4;

std::string word(std::string_view key) {
    return TypeTexts::word(key);
}

// Counts characters, not bytes, by skipping UTF-8 continuation bytes, which have the bit form
// 10xxxxxx. "aé" is three bytes long and counts as 2.
int characters(const std::string& utf8) {
    return int(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (uint8_t(c) & 0xC0) != 0x80; }));
}

void alert(const std::string& title, const std::string& text, uint32_t buttons = engine::JAlert::OK,
           engine::JAlert::CloseHandler onClose = {}) {
    engine::JAlert::show(word(title), word(text), buttons, {}, std::move(onClose));
}

}  // namespace

std::shared_ptr<rt::TextInput> WriteMailSkin::addRow(const std::string& icon, const std::string& label,
                                                     double y, double height, double fontSize, int maxChars) {
    const double width = containerViewWidth();
    auto image = engine::SkinAssets::image(icon);
    image->setX(SIDE);
    // Centred on the height of one input line, even in the taller content row, so that the icon
    // stays level with its label. An icon 40 high moves down by 12; one higher than 64 starts at
    // y.
    image->setY(y + std::max(0.0, (LINE_INPUT_HEIGHT - image->height()) / 2));
    image->setTouchable(false);
    _container->addChild(image);
    auto caption = std::make_shared<engine::JTextField>(LABEL_WIDTH, LINE_INPUT_HEIGHT, word(label) + ":");
    caption->setFontSize(26);
    caption->setColor(LABEL_COLOR);
    caption->setHAlign(rt::HAlign::Left);
    caption->setX(SIDE + ICON_WIDTH);
    caption->setY(y);
    caption->setTouchable(false);
    _container->addChild(caption);
    // The input takes what is left of the row: it starts at 20 + 60 + 150 = 230, so a container
    // 640 wide leaves 640 - 230 - 20 = 390.
    const double left = SIDE + ICON_WIDTH + LABEL_WIDTH;
    auto input = std::make_shared<rt::TextInput>();
    input->setBackgroundSkin(
        engine::SkinAssets::s9("s9_shuzhixianshi", std::max(1.0, width - left - SIDE), height));
    input->setSize(std::max(1.0, width - left - SIDE), height);
    input->setPadding(6, 12, 6, 12);
    input->setFontSize(fontSize);
    input->setColor(TYPED_COLOR);
    input->setTextAlign(rt::HAlign::Left);
    input->setMaxChars(maxChars);
    input->setX(left);
    input->setY(y);
    _container->addChild(input);
    return input;
}

void WriteMailSkin::initialize() {
    PanelBaseSkin::initialize();
    double y = ROW_GAP;
    centreContainer();
    _receiver = addRow("img_mailWrite1", "mail.mail10", y, LINE_INPUT_HEIGHT, 30, RECEIVER_CHARS);
    _receiver->setName("mailReceiver");
    y += LINE_INPUT_HEIGHT + ROW_GAP;
    _subject = addRow("img_mailWrite2", "mail.mail11", y, LINE_INPUT_HEIGHT, 30, SUBJECT_CHARS);
    _subject->setName("mailSubject");
    y += LINE_INPUT_HEIGHT + ROW_GAP;
    // Six rows at font size 20 come to 168 with the factor 1.4, and the added 12 makes the field
    // 180 high.
    const double contentHeight = CONTENT_ROWS * 20 * 1.4 + 12;
    _content = addRow("img_mailWrite3", "mail.mail12", y, contentHeight, 20, CONTENT_CHARS);
    _content->setMultiline(true);
    _content->setName("mailContent");

    _listeners.emplace_back(_receiver->addEventListener(rt::ControlEvents::FOCUS_IN, [this](rt::Event&) {
        // As many characters as the name looked up last are selected, ready to be typed over.
        _receiver->selectRange(0, characters(_lookedUp));
    }));
    // The found or missing colour speaks of the name looked up, so an edit puts the typed colour
    // back.
    _listeners.emplace_back(_receiver->addEventListener(
        rt::ControlEvents::CHANGE, [this](rt::Event&) { _receiver->setColor(TYPED_COLOR); }));
    _listeners.emplace_back(
        _receiver->addEventListener(rt::ControlEvents::FOCUS_OUT, [this](rt::Event&) { focuseOut(); }));
    _listeners.emplace_back(mShow->addEventListener(rt::DisplayEvents::ADDED_TO_STAGE, [this](rt::Event&) {
        if (_pendingQuery) query(*_pendingQuery);
    }));
    _registration = InterFaceRegistration(this);
}

void WriteMailSkin::setPlayerName(const std::string& name) {
    if (!_receiver) return;
    _receiver->setText(name);
    lookUp();
}

void WriteMailSkin::setNameAndId(const std::string& name, uint32_t playerId) {
    setPlayerName(name);
    // Set after setPlayerName(), whose look-up clears the id for a new name. The id holds only
    // until an answer arrives, as update() decides it afresh.
    _resultId = playerId;
}

void WriteMailSkin::setAlliance(const std::string& allianceName) {
    setPlayerName(allianceName);
    if (_receiver) _receiver->setIsEditable(false);
    _isAlliance = true;
}

void WriteMailSkin::setMain(const std::string& subject) {
    if (_subject) _subject->setText(subject);
}

// Neither trimmed nor masked, because this text is what gets looked up and compared with player
// names: "Ann" and "Ann " are two different receivers.
std::string WriteMailSkin::title() const {
    return _receiver ? _receiver->text() : std::string();
}

std::string WriteMailSkin::main() const {
    return _subject ? WordUtils::returnMaskText(StringUtils::trim(_subject->text())) : std::string();
}

std::string WriteMailSkin::contents() const {
    return _content ? WordUtils::returnMaskText(StringUtils::trim(_content->text())) : std::string();
}

bool WriteMailSkin::isEmpy() const {
    return title().empty() && main().empty() && contents().empty();
}

uint32_t WriteMailSkin::receiverColor() const {
    return _receiver ? _receiver->textField().color() : TYPED_COLOR;
}

void WriteMailSkin::focuseOut() {
    lookUp();
}

void WriteMailSkin::lookUp() {
    const std::string name = title();
    // An unchanged name is not asked for again and keeps its id. As `_lookedUp` starts empty, a
    // receiver field never filled in asks nothing either.
    if (name == _lookedUp) return;
    _lookedUp = name;
    // Until the answer names the player, no earlier receiver's id may carry the mail.
    _resultId = 0;
    query(name);
}

void WriteMailSkin::query(const std::string& name) {
    // Set up before it is shown, the writer asks once it is on view.
    if (!mShow || !mShow->stage()) {
        _pendingQuery = name;
        return;
    }
    _pendingQuery.reset();
    PlayNetLogic::queryUserNameInfo(name, 1);
}

void WriteMailSkin::update(const std::vector<std::shared_ptr<UserNameInfo>>& players) {
    if (!_receiver) return;
    _resultId = 0;
    // Only an exact match with the name looked up last counts, and the first one wins. An answer
    // without that name, even one to an earlier question, leaves the id at 0.
    for (const auto& player : players)
        if (player && player->szName == _lookedUp) {
            _resultId = player->idUser;
            break;
        }
    if (_resultId > 0) {
        // Puts the looked-up name back, so that the name shown and the id belong together. The
        // colour follows the text, since a CHANGE event would set TYPED_COLOR.
        _receiver->setText(_lookedUp);
        _receiver->setColor(FOUND_COLOR);
    } else {
        _receiver->setColor(MISSING_COLOR);
    }
}

// The character limits of the inputs do not guarantee that a text fits: 150 characters of three
// bytes each make 450 bytes, above CONTENT_BYTES, and are refused, while exactly 384 bytes pass.
// An alliance mail leaves before the checks on id and subject, so it may go out without a subject.
void WriteMailSkin::send() {
    const std::string content = contents();
    if (title().empty() || content.empty()) return alert("alert.title.warning", "mail.mail14");
    // The request's fields are fixed; a text that does not fit is refused rather than cut.
    if (title().size() > RECEIVER_BYTES || main().size() > SUBJECT_BYTES || content.size() > CONTENT_BYTES)
        return alert("alert.title.warning", "mail.textTooLong");
    if (_isAlliance) {
        MailNetLogic::sendMailAll(main(), content);
        // Closed at once, so that a second tap finds no writer to send again.
        close();
        alert("alert.title.hint", "mail.mail17");
        return;
    }
    // A receiver typed over since its last look-up is looked up now, and waits for its answer.
    lookUp();
    if (_resultId == 0) return alert("alert.title.hint", "mail.mail15");
    if (main().empty()) {
        // The answer may come after the writer is gone. `_life` expires with dispose() or
        // destruction, and the handler tests it before it touches `this`.
        std::weak_ptr<int> life = _life;
        return alert("alert.title.warning", "mail.mail16", engine::JAlert::YES | engine::JAlert::NO,
                     [this, life](const engine::JAlertCloseEvent& event) {
                         if (!life.expired() && event.btnType() == engine::JAlert::YES) sendToPlayer();
                     });
    }
    sendToPlayer();
}

void WriteMailSkin::sendToPlayer() {
    // A look-up answered while the subject question was open may have lost the receiver.
    if (_resultId == 0) return alert("alert.title.hint", "mail.mail15");
    // The texts are read before close(), because they come back empty once dispose() has released
    // the inputs. What follows close() uses no member.
    MailNetLogic::sendMail(_resultId, title(), main(), contents());
    close();
    HintView::hint(word("mail.mail17"));
}

void WriteMailSkin::close() {
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::REMOVE_PANEL, false, PanelClass::of<WriteMailMediator>());
}

void WriteMailSkin::dispose() {
    // The registration and listeners go before the inputs they work on, and dropping `_life` turns
    // a dialog still open into one whose answer does nothing.
    _registration.reset();
    _life.reset();
    _listeners.clear();
    _receiver.reset();
    _subject.reset();
    _content.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
