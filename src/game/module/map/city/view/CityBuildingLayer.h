#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/module/map/city/view/CityLayerBase.h"

namespace rt {
class Image;
class MovieClip;
}  // namespace rt

namespace game {

class BuildDataVo;

// Building work: while a slot is built, upgraded or demolished, its
// scaffolding and a looping construction animation; when a build or an
// upgrade ends, a one-time burst. Refreshed as a whole on every building
// change and on the logout reset.
class CityBuildingLayer : public CityLayerBase {
public:
    static constexpr uint32_t CONSTRUCTION_EFFECT = 20000;
    static constexpr uint32_t FINISH_EFFECT = 99999;

    void initialize() override;

    rt::MovieClip* constructionOf(uint32_t index) const;
    rt::Image* scaffoldingOf(uint32_t index) const;
    const std::vector<std::shared_ptr<rt::Image>>& wallScaffolding() const { return _wallScaffolding; }
    // Bursts playing now.
    size_t burstCount() const { return _bursts.size(); }

    void dispose() override;

private:
    void refresh();
    void start(const BuildDataVo& record);
    void end(const BuildDataVo& record);
    void constructionArrived(const BuildDataVo& record, const std::vector<rt::TexturePtr>& frames);
    void burst(const BuildDataVo& record);
    std::shared_ptr<rt::MovieClip> placeClip(const std::vector<rt::TexturePtr>& frames, uint32_t effect,
                                             double x, double y);
    void removeScaffolding(const BuildDataVo& record);

    std::map<uint32_t, std::shared_ptr<rt::MovieClip>> _clips;
    // Construction requests still loading, by slot.
    std::map<uint32_t, uint64_t> _loading;
    std::map<uint32_t, std::shared_ptr<rt::Image>> _scaffolding;
    std::vector<std::shared_ptr<rt::Image>> _wallScaffolding;
    std::vector<std::shared_ptr<rt::MovieClip>> _bursts;
    uint64_t _nextRequest = 1;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace game
