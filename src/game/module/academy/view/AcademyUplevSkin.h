#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/customUI/Skin/BuildingBaseSkin.h"
#include "game/module/academy/logic/AcademyUplevLogic.h"
#include "game/module/noob/interfaces/INoob.h"

namespace engine {
class JImage;
class JTextField;
}  // namespace engine

namespace game {

class AcademyUplevPage;
class MoneyText;
class TechTreeUplevCfgVo;

// The research panel's view: the research's picture, name and level gauge
// in the band, its page of awards and requirements or costs, and at the
// bottom study (green, `upBtn`) and study at once (red, `dispBtn`, with its
// price) with the base and reduced times above them. The show type of the
// last evaluation chooses the controls; while this research runs (type 4)
// the buttons speed it up and cancel it above the time bar.
class AcademyUplevSkin : public BuildingBaseSkin, public INoob {
public:
    AcademyUplevSkin();

    // The research's picture in place of the building's, at 0.6 above the gauge.
    void setPicture(const std::string& url);
    void setStaticVo(const std::shared_ptr<const TechTreeUplevCfgVo>& row);
    const std::shared_ptr<const TechTreeUplevCfgVo>& staticVo() const { return _staticVo; }
    void setOldTime(const std::string& text);
    void setNowTime(const std::string& text);
    // The gold for time; the price adds the gold for missing resources.
    void setBuildnowspend(uint64_t value);
    uint64_t buildnowspend() const { return _timeGold + _resourceGold; }
    void setIsThisUpData(bool value);
    bool isThisUpData() const { return _isThisUpData; }
    // The page's answer: show type, enabled buttons and price.
    void okCallBack(const AcademyUplevLogic::Evaluation& evaluation);
    void changShowType(uint32_t type);
    uint32_t showType() const { return _showType; }
    bool isConOk() const { return _isConOk; }

    const std::shared_ptr<AcademyUplevPage>& page() const { return _page; }
    const std::shared_ptr<engine::JImage>& image() const { return _image; }
    const std::shared_ptr<engine::JTextField>& oldTimeText() const { return _oldTimeText; }
    const std::shared_ptr<engine::JTextField>& nowTimeText() const { return _nowTimeText; }
    const std::shared_ptr<engine::JTextField>& conditionYes() const { return _conditonYesDes; }
    const std::shared_ptr<engine::JTextField>& conditionNo() const { return _conditionNoDes; }
    const std::shared_ptr<MoneyText>& price() const { return _price; }

    std::string noobId() const override { return "step_206"; }
    bool startStep(const std::string& style) override;
    void doStep() override {}
    bool isPanel() const override { return true; }
    // Set by the tutorial's step; the study button's tap ends it.
    bool noobArmed() const { return _noobArmed; }
    void finishNoob();

    void dispose() override;

protected:
    void initialize() override;

private:
    void placeNormalButtons();
    void showPrice();

    uint32_t _showType = 0;
    bool _isConOk = false;
    bool _isThisUpData = false;
    bool _noobArmed = false;
    uint64_t _timeGold = 0;
    uint64_t _resourceGold = 0;
    double _buttonWidth = 0;
    std::shared_ptr<const TechTreeUplevCfgVo> _staticVo;
    std::shared_ptr<AcademyUplevPage> _page;
    std::shared_ptr<engine::JImage> _image;
    std::shared_ptr<engine::JTextField> _oldTimeText;
    std::shared_ptr<engine::JTextField> _nowTimeText;
    std::shared_ptr<engine::JTextField> _conditonYesDes;
    std::shared_ptr<engine::JTextField> _conditionNoDes;
    std::shared_ptr<MoneyText> _price;
};

}  // namespace game
