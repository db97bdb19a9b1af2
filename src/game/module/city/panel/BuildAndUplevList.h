#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/JOpenList.h"

namespace game {

class BuildUplevCfgVo;
class BuildAndUplevItem;

// The build panel's requirement list: while the prerequisite buildings are
// not all met one row per prerequisite, once they are one row per cost (the
// item, then wood, stone, mineral, food). Rows are reused in order when the
// level row is set again, which the panel does once a second. The list is
// as high as its rows; the page around it scrolls.
class BuildAndUplevList : public engine::JOpenList {
public:
    explicit BuildAndUplevList(double rowWidth);

    bool isConOk() const { return _showType; }
    void setIsConOk(bool value) { _showType = value; }
    void setStaticVo(const std::shared_ptr<const BuildUplevCfgVo>& row);
    // Whether every cost row is covered (true while only prerequisites show).
    bool isReOk() const;
    // The row keys shown, in order.
    const std::vector<uint32_t>& keys() const { return _keys; }
    std::vector<std::shared_ptr<BuildAndUplevItem>> rows() const;

    // The keys a level row gives, by whether its prerequisites are met.
    static std::vector<uint32_t> keysOf(const BuildUplevCfgVo& row, bool prerequisitesMet);

private:
    bool _showType = false;
    std::shared_ptr<const BuildUplevCfgVo> _staticVo;
    double _titleBgWidth;
    std::vector<uint32_t> _keys;
};

}  // namespace game
