/*
 * Draws the level-up pop-over from the numbers handed to it and from the hero record as it stands
 * at that moment. showRender reads the parameters and works out the gains, then build lays
 * everything on one content sprite, which fitStage shrinks on a short stage. The gains must be set
 * before build, since the rows and the skill button print them. Both buttons finish with a "close"
 * event for the host to act on; nothing here removes the pop-over itself.
 */
#include "game/module/hero/view/HeroUPLevelAlertRender.h"

#include <cmath>

#include "engine/configs/StageConstants.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/YellowButton.h"
#include "game/customUI/others/TitleRed.h"
#include "game/data/CityData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/hero/logic/HeroLogic.h"
#include "game/module/hero/view/HeroPanels.h"
#include "game/module/hero/view/HeroSingleMode.h"
#include "runtime/app/Log.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

// Dark on the light background.
constexpr uint32_t TEXT_COLOR = 0x49200C;
// How far the background reaches above the pop-over, and the stage margin kept when it is scaled down.
constexpr double ABOVE = 50, FIT_MARGIN = 10;
// Where the figure stands in the frame.
constexpr double BODY_X = 140, BODY_Y = 230;

std::string plus(int64_t value) {
    return "+" + std::to_string(value);
}

}  // namespace

HeroUPLevelAlertRender::~HeroUPLevelAlertRender() = default;

void HeroUPLevelAlertRender::showRender(const std::any& data) {
    const engine::RenderParams* params = engine::RenderParams::from(data);
    if (!params) return;
    _renderWidth = params->number("width");
    _renderHeight = params->number("height");
    const auto* values = params->as<std::vector<uint32_t>>("nParam");
    // Index 4 is the highest one read, so a shorter list is refused before any gain is worked out;
    // the width and height are already kept by then.
    if (!values || values->size() < 5) return;
    const std::shared_ptr<PlayerVo> player = CityData::player;
    // Without a player the gains are counted from a default HeroVo.
    const HeroVo stored = player ? player->hero : HeroVo();
    _oldLev = stored.lev;
    _newLev = (*values)[0];
    // Widened to 64 bits before subtracting: 3 points reported against 5 held gives -2, not a
    // wrapped unsigned number.
    _commonSkillPointAdd = int64_t{(*values)[3]} - stored.commonSkillPoint;
    _monsterSkillPointAdd = int64_t{(*values)[4]} - stored.monsterSkillPoint;
    // From level 10 to 12 this adds the grants of 11 and 12. The second condition ends the loop if
    // the counter wraps round to 0 at the top of its range.
    for (uint32_t level = _oldLev + 1; level <= _newLev && level > _oldLev; ++level)
        _powerAdd += HeroLogic::getHeroAddLevExp(level);
    // The gains stand even when a picture of the pack is missing; the pop-over then shows what it could draw.
    try {
        build();
    } catch (const std::exception& e) {
        rt::traceErrorf("hero level-up: content not drawn: {}", e.what());
    }
}

// Adds one untouchable line to _content, which must exist by then. The field is 12 higher than the
// font size: size 20 makes it 32 high, within the rows' step of 40.
std::shared_ptr<engine::JTextField> HeroUPLevelAlertRender::text(const std::string& value, double x, double y,
                                                                 double width, double size,
                                                                 rt::HAlign align) {
    auto field = std::make_shared<engine::JTextField>(width, size + 12, value, TEXT_COLOR);
    field->setHAlign(align);
    field->setFontSize(size);
    field->setX(x);
    field->setY(y);
    field->setTouchable(false);
    _content->addChild(field);
    return field;
}

