// Stands in for the JNI bridge test when the build found no JDK: the test shows as skipped.
#include <gtest/gtest.h>

TEST(JniJavaBridgeTest, NeedsAJdk) {
    GTEST_SKIP() << "JNI bridge not built or tested: no JDK (javac, jni.h, libjvm) was found when "
                    "configuring; install openjdk-17-jdk-headless through scripts/setup.sh";
}
