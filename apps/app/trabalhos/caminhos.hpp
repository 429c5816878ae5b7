// Turning the paths the user dropped or picked into a flat list of files.
#pragma once

#include <filesystem>
#include <vector>

namespace tessel::app {

// Every given path that is not a folder, and every file found inside every given folder: folders
// walked depth first, the entries of each sorted by the bytes of their names, the system's own
// output folders (the `pasta-reparados` word of any of the nine languages) not entered.
//
// Besides that: links are followed, but a folder is entered at most once per call, so a link that
// leads back up the tree ends the walk there; inside folders, FIFOs, sockets and devices are left
// out (they are not files anyone can repair, and reading one may block); and a file reached twice
// (given directly and through its folder, or through two links) appears once, at its first place.
std::vector<std::filesystem::path> expandir_caminhos(
    const std::vector<std::filesystem::path>& caminhos);

}  // namespace tessel::app
