// Search paths, resolution and its cache, whole-file reads, and refusal of paths that escape.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/ScratchFolder.h"

namespace engine {
namespace {

using velunor::test::ScratchFolder;

// FileUtils is one shared object, so the fixture resets it around each test and puts back the
// writable path. Files may be reached in root and writable; outside is never handed to FileUtils
// and holds what must stay out of reach.
class FileUtilsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        files->reset();
        previousWritable_ = files->getWritablePath();
        // The same name in two folders with different texts lets a test tell which search path
        // won. only.txt and top.txt each exist in a single place, to show a lookup falling through
        // to later paths.
        root.write("res/a.txt", "res a");
        root.write("res/Minigames/a.txt", "minigames a");
        root.write("res/only.txt", "res only");
        root.write("top.txt", "top");
        files->setResourceRoot(root.path());
        files->setWritablePath(writable.path());
    }
    void TearDown() override {
        files->setWritablePath(previousWritable_);
        files->reset();
        // A test that provokes warnings or errors on purpose has to clear the capture before it
        // ends, or this check fails it.
        EXPECT_EQ(capture.problemCount(), 0u) << "unexpected warning or error";
    }

    FileUtils* files = FileUtils::getInstance();
    ScratchFolder root;
    ScratchFolder writable;
    ScratchFolder outside;
    ScopedLogCapture capture;

  private:
    std::string previousWritable_;
};

// The later front insert is searched first, so a.txt comes from Minigames. only.txt is not there
// and falls through to res, and top.txt is found only in the root.
TEST_F(FileUtilsTest, FrontInsertedPathsAreSearchedFirstAndTheRootLast) {
    files->addSearchPath("res", true);
    files->addSearchPath("res/Minigames", true);
    EXPECT_EQ(files->getSearchPaths(), (std::vector<std::string>{"res/Minigames", "res", ""}));
    EXPECT_EQ(files->fullPathForFilename("a.txt"), root.file("res/Minigames/a.txt"));
    EXPECT_EQ(files->fullPathForFilename("only.txt"), root.file("res/only.txt"));
    EXPECT_EQ(files->fullPathForFilename("top.txt"), root.file("top.txt"));
    // The result comes back normalized, without the "./" and the doubled slash.
    EXPECT_EQ(files->fullPathForFilename("./res//only.txt"), root.file("res/only.txt"));
    EXPECT_EQ(files->fullPathForFilename("nowhere.txt"), "");
}

TEST_F(FileUtilsTest, BackInsertedAndRepeatedPathsKeepTheirPlace) {
    files->addSearchPath("res/Minigames");
    files->addSearchPath("res", true);
    // This path is already listed, so the call neither moves it to the front nor adds it twice,
    // whatever the flag says. res therefore still comes before it and supplies a.txt.
    files->addSearchPath("res/Minigames", true);
    EXPECT_EQ(files->getSearchPaths(), (std::vector<std::string>{"res", "", "res/Minigames"}));
    EXPECT_EQ(files->fullPathForFilename("a.txt"), root.file("res/a.txt"));
}

TEST_F(FileUtilsTest, AMissIsNotRememberedAndAFoundPathIsForgottenWhenPathsChange) {
    files->addSearchPath("res", true);
    EXPECT_EQ(files->fullPathForFilename("late.txt"), "");
    root.write("res/late.txt", "late");
    // The miss above must not have been cached, since nothing tells FileUtils that the file now
    // exists.
    EXPECT_EQ(files->fullPathForFilename("late.txt"), root.file("res/late.txt"));

    // This lookup puts the res copy in the cache. Adding a search path has to drop that entry, or
    // the next lookup would still return it instead of the Minigames copy.
    EXPECT_EQ(files->fullPathForFilename("a.txt"), root.file("res/a.txt"));
    files->addSearchPath("res/Minigames", true);
    EXPECT_EQ(files->fullPathForFilename("a.txt"), root.file("res/Minigames/a.txt"));

    ScratchFolder otherRoot;
    otherRoot.write("res/Minigames/a.txt", "other");
    // A new root also drops cached results but keeps the search paths: a.txt is now found through
    // res/Minigames under the other root.
    files->setResourceRoot(otherRoot.path());
    EXPECT_EQ(files->fullPathForFilename("a.txt"), otherRoot.file("res/Minigames/a.txt"));
}

TEST_F(FileUtilsTest, AFileRemovedAfterBeingFoundIsLookedUpAgain) {
    files->addSearchPath("res", true);
    files->addSearchPath("res/Minigames", true);
    EXPECT_EQ(files->fullPathForFilename("a.txt"), root.file("res/Minigames/a.txt"));
    // The file is deleted without FileUtils being told, so a cached path has to be checked on disk
    // before it is returned. The lookup then starts over and finds the copy in res.
    std::filesystem::remove(root.file("res/Minigames/a.txt"));
    EXPECT_EQ(files->fullPathForFilename("a.txt"), root.file("res/a.txt"));
    EXPECT_EQ(files->getStringFromFile("a.txt"), "res a");
}

