#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/customUI/Skin/UplevSkin.h"
#include "game/module/academy/logic/AcademyUplevLogic.h"
#include "game/module/noob/interfaces/INoob.h"
#include "game/utils/TimeToMoney.h"

namespace engine {
class JImage;
}  // namespace engine

namespace game {

class AcademyUplevPage;
class TechTreeUplevCfgVo;

// The research panel's view: the research's picture, name and level gauge
// in the band, its page of awards and requirements or costs, and at the
// bottom study (green, `upBtn`) and study at once (red, `dispBtn`, with its
// price) with the base and reduced times above them. The show type of the
// last evaluation chooses the controls; while this research runs (type 4)
// the buttons speed it up and cancel it above the time bar.
class AcademyUplevSkin : public UplevSkin, public INoob {
public:
    AcademyUplevSkin();

    // The research's picture in place of the building's, at 0.6 above the gauge.
    void setPicture(const std::string& url);
    void setStaticVo(const std::shared_ptr<const TechTreeUplevCfgVo>& row);
    const std::shared_ptr<const TechTreeUplevCfgVo>& staticVo() const { return _staticVo; }
    // The gold for time; the price adds the gold for missing resources (none
    // when the shop prices either not at all).
    void setBuildnowspend(std::optional<uint64_t> value);
    std::optional<uint64_t> buildnowspend() const { return TimeToMoney::plus(_timeGold, _resourceGold); }
    void setIsThisUpData(bool value);
    bool isThisUpData() const { return _isThisUpData; }
    // The page's answer: show type, enabled buttons and price.
    void okCallBack(const AcademyUplevLogic::Evaluation& evaluation);
    void changShowType(uint32_t type);
    uint32_t showType() const { return _showType; }
    bool isConOk() const { return _isConOk; }

    const std::shared_ptr<AcademyUplevPage>& page() const { return _page; }
    const std::shared_ptr<engine::JImage>& image() const { return _image; }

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
    std::optional<uint64_t> instantPrice() const override { return buildnowspend(); }

private:
    uint32_t _showType = 0;
    bool _isConOk = false;
    bool _isThisUpData = false;
    bool _noobArmed = false;
    std::optional<uint64_t> _timeGold = 0;
    std::optional<uint64_t> _resourceGold = 0;
    std::shared_ptr<const TechTreeUplevCfgVo> _staticVo;
    std::shared_ptr<AcademyUplevPage> _page;
    std::shared_ptr<engine::JImage> _image;
};

}  // namespace game
