/*
 * Tests output paths ahead of the run and writes pictures and plain text, turning a failure into
 * one logged error and a false answer. Both writers log through reportOutputFailure themselves, so
 * a caller that gets false need not log again. A path that passes outputPathProblem can still fail
 * when it is written, for example on permissions.
 */
#include "platform/app/output_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/codec/png.h"
#include "platform/core/image.h"
#include "platform/core/log.h"
#include "platform/store/files.h"

namespace clay::app {
namespace fs = std::filesystem;

std::string outputPathProblem(const std::string& path) {
    if (path.empty()) return "no file name was given";
    std::error_code error;
    // With an error code is_directory does not throw; a path that cannot be looked up just counts
    // as no folder.
    if (fs::is_directory(path, error)) return "it is a folder";
    const fs::path folder = fs::path(path).parent_path();
    // A bare "shot.png" has no parent path and means the current folder, so there is nothing to
    // test.
    if (!folder.empty() && !fs::is_directory(folder, error))
        return "the folder '" + folder.string() + "' does not exist";
    return "";
}

void reportOutputFailure(std::string_view what, const std::string& path, std::string_view why) {
    log::error("The " + std::string(what) + " '" + path +
               "' could not be written: " + std::string(why));
}

bool writeScreenshot(const std::string& path, const Image& frame) {
    // Encoding comes first, so a frame that cannot be encoded leaves an existing file untouched.
    const auto png = png::encode(frame);
    if (!png) {
        reportOutputFailure("screenshot", path, png.error());
        return false;
    }
    if (const auto written = files::writeAtomic(path, *png); !written) {
        reportOutputFailure("screenshot", path, written.error());
        return false;
    }
    return true;
}

bool writeStraight(std::string_view what, const std::string& path, std::string_view text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        reportOutputFailure(what, path, std::strerror(errno));
        return false;
    }
    size_t done = 0;
    while (done < text.size()) {
        // write may take fewer bytes than offered, so each round goes on from done.
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A result of 0 is a failure too, or the loop could spin without progress.
        if (n <= 0) {
            reportOutputFailure(what, path, n < 0 ? std::strerror(errno) : "nothing was written");
            ::close(fd);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    // Some file systems report a delayed write error only at close.
    if (::close(fd) != 0) {
        reportOutputFailure(what, path, std::strerror(errno));
        return false;
    }
    return true;
}

}  // namespace clay::app