TEST_F(FileUtilsTest, ReadsWholeFilesAsTextAndBytes) {
    // The length is given because the data holds NUL bytes. Built from the bare literal, the
    // string would stop after 8 bytes instead of 11.
    const std::string binary("\x89PNG\r\n\x1a\n\0\0\xff", 11);
    root.write("res/image.png", binary);
    root.write("res/empty.txt", "");
    files->addSearchPath("res", true);
    EXPECT_EQ(files->getStringFromFile("image.png"), binary);
    const std::vector<uint8_t> bytes = files->getDataFromFile("image.png");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), binary);
    EXPECT_EQ(files->getStringFromFile("empty.txt"), "");
    EXPECT_TRUE(files->isFileExist("empty.txt"));
    EXPECT_FALSE(files->isFileExist("res")) << "a folder is not a file";
    EXPECT_EQ(capture.problemCount(), 0u);
}

TEST_F(FileUtilsTest, AMissingFileReadsEmptyWithOneLine) {
    EXPECT_EQ(files->getStringFromFile("config/missing.json"), "");
    EXPECT_TRUE(files->getDataFromFile("config/missing.json").empty());
    // Each of the two reads logs its own warning, so a repeated miss is reported again.
    EXPECT_EQ(capture.count("\"config/missing.json\": not found", LogLevel::Warning), 2u);
    EXPECT_FALSE(files->isFileExist("config/missing.json"));
    EXPECT_EQ(capture.problemCount(), 2u) << "an existence check is silent";
    capture.clear();
}

TEST_F(FileUtilsTest, NamesThatLeaveTheAllowedFoldersAreRefusedWithOneLine) {
    const std::string secret = outside.write("secret.txt", "secret");
    // Cut at its NUL byte, the last name in the list below would be exactly this existing file.
    // The explicit length 19 keeps the bytes after the NUL, so the test shows that the whole name
    // is judged.
    root.write("res/inside.txt", "inside");
    files->addSearchPath("res", true);
    const std::string escapeToOutside =
        "../" + std::filesystem::path(outside.path()).filename().string() + "/secret.txt";
    // A name may not climb above its starting folder, even where the result would stay in the
    // root: from res, "../top.txt" would reach the root's own top.txt and is still refused. In
    // "Minigames/../../top.txt" the depth goes 1, 0, -1, and the last step is the one that counts.
    const std::vector<std::string> refused = {
        "../top.txt",
        "Minigames/../../top.txt",
        escapeToOutside,
        "res/../../../../../../../../etc/passwd",
        secret,
        root.path() + "/../" + std::filesystem::path(outside.path()).filename().string() +
            "/secret.txt",
        "/etc/passwd",
        std::string("inside.txt\0/../../x", 19),
    };
    for (const std::string& name : refused) {
        SCOPED_TRACE(name);
        capture.clear();
        EXPECT_EQ(files->fullPathForFilename(name), "");
        EXPECT_EQ(files->getStringFromFile(name), "");
        EXPECT_TRUE(files->getDataFromFile(name).empty());
        EXPECT_FALSE(files->isFileExist(name));
        // Each of the four calls above logs its own error, even though the name was just refused.
        EXPECT_EQ(capture.count("refused", LogLevel::Error), 4u);
        EXPECT_EQ(capture.problemCount(), 4u);
    }
    capture.clear();
}

TEST_F(FileUtilsTest, LinksThatLeadOutsideAreRefusedAndLinksThatStayInsideAreFollowed) {
    namespace fs = std::filesystem;
    const std::string secret = outside.write("secret.txt", "secret");
    const std::string picture = writable.write("pictures/shot.png", "png");
    // The link lies in res and its name has nothing suspicious, so it can be refused only by
    // following it to its real target.
    fs::create_symlink(secret, root.file("res/secret.txt"));
    fs::create_directory_symlink(outside.path(), root.file("res/elsewhere"));
    // A relative link is resolved from its own folder, so this one leads to top.txt in the root.
    // It is followed, although the same text given as a file name would be refused.
    fs::create_symlink("../top.txt", root.file("res/top-link.txt"));
    // This link leaves the resource root but ends in the writable folder, which is allowed too.
    fs::create_symlink(picture, root.file("res/shot-link.png"));
    files->addSearchPath("res", true);

    // The same two targets are tried by relative and by absolute name, so neither form gets around
    // the link check.
    const std::vector<std::string> refused = {"secret.txt", "elsewhere/secret.txt",
                                              root.file("res/secret.txt"),
                                              root.file("res/elsewhere/secret.txt")};
    for (const std::string& name : refused) {
        SCOPED_TRACE(name);
        capture.clear();
        EXPECT_EQ(files->getStringFromFile(name), "");
        EXPECT_FALSE(files->isFileExist(name));
        EXPECT_EQ(capture.count("leads outside the resource root and the writable folder, refused",
                                LogLevel::Error),
                  2u);
        EXPECT_EQ(capture.problemCount(), 2u);
    }
    capture.clear();
    EXPECT_EQ(files->getStringFromFile("top-link.txt"), "top");
    EXPECT_EQ(files->getStringFromFile("shot-link.png"), "png");

    // A file found once and then swapped for a link that leads out is refused as well.
    root.write("res/swapped.txt", "ours");
    // This read finds the file and may leave its path in the cache. The check on where a path
    // really leads must therefore run on later reads as well, not just on the first lookup.
    EXPECT_EQ(files->getStringFromFile("swapped.txt"), "ours");
    fs::remove(root.file("res/swapped.txt"));
    fs::create_symlink(secret, root.file("res/swapped.txt"));
    EXPECT_EQ(files->getStringFromFile("swapped.txt"), "");
    EXPECT_EQ(capture.count("leads outside", LogLevel::Error), 1u);
    capture.clear();
}

