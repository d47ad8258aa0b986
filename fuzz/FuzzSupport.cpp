// The scratch folder lives for the process; libFuzzer ends it with exit, which removes it.
#include "fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace velunor::fuzz {

namespace {

// Gives the harnesses a log sink that discards records and a temporary folder that the engine
// reads from and writes to. The folder is made on the first call of scratchRoot, which
// writeScratchFile goes through, so the first write also points FileUtils at it.
class SilentSink : public engine::LogSink {
  public:
    void write(const engine::LogRecord&) override {}
};

std::string makeScratchRoot() {
    namespace fs = std::filesystem;
    const fs::path base =
        fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "velunor-fuzz-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so the string must be writable and holds the
    // real path afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::abort();
    }
    // Static because atexit takes a plain function, which cannot capture. Being constructed before
    // the handler is registered, it is destroyed after the handler has run.
    static const std::string root = pattern;
    std::atexit([] {
        // With an error code, remove_all reports a failed removal instead of throwing during exit.
        std::error_code error;
        std::filesystem::remove_all(root, error);
    });
    engine::FileUtils::getInstance()->setResourceRoot(root);
    engine::FileUtils::getInstance()->setWritablePath(root + "/data");
    return root;
}

}  // namespace

void silenceLog() {
    static SilentSink sink;
    engine::setLogSink(&sink);
}

const std::string& scratchRoot() {
    static const std::string root = makeScratchRoot();
    return root;
}

void writeScratchFile(const std::string& relative, std::string_view bytes) {
    const std::filesystem::path path = std::filesystem::path(scratchRoot()) / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace velunor::fuzz
