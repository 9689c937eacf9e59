// Writes a seed corpus for apt_fuzz into the folder given: .apt files as the generator's own
// writer makes them, with library objects and buildings.

#include "generator/objects/apt_text.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: apt_fuzz_seeds FOLDER\n");
        return 2;
    }
    const std::string dir = argv[1];
    varnock::PlacedObject tree;
    tree.posX = -12.5;
    tree.posY = 1852.22;
    tree.type = "@c:\\airport\\api\\X.API";
    tree.sizes = {100, 100, 0};
    tree.orientation = 270;
    tree.parameters = {2, 3, 3, 8, 20, 60};
    varnock::PlacedObject house = tree;
    house.type.clear();
    house.sizes = {150, 200, 15};
    std::ofstream(dir + "/north.apt", std::ios::binary)
        << varnock::aptHeader(51.5, -1.25, "c:\\fs\\scenery") + varnock::libraryObjectBlock(1, tree, "8 KM") +
               varnock::libraryObjectBlock(2, tree, "8 KM") + varnock::buildingBlock(1, house);
    std::ofstream(dir + "/south.apt", std::ios::binary)
        << varnock::aptHeader(-33.9, 151.2, "d:\\scenery") + varnock::buildingBlock(1, house);
    return 0;
}
