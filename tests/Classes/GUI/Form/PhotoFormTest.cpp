// The screenshot screen with the game's own content over a plain work screen: the picture saved
// to the album, shared and e-mailed as a real JPEG in the writable folder, and the saves that
// fail (no path from the host, a path outside the folder, a write that fails) hand nothing on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Common/Message.h"
#include "Common/SoundManage.h"
#include "GUI/Base/UIManager.h"
#include "GUI/Common/AlertDialog.h"
#include "GUI/Form/PhotoForm.h"
#include "GameSceneTestFixture.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Layer.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;
using engine::RefPtr;

// A JPEG begins with the bytes FF D8 FF. A missing or short file gives a gcount() below 3, which
// ends the check before file_size() could throw. The bytes are unsigned because a signed char
// would not compare equal to 0xFF. The size limit refuses a file with little more than a header.
bool isJpeg(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[3] = {};
    in.read(reinterpret_cast<char*>(head), 3);
    return in.gcount() == 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF &&
           fs::file_size(file) > 100;
}

// Shows the photo form directly over one plain form, without the game scene. The Java host is
// scripted, and its recorded calls tell what the form handed on.
class PhotoFormTest : public GameSceneTestFixture {
  protected:
    void SetUp() override {
        GameSceneTestFixture::SetUp();
        useGameContent();
        SoundManage::getInstance()->setSoundOn(false);
        answerHost("hasNaiveAd", "()Z", engine::JavaValue(false));
        // The signature "(Ljava/lang/String;)V" stands for one string argument and no result: both
        // methods are given the path of the picture.
        for (const char* method : {"flushCameraEnviroment", "sendEmail"}) {
            answerHost(method, "(Ljava/lang/String;)V");
        }
        answerHost("share", "()V");
        answerHost("checkCanSaveImg", "()Z", engine::JavaValue(true));
        // The work screen: a form holding one coloured layer.
        screen_ = TestForm::create(WINDOW_ID_HALL);
        // An opaque colour gives the screenshot something to picture.
        screen_->addChild(engine::LayerColor::create(engine::Color4B(200, 60, 90, 255)));
        scene()->addChild(screen_.get());
        writable_ = engine::FileUtils::getInstance()->getWritablePath();
    }
    // The fixture's own reference to the screen is dropped before the base class tears the rest
    // down.
    void TearDown() override {
        screen_ = nullptr;
        // The writable folder lives as long as the test program.
        for (const char* made :
             {"capture-0001.jpg", "capture-0002.jpg", "capture-0003.jpg", "taken.jpg"}) {
            // remove_all() accepts a name that does not exist, so tests that made none of these
            // pass through, and it also removes "taken.jpg" when that is a folder.
            fs::remove_all(fs::path(writable_) / made);
        }
        GameSceneTestFixture::TearDown();
    }

    PhotoForm* openPhoto() {
        PhotoForm* photo = engine::initAndAutorelease(new PhotoForm());
        EXPECT_NE(photo, nullptr);
        // The target is named before show(), since the form needs to know which window to picture
        // when it opens.
        photo->setTargetWindow(WINDOW_ID_HALL);
        photo->show();
        stepSeconds(1.2f);  // its opening animation and the flash
        return photo;
    }
    static void tap(engine::Node* target) {
        const engine::Size& size = target->getContentSize();
        const engine::Vec2 centre =
            target->convertToWorldSpace({size.width / 2.0f, size.height / 2.0f});
        engine::InputInjector::touchDown(centre);
        engine::InputInjector::touchUp(centre);
    }
    void press(PhotoForm* photo, const char* button) {
        engine::Node* widget = engine::ui::findWidgetByName(photo->getRoot(), button);
        ASSERT_NE(widget, nullptr) << button;
        tap(widget);
        // The save runs in the frames after the tap, so the checks that follow a press find it
        // done.
        stepFrames(2);
    }
    static AlertDialog* openDialog() {
        return dynamic_cast<AlertDialog*>(UIManager::getInstance()->findForm(WINDOW_ID_ALERT));
    }
    // Searches from the newest call backwards. With no such call the result is an empty string,
    // which matches no saved path; a first argument that is not a string would throw.
    std::string lastArgument(const std::string& method) {
        for (auto call = host().calls().rbegin(); call != host().calls().rend(); ++call) {
            if (call->methodName == method && !call->arguments.empty()) {
                return std::get<std::string>(call->arguments.at(0));
            }
        }
        return {};
    }

