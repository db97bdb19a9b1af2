/*
 * Builds and runs the dialog that adds or edits a map bookmark. The parameters are unpacked into
 * _given before the base class shows the dialog, since the layout, the confirm step and the item
 * prompt all read from there. While the dialog is up, the input listeners swap the hint in and out
 * and hold the name to its byte limit, and a tap on a kind moves the check mark. Confirming an
 * edit sends it and closes; confirming an add opens a second prompt, whose callback sends the
 * bookmark and closes this dialog.
 */
#include "game/module/collect/view/PosCollectRender.h"

#include <algorithm>

#include "engine/display/JAlert.h"
#include "engine/display/JIcon.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/alert/UseItenPrompt.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/collect/logic/PosCollectLogic.h"
#include "game/module/map/country/logic/PosCollectNetLogic.h"
#include "game/module/map/country/view/buildUI/MapPopupDialogs.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/controls/TextInput.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/input/TouchEvent.h"

namespace game {

namespace {

constexpr double INPUT_WIDTH = 360, INPUT_HEIGHT = 48;
constexpr double KIND_SIZE = 90, KIND_GAP = 40;
constexpr double CONFIRM_WIDTH = 200, CONFIRM_HEIGHT = 60;
// Dark on the dialog's light ground.
constexpr uint32_t TEXT_COLOUR = 0x4A2E12;

// Touch is off so that a caption placed inside a kind's cell leaves the tap to the cell behind it.
std::shared_ptr<engine::JTextField> label(double width, double height, const std::string& text,
                                          double size = 22) {
    auto field = std::make_shared<engine::JTextField>(width, height, text, TEXT_COLOUR);
    field->setFontSize(size);
    field->setTouchable(false);
    return field;
}

}  // namespace

// The keys must stay in step with those showRender reads back. The id travels as a UInt64 and is
// asked for as that same type.
std::any PosCollectRender::params(const Params& given) {
    return engine::RenderParams{{"currentX", given.x},
                                {"currentY", given.y},
                                {"currentS", given.kingdom},
                                {"name", given.name},
                                {"chooseIcon", given.kindIndex},
                                {"update", given.update},
                                {"id", given.id},
                                {"renderWidth", 0.9 * engine::JAlert::stageWidth()},
                                {"renderHeight", HEIGHT}};
}

void PosCollectRender::open(const Params& given) {
    engine::JAlert::showRender<PosCollectRender>(params(given));
}

// Hands over a factory rather than a dialog, so each call of it makes a fresh instance.
void PosCollectRender::registerDialog() {
    MapPopupDialogs::collectRender = [] { return std::make_shared<PosCollectRender>(); };
}

PosCollectRender::PosCollectRender() = default;
PosCollectRender::~PosCollectRender() = default;

void PosCollectRender::showRender(const std::any& data) {
    const engine::RenderParams* given = engine::RenderParams::from(data);
    if (!given) {
        // Data of another form goes to the base class untouched and leaves _given at its defaults.
        AlertDefaultRender::showRender(data);
        return;
    }
    _given.x = uint32_t(given->number("currentX"));
    _given.y = uint32_t(given->number("currentY"));
    _given.kingdom = uint32_t(given->number("currentS"));
    _given.name = given->text("name");
    // Clamped while still a double, because casting a negative double to an unsigned integer is
    // undefined: -1 becomes 0 and 5 becomes 2.
    _given.kindIndex =
        uint32_t(std::clamp(given->number("chooseIcon"), 0.0, double(PosCollectLogic::KINDS - 1)));
    _given.update = given->flag("update", false);
    // Without an id the default stays, which an add never reads; an edit needs the real key to
    // name the bookmark it changes.
    if (const auto* id = given->as<UInt64>("id")) _given.id = *id;
    _kindIndex = _given.kindIndex;
    // The incoming parameters are const, so the title is set on a copy; it replaces a title the
    // caller may have given.
    engine::RenderParams titled = *given;
    titled.set("title", PosCollectLogic::word("addCollectTitle"));
    AlertDefaultRender::showRender(std::any(titled));
}

// Lays out the body from top to bottom at fixed heights: tile line, name input, kind cells,
// confirm button. It reads _given and _kindIndex, so showRender has to fill them first.
void PosCollectRender::initDisplayContent() {
    // The floor of 1 keeps the spanning quad from getting a zero or negative width when the dialog
    // is narrower than its margins.
    const double width = std::max(1.0, _renderWidth - 60);
    auto box = std::make_shared<rt::Sprite>();
    // The box spans the content width, so that the dialog centres what it holds.
    auto span = std::make_shared<rt::Quad>(width, 1, 0);
    span->setAlpha(0);
    span->setTouchable(false);
    box->addChild(span);

    _tile = label(width, 36,
                  PosCollectLogic::word("collectPos") + ": " +
                      PosCollectLogic::tileText(_given.kingdom, _given.x, _given.y));
    box->addChild(_tile);

    // The hint is put into the input as ordinary text, so the other methods tell it from a name by
    // comparing with this copy.
    _hint = PosCollectLogic::word("collectTxtShow");
    _input = std::make_shared<rt::TextInput>();
    _input->setName("collectName");
    _input->setBackgroundSkin(engine::SkinAssets::s9("s9_shuzhixianshi", INPUT_WIDTH, INPUT_HEIGHT));
    _input->setSize(INPUT_WIDTH, INPUT_HEIGHT);
    _input->setMaxChars(PosCollectLogic::NAME_CHARS);
    _input->setTextAlign(rt::HAlign::Center);
    _input->setColor(0x000000);
    _input->setFontSize(22);
    _input->setPadding(8, 4, 0, 4);
    _input->setX((width - INPUT_WIDTH) / 2);
    _input->setY(46);
    // Trimmed to the byte limit at once, so that onNameChange starts with an accepted name to fall
    // back on.
    _lastName = PosCollectLogic::fitName(_given.name);
    _input->setText(_given.name.empty() ? _hint : _lastName);
    box->addChild(_input);
    auto edit = label(120, INPUT_HEIGHT, PosCollectLogic::word("collectEdit"), 18);
    edit->setHAlign(rt::HAlign::Left);
    edit->setX(_input->x() + INPUT_WIDTH + 8);
    edit->setY(_input->y());
    box->addChild(edit);
    // Attached after the first text is set, so that filling the field is not handled as typing.
    // The lambdas hold a bare this, which is why dispose drops the listeners first.
    _listeners.emplace_back(
        _input->addEventListener(rt::ControlEvents::CHANGE, [this](rt::Event&) { onNameChange(); }));
    _listeners.emplace_back(
        _input->addEventListener(rt::ControlEvents::FOCUS_IN, [this](rt::Event&) { onFocusIn(); }));
    _listeners.emplace_back(
        _input->addEventListener(rt::ControlEvents::FOCUS_OUT, [this](rt::Event&) { onFocusOut(); }));

    auto header = label(width, 36, PosCollectLogic::word("collectType"));
    header->setY(110);
    box->addChild(header);
    // Three cells and two gaps make 3 * 90 + 2 * 40 = 350. In a content width of 600 the row
    // starts at 125 and the cells sit at 125, 255 and 385.
    const double rowWidth = 3 * KIND_SIZE + 2 * KIND_GAP;
    for (size_t i = 0; i < PosCollectLogic::KINDS; ++i) {
        const double x = (width - rowWidth) / 2 + double(i) * (KIND_SIZE + KIND_GAP);
        auto hit = std::make_shared<rt::Sprite>();
        hit->setName("collectKind" + std::to_string(i));
        // The one touchable child of the cell: almost invisible, 90 by 124, it takes taps on the
        // icon and on the caption below it alike.
        auto ground = std::make_shared<rt::Quad>(KIND_SIZE, KIND_SIZE + 34, 0x000000);
        ground->setAlpha(0.01);
        hit->addChild(ground);
        if (auto frame = engine::SkinAssets::image("img_IconBg")) {
            frame->setWidth(KIND_SIZE);
            frame->setHeight(KIND_SIZE);
            frame->setTouchable(false);
            hit->addChild(frame);
        }
        _kinds[i] = engine::JUnit::create<engine::JIcon>();
        _kinds[i]->setTouchable(false);
        _kinds[i]->setUrl(PosCollectLogic::kind(i).icon);
        _kinds[i]->setIconSize(KIND_SIZE, KIND_SIZE);
        hit->addChild(_kinds[i]);
        auto name =
            label(KIND_SIZE + KIND_GAP, 30, PosCollectLogic::word(PosCollectLogic::kind(i).label), 18);
        // The caption is 130 wide under an icon of 90, so it starts 20 to the left to share the
        // icon's centre.
        name->setX(-KIND_GAP / 2);
        name->setY(KIND_SIZE + 2);
        hit->addChild(name);
        _checks[i] = engine::SkinAssets::image("img_Yes");
        // The image can be null; chooseKind makes the same check before it touches a mark.
        if (_checks[i]) {
            _checks[i]->setX(KIND_SIZE - _checks[i]->width());
            _checks[i]->setY(KIND_SIZE - _checks[i]->height());
            _checks[i]->setTouchable(false);
            hit->addChild(_checks[i]);
        }
        hit->setX(x);
        hit->setY(150);
        box->addChild(hit);
        // A raw pointer, because a shared one captured here would let the sprite own itself
        // through its own listener.
        rt::Sprite* area = hit.get();
        _listeners.emplace_back(hit->addEventListener(rt::TouchEvent::TOUCH, [this, i, area](rt::Event& e) {
            auto* touch = dynamic_cast<rt::TouchEvent*>(&e);
            if (touch && touch->getTouch(area, rt::TouchPhase::ENDED)) chooseKind(i);
        }));
    }
    // Runs once all the marks exist, leaving just the starting kind's mark visible.
    chooseKind(_kindIndex);

    _confirm =
        std::make_shared<GreenButton>(PosCollectLogic::word("collectConfirm"), CONFIRM_WIDTH, CONFIRM_HEIGHT);
    _confirm->setName("collectConfirm");
    _confirm->setX((width - CONFIRM_WIDTH) / 2);
    // Gives 290, clear of the captions, which end at 150 + 92 + 30 = 272.
    _confirm->setY(150 + KIND_SIZE + 50);
    box->addChild(_confirm);
    _listeners.emplace_back(
        _confirm->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onConfirm(); }));
    _content2->addChild(box);
}

