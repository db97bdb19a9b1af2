#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/customUI/alert/AlertDefaultRender.h"
#include "game/module/general/logic/GeneralLogic.h"
#include "game/module/noob/interfaces/INoob.h"

namespace engine {
class JList;
class JTextField;
}  // namespace engine

namespace game {

class ChooseMilitaryDetailInfoAlertRenderList;
class Jline;

// The general picker: the free generals in a sortable list, the one in the
// opener's slot shown taken. Choosing one hands its type id to the opener's
// `fun` and closes. Opened with {fun, generalsId: the type id in the slot,
// renderWidth, renderHeight}. The station picker derives from it through
// the protected operations; the march set-up opens it from the map.
class ChooseMilitaryDetailInfoAlertRender : public AlertDefaultRender, public INoob {
public:
    static constexpr const char* RENDER_ID = "ChooseMilitaryDetailInfoAlertRender";
    static constexpr uint32_t CHOOSE_STEP = 508;
    static constexpr double WIDTH = 600, HEIGHT = 920;

    // The picker's height on the current stage: its own, or on a lower stage as high as the stage allows
    // with room for the corner's close button. Shrunk to fit, its texts were too small to read; its list
    // scrolls instead.
    static double heightOnStage();

    ChooseMilitaryDetailInfoAlertRender();
    ~ChooseMilitaryDetailInfoAlertRender() override;

    std::string renderId() const override { return RENDER_ID; }
    void showRender(const std::any& data) override;

    std::string noobId() const override;
    bool startStep(const std::string& style) override;
    void doStep() override {}
    bool isPanel() const override { return true; }

    const std::shared_ptr<engine::JList>& chooseList() const { return _chooseList; }
    const std::shared_ptr<engine::JTextField>& owner() const { return _owner; }
    const std::shared_ptr<ChooseMilitaryDetailInfoAlertRenderList>& sortList() const { return _sortList; }
    const std::string& sortType() const { return _sortType; }
    uint32_t preselected() const { return _preselected; }

    // Applies a sort key "0" to "7"; the current key changes nothing.
    virtual void onRankHandler(const std::string& key);
    // What a row calls when its general is chosen.
    virtual void closeCurrent(uint32_t dataId, int index);
    // Fills the list; none lists the free generals by level.
    virtual void updateChoose(std::optional<std::vector<uint32_t>> list = std::nullopt);

    void dispose() override;

protected:
    // The purpose sort of the keys "2" to "7"; empty for the default order of "0" and "1".
    static GeneralLogic::Compare sortOf(const std::string& key);
    // The list in a sort key's order: here the free generals.
    virtual std::vector<uint32_t> listSortedBy(const std::string& key) const;
    // The mode of the list's rows: here choosing a free general.
    virtual uint32_t rowMode() const;

    std::shared_ptr<engine::JList> _chooseList;
    std::function<void(uint32_t)> _fun;
    std::shared_ptr<engine::JTextField> _owner;
    std::string _sortType = "0";

private:
    uint32_t _preselected = 0;
    std::shared_ptr<ChooseMilitaryDetailInfoAlertRenderList> _sortList;
    std::shared_ptr<Jline> _separator;
};

}  // namespace game
