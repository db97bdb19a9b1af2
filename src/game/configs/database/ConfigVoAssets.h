#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "game/configs/database/DataBaseVo.h"
#include "runtime/codec/AmfClassRegistry.h"
#include "runtime/codec/Value.h"

namespace game {

// The registry of configuration row types: table name to row type. Each
// entry also registers the table name as a class alias with the AMF decoder,
// which then builds rows of that class name as the row type (held in the
// decoded object's record as std::shared_ptr<const Row>).
class ConfigVoAssets {
public:
    // Registers the 54 tables of the configuration database.
    explicit ConfigVoAssets(rt::AmfClassRegistry& registry = rt::AmfClassRegistry::getInstance());

    // Binds `name` to the row type `Row`. ("register" is a keyword here.)
    template <typename Row>
    void registerVo(const std::string& name) {
        if (!_configMap.count(name)) _order.push_back(name);
        _configMap[name] =
            Entry{[] { return std::shared_ptr<DataBaseVo>(std::make_shared<Row>()); }, &typeid(Row)};
        _registry.registerClassAlias(name, [](const rt::ValueObject& object) {
            // Every field of a row type has its default: nothing to clear first.
            auto row = std::make_shared_for_overwrite<Row>();
            row->fieldTable().fill(*row, object.members);
            return std::any(std::shared_ptr<const Row>(std::move(row)));
        });
    }

    bool isHas(std::string_view name) const { return _configMap.find(name) != _configMap.end(); }
    // A new row of the type registered under `name`, filled by `decode` from
    // `data`; null for a name without a row type.
    std::shared_ptr<DataBaseVo> getVo(std::string_view name, rt::Value& data) const;
    // The table names in the order of registration.
    const std::vector<std::string>& names() const { return _order; }
    // The row type registered under `name`, or null.
    const std::type_info* rowType(std::string_view name) const {
        auto it = _configMap.find(name);
        return it == _configMap.end() ? nullptr : it->second.type;
    }

private:
    struct Entry {
        std::shared_ptr<DataBaseVo> (*make)();
        const std::type_info* type;
    };

    rt::AmfClassRegistry& _registry;
    std::map<std::string, Entry, std::less<>> _configMap;
    std::vector<std::string> _order;
};

}  // namespace game