void HeroUPLevelAlertRender::build() {
    const double w = _renderWidth, h = _renderHeight;
    _content = std::make_shared<rt::Sprite>();
    addChild(_content);
    // The background starts 50 above the content's origin and is 50 taller than h, so its lower
    // edge falls at h. A missing picture is skipped, as is the frame below.
    if (auto bg = engine::SkinAssets::s9("s9_heroLevBg", w, h + 50)) {
        bg->setY(-50);
        _content->addChild(bg);
    }
    auto title = std::make_shared<TitleRed>(TypeTexts::word("heroAndSkill.hero.UPLevel"), w - 80, w / 2);
    title->setX(40);
    title->setY(-30);
    _content->addChild(title);
    const HeroVo hero = CityData::player ? CityData::player->hero : HeroVo();
    if (auto frame = engine::SkinAssets::image("img_heroLevUp")) {
        frame->setX(40);
        frame->setY(40);
        _content->addChild(frame);
    }
    _body = std::make_shared<HeroSingleMode>(hero.lookface);
    _body->setX(BODY_X);
    _body->setY(BODY_Y);
    _content->addChild(_body);
    _body->createHero();
    text(hero.heroName, 260, 60, w - 300, 24);
    // The level comes from the parameter, because the record read above may still hold the old
    // one.
    text(TypeTexts::word("Z_LV") + std::to_string(_newLev), 260, 100, w - 300, 24);
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"heroAndSkill.hero.UPPower", plus(int64_t(_powerAdd))},
        {"heroAndSkill.hero.UPEnergy", "+1"},
        {"heroAndSkill.commonSkillPoint", plus(_commonSkillPointAdd)},
        {"heroAndSkill.monsterSkillPoint", plus(_monsterSkillPointAdd)},
        {"alertHeroPowerFull", ""},
        {"alertHeroEnegyFull", ""}};
    // Labels end at w / 2 - 10 and values begin at w / 2 + 10. The six rows stand at y 280 to 480.
    double y = 280;
    for (const auto& [key, value] : rows) {
        const std::string label = TypeTexts::word(key);
        text(label, 60, y, w / 2 - 70, 20, rt::HAlign::Right);
        text(value, w / 2 + 10, y, w / 2 - 70, 20);
        _rows.push_back(label + " " + value);
        y += 40;
    }
    _confirm = std::make_shared<GreenButton>(TypeTexts::word("heroAndSkill.hero.confirm"), 170, 55);
    _confirm->setName("btn_confirm");
    _skill = std::make_shared<YellowButton>("", 280, 55);
    _skill->setName("btn_skill");
    // The two buttons and the 20 between them are centred as one group: at w = 600 the first
    // starts at 65 and the second at 255.
    const double left = (w - 170 - 20 - 280) / 2;
    _confirm->setX(left);
    _skill->setX(left + 190);
    _confirm->setY(h - 80);
    _skill->setY(h - 80);
    _content->addChild(_confirm);
    _content->addChild(_skill);
    _skill->setEffect("s9_btn_choose");
    _skill->start();
    // The skill button is made without a label; this field, 260 wide at x 10 within its 280, shows
    // the points instead. It is untouchable so that taps reach the button.
    auto points = std::make_shared<engine::JTextField>(
        260, 55,
        TypeTexts::word("heroAndSkill.commonSkillPoint") + std::to_string(_commonSkillPointAdd) + "  " +
            TypeTexts::word("heroAndSkill.monsterSkillPoint") + std::to_string(_monsterSkillPointAdd),
        0xFFFFFF);
    points->setFontSize(16);
    points->setHAlign(rt::HAlign::Center);
    points->setX(10);
    points->setTouchable(false);
    _skill->addChild(points);
    _confirmTap = _confirm->addEventListener(rt::PackButton::TRIGGERED,
                                             [this](rt::Event&) { dispatchEventWith("close"); });
    fitStage();
    _skillTap = _skill->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) {
        HeroPanels::openSkills();
        dispatchEventWith("close");
    });
}

void HeroUPLevelAlertRender::fitStage() {
    // The pop-over is asked 700 high with its ribbon and background above that;
    // a shorter stage sees all of it scaled down about its centre.
    const double stage = engine::StageConstants::stageHeight;
    const double tall = _renderHeight + ABOVE;
    if (stage <= 0 || tall + 2 * FIT_MARGIN <= stage) return;
    // Height 700 on a stage of 600: tall is 750 and the scale 580 / 750, about 0.773. From a stage
    // of 770 up nothing is scaled.
    const double scale = (stage - 2 * FIT_MARGIN) / tall;
    _content->setScaleX(scale);
    _content->setScaleY(scale);
    // Scaling shrinks towards the content's origin, so the content is moved back. The last term of
    // the y position allows for the part above the origin: with the numbers above, the background
    // runs from 60 to 640, its middle at 350, half the asked height.
    _content->setX(_renderWidth * (1 - scale) / 2);
    _content->setY(_renderHeight * (1 - scale) / 2 + ABOVE * scale / 2);
}

// The listeners go first, as their handlers capture this. The figure may be null when build did
// not get that far.
void HeroUPLevelAlertRender::dispose() {
    _confirmTap.reset();
    _skillTap.reset();
    if (_body) _body->dispose();
    _body.reset();
    _confirm.reset();
    _skill.reset();
    rt::Sprite::dispose();
}

}  // namespace game
