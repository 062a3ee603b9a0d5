/*
 * Builds each folder name from the process id and a running counter, so parallel test processes
 * and several instances in one process stay apart.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed again with everything in it.

#include <unistd.h>

#include <filesystem>
#include <string>

namespace platform_test {

class TempDir {
public:
    TempDir() {
        static int counter = 0;
        _path = std::filesystem::temp_directory_path() /
                ("petapp_platform_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        // A crashed earlier process with the same id may have left files here.
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TempDir() {
        // With an error code, a failed removal does not throw from the destructor.
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string Path() const { return _path.string(); }
    std::string operator/(const std::string& name) const { return (_path / name).string(); }

private:
    std::filesystem::path _path;
};

}  // namespace platform_test
