/*
 * Keeps the texts set during a run in memory and compares them with the disk on request. `Read`
 * and `Exists` look at those texts first, so a generator sees what an earlier one set; `Commit`
 * writes just what `Stale` lists.
 */
#include "Other/Editor/Generation.h"

#include <fstream>
#include <stdexcept>

#include "Other/Tools/IO.h"

Generation::Generation(std::filesystem::path project) : project_(std::move(project)) {}

std::string Generation::Read(std::string_view path) const {
    const Output* output = Find(path);
    return output ? output->text : ReadDisk(path);
}

bool Generation::Exists(std::string_view path) const {
    return Find(path) || std::filesystem::is_regular_file(project_ / path);
}

void Generation::Write(std::string_view path, std::string text) {
    // Replacing in place keeps one entry per path, so `Find` may stop at its first match, and the
    // order of first setting survives.
    for (Output& output : outputs_) {
        if (output.path == path) {
            output.text = std::move(text);
            return;
        }
    }
    outputs_.push_back({std::string(path), std::move(text)});
}

std::vector<std::string> Generation::Stale() const {
    std::vector<std::string> stale;
    for (const Output& output : outputs_) {
        // A missing file is stale even when its text would be empty.
        if (!std::filesystem::exists(project_ / output.path) || ReadDisk(output.path) != output.text) {
            stale.push_back(output.path);
        }
    }
    return stale;
}

std::vector<std::string> Generation::Commit() {
    std::vector<std::string> written = Stale();
    for (const std::string& path : written) {
        const std::filesystem::path file = project_ / path;
        std::filesystem::create_directories(file.parent_path());
        // Binary mode writes the line ends exactly as set.
        std::ofstream stream(file, std::ios::binary | std::ios::trunc);
        // `Find` cannot return null here, since `Stale` takes its paths from the same list.
        stream << Find(path)->text;
        // Flushing brings out errors of buffered writes; files written before the failure stay
        // changed.
        if (!stream.flush()) throw std::runtime_error("cannot write " + file.string());
    }
    return written;
}

std::string Generation::ReadDisk(std::string_view path) const { return IO::ReadFile((project_ / path).string()); }

const Generation::Output* Generation::Find(std::string_view path) const {
    for (const Output& output : outputs_) {
        if (output.path == path) return &output;
    }
    return nullptr;
}
