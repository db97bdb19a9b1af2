// The gallery's one page: a row per view, a column per size, each picture
// under its view's class name.
#pragma once

#include <string>
#include <vector>

namespace gallery {

struct Shot {
    std::string view;       // the row
    std::string size;       // the column
    std::string className;  // of the view's top-most panel or dialog
    std::string file;       // the picture, relative to the page
};

// Writes `folder`/index.html; sizes in the order given, views in their first order.
void writePage(const std::string& folder, const std::vector<std::string>& sizes,
               const std::vector<Shot>& shots);

// Keeps the shots of one part of the gallery (each test program runs on its
// own) as `folder`/`part`.shots, then writes the page of every part kept
// there, parts in the order of their names.
void addToPage(const std::string& folder, const std::string& part, const std::vector<std::string>& sizes,
               const std::vector<Shot>& shots);

}  // namespace gallery
