#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/display/JScrollContainer.h"
#include "game/module/centralCity/logic/CentralDeatilFightLogic.h"

namespace engine {
class JOpenList;
class JTextField;
}  // namespace engine

namespace game {

class TitleRed;

// The content of the city hall's detail panel for one type: the type's
// icon with its head line and note, the summary list, then under red
// ribbons the list of the second section and, for the army, the third.
// Built once, on the first `type`; not refreshed while open.
class CentralDeatilFightPage : public engine::JScrollContainer {
public:
    CentralDeatilFightPage(double width, double height);

    void setType(uint32_t type);
    std::optional<uint32_t> type() const { return _type; }
    const CentralDeatilFightLogic::Content& content() const { return _content; }
    const std::shared_ptr<engine::JTextField>& headLine() const { return _headLine; }
    const std::shared_ptr<engine::JOpenList>& summaryList() const { return _summary; }
    const std::shared_ptr<engine::JOpenList>& section2List() const { return _section2; }
    // Null but for the army.
    const std::shared_ptr<engine::JOpenList>& section3List() const { return _section3; }
    const std::shared_ptr<TitleRed>& section2Title() const { return _title2; }

    void dispose() override;

private:
    std::shared_ptr<engine::JOpenList> addList(const std::vector<CentralDeatilFightLogic::Row>& rows,
                                               bool banded, double& y);
    std::shared_ptr<TitleRed> addRibbon(const std::string& key, double& y);

    double _width;
    std::optional<uint32_t> _type;
    CentralDeatilFightLogic::Content _content;
    std::shared_ptr<engine::JTextField> _headLine;
    std::shared_ptr<engine::JOpenList> _summary, _section2, _section3;
    std::shared_ptr<TitleRed> _title2, _title3;
};

}  // namespace game
