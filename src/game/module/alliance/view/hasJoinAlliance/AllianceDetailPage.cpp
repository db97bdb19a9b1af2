/*
 * Builds the alliance hub page and keeps it current. initilize() lays out title, figures,
 * headline, buttons, gift bar and menu with what the player's own data offers; update() then fills
 * in the server's record. The rank in that record goes through applyRank(), which attaches or
 * removes the handlers for applicants and headline editing. Badges come separately from
 * updateGameTips(). The page registers itself once all of this is built, and dispose() ends that
 * registration before it releases the parts.
 */
#include "game/module/alliance/view/hasJoinAlliance/AllianceDetailPage.h"

#include <algorithm>

#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/JTips.h"
#include "game/customUI/others/TitleRed.h"
#include "game/customUI/suspend/JtextSuspend.h"
#include "game/data/CityData.h"
#include "game/data/type/GameTipsType.h"
#include "game/data/vo/PlayerVo.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/alliance/interfaces/IAllianceManagePage.h"
#include "game/module/alliance/logic/AllianceCreateNetLogic.h"
#include "game/module/alliance/logic/AllianceGiftNetLogic.h"
#include "game/module/alliance/net/AllianceMain.h"
#include "game/module/alliance/view/AllianceViewState.h"
#include "game/module/alliance/view/hasJoinAlliance/AllianceDetailPageContentMediator.h"
#include "game/module/alliance/view/hasJoinAlliance/AllianceDetailSubPage.h"
#include "game/module/alliance/view/hasJoinAlliance/AllianceRequestMediator.h"
#include "game/module/city/logic/GameTipsLogic.h"
#include "game/module/mail/view/WriteMailMediator.h"
#include "game/net/core/LanguageText.h"
#include "game/utils/StringUtils.h"
#include "game/utils/WordUtils.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/input/TouchEvent.h"

namespace game {

namespace {

constexpr double SIDE = 20;
constexpr double LINE = 34;
constexpr double HEADLINE_Y = 112;
// Buttons a little lower than elsewhere, so that the hub menu keeps three whole rows on the
// shortest window.
constexpr double BUTTON_WIDTH = 240, BUTTON_HEIGHT = 48, GAP = 8;
// The headline frame stands as high as the two buttons beside it.
constexpr double HEADLINE_HEIGHT = 2 * BUTTON_HEIGHT + GAP;
// The gift bar: two lines of small type beside the gift button.
constexpr double GIFT_BAR_HEIGHT = 56, GIFT_BUTTON_WIDTH = 200;
constexpr double DIALOG_WIDTH = 560, DIALOG_HEIGHT = 300;
// The gift hint's red: a dark red reads on parchment, but the page stands on dark slate, where only
// a light red is readable.
constexpr uint32_t HINT_RED = 0xFF8A80;
constexpr const char* WORDS = "alliance.hasJoinAlliance.";

std::string word(const std::string& key) {
    return languageText(WORDS + key);
}

// Can be null, so callers test it. They hold the returned pointer while they read from it.
std::shared_ptr<PlayerVo> player() {
    return CityData::player;
}

// The hub page of that type, as its button's name ends.
uint32_t pageOfButton(const std::string& name) {
    // Takes the digits after the last underscore: "a_b_12" gives 12, and a name without an
    // underscore gives 0. What follows the underscore must start with a number, since std::stoul
    // throws otherwise.
    const auto underscore = name.rfind('_');
    if (underscore == std::string::npos) return 0;
    return static_cast<uint32_t>(std::stoul(name.substr(underscore + 1)));
}

// Takes a panel that is already made. Without a dispatcher nothing opens.
void addPanel(const std::shared_ptr<engine::Mediator>& panel) {
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::ADD_PANEL, false, panel);
}

}  // namespace

