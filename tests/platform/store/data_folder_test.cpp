/*
 * Checks how the data folder is chosen, created and guarded, using real files and symbolic links
 * in temporary folders. The folder is state shared by the whole process, so tests that call set()
 * themselves end with clear(), and the last one leaves that to a scoped helper. Stored paths are
 * then resolved against the folder, following links, and refused when they end up outside it.
 */
#include "platform/store/data_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/core/log.h"
#include "support/temp_folder.h"

namespace clay {
namespace {

namespace fs = std::filesystem;
using testing::ScopedDataFolder;
using testing::TempFolder;

TEST(DataFolder, SetCreatesTheFolderAndHoldsItResolved) {
    TempFolder temp;
    fs::create_directory(temp / "real");
    fs::create_directory_symlink(temp / "real", temp / "link");
    // Goes in through the link, with two levels still to be made and a trailing slash. The path
    // held must name the real folder and end in the 'a' of "data", without the slash.
    ASSERT_TRUE(DataFolder::set(temp / "link" / "nested" / "data/"));
    EXPECT_TRUE(fs::is_directory(temp / "real" / "nested" / "data"));
    EXPECT_EQ(DataFolder::path(), temp / "real" / "nested" / "data");
    EXPECT_EQ(DataFolder::path().string().back(), 'a');
    DataFolder::clear();
}

TEST(DataFolder, DefaultIsTheUserPreferenceFolderOfTheGame) {
    TempFolder temp;
    const char* previous = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string saved = previous ? previous : "";
    ::setenv("XDG_DATA_HOME", temp.path().c_str(), 1);
    const fs::path folder = DataFolder::defaultPath();
    // Restored before the checks. A variable that was unset is unset again, since an empty one is
    // not the same thing.
    if (previous) {
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
    EXPECT_EQ(folder, temp / "clayspin" / "clayspin");
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST(DataFolder, SetReportsAFolderThatCannotBeMade) {
    TempFolder temp;
    // A regular file as the parent makes creation fail for every user, root included, which
    // permissions would not.
    std::ofstream(temp / "file") << "x";
    log::LogCapture capture;
    EXPECT_FALSE(DataFolder::set(temp / "file" / "data"));
    EXPECT_TRUE(capture.contains("cannot be created"));
    DataFolder::clear();
}

TEST(DataFolder, ResolveKeepsStoredPathsInsideTheFolder) {
    ScopedDataFolder data;
    TempFolder outside;
    const fs::path& root = data.path();
    fs::create_directory(root / "photos");
    std::ofstream(root / "photos" / "Prev_0.jpg") << "jpeg";
    std::ofstream(outside / "secret") << "no";
    fs::create_directory_symlink(outside.path(), root / "escape");
    fs::create_symlink(outside / "secret", root / "secret-link");
    fs::create_symlink(root / "photos" / "Prev_0.jpg", root / "inner-link");
    fs::create_symlink(outside / "missing", root / "dangling");
    // A sibling whose name starts with the folder's name is not inside it.
    const fs::path sibling = root.string() + "-other";

    // Relative paths start at the folder: "photos/../../x" climbs to the folder and then above it,
    // so it is refused. Parts that don't exist yet are fine, as in "new/deeper/file", but the
    // folder itself doesn't count as inside.
    const struct {
        fs::path path;
        bool inside;
        fs::path resolved;
    } cases[] = {
        {root / "Prev_1.jpg", true, root / "Prev_1.jpg"},
        {"Prev_1.jpg", true, root / "Prev_1.jpg"},
        {root / "photos" / "Prev_0.jpg", true, root / "photos" / "Prev_0.jpg"},
        {root / "photos" / ".." / "Prev_2.jpg", true, root / "Prev_2.jpg"},
        {root / "new" / "deeper" / "file", true, root / "new" / "deeper" / "file"},
        {root / "inner-link", true, root / "photos" / "Prev_0.jpg"},
        {root / ".." / "x", false, {}},
        {"../x", false, {}},
        {"photos/../../x", false, {}},
        {root / "missing" / ".." / ".." / "x", false, {}},
        {outside / "secret", false, {}},
        {"/etc/passwd", false, {}},
        {root, false, {}},
        {root / ".", false, {}},
        {sibling / "file", false, {}},
        {root / "escape" / "secret", false, {}},
        {root / "escape" / "new-file", false, {}},
        {root / "secret-link", false, {}},
        {root / "dangling", false, {}},
        {root / "dangling" / "below", false, {}},
        {"", false, {}},
    };
    for (const auto& c : cases) {
        auto resolved = DataFolder::resolve(c.path);
        EXPECT_EQ(resolved.ok(), c.inside) << c.path << " " << resolved.error();
        // Reads the result only when there is one; a mismatch has already been reported above.
        if (resolved && c.inside) {
            EXPECT_EQ(*resolved, c.resolved) << c.path;
        }
        // contains() has to agree with resolve() on every row.
        EXPECT_EQ(DataFolder::contains(c.path), c.inside) << c.path;
    }
}

}  // namespace
}  // namespace clay
