/*
 * Collects each feature's row factories in one static list, then builds, sorts and labels the rows
 * whenever a registry test asks for a table.
 */
#include "game/net/support/MessageRows.h"

#include <algorithm>
#include <utility>

namespace nettest {

namespace {

struct FeatureRows {
    std::string feature;
    ReaderRows readers;
    WriterRows writers;
    OperationRows operations;
};

// Filled before main by the rows files, in whatever order they are linked.
std::vector<FeatureRows>& features() {
    static std::vector<FeatureRows> all;
    return all;
}

std::vector<const FeatureRows*> byFeature() {
    std::vector<const FeatureRows*> sorted;
    for (const FeatureRows& f : features()) sorted.push_back(&f);
    // Stable, so a feature that registered twice keeps its two sets in registration order. The
    // sorted pointers hold only while no further registration grows the list.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const FeatureRows* a, const FeatureRows* b) { return a->feature < b->feature; });
    return sorted;
}

// Every feature's rows of one table, each named by its feature.
template <typename Rows>
auto gather(Rows FeatureRows::*table) {
    typename Rows::result_type all;
    for (const FeatureRows* f : byFeature()) {
        // A feature may leave a table out, and calling an empty std::function would throw.
        if (!(f->*table)) continue;
        // The factory runs here rather than at registration, so each gather gets fresh rows that
        // can be moved from.
        for (auto& row : (f->*table)()) {
            row.feature = f->feature;
            all.push_back(std::move(row));
        }
    }
    return all;
}

}  // namespace

MessageRows::MessageRows(std::string feature, ReaderRows readers, WriterRows writers,
                         OperationRows operations) {
    features().push_back({std::move(feature), std::move(readers), std::move(writers), std::move(operations)});
}

std::vector<ReaderRow> readerRows() {
    return gather(&FeatureRows::readers);
}

std::vector<WriterRow> writerRows() {
    return gather(&FeatureRows::writers);
}

std::vector<OperationRow> operationRows() {
    return gather(&FeatureRows::operations);
}

}  // namespace nettest
