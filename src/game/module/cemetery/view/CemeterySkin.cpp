/*
 * Builds the cemetery panel's content once and refills its list whenever the store reports an
 * answer. The initialize step runs the base setup first, stacks header, note and list, and
 * registers for updates last, so an update finds the list in place. Each update hands the store's
 * ids to the list, which makes its rows through a factory. Teardown runs the other way: the
 * registration goes first, then the list and header, then the base.
 */
#include "game/module/cemetery/view/CemeterySkin.h"

#include <algorithm>
#include <any>
#include <vector>

#include "engine/configs/StageConstants.h"
#include "engine/display/JOpenList.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/cemetery/data/CemeteryData.h"
#include "game/module/cemetery/view/CemeteryBg.h"
#include "game/module/cemetery/view/CemeteryListItem.h"
#include "game/module/deatilInfopage/DeatilSuspender.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

// Rows made at once; a longer graveyard makes more.
constexpr uint32_t ROWS_AT_A_TIME = 10;

}  // namespace

CemeterySkin::CemeterySkin(const UInt64& playerId) : _playerId(playerId) {}

CemeterySkin::~CemeterySkin() = default;

void CemeterySkin::initialize() {
    BuildingBaseSkin::initialize();
    // Grown before the list is sized from this height further down, so the extra room goes to the
    // list.
    _containerViewHeight += CONTENT_GROWTH;
    setConnerVisible(false);
    if (buildBg) {
        _header = std::make_shared<CemeteryBg>(buildBg->width());
        _header->initialize();
        _header->setX(buildBg->x());
        _header->setY(buildBg->y());
        // One index above the background puts the header directly over it and under whatever
        // already lay on top.
        mShow->addChildAt(_header, mShow->getChildIndex(buildBg.get()) + 1);
    }
    const double width = containerViewWidth();
    _note = std::make_shared<engine::JTextField>(width - 2 * LIST_MARGIN, NOTE_HEIGHT,
                                                 TypeTexts::word("Cemetery.reviveDes"), 0xFFFFFF);
    _note->setFontSize(18);
    if (auto box = engine::SkinAssets::s9("s9_martialRefresh", width - 2 * LIST_MARGIN, NOTE_HEIGHT))
        _note->setBgSkin(box, rt::AutoSize::None);
    _note->setX(LIST_MARGIN);
    _note->setY(LIST_MARGIN);
    _container->addChild(_note);
    const double listWidth = width - 2 * LIST_MARGIN;
    // A local copy lets the row factory capture the id by value instead of this; rows made later
    // carry the id held here, and a later setPlayerId does not reach them.
    const UInt64 player = _playerId;
    _list = std::make_shared<engine::JOpenList>(
        [listWidth, player] { return engine::JOpenListItem::create<CemeteryListItem>(listWidth, player); });
    _list->setGap(0);
    _list->setX(LIST_MARGIN);
    _list->setY(2 * LIST_MARGIN + NOTE_HEIGHT);
    // Three margins (above the note, between note and list, below the list) and the note come off
    // the height: 600 leaves 600 - 70 - 18 = 512. The floor of 1 keeps the rect positive in a very
    // short panel.
    _list->setVisibeRect(listWidth,
                         std::max(1.0, double(containerViewHeight()) - NOTE_HEIGHT - 3 * LIST_MARGIN));
    _container->addChild(_list);
    // Filled by the answer only: what the store holds now may be another graveyard's.
    _registration = InterFaceRegistration(this);
}

void CemeterySkin::updateCemeterItem() {
    if (!_list) return;
    const std::vector<std::string>& ids = CemeteryData::getInstance().listdate();
    // Three ids still ask for 10 rows, 25 ids ask for 25.
    _list->setShowItemNum(std::max<uint32_t>(ROWS_AT_A_TIME, uint32_t(ids.size())));
    _list->setDatas(std::vector<std::any>(ids.begin(), ids.end()));
}

void CemeterySkin::onHelp() {
    DeatilSuspender::open(double(containerViewWidth()) - 60, engine::StageConstants::stageHeight - 100,
                          _buildLevel, _buildType, DeatilSuspender::GENERAL_PAGE, 0);
}

void CemeterySkin::dispose() {
    // Released first so that no store update reaches a panel whose list is being taken down.
    _registration.reset();
    if (_list) {
        _list->removeFromParent();
        _list->dispose();
    }
    _list.reset();
    if (_header) _header->dispose();
    _header.reset();
    BuildingBaseSkin::dispose();
}

}  // namespace game