void AllianceDetailPage::initilize() {
    // Sizes below 1 are raised to 1, so a view that has no size yet still gives usable numbers.
    const double width = std::max(1.0, _viewWidth), height = std::max(1.0, _viewHeight);
    const auto own = player();
    // The ribbon keeps SIDE free on both sides and stops growing at 520: a width of 480 gives 440,
    // a width of 600 gives 520 with 40 left at each side.
    const double ribbon = std::min(width - 2 * SIDE, 520.0);
    _title = std::make_shared<TitleRed>(own ? own->allianceName : "", ribbon, ribbon * 0.6);
    _title->setX((width - ribbon) / 2);
    _title->setY(10);
    addChild(_title);

    // Three equal columns between the margins. At a width of 600 each is about 187 wide, and they
    // start at 20, 207 and 393.
    const double column = (width - 2 * SIDE) / 3;
    auto text = [&](double x, double y, double w, double size) {
        auto field = engine::JTextField::line(std::max(1.0, w), LINE, size, 0xFFF2CC);
        field->setHAlign(rt::HAlign::Left);
        field->setX(x);
        field->setY(y);
        addChild(field);
        return field;
    };
    _leader = text(SIDE, 72, column, 20);
    _power = text(SIDE + column, 72, column, 20);
    _members = text(SIDE + 2 * column, 72, column, 20);
    // Captions alone for now; update() writes them again with their values.
    _leader->setText(word("allianceLeader"));
    _power->setText(word("alliancePower"));
    _members->setText(word("allianceMember"));

    // The headline frame, with the mail and applicants buttons in a column at its right, so that
    // the hub menu keeps the height: the text, the edit mark in its corner and the frame, which
    // takes the touches that edit the headline.
    const double headlineWidth = std::max(1.0, width - 2 * SIDE - GAP - BUTTON_WIDTH);
    _headlineArea = engine::SkinAssets::s9("s9_FrameRect", headlineWidth, HEADLINE_HEIGHT);
    _headlineArea->setName(HEADLINE_AREA);
    _headlineArea->setX(SIDE);
    _headlineArea->setY(HEADLINE_Y);
    addChild(_headlineArea);
    // Shows the alliance initials until update() brings the headline.
    _headline = std::make_shared<engine::JTextField>(std::max(1.0, headlineWidth - 2 * SIDE),
                                                     HEADLINE_HEIGHT - LINE - 10,
                                                     own ? own->allianceInitials : "", 0xFFF2CC);
    _headline->setHAlign(rt::HAlign::Left);
    // The text lies over the frame, so it must let touches through for the frame to receive them.
    _headline->setTouchable(false);
    _headline->setX(2 * SIDE);
    _headline->setY(HEADLINE_Y + 10);
    addChild(_headline);
    _editLabel = engine::JTextField::line(160, LINE, 18, 0xFFE27A);
    _editLabel->setText(word("edit"));
    _editLabel->setHAlign(rt::HAlign::Right);
    _editLabel->setX(SIDE + headlineWidth - SIDE - 160);
    _editLabel->setY(HEADLINE_Y + HEADLINE_HEIGHT - LINE - 4);
    // Hidden until applyRank() has seen a rank that may edit.
    _editLabel->setVisible(false);
    addChild(_editLabel);

    // At a width of 600 the buttons start at 340 and the headline frame, 312 wide from 20, ends at
    // 332, which leaves GAP between them.
    const double buttonsX = width - SIDE - BUTTON_WIDTH;
    _mail = std::make_shared<GreenButton>(word("sendAllAllianceMember"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _mail->setName(MAIL_BUTTON);
    _mail->setX(buttonsX);
    _mail->setY(HEADLINE_Y);
    _mailListener = _mail->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onMailAll(); });
    addChild(_mail);
    _applier = std::make_shared<GreenButton>(word("applier"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _applier->setName(APPLIER_BUTTON);
    _applier->setX(buttonsX);
    _applier->setY(HEADLINE_Y + BUTTON_HEIGHT + GAP);
    // Sets the starting state from the player's own rank. The tap handler is attached by
    // applyRank(), when the record has arrived.
    _applier->setEnabled(own && own->sRank >= EDIT_RANK);
    addChild(_applier);
    _applierTips = std::make_shared<JTips>();
    _applierTips->setName(APPLIER_TIPS);
    _applierTips->setTouchable(false);
    // The badge is a child of the button, so its place is relative to it: flush with the right
    // edge and 6 above the top.
    _applierTips->setX(BUTTON_WIDTH - _applierTips->width());
    _applierTips->setY(-6);
    _applier->addChild(_applierTips);

    // The gift bar along the bottom, clear of the page's lower edge.
    const double giftY = height - GIFT_BAR_HEIGHT - GAP;
    // At a width of 600 the text is 340 wide and ends at 360, SIDE before the gift button at 380.
    _giftText = std::make_shared<engine::JTextField>(width - 3 * SIDE - GIFT_BUTTON_WIDTH, GIFT_BAR_HEIGHT,
                                                     "", 0xFFF2CC);
    _giftText->setHAlign(rt::HAlign::Left);
    _giftText->setFontSize(18);
    _giftText->setTouchable(false);
    _giftText->setX(SIDE);
    _giftText->setY(giftY);
    _giftText->setText(word("allianceGiftLevel") + std::to_string(own ? own->allianceGiftLevel : 0));
    addChild(_giftText);
    _gift = std::make_shared<GreenButton>(word("allianceGetGiftBtn"), GIFT_BUTTON_WIDTH, GIFT_BAR_HEIGHT);
    _gift->setName(GIFT_BUTTON);
    _gift->setX(width - SIDE - GIFT_BUTTON_WIDTH);
    _gift->setY(giftY);
    _giftListener = _gift->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onGift(); });
    addChild(_gift);
    _giftTips = std::make_shared<JTips>();
    _giftTips->setTouchable(false);
    _giftTips->setX(GIFT_BUTTON_WIDTH - _giftTips->width());
    _giftTips->setY(-6);
    _gift->addChild(_giftTips);
    _giftImage = engine::SkinAssets::image("img_gift");
    if (_giftImage) {
        _giftImage->setTouchable(false);
        // Centres the picture on the button's upper left corner. It belongs to the page, not the
        // button, so it uses page coordinates and is added after the button to lie on top.
        _giftImage->setX(_gift->x() - _giftImage->width() / 2);
        _giftImage->setY(_gift->y() - _giftImage->height() / 2);
        addChild(_giftImage);
    }
    // The hub menu fills what the headline and the gift bar leave: three whole rows and the edge of
    // a fourth on the default window, more on taller ones.
    const double menuY = HEADLINE_Y + HEADLINE_HEIGHT + GAP;
    // The menu starts at 112 + 104 + 8 = 224. In a view 520 high the gift bar starts at 456, which
    // leaves the menu 224, or three and a half rows of 64.
    _menu = engine::ViewBaseSkin::create<AllianceDetailSubPage>(width, std::max(1.0, giftY - GAP - menuY));
    _menu->setY(menuY);
    addChild(_menu);
    // Comes after the menu is made, because it fills both badges, shows or hides the gift picture
    // and refreshes the menu too.
    updateGameTips();
    _registration = InterFaceRegistration(this);
}

