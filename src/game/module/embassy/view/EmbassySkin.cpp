/*
 * Builds the embassy view in one of two forms: a single line of text for a player without an
 * alliance, or a list page and a troop page stacked at the same place. Just one of the two pages
 * is visible at a time; a press on a row goes through `onClickDeatailHandler` to the troop page,
 * and the back button reverses that.
 */
#include "game/module/embassy/view/EmbassySkin.h"

#include <algorithm>

#include "engine/configs/StageConstants.h"
#include "engine/display/JTextField.h"
#include "game/data/CityData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/deatilInfopage/DeatilSuspender.h"
#include "game/module/embassy/view/EmbassyDeatailPage.h"
#include "game/module/embassy/view/EmbassyPage.h"
#include "runtime/assetpack/PackButton.h"

namespace game {

namespace {
constexpr double MARGIN = 10;
}

EmbassySkin::EmbassySkin() {
    showBg = true;
}

EmbassySkin::~EmbassySkin() = default;

void EmbassySkin::initialize() {
    BuildingBaseSkin::initialize();
    const double width = std::max(1.0, double(containerViewWidth()) - 2 * MARGIN);
    const double height = std::max(1.0, double(containerViewHeight()) - 2 * MARGIN);
    // Player data that is not there yet counts as having no alliance. This branch leaves `_page`
    // and `_detail` null and adds no back listener, which is why the other methods test those
    // pointers.
    if (!CityData::player || CityData::player->allianceId == 0) {
        _joinText = std::make_shared<engine::JTextField>(
            width, 80, TypeTexts::word("marketPlace.joinAlliance"), 0xFFFFFF);
        _joinText->setFontSize(24);
        _joinText->setX(MARGIN);
        _joinText->setY((height - 80) / 2);
        _container->addChild(_joinText);
        return;
    }
    _page = std::make_shared<EmbassyPage>(width, height,
                                          [this](const std::string& id) { onClickDeatailHandler(id); });
    _page->setX(MARGIN);
    _page->setY(MARGIN);
    _container->addChild(_page);
    _page->initUI();
    _detail = std::make_shared<EmbassyDeatailPage>(width, height);
    _detail->setX(MARGIN);
    _detail->setY(MARGIN);
    _detail->setVisible(false);
    _container->addChild(_detail);
    // Registered before the panel's closing handler: while the troops show, back returns to the list.
    if (btn_back)
        _backListener = btn_back->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event& event) {
            if (!_detail || !_detail->visible()) return;
            _detail->setVisible(false);
            if (_page) _page->setVisible(true);
            // Stops the listeners added later to the same button, so this press does not also
            // close the panel. While the list shows, the handler returns earlier and the press
            // goes on to them.
            event.stopImmediatePropagation();
        });
}

void EmbassySkin::onClickDeatailHandler(const std::string& marchId) {
    if (!_detail) return;
    // The march is set while the troop page is still hidden, so it never appears with the previous
    // choice.
    _detail->setAramyId(marchId);
    _detail->setVisible(true);
    if (_page) _page->setVisible(false);
}

void EmbassySkin::onHelp() {
    DeatilSuspender::open(double(containerViewWidth()) - 60, engine::StageConstants::stageHeight - 100,
                          _buildLevel, _buildType, DeatilSuspender::GENERAL_PAGE, 0);
}

void EmbassySkin::dispose() {
    // The back handler captures `this` and uses both pages, so it is removed before they are.
    _backListener.reset();
    for (const auto& part : std::initializer_list<rt::DisplayObjectPtr>{_page, _detail})
        if (part) part->removeFromParent(true);
    _page.reset();
    _detail.reset();
    _joinText.reset();
    BuildingBaseSkin::dispose();
}

}  // namespace game
