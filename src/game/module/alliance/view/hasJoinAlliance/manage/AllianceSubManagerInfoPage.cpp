/*
 * Shows an alliance's profile card with buttons leading to its hub pages and to a mail to its
 * leader. The constructor lays out all controls and fills them from the player record if the
 * alliance is the player's own. A profile record arriving through updateProfile() then overwrites
 * the card and is kept. The buttons work from that kept record alone, so they do nothing until it
 * arrives, even when the card is already filled.
 */
#include "game/module/alliance/view/hasJoinAlliance/manage/AllianceSubManagerInfoPage.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/Pools.h"
#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "engine/display/Mediator.h"
#include "engine/display/SkinAssets.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/customUI/button/GreenButton.h"
#include "game/data/CityData.h"
#include "game/data/vo/PlayerVo.h"
#include "game/module/alliance/logic/AllianceStaticType.h"
#include "game/module/alliance/view/hasJoinAlliance/AllianceDetailPageContentMediator.h"
#include "game/module/hero/logic/HeroLogic.h"
#include "game/module/mail/view/WriteMailMediator.h"
#include "game/net/core/LanguageText.h"
#include "game/utils/StringUtils.h"
#include "game/utils/WordUtils.h"
#include "runtime/controls/ControlEvents.h"

namespace game {

namespace {

constexpr const char* WORDS = "alliance.hasJoinAlliance.allianceManage.info.";
constexpr double SIDE = 24, EMBLEM = 110, BUTTON_HEIGHT = 58;
constexpr uint32_t GOLD = 0xFFE27A, PALE = 0xFFF2CC;

std::string word(const char* key) {
    return languageText(std::string(WORDS) + key);
}

// Removes the hub panel by its class name before adding a new one, and the order matters because
// both are of the same class. Without an event dispatcher neither step happens.
void openHubPage(uint32_t hubPage, uint32_t allianceId) {
    auto bus = engine::Pools::eventDispatcher;
    if (!bus) return;
    // An open hub page would keep the new one from opening.
    bus->dispatchEventWith(
        ViewManager::REMOVE_PANEL, false,
        PanelClass::named(engine::Mediator::classNameOf<AllianceDetailPageContentMediator>()));
    std::shared_ptr<engine::Mediator> page =
        engine::Mediator::create<AllianceDetailPageContentMediator>(hubPage, int64_t(allianceId));
    bus->dispatchEventWith(ViewManager::ADD_PANEL, false, page);
}

// A button's caption: the members' word is also the header's label, which ends in a colon.
std::string caption(std::string text) {
    // The full-width colon takes three bytes in UTF-8, so the cut uses the length of the colon
    // found, not 1. A text ending in neither form is returned unchanged.
    for (std::string_view colon : {"\xEF\xBC\x9A", ":"})
        if (StringUtils::endsWith(text, colon)) text.erase(text.size() - colon.size());
    return text;
}

}  // namespace

// Lays out everything at fixed heights from the top, with only the description box growing with
// the page. The requested id decides whether the player record may fill the card in advance.
AllianceSubManagerInfoPage::AllianceSubManagerInfoPage(double width, double height, uint32_t allianceId)
    : ViewBaseSkin(width, height), _shown(allianceId) {
    const double w = std::max(1.0, width);
    // Makes a left-aligned, untouchable line and adds it to the page at once. The returned pointer
    // is kept only for fields whose text changes later; for fixed labels the page's child list is
    // enough.
    auto line = [this](double x, double y, double lineWidth, double size, uint32_t colour) {
        auto field = engine::JTextField::line(std::max(1.0, lineWidth), 34, size, colour);
        field->setHAlign(rt::HAlign::Left);
        field->setX(x);
        field->setY(y);
        field->setTouchable(false);
        addChild(field);
        return field;
    };
    // The header: three label-and-value pairs side by side.
    const double third = (w - 2 * SIDE) / 3;
    const char* labels[3] = {"leader", "alliancePower", "member"};
    // Pointers to the members let the loop store each new value field straight into its own
    // member. The order must match the labels above.
    std::shared_ptr<engine::JTextField>* values[3] = {&_leader, &_power, &_members};
    for (size_t i = 0; i < 3; ++i) {
        const double x = SIDE + double(i) * third;
        line(x, 14, third, 20, GOLD)->setText(word(labels[i]));
        *values[i] = line(x, 44, third, 20, PALE);
    }
    auto box = engine::SkinAssets::s9("s9_TimeQueueItemBg", EMBLEM + 20, EMBLEM + 20);
    if (box) {
        box->setX(SIDE);
        box->setY(90);
        box->setTouchable(false);
        addChild(box);
    }
    _emblem = std::make_shared<engine::JImage>();
    _emblem->setTouchable(false);
    _emblem->setX(SIDE + 10);
    _emblem->setY(100);
    addChild(_emblem);
    // The text starts right of the emblem box: 48 + 110 + 20 = 178. At a width of 648 that leaves
    // 648 - 178 - 24 = 446 for each line.
    const double textX = 2 * SIDE + EMBLEM + 20, textWidth = w - textX - SIDE;
    _name = line(textX, 96, textWidth, 26, GOLD);
    _initials = line(textX, 134, textWidth, 20, PALE);
    _gift = line(textX, 168, textWidth, 20, PALE);
    _kills = line(textX, 202, textWidth, 20, PALE);

    // The four buttons, all shown and enabled whatever the record.
    const char* captions[4] = {"comments", "member", "attribute", "contactName"};
    // Three gaps separate four buttons. At a width of 648 each is (648 - 48 - 30) / 4 = 142.5
    // wide, and the last one ends at 624, exactly one margin from the right edge.
    const double gap = 10, buttonWidth = (w - 2 * SIDE - 3 * gap) / 4;
    for (size_t i = 0; i < 4; ++i) {
        auto button = std::make_shared<GreenButton>(caption(word(captions[i])), buttonWidth, BUTTON_HEIGHT);
        button->setName(BUTTON_NAMES[i]);
        button->setX(SIDE + double(i) * (buttonWidth + gap));
        button->setY(250);
        addChild(button);
        // The index becomes the enum value, so captions, BUTTON_NAMES and the Button enum must
        // keep the same order; moving one entry alone would give a button another's action. It is
        // captured by value because the loop variable is gone when the tap comes.
        const auto which = Button(i);
        _listeners.push_back(button->addEventListener(rt::ControlEvents::TRIGGERED,
                                                      [this, which](rt::Event&) { onButton(which); }));
        _buttons[i] = button;
    }
    auto strip = engine::SkinAssets::s9("s9_tabBtn1Down", w - 2 * SIDE, 46);
    if (strip) {
        strip->setX(SIDE);
        strip->setY(330);
        strip->setTouchable(false);
        addChild(strip);
    }
    line(SIDE + 12, 336, w - 2 * SIDE - 24, 22, GOLD)->setText(word("allianceDes"));
    // The box takes the height left under its top edge less a 16 margin, but at least 80. A height
    // of 800 gives 398; a height of 400 would give -2 and is raised to 80.
    const double boxY = 386, boxHeight = std::max(80.0, height - boxY - 16);
    auto descriptionBox = engine::SkinAssets::s9("s9_TextBg1", w - 2 * SIDE, boxHeight);
    if (descriptionBox) {
        descriptionBox->setX(SIDE);
        descriptionBox->setY(boxY);
        descriptionBox->setTouchable(false);
        addChild(descriptionBox);
    }
    _description = std::make_shared<engine::JTextField>(w - 2 * SIDE - 24, boxHeight - 20, "", PALE);
    _description->setFontSize(20);
    _description->setHAlign(rt::HAlign::Left);
    _description->setVAlign(rt::VAlign::Top);
    _description->setX(SIDE + 12);
    _description->setY(boxY + 10);
    _description->setTouchable(false);
    addChild(_description);

    // The player record knows only the own alliance: another's card stays
    // empty until its reply, and empty if it is refused.
    const auto& player = CityData::player;
    // The test for 0 keeps an unset id from matching a player whose own allianceId is 0 too.
    if (player && allianceId != 0 && player->allianceId == allianceId) {
        _leader->setText(player->allianceLeaderName);
        _power->setText(player->alliancePower.toString());
        _members->setText(std::to_string(player->allianceMember));
        showEmblem(player->allianceIcon);
        _name->setText(player->allianceName);
        _initials->setText(player->allianceInitials);
        _gift->setText(word("giftLevel") + std::to_string(player->allianceGiftLevel));
    } else {
        _emblem->setVisible(false);
        _gift->setText(word("giftLevel"));
    }
    // Only the label is shown for now, for the player's own alliance as well; the number is added
    // by updateProfile().
    _kills->setText(word("killNum"));
    // Registered after the controls exist, since updateProfile() writes to nearly all of them.
    _registration = InterFaceRegistration(this);
}

// An icon without a URL hides the image, and a later one with a URL makes it visible again. This
// is how the emblem hidden by the constructor appears when the record arrives.
void AllianceSubManagerInfoPage::showEmblem(uint32_t icon) {
    const std::string url = HeroLogic::getAllianceUrl(icon);
    _emblem->setUrl(url);
    _emblem->setVisible(!url.empty());
}

// Overwrites whatever the constructor filled in. The null test on _leader also covers a disposed
// page, because dispose() releases that field.
void AllianceSubManagerInfoPage::updateProfile(const AllianceProfileReceiveVo& record) {
    if (!_leader) return;
    // A copy is kept because the buttons need the alliance id, leader name and leader id long
    // after this call returns.
    _record = record;
    _shown = record.idAlliance;
    _leader->setText(record.szLeaderName);
    _power->setText(record.i64TotalFC.toString());
    _members->setText(std::to_string(record.sMemberCount));
    showEmblem(record.sIcon);
    _name->setText(record.szAllianceName);
    _initials->setText(record.szInitials);
    _gift->setText(word("giftLevel") + std::to_string(record.sGiftLev));
    _kills->setText(word("killNum") + record.i64TotalKillNumbers.toString());
    const std::string& text = record.announceContent;
    // An announcement of "0" counts as no text, just like an empty one. Other text goes through
    // the word mask before it is shown.
    _description->setText(text.empty() || text == "0" ? std::string() : WordUtils::returnMaskText(text));
}

// Takes its target from the kept record rather than from _shown, which already holds an id before
// any record has arrived.
void AllianceSubManagerInfoPage::onButton(Button button) {
    // Before the record, or for a record of no alliance, the hub would be asked about the wrong one.
    if (!_record || _record->idAlliance == 0) return;
    switch (button) {
        case COMMENTS:
            openHubPage(AllianceStaticType::ALLIANCE_COMMENT, _record->idAlliance);
            return;
        case MEMBERS:
            openHubPage(AllianceStaticType::ALLIANCE_MEMBER, _record->idAlliance);
            return;
        case STATISTICS:
            openHubPage(AllianceStaticType::ALLIANCE_DEATAIL, _record->idAlliance);
            return;
        case MAIL: {
            // The writer keeps its concrete type until the addressee is set, and is turned into a
            // base pointer only for the event.
            auto writer = engine::Mediator::create<WriteMailMediator>();
            writer->setNameAndId(_record->szLeaderName, _record->idLeader);
            if (auto bus = engine::Pools::eventDispatcher)
                bus->dispatchEventWith(ViewManager::ADD_PANEL, false,
                                       std::shared_ptr<engine::Mediator>(writer));
            return;
        }
    }
}

void AllianceSubManagerInfoPage::dispose() {
    if (isDisposed()) return;
    // The registration and listeners go first, so neither an answer nor a tap can reach the page
    // while its fields are being released.
    _registration.reset();
    _listeners.clear();
    _record.reset();
    _leader.reset();
    _power.reset();
    _members.reset();
    _name.reset();
    _initials.reset();
    _gift.reset();
    _kills.reset();
    _description.reset();
    _emblem.reset();
    _buttons = {};
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
