#include "GalleryPage.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace gallery {
namespace {

std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace

void writePage(const std::string& folder, const std::vector<std::string>& sizes,
               const std::vector<Shot>& shots) {
    std::vector<std::string> views;
    for (const Shot& shot : shots)
        if (std::find(views.begin(), views.end(), shot.view) == views.end()) views.push_back(shot.view);
    std::ofstream page(folder + "/index.html");
    if (!page) throw std::runtime_error("cannot write " + folder + "/index.html");
    page << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Gallery</title><style>"
            "body{background:#222;color:#ddd;font-family:sans-serif}td{vertical-align:top;padding:4px}"
            "img{max-width:320px;max-height:320px;border:1px solid #555}figcaption{font-size:12px}"
            "</style></head><body>\n<table>\n<tr><th>view</th>";
    for (const std::string& size : sizes) page << "<th>" << escaped(size) << "</th>";
    page << "</tr>\n";
    for (const std::string& view : views) {
        page << "<tr><th>" << escaped(view) << "</th>";
        for (const std::string& size : sizes) {
            page << "<td>";
            for (const Shot& shot : shots)
                if (shot.view == view && shot.size == size)
                    page << "<figure><a href=\"" << escaped(shot.file) << "\"><img src=\""
                         << escaped(shot.file) << "\" alt=\"" << escaped(shot.className)
                         << "\"></a><figcaption>" << escaped(shot.className) << "</figcaption></figure>";
            page << "</td>";
        }
        page << "</tr>\n";
    }
    page << "</table>\n</body></html>\n";
}

}  // namespace gallery
