// Installs an assert handler that fails the running test instead of aborting the process.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Assert.h"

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

}  // namespace
