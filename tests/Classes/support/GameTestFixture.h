// A clean engine and game for each test: a 960 x 640 headless view, a private resource folder, an
// empty store, fresh game singletons, and a log capture that fails it on unexpected warnings.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "tests/support/ScratchFolder.h"

namespace engine {
class RecordingAudioBackend;
}

namespace game::test {

class GameTestFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a content file under the resource folder (folders are created).
    void writeContent(const std::string& relativePath, const std::string& text);
    void removeContent(const std::string& relativePath);
    // The whole content file; empty when it is missing.
    std::string readContent(const std::string& relativePath) const;
    // Replaces the first occurrence of from in a content file; fails the test when it has none.
    void replaceInContent(const std::string& relativePath, const std::string& from,
                          const std::string& to);
    // A file or folder of the game's own content (res/), copied to the same place here.
    void copyGameContent(const std::string& relativePath);
    const std::string& contentFolder() const { return folder_->path(); }

    // Forgets the game's cached tables and services so that the next use reads them again.
    static void resetGameServices();
    // A clean director with the tree checks on and a 960 x 640 headless view, and no scene.
    static void resetDirector();
    // The audio engine's backend, the recording one of every test.
    static engine::RecordingAudioBackend& audioRecorder();

    engine::ScopedLogCapture log_;
    // Warning and error lines the test expects; any other count fails it at tear-down.
    size_t expectedProblems_ = 0;

  private:
    std::unique_ptr<velunor::test::ScratchFolder> folder_;
};

}  // namespace game::test
