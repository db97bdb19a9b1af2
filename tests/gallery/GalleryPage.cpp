/*
 * Turns lists of shots into one HTML table and lets separate processes add to it. addToPage stores
 * its own shots as a tab-separated file, reads back the files of all parts in the folder, and
 * hands the joined list to writePage. The folder is the only state the processes share, so both
 * kinds of file go out through writeWhole.
 */
#include "GalleryPage.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <unistd.h>

#include "runtime/text/TextMarkup.h"

namespace gallery {
namespace {

// Parts of the gallery run as processes of their own at the same time: each file is written under a name of
// this process and then renamed over the old one, so a reader sees a whole file, the old or the new.
void writeWhole(const std::string& path, const std::string& text) {
    // The process id goes last, so "city.shots.123" has the extension ".123" and the scan in
    // addToPage passes over a half-written part.
    const std::string partial = path + "." + std::to_string(::getpid());
    {
        // The inner block closes the stream, and so flushes it, before the rename.
        std::ofstream out(partial, std::ios::binary);
        if (!(out << text)) throw std::runtime_error("cannot write " + path);
    }
    std::filesystem::rename(partial, path);
}

}  // namespace
void writePage(const std::string& folder, const std::vector<std::string>& sizes,
               const std::vector<Shot>& shots) {
    std::vector<std::string> views;
    for (const Shot& shot : shots)
        if (std::find(views.begin(), views.end(), shot.view) == views.end()) views.push_back(shot.view);
    std::ostringstream page;
    page << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Gallery</title><style>"
            "body{background:#222;color:#ddd;font-family:sans-serif}td{vertical-align:top;padding:4px}"
            "img{max-width:320px;max-height:320px;border:1px solid #555}figcaption{font-size:12px}"
            "</style></head><body>\n<table>\n<tr><th>view</th>";
    for (const std::string& size : sizes) page << "<th>" << rt::TextMarkup::escape(size) << "</th>";
    page << "</tr>\n";
    for (const std::string& view : views) {
        page << "<tr><th>" << rt::TextMarkup::escape(view) << "</th>";
        for (const std::string& size : sizes) {
            page << "<td>";
            // A cell takes every shot of its view and size, so it may hold several figures or
            // none; a shot whose size is not in `sizes` appears nowhere.
            for (const Shot& shot : shots)
                if (shot.view == view && shot.size == size)
                    page << "<figure><a href=\"" << rt::TextMarkup::escape(shot.file) << "\"><img src=\""
                         << rt::TextMarkup::escape(shot.file) << "\" alt=\""
                         << rt::TextMarkup::escape(shot.className) << "\"></a><figcaption>"
                         << rt::TextMarkup::escape(shot.className) << "</figcaption></figure>";
            page << "</td>";
        }
        page << "</tr>\n";
    }
    page << "</table>\n</body></html>\n";
    writeWhole(folder + "/index.html", page.str());
}

void addToPage(const std::string& folder, const std::string& part, const std::vector<std::string>& sizes,
               const std::vector<Shot>& shots) {
    {
        std::ostringstream kept;
        for (const Shot& shot : shots)
            kept << shot.view << '\t' << shot.size << '\t' << shot.className << '\t' << shot.file << '\n';
        // Written before the folder is scanned, so this part's new shots are on the page; a second
        // run under the same name replaces the first.
        writeWhole(folder + "/" + part + ".shots", kept.str());
    }
    std::vector<std::filesystem::path> parts;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".shots") parts.push_back(entry.path());
    // Directory iteration has no set order; sorting keeps the rows stable between runs.
    std::sort(parts.begin(), parts.end());
    std::vector<Shot> all;
    for (const auto& path : parts) {
        std::ifstream in(path);
        std::string line;
        while (std::getline(in, line)) {
            std::vector<std::string> fields;
            std::stringstream cells(line);
            // A tab inside a field would make five cells, and an empty last field yields only
            // three.
            for (std::string cell; std::getline(cells, cell, '\t');) fields.push_back(cell);
            // A line of another shape (an older or cut file) is left out of the page.
            if (fields.size() == 4) all.push_back({fields[0], fields[1], fields[2], fields[3]});
        }
    }
    writePage(folder, sizes, all);
}

}  // namespace gallery