    RefPtr<TestForm> screen_;
    std::string writable_;
};

TEST_F(PhotoFormTest, ThePictureIsSavedAsAJpegAndHandedToTheAlbumShareOrEmail) {
    // Every row has a file name of its own, so a picture left by an earlier row cannot satisfy the
    // check for this one. The album is told in all three rows; sharing and e-mail come on top of
    // it.
    const struct {
        const char* button;
        const char* file;
        const char* handedTo;  // besides the album
        bool savedMessage;
    } cases[] = {
        {"Btn_Photos", "capture-0001.jpg", "", true},
        {"Btn_Share", "capture-0002.jpg", "share", false},
        {"Btn_Email", "capture-0003.jpg", "sendEmail", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // The host gives a bare file name, and the picture is expected under that name in the
        // writable folder.
        answerHost("getCaptureImgPath", "()Ljava/lang/String;", engine::JavaValue(c.file));
        PhotoForm* photo = openPhoto();
        ASSERT_NE(photo->getPicture(), nullptr);
        // Forgets the calls made while the form opened, so the counts below belong to the press.
        host().clearCalls();
        press(photo, c.button);
        EXPECT_FALSE(photo->isSaving()) << "the save ends within the frame";
        const fs::path saved = fs::path(writable_) / c.file;
        ASSERT_TRUE(fs::exists(saved));
        EXPECT_TRUE(isJpeg(saved));
        EXPECT_EQ(lastArgument("flushCameraEnviroment"), saved.string());
        EXPECT_EQ(hostCallCount("share"), std::string(c.handedTo) == "share" ? 1u : 0u);
        EXPECT_EQ(hostCallCount("sendEmail"), std::string(c.handedTo) == "sendEmail" ? 1u : 0u);
        if (std::string(c.handedTo) == "sendEmail") {
            EXPECT_EQ(lastArgument("sendEmail"), saved.string());
        }
        AlertDialog* box = openDialog();
        // A box with another message counts as no saved message, and the null test comes first so
        // that getMsgID() is not called without a box.
        EXPECT_EQ(box != nullptr && box->getMsgID() == ALERT_MSG_PHOTO_SAVED, c.savedMessage);
        if (box != nullptr) {
            box->closeForm(nullptr);
        }
        photo->closeForm(nullptr);
        stepSeconds(1.0f);
        EXPECT_EQ(UIManager::getInstance()->findForm(WINDOW_ID_PHOTO), nullptr);
    }
}

TEST_F(PhotoFormTest, AFailedSaveShowsNoMessageAndHandsNothingOn) {
    // A folder already bears the file's name, so the path itself is acceptable and the failure
    // comes at the write.
    fs::create_directories(fs::path(writable_) / "taken.jpg");  // a folder: the write fails
    const struct {
        const char* name;
        const char* path;
        const char* logged;
    } cases[] = {
        {"no path", "", "the host gave no path"},
        {"outside the folder", "../outside.jpg", "outside the writable folder"},
        {"the write fails", "taken.jpg", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answerHost("getCaptureImgPath", "()Ljava/lang/String;", engine::JavaValue(c.path));
        PhotoForm* photo = openPhoto();
        host().clearCalls();
        // The log keeps growing over the rows, so the lines of this row are found as a difference.
        const size_t problemsBefore = log_.problemCount();
        for (const char* button : {"Btn_Photos", "Btn_Share", "Btn_Email"}) {
            press(photo, button);
            EXPECT_FALSE(photo->isSaving());
        }
        // Gives a handover that comes late the chance to show before the calls are counted.
        stepFrames(3);
        const size_t logged = log_.problemCount() - problemsBefore;
        EXPECT_GE(logged, 3u) << "one line a press";
        // The fixture is told of these lines, so that the failures provoked on purpose count as
        // expected.
        expectedProblems_ += logged;
        // An empty text means that the wording is not checked: for the failed write the number of
        // lines has to do.
        if (*c.logged != '\0') {
            EXPECT_TRUE(log_.contains(c.logged));
        }
        for (const char* method : {"flushCameraEnviroment", "share", "sendEmail"}) {
            EXPECT_EQ(hostCallCount(method), 0u) << method;
        }
        EXPECT_EQ(openDialog(), nullptr) << "no saved message";
        EXPECT_FALSE(fs::exists(fs::path(writable_).parent_path() / "outside.jpg"));
        photo->closeForm(nullptr);
        stepSeconds(1.0f);
    }
}

}  // namespace
}  // namespace game::test
