/*
 * Shows how full a target's embassy is and turns a tap into a reinforcement march. The constructor
 * builds the widgets with no figures, and showRender must then supply the id and the two counts,
 * from which the bar, the text and room() all follow. On reinforce the target is looked up by id,
 * the march is left in the shared CountryData and the send-troops panel is opened over the event
 * bus. Both buttons end by closing the dialog.
 */
#include "game/module/map/country/view/buildUI/MapReinforceAlertRender.h"

#include <algorithm>

#include "engine/core/Pools.h"
#include "engine/display/JButton.h"
#include "engine/display/JFlashText.h"
#include "engine/display/JIcon.h"
#include "engine/display/JTextField.h"
#include "engine/display/Mediator.h"
#include "engine/display/RenderParams.h"
#include "game/common/ViewManager.h"
#include "game/customUI/alert/JAlertBg.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/data/CountryData.h"
#include "game/data/type/MapMarchType.h"
#include "game/module/map/country/data/MapInfoData.h"
#include "game/module/map/country/view/buildUI/ChooseArmyOutMediator.h"
#include "game/module/map/country/view/buildUI/MapAlertFrame.h"
#include "game/net/core/LanguageText.h"

namespace game {

namespace {

constexpr double INNER = 20, ROW = 48, BAR_X = 130, BAR_HEIGHT = 40, BUTTON_WIDTH = 130, BUTTON_HEIGHT = 64;
constexpr int32_t NO_GENERAL = -1;
constexpr double TITLE_HEIGHT = 48;

// A label that lets touches through; the caller still has to add it to the dialog.
std::shared_ptr<engine::JTextField> text(double width, double height, const std::string& value, double x,
                                         double y) {
    auto field = std::make_shared<engine::JTextField>(width, height, value);
    field->setX(x);
    field->setY(y);
    field->setTouchable(false);
    return field;
}

}  // namespace

MapReinforceAlertRender::MapReinforceAlertRender() : AlertRender(RENDER_ID) {
    _renderWidth = WIDTH;
    _renderHeight = HEIGHT;
    // Must come before any other child is added: the title's place is worked out from the
    // background, which is expected as child 0.
    _closeListener = MapAlertFrame::build(*this, WIDTH, HEIGHT, [this] { close(); });
    // The title stands in the middle of the frame's top band.
    const auto* frame = numChildren() > 0 ? dynamic_cast<const JAlertBg*>(getChildAt(0).get()) : nullptr;
    // If the background or its top piece is not found, the band is taken as the title's own
    // height, which puts the title at y 0. A band ending at 60 would put it at (60 - 48) / 2 = 6.
    const double band = frame && frame->top() ? frame->top()->y() + frame->top()->height() : TITLE_HEIGHT;
    _title =
        text(300, TITLE_HEIGHT, languageText("map.word97"), (WIDTH - 300) / 2, (band - TITLE_HEIGHT) / 2);
    addChild(_title);
    addChild(text(WIDTH - 2 * INNER, ROW, languageText("map.word98"), INNER, 70));
    addChild(text(WIDTH - 2 * INNER, ROW, languageText("map.word99"), INNER, 70 + ROW));
    const double barY = 70 + 2 * ROW + 20;
    auto picture = engine::JUnit::create<engine::JIcon>();
    picture->setUrl("army/1013.img");
    picture->setX(INNER);
    picture->setY(barY - 30);
    picture->setTouchable(false);
    addChild(picture);
    const double inner = WIDTH - 2 * INNER;
    _bar = std::make_shared<ProgressTime>(inner - BAR_X, BAR_HEIGHT);
    _bar->setX(INNER + BAR_X);
    _bar->setY(barY);
    // The bar's own text is hidden because _roomText covers the same area; that field is added
    // after the bar so that it draws on top.
    if (_bar->textField()) _bar->textField()->setVisible(false);
    addChild(_bar);
    _roomText = text(inner - BAR_X, BAR_HEIGHT, "", INNER + BAR_X, barY);
    _roomText->setColor(0xFFFFFF);
    addChild(_roomText);

    const double buttonY = HEIGHT - BUTTON_HEIGHT - 10;
    _cancel = std::make_shared<RedButton>(languageText("map.cannel"), BUTTON_WIDTH, BUTTON_HEIGHT);
    // Each button is centred on a quarter of the width: centres 135 and 405, so left edges at 70
    // and 340.
    MapAlertFrame::wire(_cancel, WIDTH / 4 - BUTTON_WIDTH / 2, buttonY, *this, _listeners,
                        [this] { close(); });
    _reinforce = std::make_shared<GreenButton>(languageText("map.word97"), BUTTON_WIDTH, BUTTON_HEIGHT);
    MapAlertFrame::wire(_reinforce, 3 * WIDTH / 4 - BUTTON_WIDTH / 2, buttonY, *this, _listeners,
                        [this] { onReinforce(); });
}

MapReinforceAlertRender::~MapReinforceAlertRender() = default;

void MapReinforceAlertRender::showRender(const std::any& data) {
    // Data of another kind keeps the present figures, which start at 0, and the bar and text are
    // still refreshed from them.
    if (const auto* params = engine::RenderParams::from(data)) {
        _id = params->text("id64");
        // Raised to 0 before the cast, since turning a negative double into an unsigned number is
        // undefined. Any fraction is cut off.
        _embassy = static_cast<uint32_t>(std::max(0.0, params->number("embassy")));
        _reachEmbassy = static_cast<uint32_t>(std::max(0.0, params->number("reachEmbassy")));
    }
    // An embassy of no room shows an empty bar, not a division by zero.
    _bar->setProgress(_embassy == 0 ? 0 : std::min(1.0, double(_reachEmbassy) / double(_embassy)));
    _roomText->setText(std::to_string(_reachEmbassy) + "/" + std::to_string(_embassy));
}

void MapReinforceAlertRender::onReinforce() {
    if (auto target = MapInfoData::getInstance().getVoById64(_id)) {
        auto march = std::make_shared<MarchWithVo>();
        march->marchType = MapMarchType::MARCH_TYPE_REINFORCING;
        march->pos = {double(target->sPosX), double(target->sPosY)};
        // The room is the one from the figures the dialog was opened with; it is not asked for
        // again here. With no room left the march carries 0 and the panel opens all the same.
        march->data = room();
        CountryData::getInstance().mMarch = march;
        auto panel = engine::Mediator::create<ChooseArmyOutMediator>();
        // The panel is set up fully before the event goes out, as the event is what hands it over
        // to be shown.
        panel->setSType(NO_GENERAL);
        if (auto bus = engine::Pools::eventDispatcher)
            bus->dispatchEventWith(ViewManager::ADD_PANEL, false,
                                   std::static_pointer_cast<engine::Mediator>(panel));
    }
    close();
}

void MapReinforceAlertRender::dispose() {
    if (isDisposed()) return;
    // The frame's close listener is kept apart from the buttons' list, so both have to be
    // released; their handlers hold a bare this.
    _closeListener.reset();
    _listeners.clear();
    AlertRender::dispose();
}

}  // namespace game
