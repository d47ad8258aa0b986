// velunor_render_art: renders the drawings under art/ into the pictures under res/, or with
// --check confirms that every committed picture matches its drawing; exits 1 on any problem.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "ArtBuild.h"

int main(int argc, char** argv) {
    const bool check = argc == 4 && std::strcmp(argv[1], "--check") == 0;
    if (argc != 3 && !check) {
        std::fprintf(stderr, "usage: velunor_render_art [--check] ART_FOLDER RES_FOLDER\n");
        return 2;
    }
    const std::filesystem::path artRoot = argv[check ? 2 : 1];
    const std::filesystem::path resRoot = argv[check ? 3 : 2];
    std::error_code error;
    if (!std::filesystem::is_directory(artRoot, error)) {
        std::fprintf(stderr, "art: \"%s\" is not a folder\n", artRoot.string().c_str());
        return 2;
    }
    art::ArtBuild build(artRoot, resRoot);
    const std::vector<std::string> problems = check ? build.check() : build.render();
    for (const std::string& problem : problems) {
        std::printf("%s\n", problem.c_str());
    }
    std::printf("art: %zu drawings, %zu sheets, %zu problems\n", build.drawingCount(),
                build.sheetCount(), problems.size());
    return problems.empty() ? 0 : 1;
}
