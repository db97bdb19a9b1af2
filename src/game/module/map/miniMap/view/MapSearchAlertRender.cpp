/*
 * Lays out the coordinate dialog from top to bottom and turns the two typed numbers into a camera
 * move. showRender builds the fields and buttons and connects them; Search then runs onSearch,
 * which reads X and Y, sends the tile over the shared event dispatcher and closes the dialog. The
 * listeners call back into this object, so they are kept as members and dropped in dispose.
 */
#include "game/module/map/miniMap/view/MapSearchAlertRender.h"

#include <algorithm>
#include <string>

#include "engine/core/Pools.h"
#include "engine/display/JButton.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/alert/JAlertBg.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/others/Jline.h"
#include "game/customUI/others/TitleRed.h"
#include "game/data/CountryData.h"
#include "game/module/map/country/events/CountryMarchEvent.h"
#include "game/net/core/LanguageText.h"
#include "runtime/controls/TextInput.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double LABEL_WIDTH = 40, LABEL_HEIGHT = 48, INPUT_WIDTH = 100, INPUT_HEIGHT = 40;
constexpr double ROW_Y = 150, BUTTON_HEIGHT = 64;

}  // namespace

MapSearchAlertRender::MapSearchAlertRender() : AlertRender(RENDER_ID) {
    _renderWidth = WIDTH;
    _renderHeight = HEIGHT;
}

// The digit restriction and the length limit are what let onSearch parse the text without further
// checks; loosening either one means checking the number there.
std::shared_ptr<rt::TextInput> MapSearchAlertRender::input(bool editable) {
    auto field = std::make_shared<rt::TextInput>();
    field->setBackgroundSkin(engine::SkinAssets::s9("s9_shuzhixianshi", INPUT_WIDTH, INPUT_HEIGHT));
    field->setSize(INPUT_WIDTH, INPUT_HEIGHT);
    field->setIsEditable(editable);
    field->setRestrict("0-9");
    field->setMaxChars(MAX_DIGITS);
    field->setTextAlign(rt::HAlign::Center);
    field->setColor(0x000000);
    field->setFontName("Helvetica");
    field->setFontSize(24);
    field->setDisplayAsPassword(false);
    field->setPadding(4, 0, 0, 2);
    return field;
}

void MapSearchAlertRender::showRender(const std::any& data) {
    AlertRender::showRender(data);
    addChild(engine::ViewBaseSkin::create<JAlertBg>(WIDTH, HEIGHT));
    auto title = std::make_shared<TitleRed>(languageText("search"), 300, 300);
    title->setX((WIDTH - 300) / 2);
    title->setY(10);
    addChild(title);
    auto top = std::make_shared<Jline>(WIDTH - 40);
    top->setX(20);
    top->setY(70);
    addChild(top);
    auto tip = std::make_shared<engine::JTextField>(WIDTH - 40, 40, languageText("map.word103"));
    tip->setFontSize(16);
    tip->setX(20);
    tip->setY(85);
    addChild(tip);

    // The kingdom field is filled in here and cannot be edited. onSearch does not read it: the
    // event carries X and Y alone.
    _kingdom = input(false);
    _kingdom->setText(std::to_string(CountryData::getInstance().curServerGroup));
    _x = input(true);
    _y = input(true);
    const std::string labels[] = {languageText("Z_KXY") + ":", " :", " :"};
    const std::shared_ptr<rt::TextInput> inputs[] = {_kingdom, _x, _y};
    const double pairWidth = LABEL_WIDTH + INPUT_WIDTH + 20;
    // Centres the three label and field pairs: each takes 40 + 100 + 20 = 160 px, so the row
    // starts at (540 - 480) / 2 = 30 and the pairs stand at 30, 190 and 350.
    double x = (WIDTH - 3 * pairWidth) / 2;
    for (size_t i = 0; i < 3; ++i) {
        auto label = std::make_shared<engine::JTextField>(LABEL_WIDTH, LABEL_HEIGHT, labels[i]);
        // Scaled down to one line of its 40 px, as the kingdom's label needs.
        label->setWordWrap(false);
        // Stops at size 8 even if the text is still too wide, so a very long translation cannot
        // shrink to nothing.
        for (double size = label->fontSize(); label->textWidth() > LABEL_WIDTH && size > 8;)
            label->setFontSize(--size);
        label->setX(x);
        // The label is 48 px high and the field 40, so starting 4 px higher puts both middles at y
        // 170.
        label->setY(ROW_Y - 4);
        addChild(label);
        inputs[i]->setX(x + LABEL_WIDTH);
        inputs[i]->setY(ROW_Y);
        addChild(inputs[i]);
        x += pairWidth;
    }
    auto bottom = std::make_shared<Jline>(WIDTH - 40);
    bottom->setX(20);
    bottom->setY(ROW_Y + LABEL_HEIGHT + 10);
    addChild(bottom);
    // Gives two buttons of 230 px: Cancel spans 30 to 260 and Search 280 to 510, which leaves a 20
    // px gap between them.
    const double buttonWidth = (WIDTH - 80) / 2;
    _cancel = std::make_shared<RedButton>(languageText("cannel"), buttonWidth, BUTTON_HEIGHT);
    _search = std::make_shared<GreenButton>(languageText("search"), buttonWidth, BUTTON_HEIGHT);
    // The names serve the desktop's control input.
    _cancel->setName(renderId() + ".cancel");
    _search->setName(renderId() + ".search");
    _cancel->setX(30);
    _search->setX(WIDTH - 30 - buttonWidth);
    for (const auto& button : {_cancel, _search}) {
        button->setY(HEIGHT - BUTTON_HEIGHT - 16);
        addChild(button);
    }
    _listeners.emplace_back(
        _cancel->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { close(); }));
    _listeners.emplace_back(
        _search->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onSearch(); }));
}

void MapSearchAlertRender::onSearch() {
    // The fields are null until showRender has run, and std::stoul throws on an empty string, so
    // both cases must leave before the parsing below.
    if (!_x || !_y || _x->text().empty() || _y->text().empty()) return;
    // At most four digits each: the numbers always fit.
    const rt::Point tile{double(std::stoul(_x->text())), double(std::stoul(_y->text()))};
    // Without a dispatcher no camera move is sent, but the dialog still closes.
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(CountryMarchEvent::GOTO_ISO_POS, false, tile);
    close();
}

void MapSearchAlertRender::dispose() {
    // Dropped before the base class tears the dialog down, so that no button can call into it
    // during or after that.
    _listeners.clear();
    AlertRender::dispose();
}

}  // namespace game