TEST_F(FileUtilsTest, NamesThatStayInsideAreAccepted) {
    files->addSearchPath("res", true);
    const std::string picture = writable.write("pictures/shot.png", "png");
    // The depth goes 1, 0 and never below its start, so this ".." is accepted and folded away.
    EXPECT_EQ(files->fullPathForFilename("Minigames/../only.txt"), root.file("res/only.txt"));
    EXPECT_EQ(files->fullPathForFilename(root.file("res/a.txt")), root.file("res/a.txt"));
    EXPECT_EQ(files->fullPathForFilename(root.path() + "/res/Minigames/../a.txt"),
              root.file("res/a.txt"));
    EXPECT_EQ(files->getStringFromFile(picture), "png");
    // A missing file under an allowed absolute path is a plain miss: nothing is logged, or
    // TearDown would fail.
    EXPECT_EQ(files->fullPathForFilename(root.file("res/none.txt")), "");
}

TEST_F(FileUtilsTest, SearchPathsThatLeaveTheRootAreRefused) {
    for (const std::string& path : {std::string("../elsewhere"), std::string("res/../../x"),
                                    outside.path(), std::string("/usr/share")}) {
        SCOPED_TRACE(path);
        capture.clear();
        files->addSearchPath(path, true);
        EXPECT_EQ(capture.count("refused", LogLevel::Error), 1u);
    }
    // A refused path leaves the list as it was.
    EXPECT_EQ(files->getSearchPaths(), (std::vector<std::string>{""}));
    capture.clear();
    // Absolute folders are accepted when they lie in the root or are the writable folder, and they
    // are kept in the list as given.
    files->addSearchPath(root.path() + "/res", true);
    files->addSearchPath(writable.path(), false);
    EXPECT_EQ(files->getSearchPaths(),
              (std::vector<std::string>{root.path() + "/res", "", writable.path()}));
    EXPECT_EQ(files->fullPathForFilename("only.txt"), root.file("res/only.txt"));
}

TEST_F(FileUtilsTest, TheWritableFolderEndsInASlashAndKeepsPathsInside) {
    files->setWritablePath(writable.path() + "//");
    EXPECT_EQ(files->getWritablePath(), writable.path() + "/");
    // The file need not exist: nothing has been written to pictures here. The path is only worked
    // out, so a caller can use it for a new file.
    EXPECT_EQ(files->resolveWritablePath("pictures/a.png"), writable.file("pictures/a.png"));
    EXPECT_EQ(files->resolveWritablePath(writable.file("b.png")), writable.file("b.png"));
    // The writable folder itself is refused as well, since it names no file inside.
    // "x/../../a.png" goes to depth 1, 0, -1 and so leaves the folder.
    for (const std::string& path : {std::string("../a.png"), std::string("x/../../a.png"),
                                    std::string("/tmp/a.png"), writable.path(), std::string()}) {
        SCOPED_TRACE(path);
        capture.clear();
        EXPECT_EQ(files->resolveWritablePath(path), "");
        EXPECT_EQ(capture.count("refused", LogLevel::Error), 1u);
    }
    capture.clear();
}

TEST_F(FileUtilsTest, ARootOrWritableFolderThatIsNotAbsoluteIsIgnored) {
    files->setResourceRoot("relative/root");
    files->setWritablePath("");
    EXPECT_EQ(capture.count("not an absolute folder", LogLevel::Error), 2u);
    // A rejected folder leaves the earlier setting in force.
    EXPECT_EQ(files->getResourceRoot(), root.path());
    EXPECT_EQ(files->getWritablePath(), writable.path() + "/");
    capture.clear();
}

}  // namespace
}  // namespace engine
