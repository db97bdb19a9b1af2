// Texts the server sends as a text id and arguments joined by "_" are
// expanded through configuration templates, and number and date texts are
// read and written. The input is a template (the names-table text of every
// configuration text row) up to the first zero byte, then the server text.
// Any input must give an answer, never a crash, a hang or an out-of-bounds read.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Pools.h"
#include "game/data/MyStaticData.h"
#include "game/data/text/ConfigTxtUtil.h"
#include "game/data/text/TimeUtils.h"
#include "game/utils/NumbUtils.h"
#include "game/utils/equal.h"
#include "runtime/codec/XmlTree.h"
#include "runtime/text/TextMarkup.h"

namespace {

std::shared_ptr<game::MyStaticData> makeStore() {
    auto store = std::make_shared<game::MyStaticData>();
    for (uint32_t id : {0u, 1u, 7u, 32011u}) {
        game::ConfigTextCfgVo row;
        row.id = id;
        row.text = "template";
        store->configText.add(id, row);
    }
    game::ItemCfgVo item;
    item.id = 1;
    item.name = "name";
    store->item.add(1, item);
    game::MonstorCfgVo monster;
    monster.id = 1;
    monster.name = "name";
    store->monster.add(1, monster);
    game::CheckPointInfoCfgVo point;
    point.typeId = 1;
    point.name = "name";
    store->checkPointInfo.add(1, point);
    return store;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\0');
    std::string_view words = input.substr(0, split);
    std::string text(split == std::string_view::npos ? std::string_view() : input.substr(split + 1));

    static const auto store = makeStore();
    engine::Pools::staticData = store;
    const std::string xml =
        "<names><template>" + rt::TextMarkup::escape(words) + "</template><name>N</name></names>";
    try {
        engine::Pools::languageDataBaseName = std::make_shared<rt::XmlTree>(rt::XmlTree::parse(xml));
    } catch (const std::exception&) {
        engine::Pools::languageDataBaseName.reset();  // a template that is no XML text
    }

    game::ConfigTxtUtil::operateStringToConfigTxt(text);
    game::TimeUtils::parseString(text);
    game::NumbUtils::numbToThousand(text);
    game::equal(text, words);
    return 0;
}
