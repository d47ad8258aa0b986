// velunor_check_config: reads the configuration tables under a resource root as the game does and
// lists every dangling id, colliding unlock key and unplayable day; exits 1 when it finds any.
#include <cstdio>
#include <filesystem>

#include "ContentCheck.h"
#include "engine/platform/FileUtils.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: velunor_check_config <resource root>\n");
        return 2;
    }
    std::error_code error;
    const std::filesystem::path root = std::filesystem::absolute(argv[1], error);
    if (error || !std::filesystem::is_directory(root / "config")) {
        std::fprintf(stderr, "velunor_check_config: \"%s\" holds no config/ folder\n", argv[1]);
        return 2;
    }
    engine::FileUtils::getInstance()->setResourceRoot(root.lexically_normal().string());
    const std::vector<std::string> problems = content::checkConfigTables();
    for (const std::string& problem : problems) {
        std::printf("%s\n", problem.c_str());
    }
    if (!problems.empty()) {
        std::printf("config: %zu problems\n", problems.size());
        return 1;
    }
    std::printf("config: every table is consistent\n");
    return 0;
}
