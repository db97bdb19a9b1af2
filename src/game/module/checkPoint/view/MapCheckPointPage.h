#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/JTurnPageRender.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/map/country/interfaces/ICheckPointData.h"
#include "game/module/noob/interfaces/INoob.h"

namespace rt {
class Image;
class TapGesture;
}  // namespace rt

namespace game {

class CheckPointInfoCfgVo;
class MapCheckPointItem;

// One chapter of the campaign book, the page object of its page turner:
// eight stage nodes along a path and the award chest at its end. Setting a
// chapter fills it: it asks for the stage states while they have not
// arrived this login, and otherwise shows them at once. A tap on an open
// stage the player has the energy for opens its detail; on the chest, the
// chapter's award.
class MapCheckPointPage : public engine::JTurnPageRender, public ICheckPointData, public INoob {
public:
    static constexpr size_t NODES = 9;
    static constexpr size_t CHEST = 8;
    static constexpr double SIDE = 25, ROW_GAP = 20;
    // A touch that ends further than this from where it began is a swipe.
    static constexpr double TAP_SLOP = 10;

    MapCheckPointPage(double width, double height, std::string mapId);
    ~MapCheckPointPage() override;

    void setData(const std::any& data) override;
    void fill(uint32_t chapter);
    void updateCheckPointData() override;
    // What a tap on node `index` does.
    void onTap(size_t index);

    std::string noobId() const override;
    bool startStep(const std::string& style) override;
    void doStep() override {}
    bool isPanel() const override { return true; }

    uint32_t chapter() const { return _chapter; }
    uint32_t type() const { return _type; }
    const std::vector<std::shared_ptr<const CheckPointInfoCfgVo>>& rankList() const { return _rankList; }
    std::shared_ptr<MapCheckPointItem> node(size_t index) const;
    size_t arrowCount() const { return _arrows.size(); }
    std::shared_ptr<rt::Image> arrow(size_t index) const {
        return index < _arrows.size() ? _arrows[index] : nullptr;
    }

    void dispose() override;

private:
    void buildNodes();
    // The stage nodes from `from` on show no stage.
    void clearNodes(size_t from = 0);
    void clearStage(size_t index);
    // The stages, the chest and the arrows between them, on display or not.
    void showBoard(bool value);
    void listenTaps(size_t index);

    double _width, _height;
    std::string _mapId;
    uint32_t _chapter = 0;
    uint32_t _type = 0;
    uint32_t _queried = 0;
    std::vector<std::shared_ptr<const CheckPointInfoCfgVo>> _rankList;
    std::vector<std::shared_ptr<MapCheckPointItem>> _nodes;
    std::vector<std::shared_ptr<rt::Image>> _arrows;
    std::vector<std::shared_ptr<rt::TapGesture>> _taps;
    InterFaceRegistration _registration;
};

}  // namespace game
