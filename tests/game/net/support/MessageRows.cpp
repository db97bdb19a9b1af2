#include "game/net/support/MessageRows.h"

#include <algorithm>
#include <utility>

namespace nettest {

namespace {

struct FeatureRows {
    std::string feature;
    ReaderRows readers;
    WriterRows writers;
};

// Filled before main by the rows files, in whatever order they are linked.
std::vector<FeatureRows>& features() {
    static std::vector<FeatureRows> all;
    return all;
}

std::vector<const FeatureRows*> byFeature() {
    std::vector<const FeatureRows*> sorted;
    for (const FeatureRows& f : features()) sorted.push_back(&f);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const FeatureRows* a, const FeatureRows* b) { return a->feature < b->feature; });
    return sorted;
}

}  // namespace

MessageRows::MessageRows(std::string feature, ReaderRows readers, WriterRows writers) {
    features().push_back({std::move(feature), std::move(readers), std::move(writers)});
}

std::vector<ReaderRow> readerRows() {
    std::vector<ReaderRow> rows;
    for (const FeatureRows* f : byFeature()) {
        if (!f->readers) continue;
        for (ReaderRow& row : f->readers()) {
            row.feature = f->feature;
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

std::vector<WriterRow> writerRows() {
    std::vector<WriterRow> rows;
    for (const FeatureRows* f : byFeature()) {
        if (!f->writers) continue;
        for (WriterRow& row : f->writers()) {
            row.feature = f->feature;
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

}  // namespace nettest
