// Installs an assert handler that fails the running test instead of aborting the process, and
// points the writable folder (and so the key-value store) at a scratch folder of this process.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/Assert.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/ScratchFolder.h"

namespace {

class AssertsFailTests : public ::testing::Environment {
  public:
    void SetUp() override {
        engine::setAssertHandler([](const engine::AssertInfo& info) {
            ADD_FAILURE_AT(info.location.file_name(), static_cast<int>(info.location.line()))
                << "engine assert: " << std::string(info.message);
        });
    }
};

const auto* const assertEnvironment = ::testing::AddGlobalTestEnvironment(new AssertsFailTests);

// Tests run in parallel processes; none may touch the player's real folder or another's store.
class ScratchWritableFolder : public ::testing::Environment {
  public:
    void SetUp() override {
        folder_ = std::make_unique<velunor::test::ScratchFolder>();
        engine::FileUtils::getInstance()->setWritablePath(folder_->path() + "/writable");
    }
    void TearDown() override { folder_.reset(); }

  private:
    std::unique_ptr<velunor::test::ScratchFolder> folder_;
};

const auto* const writableEnvironment =
    ::testing::AddGlobalTestEnvironment(new ScratchWritableFolder);

}  // namespace
