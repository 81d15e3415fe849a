#pragma once

#include <string>
#include <vector>

namespace frw::bench {

/** A page of the program's list of pages, as the scenes' navigator reads it. */
struct ListedPage {
    std::string id;
    std::string file; // under gui/
    std::string title; // the map's button text; empty for the start page
    std::string simulation; // "native", "scripted" or "formulas"
};

/** The program's pages in the list's order (the map first, the one without a title); read from the
 * bundle. */
std::vector<ListedPage> listedPages();

} // namespace frw::bench
