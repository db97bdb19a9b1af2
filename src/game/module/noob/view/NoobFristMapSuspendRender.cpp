/*
 * Lays out a pop-over with a title, a close button and three picture rows taken from a fixed
 * table. The constructor sets the size, the id and an empty content sprite; showRender then places
 * the title and the button, hangs the content below them and has initDisplayContent fill it.
 * dispose undoes this and also copes with a pop-over that was never shown.
 */
#include "game/module/noob/view/NoobFristMapSuspendRender.h"

#include "engine/core/Pools.h"
#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "game/customUI/button/CloseButton.h"
#include "game/customUI/others/TitleRed.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/data/type/TypeTexts.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/display/Sprite.h"

namespace game {

namespace {

// The content's margin on each side, as in the standard dialogs.
constexpr double SIDE = 23;
// Used twice: above the title, and as the gap between the title and the content.
constexpr double TITLE_Y = 15;
constexpr double CAPTION_WIDTH = 200, CAPTION_HEIGHT = 28;
// A row's description starts 145 below the row's top and the next row begins at 218, which leaves
// 73 for text that grows past the initial 49.
constexpr double DESCRIPTION_WIDTH = 538, DESCRIPTION_HEIGHT = 49, DESCRIPTION_Y = 145;
constexpr double FONT_SIZE = 20;
constexpr uint32_t WHITE = 0xFFFFFF;

struct RowTexts {
    const char* picture;
    const char* caption;
    const char* description;
};

// Matched with _rows by index, and the loop runs over _rows.size(), so this table needs at least
// as many entries as that array.
constexpr RowTexts ROWS[] = {{"noobGuide/m1.img", "tempWord376", "tempWord377"},
                             {"noobGuide/m2.img", "tempWord378", "tempWord379"},
                             {"noobGuide/m3.img", "tempWord380", "tempWord381"}};

std::shared_ptr<engine::JTextField> field(double width, double height, const std::string& text) {
    auto field = std::make_shared<engine::JTextField>(width, height, text, WHITE);
    field->setFontSize(FONT_SIZE);
    field->setHAlign(rt::HAlign::Left);
    field->setVAlign(rt::VAlign::Top);
    field->setTouchable(false);
    return field;
}

}  // namespace

void NoobFristMapSuspendRender::open() {
    Suspend::showRender<NoobFristMapSuspendRender>(engine::RenderParams{{"backTouchable", true}});
}

// The width is 550 + 2 * 23 = 596. The content sprite exists from here on, so content() is not
// null before showRender.
NoobFristMapSuspendRender::NoobFristMapSuspendRender()
    : SuspendRender(CONTENT_WIDTH + 2 * SIDE, RENDER_HEIGHT), _content(std::make_shared<rt::Sprite>()) {
    _suspendId = SUSPEND_ID;
}

NoobFristMapSuspendRender::~NoobFristMapSuspendRender() = default;

void NoobFristMapSuspendRender::showRender(const std::any&) {
    // The base gets the size first, since renderWidth() is read right after and places everything
    // below.
    SuspendRender::showRender(
        engine::RenderParams{{"width", CONTENT_WIDTH + 2 * SIDE}, {"height", RENDER_HEIGHT}});
    const double width = renderWidth();
    _title = std::make_shared<TitleRed>(TypeTexts::word("tempWord375"), 0, width / 2);
    _title->setTouchable(false);
    // Cutting to an int before halving keeps the title on a whole pixel: a width of 596 and a
    // title of 301 give 295, then 147.
    _title->setX(int(width - _title->width()) >> 1);
    _title->setY(TITLE_Y);
    addChild(_title);
    _close = std::make_shared<CloseButton>();
    _close->setX(width - _close->width());
    addChild(_close);
    _closeListener =
        _close->addEventListener(rt::ControlEvents::TRIGGERED, [this](rt::Event&) { dispatchClose(); });
    _content->setX(SIDE);
    // Follows the title's real height: a title 40 high puts the content at 15 + 40 + 15 = 70.
    _content->setY(_title->y() + _title->height() + TITLE_Y);
    addChild(_content);
    initDisplayContent();
}

void NoobFristMapSuspendRender::initDisplayContent() {
    for (size_t i = 0; i < _rows.size(); ++i) {
        const double top = ROW_STEP * double(i);
        Row& row = _rows[i];
        row.picture = std::make_shared<engine::JImage>();
        row.picture->setY(top);
        row.picture->setTouchable(false);
        _content->addChild(row.picture);
        // Without the resource pool the picture stays empty, but the row is still built.
        if (engine::Pools::resource) row.picture->setUrl(ROWS[i].picture);
        row.caption = field(CAPTION_WIDTH, CAPTION_HEIGHT, TypeTexts::word(ROWS[i].caption));
        row.caption->setY(top);
        _content->addChild(row.caption);
        row.description = field(DESCRIPTION_WIDTH, DESCRIPTION_HEIGHT, TypeTexts::word(ROWS[i].description));
        // The width stays 538 and the height follows the wrapped text.
        row.description->setAutoSize(rt::AutoSize::Vertical);
        row.description->setY(top + DESCRIPTION_Y);
        _content->addChild(row.description);
    }
}

void NoobFristMapSuspendRender::dispose() {
    // A second call does nothing.
    if (isDisposed()) return;
    // Goes first because the listener's lambda holds this.
    _closeListener.reset();
    for (Row& row : _rows) {
        // The null checks matter when showRender never ran: the rows, title and button are then
        // still empty. The rows go before the content sprite that holds them.
        for (const rt::DisplayObjectPtr& part :
             {rt::DisplayObjectPtr(row.picture), rt::DisplayObjectPtr(row.caption),
              rt::DisplayObjectPtr(row.description)})
            if (part) part->removeFromParent(true);
        row = Row{};
    }
    for (const rt::DisplayObjectPtr& part :
         {rt::DisplayObjectPtr(_title), rt::DisplayObjectPtr(_close), rt::DisplayObjectPtr(_content)})
        if (part) part->removeFromParent(true);
    _title.reset();
    _close.reset();
    _content.reset();
    SuspendRender::dispose();
}

}  // namespace game