void AllianceDetailPage::update(const AllianceMainReceiveVo* record) {
    // A null title means the page is not built yet or already disposed; the other parts are made
    // and released along with it, so this one test covers them.
    if (!record || !_title) return;
    _leader->setText(word("allianceLeader") + record->szLeaderName);
    _power->setText(word("alliancePower") + record->i64TotalFC.toString());
    _members->setText(word("allianceMember") + std::to_string(record->sMemberCount));
    // The name comes from the player's data, not from the record.
    if (auto own = player()) _title->setText(own->allianceName);
    // NO_HEADLINE is a marker, not a text to show, so it is replaced by the "no notice" words. A
    // real headline passes through the word mask first.
    _headline->setText(record->szHeadline == NO_HEADLINE ? word("noNotice")
                                                         : WordUtils::returnMaskText(record->szHeadline));
    const int32_t rank = static_cast<int32_t>(record->sRank);
    AllianceViewState& state = AllianceViewState::getInstance();
    // Stored before `_menu->update()`, so the menu is refreshed with the current value.
    state.leader = rank == LEADER_RANK;
    applyRank(rank);
    _menu->update();
    if (state.isTransfer) {
        // Cleared before the management page is told, so one transfer is passed on once, even if
        // that call leads back here.
        state.isTransfer = false;
        InterFaceManager::getInstance().update(&IAllianceManagePage::update);
    }
    // Replaces the plain level text from initilize(). It is HTML because its two lines have
    // different colours.
    _giftText->setHtmlText(
        StringUtils::htmlColor(word("allianceGiftLevel") + std::to_string(record->sGiftLev), 0xFFF2CC) +
        "\n" + StringUtils::htmlColor(word("allianceGiftLevelDes"), HINT_RED));
}

// Called for each record, so it has to work in both directions: a promotion attaches the handlers,
// and a demotion removes them again.
void AllianceDetailPage::applyRank(int32_t rank) {
    const bool allowed = rank >= EDIT_RANK;
    _applier->setEnabled(allowed);
    _applierActive = allowed;
    // The old listener goes first in either case. For a rank that is too low this is what takes
    // the handler away.
    _applierListener.reset();
    if (allowed)
        _applierListener =
            _applier->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onApplier(); });
    else
        _applierTips->setShow(false);
    _editable = allowed;
    _editLabel->setVisible(allowed);
    // Same pattern as for the applicants button: drop, then attach again if allowed.
    _headlineListener.reset();
    if (allowed)
        _headlineListener = _headlineArea->addEventListener(rt::TouchEvent::TOUCH, [this](rt::Event& e) {
            if (auto* touch = dynamic_cast<rt::TouchEvent*>(&e)) onHeadlineTouch(*touch);
        });
}

