#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

// A fresh directory under the system's temporary directory, removed with everything in
// it when the object goes.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // `relative` inside the directory, as a string.
    std::string file(std::string_view relative) const;
    // Writes `contents` to `relative` (creating parent directories); answers its path.
    std::string write(std::string_view relative, std::string_view contents) const;
    // Creates the directory `relative` (and its parents); answers its path.
    std::string makeDirectory(std::string_view relative) const;
    // The contents of `relative`; empty when it cannot be read.
    std::string read(std::string_view relative) const;

  private:
    std::filesystem::path path_;
};

// A test fixture with its own temporary directory.
class TempDirTest : public ::testing::Test {
  protected:
    TempDir temp;
};

// Makes `directory` the process's current directory for the object's lifetime.
class CurrentDirectoryGuard {
  public:
    explicit CurrentDirectoryGuard(const std::filesystem::path& directory);
    ~CurrentDirectoryGuard();
    CurrentDirectoryGuard(const CurrentDirectoryGuard&) = delete;
    CurrentDirectoryGuard& operator=(const CurrentDirectoryGuard&) = delete;

  private:
    std::filesystem::path previous_;
};
