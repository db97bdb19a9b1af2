/*
 * Lays out a rename form and hands the typed text on. The constructor takes one of two modes from
 * the static `params`: empty means the alliance's own name and initials, set means a single field
 * lent to another feature. Edits run through onChange(), which caps and counts the text, and
 * showButton(), which decides whether confirm can be pressed. Confirming tests the text, then
 * either calls the lender's function or opens the card dialog, whose close function leads to
 * sendAllianceName(). The listeners and that close function capture the page, so dispose() has to
 * cut them off before it lets the fields go.
 */
#include "game/module/alliance/view/AllianceSubManagerChangeNamePage.h"

#include <algorithm>
#include <cstdlib>

#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/customUI/alert/UseItenPrompt.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/CityData.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/PlayerVo.h"
#include "game/module/alliance/logic/AllianceCreateNetLogic.h"
#include "game/utils/ItemTypeStaticUsed.h"
#include "game/utils/StringUtils.h"
#include "game/utils/WordUtils.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/controls/TextInput.h"
#include "runtime/display/Quad.h"

namespace game {

namespace {

constexpr double SIDE = 40;
constexpr double LINE_HEIGHT = 34;
constexpr double INPUT_HEIGHT = 54;
constexpr double GAP = 4;
constexpr double COUNTER_WIDTH = 220;
constexpr double BUTTON_WIDTH = 220;
constexpr double BUTTON_HEIGHT = 56;
constexpr uint32_t TEXT_COLOUR = 0xFFFFFF;
constexpr uint32_t RIBBON_COLOUR = 0x8E1F16;
constexpr uint32_t GOLD_SHOP = 1001;
constexpr int CARD_DIALOG_HEIGHT = 330;
constexpr const char* WORDS = "alliance.hasJoinAlliance.allianceManage.name.";

std::string word(const char* key) {
    return TypeTexts::word(std::string(WORDS) + key);
}

// The text without its last UTF-8 character.
void dropLastCharacter(std::string& text) {
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
    // The loop has taken the continuation bytes (10xxxxxx), so the byte left at the end is a lead
    // byte or a one-byte character. For E4 B8 80 the loop removes 80 and B8, and this line E4.
    if (!text.empty()) text.pop_back();
}

}  // namespace

// The constructor copies the value and takes the mode from it. dispose() empties it, so a page
// made afterwards without a new value is in alliance mode.
std::optional<AllianceSubManagerChangeNamePage::Params> AllianceSubManagerChangeNamePage::params;

// Places everything from the top with a running `y`: ribbon and title, then one or two fields,
// then the text and button at the bottom. In lent mode `_initials` stays default, so its null
// input marks the missing field for the other methods.
AllianceSubManagerChangeNamePage::AllianceSubManagerChangeNamePage(double width, double height)
    : _width(width), _allianceMode(!params.has_value()) {
    Params given = params.value_or(Params{});
    // Makes words[0] to words[4] safe to index: a shorter list is filled with empty strings, a
    // longer one is cut.
    given.words.resize(5);
    _callBack = given.callBack;
    const std::string ownAlliance = CityData::player ? CityData::player->allianceName : std::string();

    double y = 16;
    auto ribbon = std::make_shared<rt::Quad>(width - 2 * SIDE, 44, RIBBON_COLOUR);
    ribbon->setX(SIDE);
    ribbon->setY(y);
    ribbon->setTouchable(false);
    addChild(ribbon);
    _title = addText(_allianceMode ? ownAlliance : given.words[0], y, 44);
    _title->setFontSize(26);
    _title->setHAlign(rt::HAlign::Center);
    y += 54;

    _name.countsBytes = _allianceMode;
    // std::atoi gives 0 for a text that does not start with a number, and std::max turns a
    // negative count into 0.
    _name.maxChars = _allianceMode ? ALLIANCE_NAME_CHARS : std::max(0, std::atoi(given.words[2].c_str()));
    _name.prompt = _allianceMode ? word("title") : given.words[3];
    y = addField(_name, _allianceMode ? word("changeName") : given.words[1],
                 TypeTexts::word("alliance.noJoinAlliance.createAlliance.createTitle"), y);
    _name.input->setName(NAME_INPUT);
    if (_allianceMode) {
        _initials.maxChars = INITIALS_CHARS;
        _initials.prompt = word("allianceTitle");
        // On one line: the create tab's split at "|" is not made here.
        y = addField(_initials, word("changetitle"),
                     TypeTexts::word("alliance.noJoinAlliance.createAlliance.createDes"), y + 2 * GAP);
        _initials.input->setName(INITIALS_INPUT);
    }

    // The button sits 20 above the lower edge unless the fields reach too far down. In lent mode
    // they end at y = 200: a height of 400 puts the button at 324, while a height of 300 would
    // give 224, so 242 wins and the text above the button still fits.
    const double buttonY = std::max(y + LINE_HEIGHT + 2 * GAP, height - BUTTON_HEIGHT - 20);
    addText(_allianceMode ? word("nameInfo") : given.words[4], buttonY - LINE_HEIGHT - GAP, LINE_HEIGHT)
        ->setHAlign(rt::HAlign::Center);
    _confirm = std::make_shared<GreenButton>(word("confirmation"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _confirm->setName(CONFIRM_NAME);
    // Locked from the send until its reply: a rename is paid for.
    _confirm->setCoolDown(engine::JButton::LATE_COOL_DOWN);
    // In alliance mode this must be the flag that sendAllianceName() passes to the cool-down
    // manager, or the button would not share that cool-down.
    _confirm->setCdFlag(_allianceMode ? CdFlag::ALLIANCE_SET : CdFlag::RENAME);
    _confirm->setX((width - BUTTON_WIDTH) / 2);
    _confirm->setY(buttonY);
    addChild(_confirm);
    _listeners.emplace_back(
        _confirm->addEventListener(rt::ControlEvents::TRIGGERED, [this](rt::Event&) { onConfirm(); }));
    // addField() leaves the counters blank. These first calls write them and, as nothing is typed
    // yet, disable the button.
    onChange(_name);
    if (_initials.input) onChange(_initials);
    // Registered last, so that an update() coming through the registration finds the title, field
    // and button built.
    _registration = InterFaceRegistration(this);
}

AllianceSubManagerChangeNamePage::~AllianceSubManagerChangeNamePage() = default;

// Gives a left-aligned line over the full inner width. Callers narrow, move or realign it through
// the returned pointer.
std::shared_ptr<engine::JTextField> AllianceSubManagerChangeNamePage::addText(const std::string& text,
                                                                              double y, double height) {
    auto field = std::make_shared<engine::JTextField>(_width - 2 * SIDE, height, text, TEXT_COLOUR);
    field->setHAlign(rt::HAlign::Left);
    field->setX(SIDE);
    field->setY(y);
    field->setTouchable(false);
    addChild(field);
    _texts.push_back(field);
    return field;
}

// Stacks title line, input and the text under it, and returns the y below them, 130 further down
// (34 + 4 + 54 + 4 + 34). `field` must be a member of the page, because the listeners keep its
// address.
double AllianceSubManagerChangeNamePage::addField(Field& field, const std::string& title,
                                                  const std::string& under, double y) {
    // The title and, at the right of its line, the counter.
    addText(title, y, LINE_HEIGHT)->setWidth(std::max(1.0, _width - 2 * SIDE - COUNTER_WIDTH));
    field.remain = addText("", y, LINE_HEIGHT);
    field.remain->setWidth(COUNTER_WIDTH);
    field.remain->setX(_width - SIDE - COUNTER_WIDTH);
    field.remain->setHAlign(rt::HAlign::Right);
    y += LINE_HEIGHT + GAP;
    auto input = std::make_shared<rt::TextInput>();
    input->setBackgroundSkin(engine::SkinAssets::s9("s9_TextBg1", _width - 2 * SIDE, INPUT_HEIGHT));
    input->setSize(_width - 2 * SIDE, INPUT_HEIGHT);
    input->setPadding(0, 12, 0, 12);
    input->setFontSize(26);
    // Light on the field's dark background.
    input->setColor(0xFFFFFF);
    input->setPromptColor(0xA0A0A0);
    input->setTextAlign(rt::HAlign::Left);
    // This limit is in characters; the byte limit of the messages is kept separately in
    // onChange().
    input->setMaxChars(field.maxChars);
    input->setRestrict(std::string(RESTRICT));
    // The default text shows only while the field is empty and unfocused; it is never a name.
    input->setPrompt(field.prompt);
    input->setX(SIDE);
    input->setY(y);
    addChild(input);
    field.input = input;
    Field* target = &field;
    _listeners.emplace_back(input->addEventListener(rt::ControlEvents::FOCUS_IN, [target, this](rt::Event&) {
        target->input->setPrompt("");
        showButton();
    }));
    _listeners.emplace_back(input->addEventListener(rt::ControlEvents::FOCUS_OUT, [target, this](rt::Event&) {
        target->input->setPrompt(target->prompt);
        onChange(*target);
    }));
    _listeners.emplace_back(input->addEventListener(rt::ControlEvents::CHANGE,
                                                    [target, this](rt::Event&) { onChange(*target); }));
    y += INPUT_HEIGHT + GAP;
    addText(under, y, LINE_HEIGHT)->setFontSize(18);
    return y + LINE_HEIGHT;
}

// Runs after an edit, when the focus leaves, and directly from the constructor and update().
void AllianceSubManagerChangeNamePage::onChange(Field& field) {
    if (!field.input) return;
    std::string text = field.input->text();
    // Matters for lent fields with a high character limit: ten ideographs of three bytes are 30
    // bytes and pass, the eleventh makes 33 and is dropped whole, which leaves 30.
    if (text.size() > NAME_FIELD_BYTES) {
        // The message field would cut the name: the character that overflows it is not taken.
        while (text.size() > NAME_FIELD_BYTES) dropLastCharacter(text);
        field.input->setText(text);
        return;
    }
    // The alliance name counts bytes: empty shows 15, two ideographs 9, five digits 10. Other
    // fields count characters, so one typed initial out of two shows 1.
    const int left = field.countsBytes ? ALLIANCE_NAME_BYTES - int(text.size())
                                       : std::max(0, field.maxChars - field.input->length());
    // The number first, then its word, as on the create tab.
    field.remain->setText(std::to_string(left) +
                          TypeTexts::word("alliance.hasJoinAlliance.allianceManage.name.remainChar"));
    showButton();
}

void AllianceSubManagerChangeNamePage::showButton() {
    // The inputs get their listeners before the button is made, and dispose() releases it, so it
    // can be null here.
    if (!_confirm) return;
    // Blanks alone count as typed; acceptable() turns them down on confirming.
    auto typed = [](const Field& field) { return field.input && !field.input->text().empty(); };
    _confirm->setEnabled(typed(_name) && (!_allianceMode || typed(_initials)));
}

bool AllianceSubManagerChangeNamePage::acceptable(const std::string& text) {
    // The trimmed copy serves this test alone. An accepted text is sent with its outer blanks.
    if (StringUtils::trim(text).empty() || !WordUtils::isTextOK(text)) {
        HintView::hint(REFUSED);
        return false;
    }
    return true;
}

void AllianceSubManagerChangeNamePage::onConfirm() {
    if (!_name.input) return;
    // The name is tested before the dialog opens, so a refused one does not get as far as the
    // card. The initials are tested in sendAllianceName().
    const std::string text = _name.input->text();
    if (!acceptable(text)) return;
    if (!_allianceMode) {
        if (_callBack) _callBack(text);
        return;
    }
    // The card dialog: use a card, or buy one with gold; the server takes whichever the player has.
    std::weak_ptr<int> life = _life;
    // The dialog can outlive the page. dispose() drops `_life`, which expires the weak pointer,
    // and the check then keeps the call off a page that is gone.
    UseItenPrompt::CloseFunc send = [this, life](const std::any&) {
        if (!life.expired()) sendAllianceName();
    };
    engine::JAlert::showRender<UseItenPrompt>(engine::RenderParams{
        {"type", ItemTypeStaticUsed::AllianceChangeNameCardType},
        {"BuyType", GOLD_SHOP},
        {"effect1", 0u},
        {"effect2", 0u},
        {"title", TypeTexts::word("alliance.hasJoinAlliance.allianceManage.allianceChangeCard")},
        {"renderHeight", CARD_DIALOG_HEIGHT},
        {"closeFunc", send}});
}

void AllianceSubManagerChangeNamePage::sendAllianceName() {
    // The fields are read again now, not carried over from onConfirm(), so both texts go through
    // the test here.
    if (!_name.input || !_initials.input) return;
    // Unlike the create tab, each text is tested alone.
    const std::string initials = _initials.input->text(), name = _name.input->text();
    // The test stops at the first refusal, so two bad texts bring up one toast. Returning here
    // also leaves the cool-down unstarted.
    if (!acceptable(initials) || !acceptable(name)) return;
    AllianceCreateNetLogic::setAllianceInitName(initials, name);
    engine::ButtonCoolDownManager::getInstatnce().coolDown(CdFlag::ALLIANCE_SET);
}

void AllianceSubManagerChangeNamePage::update(const std::string& name) {
    if (_title) _title->setText(name);
    if (_name.input) _name.input->setText("");
    // Puts the counter back to its full value and disables the button, since the name is now
    // empty.
    onChange(_name);
}

// The order matters: first the registration, so no update() arrives, then the life token and the
// listeners, which hold addresses of `_name` and `_initials`, and after them the fields
// themselves.
void AllianceSubManagerChangeNamePage::dispose() {
    _registration.reset();
    params.reset();
    _life.reset();
    _listeners.clear();
    _callBack = nullptr;
    _texts.clear();
    _title.reset();
    _name = {};
    _initials = {};
    _confirm.reset();
    rt::Sprite::dispose();
}

}  // namespace game
