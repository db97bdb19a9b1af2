#include "game/module/academy/view/AcademyUplevSkin.h"

#include <algorithm>

#include "engine/core/Pools.h"
#include "engine/display/JButton.h"
#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "engine/display/LabelGauge.h"
#include "game/customUI/button/ButtonLabelFit.h"
#include "game/customUI/button/HelpButton.h"
#include "game/customUI/others/MoneyText.h"
#include "game/customUI/unit/BuildUnit.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/academy/view/AcademyUplevPage.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/view/NoobView.h"
#include "runtime/display/Stage.h"

namespace game {

namespace {

constexpr double TIME_LINE_HEIGHT = 28;
constexpr double TIME_LINE_SIZE = 20;
constexpr double NOTICE_SIZE = 24;
constexpr double PAGE_INSET = 10;
constexpr double SHORT_BUTTON_HEIGHT = 100;
constexpr double BOTTOM_GAP = 15;
constexpr double PICTURE_SCALE = 0.6;

}  // namespace

AcademyUplevSkin::AcademyUplevSkin() : BuildingBaseSkin("spr_MainBase") {
    showBg = true;
}

void AcademyUplevSkin::initialize() {
    BuildingBaseSkin::initialize();
    progressShow(false);
    if (btn_help) btn_help->setVisible(false);
    _buttonWidth = upBtn->buttonWidth();
    const double width = containerViewWidth();
    _oldTimeText = engine::JTextField::line(_buttonWidth, TIME_LINE_HEIGHT, TIME_LINE_SIZE);
    _nowTimeText = engine::JTextField::line(_buttonWidth, TIME_LINE_HEIGHT, TIME_LINE_SIZE, 0x8CE68C);
    mShow->addChild(_oldTimeText);
    mShow->addChild(_nowTimeText);
    _price = std::make_shared<MoneyText>(_buttonWidth * 2 / 3);
    _price->setTouchable(false);
    dispBtn->content()->addChild(_price);
    _conditonYesDes = engine::JTextField::line(width / 2, SHORT_BUTTON_HEIGHT, NOTICE_SIZE);
    _conditonYesDes->setText(TypeTexts::word("conditonYesDes"));
    _conditonYesDes->setX(columnX() + BUTTON_EDGE);
    _conditonYesDes->setY(panelHeight() - BOTTOM_GAP - SHORT_BUTTON_HEIGHT);
    _conditionNoDes = engine::JTextField::line(width, BOTTOM_BAND_HEIGHT, NOTICE_SIZE, 0xFF6A4D);
    _conditionNoDes->setText(TypeTexts::word("conditionNoDes"));
    _conditionNoDes->setX(columnX());
    _conditionNoDes->setY(panelHeight() - BOTTOM_BAND_HEIGHT);
    for (const auto& text : {_conditonYesDes, _conditionNoDes}) {
        text->setVisible(false);
        mShow->addChild(text);
    }
    // The page ends above the bottom band, which would hide its last rows.
    const double bandTop = panelHeight() - BOTTOM_BAND_HEIGHT - _container->y();
    const double pageHeight = std::min(double(containerViewHeight()), bandTop) - 2 * PAGE_INSET;
    _page = std::make_shared<AcademyUplevPage>(
        std::max(1.0, width - 2 * PAGE_INSET), std::max(1.0, pageHeight),
        [this](const AcademyUplevLogic::Evaluation& evaluation) { okCallBack(evaluation); });
    _page->setX(PAGE_INSET);
    _page->setY(PAGE_INSET);
    _container->addChild(_page);
    placeNormalButtons();
    NoobManager::getInstance().add(this);
}

void AcademyUplevSkin::setPicture(const std::string& url) {
    if (build) build->setVisible(false);
    if (!_image) {
        _image = std::make_shared<engine::JImage>();
        _image->setTouchable(false);
        // A picture that arrives after the panel closed finds nothing to place.
        _image->setCompleteFun([image = std::weak_ptr<engine::JImage>(_image),
                                gauge = std::weak_ptr<engine::LabelGauge>(_progressBar)] {
            auto shown = image.lock();
            auto under = gauge.lock();
            if (!shown || !under) return;
            shown->setScaleX(PICTURE_SCALE);
            shown->setScaleY(PICTURE_SCALE);
            shown->setX(under->x() + (under->width() - shown->width()) / 2);
            shown->setY(std::max(BAND_TOP, under->y() - shown->height()));
        });
        mShow->addChild(_image);
    }
    if (engine::Pools::resource) _image->setUrl(url);
}

void AcademyUplevSkin::setStaticVo(const std::shared_ptr<const TechTreeUplevCfgVo>& row) {
    _staticVo = row;
    if (_page) _page->setStaticVo(row);
}

void AcademyUplevSkin::setOldTime(const std::string& text) {
    if (_oldTimeText) _oldTimeText->setText(TypeTexts::word("oldTime") + text);
}

void AcademyUplevSkin::setNowTime(const std::string& text) {
    if (_nowTimeText) _nowTimeText->setText(TypeTexts::word("needTime") + text);
}

void AcademyUplevSkin::setBuildnowspend(uint64_t value) {
    _timeGold = value;
    showPrice();
}

void AcademyUplevSkin::setIsThisUpData(bool value) {
    _isThisUpData = value;
    if (!value || !mShow) return;
    changShowType(AcademyUplevLogic::SHOW_RUNNING);
    upBtn->setEnabled(true);
    dispBtn->setEnabled(true);
}

void AcademyUplevSkin::okCallBack(const AcademyUplevLogic::Evaluation& evaluation) {
    if (!mShow) return;
    _isConOk = evaluation.conditionsMet;
    const uint32_t type = _isThisUpData ? AcademyUplevLogic::SHOW_RUNNING : evaluation.showType;
    if (type != _showType) changShowType(type);
    upBtn->setEnabled(type == AcademyUplevLogic::SHOW_ALL || type == AcademyUplevLogic::SHOW_RUNNING);
    dispBtn->setEnabled(type == AcademyUplevLogic::SHOW_RUNNING || evaluation.conditionsMet);
    if (evaluation.resourceGold != _resourceGold) {
        _resourceGold = evaluation.resourceGold;
        showPrice();
    }
}

void AcademyUplevSkin::changShowType(uint32_t type) {
    if (!mShow) return;
    _showType = type;
    const bool running = type == AcademyUplevLogic::SHOW_RUNNING;
    progressShow(running);
    const bool times = type == AcademyUplevLogic::SHOW_ALL;
    _oldTimeText->setVisible(times);
    _nowTimeText->setVisible(times);
    _conditionNoDes->setVisible(type == AcademyUplevLogic::SHOW_CONDITION_NO);
    _conditonYesDes->setVisible(type == AcademyUplevLogic::SHOW_INSTANT_ONLY);
    upBtn->setVisible(times || running);
    dispBtn->setVisible(type != AcademyUplevLogic::SHOW_CONDITION_NO);
    _price->setVisible(!running);
    if (running) {
        dispBtn->setText(TypeTexts::word("cannel"));
    } else {
        dispBtn->setText(TypeTexts::word("studyTechImmediately") + "\n ");
        upBtn->setText(TypeTexts::word("studyTech"));
    }
    if (type == AcademyUplevLogic::SHOW_INSTANT_ONLY) {
        const double width = _buttonWidth * 2 / 3;
        dispBtn->setSize(width, SHORT_BUTTON_HEIGHT);
        ButtonLabelFit::fit(*dispBtn);
        dispBtn->setX(columnX() + containerViewWidth() - BUTTON_EDGE - width);
        dispBtn->setY(panelHeight() - BOTTOM_GAP - SHORT_BUTTON_HEIGHT);
        showPrice();
    } else if (running) {
        dispBtn->setSize(_buttonWidth, btnHeight());
        ButtonLabelFit::fit(*dispBtn);
        dispBtn->setX(columnX() + BUTTON_EDGE);
        progressShow(true);
    } else {
        placeNormalButtons();
    }
}

void AcademyUplevSkin::placeNormalButtons() {
    dispBtn->setSize(_buttonWidth, btnHeight());
    ButtonLabelFit::fit(*dispBtn);
    dispBtn->setX(columnX() + BUTTON_EDGE);
    dispBtn->setY(panelHeight() - BOTTOM_GAP - btnHeight());
    _oldTimeText->setX(dispBtn->x());
    _oldTimeText->setY(dispBtn->y() - TIME_LINE_HEIGHT);
    _nowTimeText->setX(upBtn->x());
    _nowTimeText->setY(upBtn->y() - TIME_LINE_HEIGHT);
    showPrice();
}

void AcademyUplevSkin::showPrice() {
    if (!_price || !dispBtn) return;
    _price->setValue(double(buildnowspend()));
    _price->setX((dispBtn->buttonWidth() - _price->width()) / 2);
    _price->setY(dispBtn->buttonHeight() / 2);
}

bool AcademyUplevSkin::startStep(const std::string& style) {
    if (!upBtn || !upBtn->visible()) return false;
    if (upBtn->stage()) NoobView::showArrowRect(upBtn->getBounds(upBtn->stage()), style);
    _noobArmed = true;
    return true;
}

void AcademyUplevSkin::finishNoob() {
    if (!_noobArmed) return;
    _noobArmed = false;
    NoobManager::getInstance().finishStep("step_206");
}

void AcademyUplevSkin::dispose() {
    NoobManager::getInstance().remove(this);
    if (_page) _page->dispose();
    _page.reset();
    _image.reset();
    _oldTimeText.reset();
    _nowTimeText.reset();
    _conditonYesDes.reset();
    _conditionNoDes.reset();
    _price.reset();
    BuildingBaseSkin::dispose();
}

}  // namespace game