void AllianceDetailPage::onHeadlineTouch(const rt::TouchEvent& event) {
    // Waits for the touch to end, so a press alone does not open the dialog.
    const rt::Touch* touch = event.getTouch(_headlineArea.get(), rt::TouchPhase::ENDED);
    if (!touch) return;
    // hitTest() is given the frame's own coordinates, so the stage position is converted first. A
    // finger that slides off the frame before lifting edits nothing.
    const rt::Point at = _headlineArea->globalToLocal({touch->globalX(), touch->globalY()});
    if (_headlineArea->hitTest(at)) editHeadline();
}

void AllianceDetailPage::editHeadline() {
    // Repeats the rank test, so that a call from elsewhere than the touch handler is held to it as
    // well.
    if (!_editable) return;
    // The dialog counts bytes, so that a confirmed headline also fits its 64-byte field.
    JtextSuspend::Fun send = [](const std::string& text) {
        AllianceCreateNetLogic::setHeadlineAlliance(text);
    };
    // `send` captures nothing, so the dialog can be confirmed even after this page has closed.
    engine::JAlert::showRender<JtextSuspend>(
        engine::RenderParams{{"title", word("editHeadline")},
                             {"str", word("allianceHeadNum")},
                             {"maxChar", HEADLINE_CHARS},
                             {"fun", send},
                             {"renderWidth", DIALOG_WIDTH},
                             {"renderHeight", DIALOG_HEIGHT}},
        engine::RenderParams{{"clickClose", true}, {"backTouchable", true}});
}

// Changes the headline alone, without a whole record, and masks it as update() does.
void AllianceDetailPage::updateHead(const std::string& text) {
    if (_headline) _headline->setText(WordUtils::returnMaskText(text));
}

void AllianceDetailPage::updateGameTips() {
    // Without the badges the page is not built or is already disposed.
    if (!_applierTips) return;
    const auto& tips = GameTipsLogic::getInstance();
    _applierTips->setValue(tips.getCurrentTips(GameTipsType::TIPS_TYPE_ALLIANCE_REQUESTER_COUNT));
    const uint32_t gifts = tips.getCurrentTips(GameTipsType::TIPS_TYPE_ALLIANCE_GIFT_COUNT);
    _giftTips->setValue(gifts);
    // The picture shows while at least one gift is counted.
    if (_giftImage) _giftImage->setVisible(gifts > 0);
    // The rows read their own counts when their data is set, so the menu has to be refreshed along
    // with the two badges here.
    if (_menu) _menu->update();
}

void AllianceDetailPage::onMailAll() {
    // The writer goes to the player's alliance as a whole.
    auto writer = engine::Mediator::create<WriteMailMediator>();
    // Without player data the writer still opens, but with no alliance filled in.
    if (auto own = player()) writer->setAlliance(own->allianceName);
    addPanel(writer);
}

void AllianceDetailPage::onApplier() {
    // Follows the rank last seen by applyRank().
    if (!_applierActive) return;
    // Sends the class of the panel, whereas addPanel() sends a finished mediator.
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::ADD_PANEL, false, PanelClass::of<AllianceRequestMediator>());
}

void AllianceDetailPage::onGift() {
    if (!_gift) return;
    // The page type comes out of the button's name, so GIFT_BUTTON must keep its number after the
    // last underscore: changing the name changes the page that opens.
    const uint32_t page = pageOfButton(_gift->name());
    // The gift list is asked for before the page is opened.
    AllianceGiftNetLogic::queryAllianceGift();
    const auto own = player();
    // Without player data the alliance id passed on is 0.
    addPanel(engine::Mediator::create<AllianceDetailPageContentMediator>(page, own ? own->allianceId : 0u));
}

// Ends the registration and the listeners first, since their handlers call into the page, and then
// releases the parts. A repeated call does nothing.
void AllianceDetailPage::dispose() {
    if (isDisposed()) return;
    _registration.reset();
    _mailListener.reset();
    _applierListener.reset();
    _giftListener.reset();
    _headlineListener.reset();
    // The braces hold copies of the two pointers, so the members still need their own reset below.
    for (const auto& tips : {_applierTips, _giftTips})
        if (tips) tips->dispose();
    _applierTips.reset();
    _giftTips.reset();
    _title.reset();
    _leader.reset();
    _power.reset();
    _members.reset();
    _headline.reset();
    _editLabel.reset();
    _headlineArea.reset();
    _mail.reset();
    _applier.reset();
    _giftText.reset();
    _gift.reset();
    _giftImage.reset();
    // The menu is disposed while the page still holds it, ahead of the base class.
    if (_menu) _menu->dispose();
    _menu.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