bool PosCollectRender::showsHint() const {
    return _input && _input->text() == _hint;
}

// An index past the last kind is ignored and the earlier choice stays.
void PosCollectRender::chooseKind(size_t index) {
    if (index >= PosCollectLogic::KINDS) return;
    _kindIndex = index;
    for (size_t i = 0; i < _checks.size(); ++i)
        if (_checks[i]) _checks[i]->setVisible(i == index);
}

// The field behind the input holds 32 bytes: typing stops there, as the
// character limit stops it, rather than the writer cutting the name later.
void PosCollectRender::onNameChange() {
    if (!_input) return;
    const std::string text = _input->text();
    // The hint is exempt from the limit and never becomes _lastName, since it is display text and
    // not a typed name.
    if (text == _hint || text.size() <= PosCollectLogic::NAME_BYTES) {
        if (text != _hint) _lastName = text;
        return;
    }
    // Text that still begins with the last accepted name has grown at its end, so it is cut to the
    // whole characters that fit: 30 bytes plus a three-byte character make 33 and go back to 30. A
    // change elsewhere that runs over the limit is undone by restoring the last accepted name.
    const bool appended = text.compare(0, _lastName.size(), _lastName) == 0;
    _lastName = appended ? PosCollectLogic::fitName(text) : _lastName;
    // The text written back is at most 32 bytes, so a CHANGE event raised by this call would end
    // in the branch above instead of looping.
    _input->setText(_lastName);
}

