#pragma once

#include <algorithm>
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "game/configs/database/DataBaseVo.h"
#include "game/configs/database/SharedBlocks.h"
#include "runtime/codec/Value.h"

namespace game {

// What every configuration table offers the store without knowing its row type.
class ConfigTableBase {
public:
    virtual ~ConfigTableBase() = default;

    // A new table of the same row type holding the rows of a decoded table
    // value; `dropped` counts the members that are no row of this type or
    // whose name is no whole number.
    std::unique_ptr<ConfigTableBase> build(const rt::Value& tableValue, size_t& dropped) const;
    // Takes over the rows of `other`, a table of this row type.
    virtual void replaceBy(ConfigTableBase& other) = 0;
    virtual size_t size() const = 0;
    // The row under `key` whatever its type, or null.
    virtual std::shared_ptr<const DataBaseVo> findRow(int64_t key) const = 0;

    // Filling a new table member by member, as `build` does and as readers
    // that decode rows straight from the file do: a new empty table of this
    // row type, the members in file order, then `finishFilling` once.
    virtual std::unique_ptr<ConfigTableBase> emptyTable() const = 0;
    virtual const std::type_info& rowType() const = 0;
    virtual const FieldTable& rowFields() const = 0;
    // A new row of this type, with its fields at their defaults.
    virtual std::shared_ptr<DataBaseVo> makeRow() = 0;
    // A row that `makeRow` made; the caller has filled it.
    virtual void addFilled(int64_t key, std::shared_ptr<DataBaseVo> row) = 0;
    // `makeRow` and `addFilled` in one step, for readers of many rows: the
    // new row is stored under `key` at once, and the caller fills it before
    // `finishFilling`.
    virtual DataBaseVo& addRow(int64_t key) = 0;
    // Gives the decoded value's object of a row made by `makeRow` that row as its record.
    virtual void setRecord(rt::ValueObject& object, std::shared_ptr<DataBaseVo> row) const = 0;
    // A decoded member: a row when it is an object whose record is a row of
    // this type, otherwise counted in `dropped` (also without a key).
    virtual void addMember(std::optional<int64_t> key, const rt::Value& member, size_t& dropped) = 0;
    virtual void finishFilling() = 0;

    // The key of a row as the file writes it: a whole number in decimal.
    static std::optional<int64_t> parseKey(std::string_view text) {
        // Nearly every key is a few digits: those are read here, the rest by parseOtherKey.
        if (text.empty() || text.size() > 18) return parseOtherKey(text);
        int64_t key = 0;
        for (char c : text) {
            if (c < '0' || c > '9') return parseOtherKey(text);
            key = key * 10 + (c - '0');
        }
        return key;
    }

private:
    static std::optional<int64_t> parseOtherKey(std::string_view text);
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

    void replaceBy(ConfigTableBase& other) override {
        _rows = std::move(static_cast<ConfigTable&>(other)._rows);
    }

    std::unique_ptr<ConfigTableBase> emptyTable() const override { return std::make_unique<ConfigTable>(); }
    const std::type_info& rowType() const override { return typeid(Row); }
    const FieldTable& rowFields() const override {
        static const FieldTable& fields = Row().fieldTable();
        return fields;
    }
    // Rows read from a file are made in shared blocks: one allocation for many rows.
    std::shared_ptr<DataBaseVo> makeRow() override { return _made.make(); }
    // Once a row of a file: the row and its entry are made here, without further calls.
    [[gnu::flatten, gnu::always_inline]] DataBaseVo& addRow(int64_t key) override {
        std::shared_ptr<Row> made = _made.make();
        Row& row = *made;
        _rows.push_back(Entry{key, std::move(made)});
        return row;
    }
    void addFilled(int64_t key, std::shared_ptr<DataBaseVo> row) override {
        _rows.push_back(Entry{key, std::static_pointer_cast<const Row>(std::move(row))});
    }
    void setRecord(rt::ValueObject& object, std::shared_ptr<DataBaseVo> row) const override {
        object.record.emplace<std::shared_ptr<const Row>>(
            std::static_pointer_cast<const Row>(std::move(row)));
    }
    void addMember(std::optional<int64_t> key, const rt::Value& member, size_t& dropped) override {
        const rt::ValueObject* object = member.asObject();
        const auto* row = object ? object->recordAs<std::shared_ptr<const Row>>() : nullptr;
        if (!key || !row) {
            ++dropped;
            return;
        }
        _rows.push_back(Entry{*key, *row});
    }
    // Of rows under one key the later in the file wins.
    void finishFilling() override {
        _made.close();
        auto byKey = [](const Entry& a, const Entry& b) { return a.key < b.key; };
        // Files list their rows in key order: then there is nothing to sort.
        if (std::adjacent_find(_rows.begin(), _rows.end(),
                               [](const Entry& a, const Entry& b) { return a.key >= b.key; }) == _rows.end())
            return;
        std::stable_sort(_rows.begin(), _rows.end(), byKey);
        auto out = _rows.begin();
        for (auto it = _rows.begin(); it != _rows.end(); ++it) {
            if (std::next(it) != _rows.end() && std::next(it)->key == it->key) continue;
            *out++ = std::move(*it);
        }
        _rows.erase(out, _rows.end());
    }

private:
    std::vector<Entry> _rows;
    SharedBlocks<Row> _made;  // where rows read from a file are made
};

}  // namespace game
