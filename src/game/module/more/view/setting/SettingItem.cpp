/*
 * Shows one stored switch as a pair of buttons and writes the choice back when one is tapped.
 * `setData` turns a row position into a key and draws the state `SettingLogic` reports; `turn`
 * stores a new state, redraws and passes the key on. Both draw through `showState`, which changes
 * no stored value. An empty `_key` marks a blank row.
 */
#include "game/module/more/view/setting/SettingItem.h"

#include <array>

#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/common/LocalStore.h"
#include "game/common/SettingLogic.h"
#include "game/common/SettingType.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/data/type/TypeTexts.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/ISetting.h"
#include "game/module/more/view/MoreRowParts.h"
#include "game/sound/SoundManager.h"
#include "runtime/app/Log.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/display/Sprite.h"

namespace game {

namespace {

// The stored numbers run against the usual truth values, 0 for on and 1 for off, so a stored value
// must not be read as a bool.
constexpr int ON = 0;
constexpr int OFF = 1;

}  // namespace

void SettingItem::initUI() {
    engine::JOpenListItem::initUI();
    auto ground = engine::SkinAssets::s9("s9_bgSekuai", _w, HEIGHT);
    ground->setTouchable(false);
    _title->addChild(ground);
    _caption = MoreRowParts::text(200, 40, 18);
    _caption->setX(10);
    _caption->setY((HEIGHT - 40) / 2);
    _title->addChild(_caption);
    _on = std::make_shared<GreenButton>(TypeTexts::word("alliance.open"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _off = std::make_shared<RedButton>(TypeTexts::word("alliance.close"), BUTTON_WIDTH, BUTTON_HEIGHT);
    // The pair is centred and then moved 20 to the right: at a width of 600, (600 - 260 - 20) / 2
    // + 20 = 180 for the first button and 330 for the second.
    const double pairX = (_w - 2 * BUTTON_WIDTH - 20) / 2 + 20;
    _on->setX(pairX);
    _off->setX(pairX + BUTTON_WIDTH + 20);
    // The button of the state the switch is in is disabled (a tap on it would change nothing), but it keeps
    // its colour and carries the mark, so that it reads as the chosen one rather than as unavailable.
    _on->changeSkin("disabledSkin", engine::SkinAssets::s9(GreenButton::SKIN, BUTTON_WIDTH, BUTTON_HEIGHT));
    _off->changeSkin("disabledSkin", engine::SkinAssets::s9(RedButton::SKIN, BUTTON_WIDTH, BUTTON_HEIGHT));
    for (const auto& button :
         {std::static_pointer_cast<engine::JButton>(_on), std::static_pointer_cast<engine::JButton>(_off)}) {
        button->setY(20);
        _title->addChild(button);
    }
    // Its two images have the same size and lie on each other, the later one on top. The mark
    // joins the row after the buttons, so it is drawn over them.
    _chosenMark = std::make_shared<rt::Sprite>();
    _chosenMark->setTouchable(false);
    for (const char* part : {"img_mailCheak2", "img_mailCheak1"}) {
        auto image = engine::SkinAssets::image(part);
        image->setWidth(MARK_SIZE);
        image->setHeight(MARK_SIZE);
        _chosenMark->addChild(image);
    }
    _chosenMark->setVisible(false);
    _title->addChild(_chosenMark);
    _listeners.emplace_back(
        _on->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { turn(true); }));
    _listeners.emplace_back(
        _off->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { turn(false); }));
}

void SettingItem::setData(const std::any& value) {
    const auto* row = std::any_cast<size_t>(&value);
    // A value of another type, or a position past the end of `TypeArr`, gives no key.
    const std::string key = row && *row < SettingType::TypeArr.size() ? SettingType::TypeArr[*row] : "";
    if (key.empty() || !LocalStore::has(key) || !_on) {
        // Clearing matters here: with a bare return, a reused row would go on showing and
        // switching its former key.
        clear();
        return;
    }
    engine::JOpenListItem::setData(value);
    _key = key;
    _on->setVisible(true);
    _off->setVisible(true);
    // The key in the name tells the buttons of different rows apart; `clear` takes the names away
    // again.
    _on->setName("settingOn_" + _key);
    _off->setName("settingOff_" + _key);
    _caption->setText(*row < SettingType::NameArr.size() ? SettingType::NameArr[*row] : "");
    showState(SettingLogic::getInstance().getOpen(_key));
}

void SettingItem::clear() {
    _key.clear();
    // One check stands for all the parts, which `initUI` makes and `dispose` drops together.
    if (_on) {
        _caption->setText("");
        _chosenMark->setVisible(false);
        for (const auto& button : std::array<rt::DisplayObjectPtr, 2>{_on, _off}) {
            button->setName("");
            button->setVisible(false);
        }
    }
    engine::JOpenListItem::clear();
}

void SettingItem::showState(bool on) {
    _on->setEnabled(!on);
    _off->setEnabled(on);
    const engine::JButton& chosen = on ? static_cast<const engine::JButton&>(*_on) : *_off;
    _chosenMark->setX(chosen.x() + MARK_INSET);
    // With the first button at 180 across and 20 down, the mark goes to 188 across and 20 + (44 -
    // 28) / 2 = 28 down.
    _chosenMark->setY(chosen.y() + (BUTTON_HEIGHT - MARK_SIZE) / 2);
    _chosenMark->setVisible(true);
}

void SettingItem::turn(bool on) {
    // The key is checked again at the tap, so that one removed since the row was filled is not
    // written back.
    if (_key.empty() || !LocalStore::has(_key)) return;
    LocalStore::put(_key, on ? ON : OFF);
    showState(on);
    if (_key == SettingType::MUSICOPEN2) SoundManager::getInstance().setSceneSoundSwitch(on);
    // For the roads that drive the client from outside.
    rt::tracef("the switch {} is {}", _key, on ? "on" : "off");
    // Comes last, so that a receiver reading the store finds the new state.
    InterFaceManager::getInstance().update(&ISetting::updateSetting, _key);
}

void SettingItem::dispose() {
    // The handlers reach into the row's parts, so they go before them.
    _listeners.clear();
    _caption.reset();
    _chosenMark.reset();
    _on.reset();
    _off.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
