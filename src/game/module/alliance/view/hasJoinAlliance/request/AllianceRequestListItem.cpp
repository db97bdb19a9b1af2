/*
 * Shows one player in a row that serves three lists: found players, applicants and players already
 * invited. setData takes a user id, has recordOf fetch the record from the store for the row's
 * type, and shows the buttons of that type; an id without a record empties the row. Taps go
 * through send, which uses the id stored by the last setData, so a reused row acts on the player
 * it shows now. initUI must run before setData can fill anything.
 */
#include "game/module/alliance/view/hasJoinAlliance/request/AllianceRequestListItem.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/others/RowParts.h"
#include "game/data/datas/SearchPlayInfoData.h"
#include "game/data/type/CdFlag.h"
#include "game/module/alliance/data/AllianceRequestListData.h"
#include "game/module/alliance/logic/AllianceNetLogic.h"
#include "game/module/hero/logic/HeroLogic.h"
#include "game/net/core/LanguageText.h"
#include "runtime/controls/ControlEvents.h"

namespace game {

namespace {

constexpr uint32_t GOLD = 0xFFE27A, PALE = 0xFFF2CC;
constexpr double SIDE = 10, PORTRAIT = 96, LINE = 26;
constexpr double BUTTON_WIDTH = 120, BUTTON_HEIGHT = 46;
constexpr const char* WORDS = "alliance.hasJoinAlliance.";

// What a row shows of a found player or of a request.
struct Shown {
    uint32_t face = 0;
    std::string name, signature, power, kills;
    bool invited = false;
};

// Brings the records of two stores into one form, so that setData fills its texts the same way for
// each list. No value means the store has no record of that id.
std::optional<Shown> recordOf(uint32_t kind, uint32_t id) {
    if (kind == AllianceRequestListItem::FOUND) {
        const auto found = SearchPlayInfoData::getInstance().getVo(id);
        if (!found) return std::nullopt;
        // Only a found player can be marked as invited; the request rows below pass false.
        return Shown{found->nLookFace,
                     found->szName,
                     found->szSignature,
                     found->i64FightingCapacity.toString(),
                     found->i64KillNumbers.toString(),
                     found->nData == AllianceRequestListItem::INVITED_ALREADY};
    }
    auto& store = AllianceRequestListData::getInstance();
    // Invited players are looked up through getNewOne; every remaining kind goes to getOne.
    const auto request = kind == AllianceRequestListItem::INVITED ? store.getNewOne(id) : store.getOne(id);
    if (!request) return std::nullopt;
    return Shown{request->sLookFace,
                 request->szName,
                 request->szSignature,
                 request->i64FightingCapacity.toString(),
                 request->i64KillNumbers.toString(),
                 false};
}

std::string word(const std::string& key) {
    return languageText(WORDS + key);
}

}  // namespace

void AllianceRequestListItem::initUI() {
    engine::JOpenListItem::initUI();
    RowParts::addGround(*_title, "s9_TimeQueueItemBg", _width, HEIGHT);
    auto frame = engine::SkinAssets::s9("s9_FrameRect", PORTRAIT + 8, PORTRAIT + 8);
    // The frame is decoration: without its skin the row is built all the same. It reaches 4 beyond
    // the portrait on each side, hence the size of 96 + 8 and the offsets of -4.
    if (frame) {
        frame->setTouchable(false);
        frame->setX(SIDE - 4);
        frame->setY((HEIGHT - PORTRAIT) / 2 - 4);
        _title->addChild(frame);
    }
    _portrait = RowParts::addPicture(*_title, SIDE, (HEIGHT - PORTRAIT) / 2);
    const double left = 2 * SIDE + PORTRAIT;
    // What remains between portrait and buttons: a row 500 wide has left = 116 and gives the texts
    // 500 - 116 - 120 - 20 = 244. The floor of 1 covers rows too narrow for both.
    const double textWidth = std::max(1.0, _width - left - BUTTON_WIDTH - 2 * SIDE);
    auto text = [&](double y, double size, uint32_t colour) {
        return RowParts::addLine(*_title, left, y, textWidth, LINE, size, colour);
    };
    _name = text(10, 20, GOLD);
    _signature = text(10 + LINE, 16, PALE);
    _power = text(10 + 2 * LINE, 16, PALE);
    _kills = text(10 + 3 * LINE, 16, PALE);
    // All four buttons share this x and overlap in height, which works because setData shows only
    // those of one type: invite or delete alone in the middle, or accept above refuse with a gap
    // of 8.
    const double x = _width - SIDE - BUTTON_WIDTH;
    _invite = std::make_shared<GreenButton>(word("invite"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _invite->setY((HEIGHT - BUTTON_HEIGHT) / 2);
    _accept = std::make_shared<GreenButton>(word("accept"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _accept->setY(HEIGHT / 2 - BUTTON_HEIGHT - 4);
    _refuse = std::make_shared<RedButton>(word("refuse"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _refuse->setY(HEIGHT / 2 + 4);
    _delete = std::make_shared<RedButton>(word("deleteinfo"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _delete->setY((HEIGHT - BUTTON_HEIGHT) / 2);
    for (const rt::DisplayObjectPtr& button :
         std::array<rt::DisplayObjectPtr, 4>{_invite, _accept, _refuse, _delete}) {
        button->setX(x);
        _title->addChild(button);
    }
    for (engine::JButton* button :
         std::array<engine::JButton*, 4>{_invite.get(), _accept.get(), _refuse.get(), _delete.get()}) {
        button->setCoolDown(engine::JButton::LATE_COOL_DOWN);
        // The common flag ties these buttons to the cool-down that send starts, which names the
        // flag and not a single button.
        button->setCdFlag(CdFlag::MEMBER);
    }
    _taps[0] = _invite->addEventListener(rt::ControlEvents::TRIGGERED, [this](rt::Event&) { onInvite(); });
    _taps[1] = _accept->addEventListener(rt::ControlEvents::TRIGGERED, [this](rt::Event&) { onAccept(); });
    _taps[2] = _refuse->addEventListener(rt::ControlEvents::TRIGGERED, [this](rt::Event&) { onRefuse(); });
    _taps[3] = _delete->addEventListener(rt::ControlEvents::TRIGGERED, [this](rt::Event&) { onDelete(); });
    hideButtons();
}

void AllianceRequestListItem::hideButtons() {
    // The four buttons are created and reset together, so testing one is enough. It is null before
    // initUI and after dispose.
    if (!_invite) return;
    _invite->setVisible(false);
    _accept->setVisible(false);
    _refuse->setVisible(false);
    _delete->setVisible(false);
}

void AllianceRequestListItem::setData(const std::any& value) {
    // The pointer form of any_cast gives null for another type instead of throwing. The match is
    // exact: an id stored as a plain int counts as no id and clears the row.
    const uint32_t* id = std::any_cast<uint32_t>(&value);
    const auto shown = id && *id != 0 ? recordOf(_settings->_type, *id) : std::nullopt;
    // Clearing, rather than just returning, keeps a reused row from showing the previous player.
    if (!shown || !_name) {
        clear();
        return;
    }
    engine::JOpenListItem::setData(value);
    _id = *id;
    const std::string url = HeroLogic::getHeroUrl(shown->face);
    _portrait->setUrl(url);
    // A face without a picture hides the portrait.
    _portrait->setVisible(!url.empty());
    _name->setText(shown->name);
    _signature->setText(shown->signature);
    _power->setText(languageAttribute(std::string(WORDS) + "apply", "power") + shown->power);
    _kills->setText(languageAttribute(std::string(WORDS) + "apply", "kill") + shown->kills);
    // Everything is hidden before the switch, so buttons of an earlier filling do not linger and
    // an unlisted type shows none.
    hideButtons();
    const std::string suffix = std::to_string(_id);
    switch (_settings->_type) {
        case FOUND:
            _invite->setVisible(true);
            // An invited player keeps the button, disabled and with another caption. State and
            // caption are both set on each filling, because the row may have shown a player in the
            // other state before.
            _invite->setEnabled(!shown->invited);
            _invite->setText(shown->invited ? languageText("alliance.word11") : word("invite"));
            // The id makes the name unique among the rows' buttons of this kind: id 1234 gives the
            // prefix followed by 1234.
            _invite->setName(INVITE_PREFIX + suffix);
            break;
        case APPLICANTS:
            _accept->setVisible(true);
            _refuse->setVisible(true);
            _accept->setName(ACCEPT_PREFIX + suffix);
            _refuse->setName(REFUSE_PREFIX + suffix);
            break;
        case INVITED:
            _delete->setVisible(true);
            _delete->setName(DELETE_PREFIX + suffix);
            break;
        default:
            break;
    }
}

void AllianceRequestListItem::clear() {
    // With the id at 0, send does nothing even if a handler is still called. The widgets are
    // touched only if initUI has made them, so clearing an unbuilt row works too.
    _id = 0;
    hideButtons();
    if (_name) {
        _portrait->setUrl("");
        _portrait->setVisible(false);
        for (const auto& text : {_name, _signature, _power, _kills}) text->setText("");
        for (const auto& button : std::array<rt::DisplayObjectPtr, 4>{_invite, _accept, _refuse, _delete})
            button->setName("");
    }
    engine::JOpenListItem::clear();
}

void AllianceRequestListItem::onInvite() {
    send(&AllianceNetLogic::inviteAlliance);
}

void AllianceRequestListItem::onAccept() {
    send(&AllianceNetLogic::acceptAlliance);
}

void AllianceRequestListItem::onRefuse() {
    send(&AllianceNetLogic::refuseAlliance);
}

void AllianceRequestListItem::onDelete() {
    send(&AllianceNetLogic::allianceCancelInvite);
}

// The handlers differ only in the request they pass in. An empty row sends nothing and starts no
// cool-down.
void AllianceRequestListItem::send(void (*request)(uint32_t playerId)) const {
    if (_id == 0) return;
    request(_id);
    // The rows' buttons wait for the answer: a second tap would ask again.
    engine::ButtonCoolDownManager::getInstatnce().coolDown(CdFlag::MEMBER);
}

void AllianceRequestListItem::dispose() {
    if (isDisposed()) return;
    // The handlers capture this, so they are released before the widgets. With the pointers null,
    // a later clear or hideButtons skips the widgets.
    for (auto& tap : _taps) tap.reset();
    _portrait.reset();
    _name.reset();
    _signature.reset();
    _power.reset();
    _kills.reset();
    _invite.reset();
    _accept.reset();
    _refuse.reset();
    _delete.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
