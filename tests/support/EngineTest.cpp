// The engine test fixture.
#include "tests/support/EngineTest.h"

#include "engine/base/Assert.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/ReleasePool.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/GLView.h"

namespace engine::testing {

// The handler holds a pointer to this object, so it must be replaced before the object dies; the
// destructor does that.
ScopedAssertCapture::ScopedAssertCapture() {
    setAssertHandler(
        [this](const AssertInfo& info) { messages_.emplace_back(std::string(info.message)); });
}

// Installs the failing handler outright, not the one that was set before, so an outer capture
// stops recording once a nested one ends. Failures are reported at the assert's own file and line.
ScopedAssertCapture::~ScopedAssertCapture() {
    setAssertHandler([](const AssertInfo& info) {
        ADD_FAILURE_AT(info.location.file_name(), static_cast<int>(info.location.line()))
            << "engine assert: " << std::string(info.message);
    });
}

bool ScopedAssertCapture::contains(const std::string& text) const {
    for (const std::string& message : messages_) {
        if (message.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// The singletons are shared by all tests, hence the resets. Log capture starts after them, so
// lines logged while clearing up earlier state are not held against this test.
void EngineTest::SetUp() {
    EventDispatcher::getInstance()->reset();
    NotificationCenter::getInstance()->reset();
    Director::getInstance()->reset();
    Director::getInstance()->setValidationEnabled(true);
    Director::getInstance()->setOpenGLView(GLView::create("test"));
    log_ = std::make_unique<ScopedLogCapture>();
    expectedProblems_.clear();
}

// Resets and drains the pool while the log is still captured, so warnings raised during cleanup
// count too.
void EngineTest::TearDown() {
    EventDispatcher::getInstance()->reset();
    NotificationCenter::getInstance()->reset();
    Director::getInstance()->reset();
    ReleasePool::current().drain();
    for (const std::string& expected : expectedProblems_) {
        EXPECT_GT(log_->count(expected, LogLevel::Warning), 0u)
            << "expected a warning or error containing \"" << expected << "\"";
    }
    for (const LogRecord& record : log_->records()) {
        if (record.level < LogLevel::Warning) {
            continue;
        }
        bool declared = false;
        for (const std::string& expected : expectedProblems_) {
            // Matching is by substring, so one declaration covers any number of lines that contain
            // it.
            declared = declared || record.message.find(expected) != std::string::npos;
        }
        EXPECT_TRUE(declared) << "unexpected " << logLevelName(record.level)
                              << " line: " << record.tag << ": " << record.message;
    }
    log_.reset();
}

void EngineTest::stepFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) {
        Director::getInstance()->step(dt);
    }
}

Scene* EngineTest::runEmptyScene() {
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    return scene;
}

// Checked only in TearDown, so it may be called before or after the line is logged.
void EngineTest::expectLogProblem(const std::string& text) {
    expectedProblems_.push_back(text);
}

}  // namespace engine::testing
