// Writes a contact sheet of sprites, to look at a drawing without packing or starting the game.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <fstream>

#include "packer/art/contact_sheet.h"

int main(int argc, char** argv) {
    // Every key starts with the empty prefix, so without arguments all sprites are shown.
    std::vector<std::string> prefixes = {""};
    std::string contentDir = "content", output = "sprites.png";
    int cellSize = 200;

    CLI::App app("Writes a contact sheet of the game's sprites.");
    app.add_option("prefixes", prefixes, "Show the sprites whose keys start like this (default: all)");
    app.add_option("--content", contentDir, "The content folder")->check(CLI::ExistingDirectory);
    app.add_option("-o,--output", output, "The PNG file to write");
    app.add_option("--cell", cellSize, "Pixels for each sprite")->check(CLI::Range(32, 2048));
    // Returns from main by itself after a bad option or a request for help.
    CLI11_PARSE(app, argc, argv);

    try {
        // Drawn before the output is opened, so a failed drawing leaves an older sheet as it was.
        const std::string png = nuvora::art::DrawContactSheet(contentDir, prefixes, cellSize).ToPng();
        // Flushed before the stream is tested, or an error in writing the last buffered bytes
        // would go unnoticed.
        if (std::ofstream(output, std::ios::binary) << png << std::flush) return 0;
        fmt::print(stderr, "cannot write {}\n", output);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    return 1;
}
