#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// One run of the source generators over a project folder. Generators read the project's files and say what files
/// should hold; nothing reaches the disk before `Commit`, so a run can also only report what is out of date.
///
/// Paths are relative to the project folder and use "/". File errors other than a missing file throw
/// `std::filesystem::filesystem_error` or `std::runtime_error`.
class Generation {
public:
    explicit Generation(std::filesystem::path project);

    const std::filesystem::path& Project() const { return project_; }

    /// The text set earlier in this run, else the file's; empty when the file does not exist.
    std::string Read(std::string_view path) const;
    bool Exists(std::string_view path) const;
    /// Sets the whole text of a file. When a path is set twice, the last text wins.
    void Write(std::string_view path, std::string text);
    /// A line for whoever runs the generators, such as the name of a generator that found its input changed.
    void Log(std::string line) { log_.push_back(std::move(line)); }

    const std::vector<std::string>& LogLines() const { return log_; }
    /// The files set in this run whose text differs from the disk, in the order they were first set.
    std::vector<std::string> Stale() const;
    /// Writes the stale files, creating their folders, and returns their paths. A file whose text would not change
    /// is not touched.
    std::vector<std::string> Commit();

private:
    struct Output {
        std::string path;
        std::string text;
    };

    std::string ReadDisk(std::string_view path) const;
    const Output* Find(std::string_view path) const;

    std::filesystem::path project_;
    std::vector<Output> outputs_;
    std::vector<std::string> log_;
};
