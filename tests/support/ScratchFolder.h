// A fresh folder under the system's temporary folder, removed with everything in it at the end.
#pragma once

#include <string>
#include <string_view>

namespace velunor::test {

class ScratchFolder {
  public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Absolute, without a trailing '/'.
    const std::string& path() const { return path_; }
    // `path()` + "/" + relative.
    std::string file(std::string_view relative) const;
    // Writes `bytes` to `relative`, creating the folders on the way; returns the full path.
    std::string write(std::string_view relative, std::string_view bytes) const;
    // The whole file, or empty when it is missing.
    std::string read(std::string_view relative) const;

  private:
    std::string path_;
};

}  // namespace velunor::test
