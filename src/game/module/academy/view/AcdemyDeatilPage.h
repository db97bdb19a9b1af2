#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/display/JScrollContainer.h"
#include "game/module/noob/interfaces/INoob.h"

namespace rt {
class DisplayObject;
class Sprite;
}  // namespace rt

namespace game {

class AcdemyDeatilItem;
class TechTreeCommCfgVo;

// The research tree of one category: a node per research on a three-column
// grid (column gap 21, row gap 100, centred), drawn over its links. A link
// goes from the node of each "r_c" piece of a research's `arrows` to it, as
// straight segments and junction dots, lit while the flag of its drawing is
// set. Nodes are placed before any link is drawn, so the first drawing
// shows every link, as each redraw does. Rows are visited by grid row, then
// column, then id. A tap on a node opens its detail pop-up.
class AcdemyDeatilPage : public engine::JScrollContainer, public INoob {
public:
    static constexpr double COLUMN_GAP = 21;
    static constexpr double ROW_GAP = 100;
    static constexpr uint32_t DROP_CATEGORY = 4;

    // One drawn segment, from (x1, y1) to (x2, y2), and one dot.
    struct Segment {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        bool lit = false;
        bool operator==(const Segment&) const = default;
    };
    struct Dot {
        int x = 0, y = 0;
        bool lit = false;
        bool operator==(const Dot&) const = default;
    };

    AcdemyDeatilPage(double width, double height, uint32_t category);
    ~AcdemyDeatilPage() override;

    void initUI();
    // The tree stands under the panel's cover of a closed category: no node takes a tap, so the
    // tutorial's step on its first node is not offered. Set before `initUI`.
    void setShaded(bool value) { _shaded = value; }
    // Levels, locks, links and dots drawn again from the stored states.
    void updateAll();

    uint32_t category() const { return _category; }
    // The size it was made with (the scrolled content may be larger).
    double pageWidth() const { return _pageWidth; }
    double pageHeight() const { return _pageHeight; }
    double leftMargin() const { return _leftMargin; }
    const std::vector<std::shared_ptr<AcdemyDeatilItem>>& nodes() const { return _nodes; }
    const std::vector<Segment>& segments() const { return _segments; }
    const std::vector<Dot>& dots() const { return _dots; }
    // The drawn pictures, in the order of the two lists above.
    const std::vector<std::shared_ptr<rt::DisplayObject>>& segmentImages() const { return _segmentImages; }
    const std::vector<std::shared_ptr<rt::DisplayObject>>& dotImages() const { return _dotImages; }
    // Pieces of `arrows` that name no cell; counted, never drawn.
    size_t idlePieces() const { return _idlePieces; }

    std::string noobId() const override { return "step_204"; }
    bool startStep(const std::string& style) override;
    void doStep() override {}
    bool isPanel() const override { return true; }

    // Opens the pop-up of a node, as its tap does.
    void openNode(AcdemyDeatilItem& node);

    void dispose() override;

private:
    void clearLinks();
    void drawLinks(size_t index);
    void segment(double x1, double y1, double x2, double y2);
    void dot(double x, double y, bool lit);
    AcdemyDeatilItem* at(uint32_t row, uint32_t col) const;
    bool unlocked(uint32_t row, uint32_t col) const;

    uint32_t _category = 0;
    double _pageWidth = 0;
    double _pageHeight = 0;
    double _leftMargin = 0;
    bool _lit = false;
    bool _noobArmed = false;
    bool _shaded = false;
    size_t _idlePieces = 0;
    std::vector<std::shared_ptr<const TechTreeCommCfgVo>> _rows;
    std::vector<std::shared_ptr<AcdemyDeatilItem>> _nodes;
    std::map<std::pair<uint32_t, uint32_t>, AcdemyDeatilItem*> _grid;
    std::shared_ptr<rt::Sprite> _lineLayer;
    std::vector<Segment> _segments;
    std::vector<Dot> _dots;
    std::vector<std::shared_ptr<rt::DisplayObject>> _segmentImages;
    std::vector<std::shared_ptr<rt::DisplayObject>> _dotImages;
};

}  // namespace game
