/*
 * Builds the form for founding an alliance and sends it. initView() lays out the fields, counters,
 * emblem and buttons once, then runs onTextChange() to set their first state. Each edit goes
 * through onTextChange(), which renews the counters and the two typed flags, and on to
 * refreshCreate(), which opens or closes the create button. The emblem takes a separate path:
 * onBrowse() opens the chooser, whose answer reaches setIcon(). onCreate() gathers the texts and
 * the icon, tests the texts and sends the request.
 */
#include "game/module/alliance/view/noJoinAlliance/AllianceCreatTabPage.h"

#include <algorithm>

#include "engine/display/JAlert.h"
#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "engine/net/ByteUtils.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/type/CdFlag.h"
#include "game/module/alliance/data/AllianceCreateInfoData.h"
#include "game/module/alliance/logic/AllianceCreateNetLogic.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/hero/logic/HeroLogic.h"
#include "game/module/hero/view/IconSuspend.h"
#include "game/net/core/LanguageText.h"
#include "game/utils/WordUtils.h"
#include "runtime/app/Log.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/controls/TextInput.h"

namespace game {

namespace {

constexpr const char* WORDS = "alliance.noJoinAlliance.createAlliance.";
constexpr double SIDE = 30;
constexpr double LINE = 34;
constexpr double INPUT_HEIGHT = 54;
constexpr double FRAME = 110;
// Tabs this much wider than high take two columns.
constexpr double TWO_COLUMNS = 1.2;
constexpr double BUTTON_WIDTH = 200, BUTTON_HEIGHT = 60;
constexpr uint32_t GOLD = 0xFFE27A;
// A name this short is allowed, but worth a line in the log.
constexpr int SHORT_NAME = 3;

std::string word(const std::string& key) {
    return languageText(WORDS + key);
}

std::string placeholder(const std::string& key) {
    return languageAttribute(WORDS + key, "name");
}

// The part of the text between the n-th and the next "|".
std::string part(const std::string& text, size_t n) {
    // Skips n separators: for "a|b" and n = 1, from moves to 1, then to 2, and the result is "b".
    // A text with fewer than n separators gives an empty string.
    size_t from = 0;
    for (size_t i = 0; i < n; ++i) {
        from = text.find('|', from);
        if (from == std::string::npos) return {};
        ++from;
    }
    // When no further "|" follows, find() returns npos and the count is far larger than the text;
    // substr() cuts it at the end, so the last part comes back whole.
    return text.substr(from, text.find('|', from) - from);
}

}  // namespace

AllianceCreatTabPage::~AllianceCreatTabPage() = default;

// Asked afresh at each call and not kept, because both the dialog and the create button depend on
// it.
bool AllianceCreatTabPage::hasCityHall() {
    return CityLogic::isHaveBuild(CITY_HALL, CITY_HALL_LEVEL);
}

// Adds a left-aligned line that ignores touches and returns it, so that a caller can realign it,
// as the counters do. The width is held to at least 1 for very small tabs.
std::shared_ptr<engine::JTextField> AllianceCreatTabPage::addText(const std::string& text, double x, double y,
                                                                  double width, uint32_t colour) {
    auto field = engine::JTextField::line(std::max(1.0, width), LINE, 20, colour);
    field->setHAlign(rt::HAlign::Left);
    field->setText(text);
    field->setX(x);
    field->setY(y);
    field->setTouchable(false);
    addChild(field);
    _texts.push_back(field);
    return field;
}

// Makes a field at the left margin and ties it to the page: each edit of either field runs the
// same onTextChange(). The limit of chars counts characters, while the name's counter counts
// bytes.
std::shared_ptr<rt::TextInput> AllianceCreatTabPage::addInput(const std::string& name, int chars, double y,
                                                              double width, const std::string& prompt) {
    auto input = std::make_shared<rt::TextInput>();
    input->setBackgroundSkin(engine::SkinAssets::s9("s9_shuzhixianshi", width, INPUT_HEIGHT));
    input->setSize(width, INPUT_HEIGHT);
    input->setPadding(8, 10, 4, 10);
    input->setFontSize(24);
    input->setColor(0x000000);
    input->setPromptColor(0x808080);
    input->setTextAlign(rt::HAlign::Left);
    input->setMaxChars(chars);
    input->setRestrict(std::string(RESTRICT));
    // The placeholder shows only while the field is empty, and is never its text.
    input->setPrompt(prompt);
    input->setName(name);
    input->setX(SIDE);
    input->setY(y);
    addChild(input);
    // The field's own listeners hold it weakly; a shared pointer in them would let the field keep
    // itself alive.
    std::weak_ptr<rt::TextInput> weak = input;
    _listeners.push_back(input->addEventListener(rt::ControlEvents::FOCUS_IN, [weak](rt::Event&) {
        if (auto field = weak.lock()) field->setPrompt("");
    }));
    // Worked out here because the focus listener serves both fields, and only the name has a short
    // length worth logging.
    const bool isName = name == NAME_INPUT;
    _listeners.push_back(
        input->addEventListener(rt::ControlEvents::FOCUS_OUT, [weak, prompt, isName](rt::Event&) {
            auto field = weak.lock();
            if (!field) return;
            field->setPrompt(prompt);
            if (isName && field->length() < SHORT_NAME) rt::trace(word("enterAccordAlliance"));
        }));
    _listeners.push_back(
        input->addEventListener(rt::ControlEvents::CHANGE, [this](rt::Event&) { onTextChange(); }));
    return input;
}

// Runs once; later calls return at the flag. Positions are built downwards with y, each step
// adding the height of what was just placed and a gap, so a new line must also advance y.
void AllianceCreatTabPage::initView() {
    if (_inited) return;
    _inited = true;
    const double width = std::max(1.0, _viewRect.width);
    // A wide tab puts the emblem and the buttons beside the texts; a narrow one under them.
    const bool beside = width >= TWO_COLUMNS * _viewRect.height;
    // With a tab of 1000 by 700, 1000 is at least 840, so there are two columns and inner is 580 -
    // 60 = 520. With 600 by 900 there is one column and inner is 600 - 60 = 540.
    const double inner = std::max(1.0, (beside ? width * 0.58 : width) - 2 * SIDE);
    double y = 10;
    // The name: title, counter on the right, field, rule under it.
    addText(word("chooseFirName"), SIDE, y, inner * 0.6, GOLD);
    _nameCount = addText("", SIDE + inner * 0.6, y, inner * 0.4);
    _nameCount->setHAlign(rt::HAlign::Right);
    y += LINE + 4;
    _name = addInput(NAME_INPUT, NAME_CHARS, y, inner, placeholder("chooseFirName"));
    y += INPUT_HEIGHT + 4;
    addText(word("createTitle"), SIDE, y, inner);
    y += LINE + 10;
    // The initials, with the two lines of their rule.
    addText(word("chooseSecName"), SIDE, y, inner * 0.6, GOLD);
    _initialsCount = addText("", SIDE + inner * 0.6, y, inner * 0.4);
    _initialsCount->setHAlign(rt::HAlign::Right);
    y += LINE + 4;
    _initials = addInput(INITIALS_INPUT, INITIALS_CHARS, y, inner, placeholder("chooseSecName"));
    y += INPUT_HEIGHT + 4;
    const std::string rule = word("createDes");
    addText(part(rule, 0), SIDE, y, inner);
    y += LINE;
    addText(part(rule, 1), SIDE, y, inner);
    y += LINE + 10;
    // The emblem: row 1 until one is chosen.
    const double left = beside ? width * 0.58 + SIDE : SIDE;
    // In the 1000 wide example left is 610 and column is 1000 - 610 - 30 = 360, which puts the
    // centre at 790. In the 600 wide one the emblem shares the margin and width of the texts, and
    // the centre is 300.
    const double column = beside ? width - left - SIDE : inner;
    // The second column starts again at the top. In one column y is kept, which is 324 after the
    // texts above.
    if (beside) y = 10;
    addText(word("chooseTirName"), left, y, column, GOLD);
    y += LINE + 4;
    const double centre = left + column / 2;
    auto frame = engine::SkinAssets::s9("s9_TimeQueueItemBg", FRAME, FRAME);
    frame->setX(centre - FRAME / 2);
    frame->setY(y);
    frame->setTouchable(false);
    addChild(frame);
    _emblem = std::make_shared<engine::JImage>();
    _emblem->setTouchable(false);
    _emblem->setX(frame->x() + 10);
    _emblem->setY(y + 10);
    addChild(_emblem);
    // Shows emblem 1 as the default, then sets _icon back to 0, so chosenIcon() tells "none
    // chosen" from a real choice of 1. onCreate() turns the 0 into 1 when sending.
    setIcon(1);
    _icon = 0;
    y += FRAME + 8;
    _browse = std::make_shared<GreenButton>(word("browse"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _browse->setName(BROWSE_NAME);
    _browse->setX(centre - BUTTON_WIDTH / 2);
    _browse->setY(y);
    addChild(_browse);
    y += BUTTON_HEIGHT + 20;
    _create = std::make_shared<GreenButton>(word("create"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _create->setName(CREATE_NAME);
    _create->setCoolDown(engine::JButton::LATE_COOL_DOWN);
    // The same flag that onCreate() cools down after sending, which ties this button to that lock.
    _create->setCdFlag(CdFlag::ALLIANCE_SET);
    _create->setX(centre - BUTTON_WIDTH / 2);
    _create->setY(y);
    addChild(_create);
    _listeners.push_back(
        _browse->addEventListener(rt::ControlEvents::TRIGGERED, [this](rt::Event&) { onBrowse(); }));
    _listeners.push_back(
        _create->addEventListener(rt::ControlEvents::TRIGGERED, [this](rt::Event&) { onCreate(); }));
    // Needs both fields, both counters and the create button to exist, so it comes last. It fills
    // the counters for empty texts and leaves the button disabled until both are typed.
    onTextChange();
}

// Only informs the player: the form stays usable, and refreshCreate() is what keeps the create
// button closed.
void AllianceCreatTabPage::judgeIsCreate() {
    if (hasCityHall()) return;
    engine::JAlert::show(languageText("alert.title.hint"), languageText("alliance.word8"),
                         engine::JAlert::OK);
}

void AllianceCreatTabPage::onTextChange() {
    // The listeners are attached while the form is still being built, so a change may arrive
    // before the second field exists.
    if (!_name || !_initials) return;
    const std::string name = _name->text();
    // An empty name shows 15 left, and the count falls by the bytes of the text. The initials are
    // counted in characters: one typed leaves 1.
    _nameCount->setText(std::to_string(NAME_BYTES - engine::ByteUtils::getStrByteLen(name)) +
                        word("remainChar"));
    _initialsCount->setText(std::to_string(INITIALS_CHARS - _initials->length()) + word("remainChar"));
    _nameTyped = _name->length() > 0;
    _initialsTyped = _initials->length() > 0;
    refreshCreate();
}

void AllianceCreatTabPage::refreshCreate() {
    if (_create) _create->setEnabled(hasCityHall() && _nameTyped && _initialsTyped);
}

void AllianceCreatTabPage::onBrowse() {
    // The chooser may answer after this page is gone. dispose() drops _life, the weak copy then
    // expires, and the answer is ignored before this is touched.
    std::weak_ptr<int> life = _life;
    IconSuspend::show(HeroLogic::ALLIANCE_ICON_TYPE, [this, life](uint32_t id) {
        if (!life.expired()) setIcon(id);
    });
}

// Also stores the id that onCreate() sends. An id without a picture address hides the emblem but
// is still kept as the choice.
void AllianceCreatTabPage::setIcon(uint32_t id) {
    _icon = id;
    if (!_emblem) return;
    const std::string url = HeroLogic::getAllianceUrl(id);
    _emblem->setUrl(url);
    _emblem->setVisible(!url.empty());
}

void AllianceCreatTabPage::onCreate() {
    // Repeats the button's condition, since this method is public and can be called without a tap.
    if (!_name || !_initials || !_create || !_create->enabled()) return;
    const std::string name = _name->text(), initials = _initials->text();
    // Name and initials are tested as one text; they go as typed.
    if (!WordUtils::isTextOK(name + initials)) {
        HintView::hint(word("createError"));
        return;
    }
    AllianceCreateInfoVo settings;
    settings.szInitials = initials;
    settings.szName = name;
    settings.sIcon = _icon == 0 ? 1 : _icon;
    AllianceCreateNetLogic::createAlliance(settings);
    // Starts only after a request has been sent: a text refused above returns earlier, so the
    // player can correct it and try again at once.
    engine::ButtonCoolDownManager::getInstatnce().coolDown(CdFlag::ALLIANCE_SET);
}

void AllianceCreatTabPage::dispose() {
    if (isDisposed()) return;
    // Dropped first, to cut off a pending chooser answer; the listeners, which capture this,
    // follow before the controls they belong to.
    _life.reset();
    _listeners.clear();
    _texts.clear();
    _name.reset();
    _initials.reset();
    _nameCount.reset();
    _initialsCount.reset();
    _emblem.reset();
    _browse.reset();
    _create.reset();
    engine::JScrollContainer::dispose();
}

}  // namespace game
