// The fixture of engine tests: a clean director, dispatcher and notification centre per test, a
// 960 x 640 headless view, 1/60 s frames stepped by hand, and a log capture that fails on warnings.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine::testing {

inline constexpr float FRAME = 1.0f / 60.0f;

// Records engine asserts instead of failing the test, for tests of the checks themselves.
// Destroying it puts back the handler that fails the running test.
class ScopedAssertCapture {
  public:
    ScopedAssertCapture();
    ~ScopedAssertCapture();
    ScopedAssertCapture(const ScopedAssertCapture&) = delete;
    ScopedAssertCapture& operator=(const ScopedAssertCapture&) = delete;

    const std::vector<std::string>& messages() const { return messages_; }
    bool contains(const std::string& text) const;

  private:
    std::vector<std::string> messages_;
};

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    Director* director() const { return Director::getInstance(); }
    Scheduler* scheduler() const { return Director::getInstance()->getScheduler(); }
    ScopedLogCapture& log() { return *log_; }

    // Steps `frames` frames of `dt` seconds.
    void stepFrames(int frames, float dt = FRAME);
    // A fresh scene, running (entered) right away.
    Scene* runEmptyScene();
    // Declares a warning or error line (by a part of its text) that the test expects; the test
    // fails when it is not logged. Other warnings and errors fail the test too.
    void expectLogProblem(const std::string& text);

  private:
    std::unique_ptr<ScopedLogCapture> log_;
    std::vector<std::string> expectedProblems_;
};

}  // namespace engine::testing
