// The video report under its JNI name: a null Java string arrives as empty text.
#include <gtest/gtest.h>

#include <jni.h>

#include "Common/NotificationNames.h"
#include "FormTestFixture.h"

extern "C" JNIEXPORT void JNICALL Java_org_velunor_AppActivity_watchVideoComplete(JNIEnv* env,
                                                                                  jclass type,
                                                                                  jint result,
                                                                                  jstring key);

namespace game::test {
namespace {

using VexoNativeJniTest = FormTestFixture;

TEST_F(VexoNativeJniTest, TheJniEntryPointHandsANullKeyOverAsEmptyText) {
    auto posts = recordPosts(NOTIFY_FINISH_WATCH_VIDEO);
    // A null string is never read through the environment.
    Java_org_velunor_AppActivity_watchVideoComplete(nullptr, nullptr, 0, nullptr);
    EXPECT_TRUE(posts->empty());
    stepFrames(1);
    EXPECT_EQ(*posts, std::vector<std::string>{""});
}

}  // namespace
}  // namespace game::test
