#include "game/module/academy/view/AcademyUplevMeditor.h"

#include <algorithm>

#include "engine/core/Pools.h"
#include "engine/display/JButton.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinBase.h"
#include "engine/utils/TimerUtils.h"
#include "game/configs/database/vo/TechTreeCommCfgVo.h"
#include "game/configs/database/vo/TechTreeUplevCfgVo.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/HelpButton.h"
#include "game/customUI/button/PurpleButton.h"
#include "game/customUI/others/MoneyText.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/data/CityData.h"
#include "game/data/datas/TechInfoData.h"
#include "game/data/type/BuildType.h"
#include "game/data/type/EventType.h"
#include "game/data/type/TypeTexts.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/academy/logic/AcademyLogic.h"
#include "game/module/academy/logic/AcademyNetLogic.h"
#include "game/module/academy/view/AcdemyDeatialSuspend.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/city/panel/PanelTexts.h"
#include "game/utils/TimeToMoney.h"

namespace game {

namespace {

constexpr double SIDE = 30;
constexpr double TOP = 20;
constexpr double LINE_HEIGHT = 34;
constexpr double BUTTON_WIDTH = 220;
constexpr double BUTTON_HEIGHT = 70;
constexpr double BUTTON_BOTTOM = 30;
constexpr double DETAIL_HEIGHT = 260;
constexpr uint32_t YELLOW = 0xFFE27A, WHITE = 0xFFFFFF, GREEN = 0x7CFC6A, RED = 0xFF4A3A;
constexpr uint64_t SPEED_BASE = 10000;

}  // namespace

AcademyUplevSkin::AcademyUplevSkin() : PanelBaseSkin("spr_MainBase") {}

uint64_t AcademyUplevSkin::researchTime(uint32_t usertime) {
    const auto& player = CityData::player;
    const uint64_t bonus = player ? player->userAtts[SPEED_ATTRIBUTE] : 0;
    return uint64_t(usertime) * SPEED_BASE / (SPEED_BASE + bonus);
}

void AcademyUplevSkin::initialize() {
    PanelBaseSkin::initialize();
    const double width = containerViewWidth();
    const double y = containerViewHeight() - BUTTON_BOTTOM - BUTTON_HEIGHT;
    studyNowBtn = std::make_shared<PurpleButton>(TypeTexts::word("academy.studyNow") + "\n ", BUTTON_WIDTH,
                                                 BUTTON_HEIGHT);
    studyNowBtn->setX(SIDE);
    studyBtn =
        std::make_shared<GreenButton>(TypeTexts::word("academy.study") + "\n ", BUTTON_WIDTH, BUTTON_HEIGHT);
    studyBtn->setX(width - SIDE - BUTTON_WIDTH);
    for (const auto& button : {studyNowBtn, studyBtn}) {
        button->setY(y);
        _container->addChild(button);
    }
    detailBtn = std::make_shared<HelpButton>();
    detailBtn->setX(width - SIDE - HelpButton::SIZE);
    detailBtn->setY(TOP);
    _container->addChild(detailBtn);
    _price = std::make_shared<MoneyText>(BUTTON_WIDTH * 2 / 3);
    _price->setTouchable(false);
    _price->setX((BUTTON_WIDTH - _price->width()) / 2);
    _price->setY(BUTTON_HEIGHT / 2);
    studyNowBtn->content()->addChild(_price);
    _timeText = std::make_shared<engine::JTextField>(BUTTON_WIDTH, BUTTON_HEIGHT / 2, "", WHITE);
    _timeText->setFontSize(18);
    _timeText->setTouchable(false);
    _timeText->setY(BUTTON_HEIGHT / 2 - 4);
    studyBtn->content()->addChild(_timeText);
    InterFaceManager::getInstance().add(this);
}

void AcademyUplevSkin::clearLines() {
    for (const auto& line : _lines) {
        line->removeFromParent();
        line->dispose();
    }
    _lines.clear();
    _lineY = TOP;
}

void AcademyUplevSkin::addLine(const std::string& text, uint32_t colour) {
    // Clear of the detail button in the top right corner.
    auto line = std::make_shared<engine::JTextField>(containerViewWidth() - 2 * SIDE - HelpButton::SIZE - 10,
                                                     LINE_HEIGHT, text, colour);
    line->setFontSize(22);
    line->setHAlign(rt::HAlign::Left);
    line->setX(SIDE);
    line->setY(_lineY);
    _lineY += LINE_HEIGHT;
    _container->addChild(line);
    _lines.push_back(line);
}

void AcademyUplevSkin::setTechId(uint32_t techId) {
    _techId = techId;
    redraw();
}

void AcademyUplevSkin::redraw() {
    if (!_container) return;
    clearLines();
    auto common = AcademyLogic::getTechTreeCommCfgVo(_techId);
    auto record = TechInfoData::getInstance().getItem(_techId);
    const uint32_t level = record ? record->level : 0;
    const bool running = record && record->status != 0;
    if (common) {
        setTitle(TypeTexts::dbName(common->name));
        addLine(TypeTexts::dbName(common->name) + " " + TypeTexts::word("Z_LV") + std::to_string(level) +
                    "/" + std::to_string(common->maxlevel),
                YELLOW);
        addLine(TypeTexts::dbName(common->des), WHITE);
    }
    addLine(TypeTexts::word("academy.now") + " " + AcademyLogic::getAddRata(_techId, level), WHITE);
    auto next = AcademyLogic::getTechLevelData(_techId, level + 1);
    _met = next != nullptr && !running;
    if (next) {
        addLine(TypeTexts::word("academy.next") + " " + AcademyLogic::getAddRata(_techId, level + 1, true),
                GREEN);
        const bool school = CityLogic::isHaveBuild(BuildType::STUDY_SCHOOL, next->reqschoollevel);
        _met = _met && school;
        addLine(fillTemplate(TypeTexts::word("diLevelName"), {std::to_string(next->reqschoollevel),
                                                              BuildType::getName(BuildType::STUDY_SCHOOL)}),
                school ? WHITE : RED);
        for (const auto& [pre, preLevel] :
             {std::pair{next->pretype1, next->pretypelevel1}, std::pair{next->pretype2, next->pretypelevel2},
              std::pair{next->pretype3, next->pretypelevel3}}) {
            if (pre == 0) continue;
            const bool ok = AcademyLogic::isConOk(pre, preLevel);
            _met = _met && ok;
            auto preRow = AcademyLogic::getTechTreeCommCfgVo(pre);
            addLine((preRow ? TypeTexts::dbName(preRow->name) : std::to_string(pre)) + " " +
                        TypeTexts::word("Z_LV") + std::to_string(preLevel),
                    ok ? WHITE : RED);
        }
        const uint64_t seconds = researchTime(next->usertime);
        _timeText->setText(engine::TimerUtils::showTime(double(seconds) * 1000, "hh:mm:ss"));
        _price->setValue(double(
            TimeToMoney::calculateTimeToCost(uint32_t(std::min<uint64_t>(seconds, UINT32_MAX))).value_or(0)));
    } else {
        _timeText->setText("");
        _price->setValue(0);
    }
    studyBtn->setEnabled(_met);
    studyNowBtn->setEnabled(_met);
}

void AcademyUplevSkin::openDetail() {
    engine::RenderParams params{
        {"width", containerViewWidth() - 60}, {"height", DETAIL_HEIGHT}, {"techId", double(_techId)}};
    Suspend::showRender<AcdemyDeatialSuspend>(params);
}

void AcademyUplevSkin::dispose() {
    InterFaceManager::getInstance().remove(this);
    clearLines();
    detailBtn.reset();
    studyBtn.reset();
    studyNowBtn.reset();
    _timeText.reset();
    _price.reset();
    PanelBaseSkin::dispose();
}

AcademyUplevMeditor::AcademyUplevMeditor()
    : AcademyUplevMeditor(engine::SkinBase::create<AcademyUplevSkin>()) {}

AcademyUplevMeditor::AcademyUplevMeditor(std::shared_ptr<AcademyUplevSkin> view)
    : PanelMediator(view), _researchView(std::move(view)) {}

void AcademyUplevMeditor::initialize() {
    PanelMediator::initialize();
    if (!_researchView || !_researchView->studyBtn) return;
    _listeners.emplace_back(
        _researchView->studyBtn->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) {
            if (_researchView) AcademyNetLogic::study(_researchView->techId());
        }));
    _listeners.emplace_back(
        _researchView->studyNowBtn->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) {
            if (_researchView) AcademyNetLogic::studyImmediately(_researchView->techId());
        }));
    _listeners.emplace_back(
        _researchView->detailBtn->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) {
            if (_researchView) _researchView->openDetail();
        }));
    if (auto bus = engine::Pools::eventDispatcher)
        _listeners.emplace_back(bus->addEventListener(EventType::MAIN_TIME_QUEUE_UPDATE, [this](rt::Event&) {
            if (_researchView) _researchView->redraw();
        }));
}

void AcademyUplevMeditor::setTechId(uint32_t techId) {
    if (_researchView) _researchView->setTechId(techId);
}

void AcademyUplevMeditor::dipsose() {
    _listeners.clear();
    _researchView.reset();
    PanelMediator::dipsose();
}

}  // namespace game
