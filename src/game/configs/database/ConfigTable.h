#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "game/configs/database/DataBaseVo.h"
#include "runtime/codec/Value.h"

namespace game {

// What every configuration table offers the store without knowing its row type.
class ConfigTableBase {
public:
    virtual ~ConfigTableBase() = default;

    // A new table of the same row type holding the rows of a decoded table
    // value; `dropped` counts the members that are no row of this type or
    // whose name is no whole number.
    virtual std::unique_ptr<ConfigTableBase> build(const rt::Value& tableValue, size_t& dropped) const = 0;
    // Takes over the rows of `other`, a table that `build` of this one made.
    virtual void replaceBy(ConfigTableBase& other) = 0;
    virtual size_t size() const = 0;
    // The row under `key` whatever its type, or null.
    virtual std::shared_ptr<const DataBaseVo> findRow(int64_t key) const = 0;

    // The key of a row as the file writes it: a whole number in decimal.
    static std::optional<int64_t> parseKey(std::string_view text);

protected:
    // The members of an object table or of an array with named members; the
    // dense part of an array counts by index.
    template <typename Visit>
    static void visitMembers(const rt::Value& tableValue, Visit&& visit);
};

// The rows of one configuration table by whole-number key, visited in
// ascending key order. Rows are shared and read-only once stored.
template <typename Row>
class ConfigTable : public ConfigTableBase {
public:
    struct Entry {
        int64_t key;
        std::shared_ptr<const Row> row;
    };

    // The row under `key`, or null. A key given as decimal text reaches the
    // same row as the number.
    std::shared_ptr<const Row> get(int64_t key) const {
        auto it = std::lower_bound(_rows.begin(), _rows.end(), key,
                                   [](const Entry& e, int64_t k) { return e.key < k; });
        return it != _rows.end() && it->key == key ? it->row : nullptr;
    }
    std::shared_ptr<const Row> get(std::string_view key) const {
        auto parsed = parseKey(key);
        return parsed ? get(*parsed) : nullptr;
    }
    bool has(int64_t key) const { return get(key) != nullptr; }
    std::shared_ptr<const DataBaseVo> findRow(int64_t key) const override { return get(key); }

    size_t size() const override { return _rows.size(); }
    bool empty() const { return _rows.empty(); }
    auto begin() const { return _rows.cbegin(); }
    auto end() const { return _rows.cend(); }

    // Puts a row under `key` (replacing one there), for stores built in code.
    void add(int64_t key, Row row) {
        auto it = std::lower_bound(_rows.begin(), _rows.end(), key,
                                   [](const Entry& e, int64_t k) { return e.key < k; });
        auto shared = std::make_shared<const Row>(std::move(row));
        if (it != _rows.end() && it->key == key)
            it->row = std::move(shared);
        else
            _rows.insert(it, Entry{key, std::move(shared)});
    }
    void clear() { _rows.clear(); }

    std::unique_ptr<ConfigTableBase> build(const rt::Value& tableValue, size_t& dropped) const override {
        auto table = std::make_unique<ConfigTable>();
        visitMembers(tableValue, [&](std::optional<int64_t> key, const rt::Value& member) {
            const rt::ValueObject* object = member.asObject();
            const auto* row = object ? object->recordAs<std::shared_ptr<const Row>>() : nullptr;
            if (!key || !row) {
                ++dropped;
                return;
            }
            table->_rows.push_back(Entry{*key, *row});
        });
        table->sortKeepingLast();
        return table;
    }

    void replaceBy(ConfigTableBase& other) override {
        _rows = std::move(static_cast<ConfigTable&>(other)._rows);
    }

private:
    // Of rows under one key the later in the file wins.
    void sortKeepingLast() {
        std::stable_sort(_rows.begin(), _rows.end(),
                         [](const Entry& a, const Entry& b) { return a.key < b.key; });
        auto out = _rows.begin();
        for (auto it = _rows.begin(); it != _rows.end(); ++it) {
            if (std::next(it) != _rows.end() && std::next(it)->key == it->key) continue;
            *out++ = std::move(*it);
        }
        _rows.erase(out, _rows.end());
    }

    std::vector<Entry> _rows;
};

template <typename Visit>
void ConfigTableBase::visitMembers(const rt::Value& tableValue, Visit&& visit) {
    if (const rt::ValueObject* object = tableValue.asObject()) {
        for (const auto& [name, member] : object->members) visit(parseKey(name), member);
    } else if (const rt::ValueArray* array = tableValue.asArray()) {
        for (size_t i = 0; i < array->dense.size(); ++i) visit(static_cast<int64_t>(i), array->dense[i]);
        for (const auto& [name, member] : array->associative) visit(parseKey(name), member);
    }
}

}  // namespace game
