// Run by the build: turns the assets that need it into the files that the game loads.
#include <cstdlib>
#include <exception>
#include <iostream>

#include "baker/LevelBaker.h"
#include "baker/SoundBaker.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: marlune-baker ASSETS_FOLDER BAKED_FOLDER\n";
        return EXIT_FAILURE;
    }
    try {
        marlune::BakeLevels(argv[1], argv[2]);
        marlune::BakeSounds(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