void PosCollectRender::onFocusIn() {
    if (showsHint()) _input->setText("");
}

void PosCollectRender::onFocusOut() {
    if (_input && _input->text().empty()) _input->setText(_hint);
}

void PosCollectRender::onConfirm() {
    if (!_input) return;
    const std::string name = _input->text();
    // A refused name leaves the dialog open with the text in place, so the player can correct it.
    if (!PosCollectLogic::isNameOK(name)) {
        HintView::hint(BAD_NAME);
        return;
    }
    const uint32_t kind = uint32_t(_kindIndex + 1);
    // An edit sends the key, the kind and the name; the tile is not part of it.
    if (_given.update) {
        PosCollectNetLogic::updatePos(_given.id, kind, name);
        close();
        return;
    }
    // For an add the untouched hint counts as no name, and nothing happens.
    if (name == _hint) return;
    askForItem(name);
}

// The tile, name, kind and kingdom are copied into the callback as they stand now, so it needs
// nothing from this dialog later. The dialog itself is held weakly: if it has gone by the time the
// prompt answers, the bookmark is still sent and just the close is skipped.
void PosCollectRender::askForItem(const std::string& name) {
    const rt::Point tile{double(_given.x), double(_given.y)};
    const uint32_t kind = uint32_t(_kindIndex + 1);
    const uint32_t kingdom = _given.kingdom;
    std::weak_ptr<rt::DisplayObject> self = weak_from_this();
    UseItenPrompt::CloseFunc add = [tile, name, kind, kingdom, self](const std::any&) {
        PosCollectNetLogic::addPos(tile, name, kind, kingdom);
        if (auto dialog = std::dynamic_pointer_cast<PosCollectRender>(self.lock())) dialog->close();
    };
    engine::JAlert::showRender<UseItenPrompt>(
        engine::RenderParams{{"type", ITEM_TYPE},
                             {"effect1", 0u},
                             {"effect2", 0u},
                             {"BuyType", GOLD_SHOP},
                             {"title", TypeTexts::word("CentralCitySkin.Arltitle")},
                             {"renderHeight", PROMPT_HEIGHT},
                             {"closeFunc", add}});
}

void PosCollectRender::dispose() {
    // Listeners go before the focus is cleared, so that losing focus does not call onFocusOut on a
    // dialog being taken down.
    _listeners.clear();
    if (_input) _input->clearFocus();
    _input.reset();
    _tile.reset();
    _kinds = {};
    _checks = {};
    _confirm.reset();
    AlertDefaultRender::dispose();
}

}  // namespace game
