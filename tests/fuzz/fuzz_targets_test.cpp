// The fuzz targets' entries in the normal test run: every seed of every
// target, and every input a fuzzer found a fault with, goes through the same
// entry as under libFuzzer; a broken check fails the test (a crash or a
// sanitizer report ends it, as it would end the fuzzer).
#include "fuzz_targets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace clay {
namespace {
namespace fs = std::filesystem;

std::vector<std::uint8_t> bytesOfFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> bytesOfText(std::string_view text) {
    return {text.begin(), text.end()};
}

class FuzzEntry : public ::testing::Test {
protected:
    void SetUp() override {
        fuzz::setFaultHandler([this](const std::string& fault) { faults.push_back(fault); });
    }
    void TearDown() override { fuzz::setFaultHandler({}); }

    // The faults of one input through the named target.
    std::vector<std::string> run(const std::string& target,
                                 const std::vector<std::uint8_t>& input) {
        faults.clear();
        const fuzz::Target* found = fuzz::findTarget(target);
        if (!found) return {"no target " + target};
        found->entry(input);
        return faults;
    }

    testing::ScopedDataFolder data;
    std::vector<std::string> faults;
};

TEST_F(FuzzEntry, EverySeedFolderBelongsToATarget) {
    for (const auto& folder :
         fs::directory_iterator(fs::path(CLAYSPIN_SOURCE_DIR) / "fuzz" / "corpus"))
        EXPECT_NE(fuzz::findTarget(folder.path().filename().string()), nullptr)
            << folder.path() << " names no fuzz target";
}

TEST_F(FuzzEntry, EverySeedOfEveryTargetRunsWithoutAFault) {
    for (const fuzz::Target& target : fuzz::targets()) {
        const fs::path folder = fs::path(CLAYSPIN_SOURCE_DIR) / "fuzz" / "corpus" / target.name;
        ASSERT_TRUE(fs::is_directory(folder)) << target.name << " has no seeds";
        int seeds = 0;
        for (const auto& file : fs::directory_iterator(folder)) {
            ++seeds;
            for (const auto& fault : run(target.name, bytesOfFile(file.path())))
                ADD_FAILURE() << file.path() << ": " << fault;
        }
        EXPECT_GT(seeds, 0) << target.name << " has no seeds";
    }
}

// What the fuzzers found, each input through the entry that found it.
TEST_F(FuzzEntry, InputsThatFoundFaultsRunWithoutOne) {
    const struct {
        const char* target;
        std::string input;
    } cases[] = {
        // A custom timer's date long before 1601: "now - last" passed the 64-bit range
        // (undefined; in practice it wrapped, and the timer never fired again).
        {"stored_record", "\x03{\"lastDayOpen\":-9223372036854775808}"},
    };
    for (const auto& c : cases)
        for (const auto& fault : run(c.target, bytesOfText(c.input)))
            ADD_FAILURE() << c.target << ": " << fault;
}

}  // namespace
}  // namespace clay
