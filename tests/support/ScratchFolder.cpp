// Scratch folders for tests that touch the file system.
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace velunor::test {

namespace fs = std::filesystem;

// Makes a uniquely named folder on construction and deletes its whole tree on destruction; the
// file helpers build their paths from the stored `path_`. TMPDIR counts only when it is absolute,
// otherwise /tmp is used. mkdtemp replaces the X's inside `pattern` itself, so the path must be
// taken after that call.
ScratchFolder::ScratchFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && base[0] == '/' ? base : "/tmp") + "/velunor-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "cannot create a scratch folder from " << pattern;
    }
    // Normalizing drops a doubled slash, as when TMPDIR ends in '/'.
    path_ = fs::path(pattern).lexically_normal().string();
}

ScratchFolder::~ScratchFolder() {
    std::error_code error;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(path_, error);
}

std::string ScratchFolder::file(std::string_view relative) const {
    return path_ + "/" + std::string(relative);
}

std::string ScratchFolder::write(std::string_view relative, std::string_view bytes) const {
    const std::string full = file(relative);
    std::error_code error;
    // A failure here is not reported itself; it shows when the stream cannot open.
    fs::create_directories(fs::path(full).parent_path(), error);
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    EXPECT_TRUE(out.good()) << "cannot write " << full;
    return full;
}

std::string ScratchFolder::read(std::string_view relative) const {
    std::ifstream in(file(relative), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace velunor::test
