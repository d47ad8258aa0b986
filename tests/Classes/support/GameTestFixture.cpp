// A clean engine and game for each test.
#include "GameTestFixture.h"

#include <filesystem>

#include "Common/JsonReader.h"
#include "Common/MessageList.h"
#include "Common/Permission.h"
#include "Common/Player.h"
#include "Common/SoundManage.h"
#include "Entity/AniList.h"
#include "Entity/ItemList.h"
#include "Entity/PathList.h"
#include "Entity/SoundList.h"
#include "GUI/Base/UIManager.h"
#include "SDK/VexoNative.h"
#include "SDK/VexoSDK.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/ReleasePool.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"

namespace game::test {

// Gives each test an engine and game with nothing left over from the one before, and checks on the
// way out that it logged exactly the warnings it announced. Set-up and teardown reset the same
// singletons, so a test also starts clean after code that ran outside the fixture. Content lives
// in a scratch folder that serves as the resource root, and the helpers write, change or copy
// files there. Derived fixtures build on this set-up and must take down their own parts before
// calling this teardown.
void GameTestFixture::SetUp() {
    resetDirector();
    folder_ = std::make_unique<velunor::test::ScratchFolder>();
    engine::FileUtils::getInstance()->reset();
    // Set after the reset, which would otherwise discard the new root.
    engine::FileUtils::getInstance()->setResourceRoot(folder_->path());
    // The test environment keeps the store in a scratch writable folder of this process.
    engine::KeyValueStore::getInstance()->reset();
    engine::KeyValueStore::getInstance()->deleteStore();
    engine::AudioEngine::getInstance()->reset();
    engine::NotificationCenter::getInstance()->reset();
    resetGameServices();
}

void GameTestFixture::TearDown() {
    // The counts must be equal, so an announced warning that never came fails the test just as an
    // extra one does. The check comes before the resets below, so lines logged by those do not
    // count, while those from a derived teardown do.
    if (log_.problemCount() != expectedProblems_) {
        std::string lines;
        for (const engine::LogRecord& record : log_.records()) {
            if (record.level >= engine::LogLevel::Warning) {
                lines += "\n  " + record.tag + ": " + record.message;
            }
        }
        // Not fatal, so the clean-up below still runs and the next test is not affected.
        ADD_FAILURE() << log_.problemCount() << " warning lines, " << expectedProblems_
                      << " expected:" << lines;
    }
    resetGameServices();
    engine::Director::getInstance()->reset();
    // Drained after the director has let go of its scene and before the remaining engine services
    // are reset, so destructors that run here still find those services.
    engine::ReleasePool::current().drain();
    engine::NotificationCenter::getInstance()->reset();
    engine::AudioEngine::getInstance()->reset();
    engine::KeyValueStore::getInstance()->reset();
    engine::FileUtils::getInstance()->reset();
    // Last, once nothing in the engine uses the folder as its root any more.
    folder_.reset();
}

void GameTestFixture::resetDirector() {
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    director->setValidationEnabled(true);
    director->setOpenGLView(engine::GLView::create("test"));
}

engine::RecordingAudioBackend& GameTestFixture::audioRecorder() {
    // The cast's result is dereferenced directly, so this may be called only while the engine's
    // backend is the recording one.
    return *dynamic_cast<engine::RecordingAudioBackend*>(
        engine::AudioEngine::getInstance()->getBackend());
}

void GameTestFixture::writeContent(const std::string& relativePath, const std::string& text) {
    folder_->write(relativePath, text);
}

void GameTestFixture::removeContent(const std::string& relativePath) {
    // A file that is already absent is no error here: remove then just returns false.
    std::filesystem::remove(folder_->file(relativePath));
}

std::string GameTestFixture::readContent(const std::string& relativePath) const {
    return folder_->read(relativePath);
}

void GameTestFixture::replaceInContent(const std::string& relativePath, const std::string& from,
                                       const std::string& to) {
    std::string text = readContent(relativePath);
    const size_t at = text.find(from);
    // Text that is not there fails the test and leaves the file as it was, so a content change
    // cannot turn the replacement into a silent no-op.
    ASSERT_NE(at, std::string::npos) << relativePath << ": " << from;
    // Only the first occurrence changes. To reach a later one, from must include enough of its
    // surroundings to be unique; an empty to deletes the text.
    text.replace(at, from.size(), to);
    writeContent(relativePath, text);
}

void GameTestFixture::copyGameContent(const std::string& relativePath) {
    const std::filesystem::path to = folder_->file(relativePath);
    // The copy does not create missing parent folders, so they are made first.
    std::filesystem::create_directories(to.parent_path());
    // The path may name a file or a whole folder. Files of the same name are overwritten, while
    // others already in the scratch folder stay.
    std::filesystem::copy(std::filesystem::path(VELUNOR_RES_DIR) / relativePath, to,
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
}

void GameTestFixture::resetGameServices() {
    SoundManage::destroyInstanceForTests();
    SoundList::destroyInstanceForTests();
    MessageList::destroyInstanceForTests();
    AniList::destroyInstanceForTests();
    ItemList::destroyInstanceForTests();
    PathList::destroyInstanceForTests();
    Player::destroyInstanceForTests();
    Permission::destroyInstanceForTests();
    UIManager::destroyInstanceForTests();
    VexoSDK::destroyInstanceForTests();
    vexo::native::resetForTests();
    // The reader is emptied but keeps its instance, unlike the singletons above, so that the next
    // test reads its own content files.
    JsonReader::getInstance()->purgeAll();
}

}  // namespace game::test
