// Stands in for the test of libvelunor.so in a JVM when the build found no JDK: it shows as
// skipped.
#include <gtest/gtest.h>

TEST(VelunorLibraryTest, NeedsAJdk) {
    GTEST_SKIP() << "libvelunor.so not built or tested: no JDK (javac, jni.h, libjvm) was found "
                    "when configuring; install openjdk-17-jdk-headless through scripts/setup.sh";
}
