#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Files and folders of the project, for the editor's tools. Paths may be absolute or relative to the current folder,
/// which is the project folder while the editor runs; the folder paths below end in "/". Failures other than a
/// missing file throw `std::filesystem::filesystem_error` or `std::runtime_error`.
namespace IO {

/// The current folder.
std::string GetCurPath();
/// "Assets/" in the current folder.
std::string GetAssPath();
/// `GetAssPath()`, or the empty text where there is no such folder.
std::string GetMainPath();
std::string GetPsPath();
/// The toolkit's extension sources.
std::string GetExtPath();
/// The editor's templates and the generators' cache copies.
std::string GetDataPath();

bool IsDirExists(const std::string& path);
bool IsFileExists(const std::string& path);
/// The folder's direct subfolders, as paths that begin with `path`, in name order.
std::vector<std::string> GetDirs(const std::string& path);
/// The folder's own files, in name order.
std::vector<std::string> GetFiles(const std::string& path);
/// Every file in the folder and below it whose extension, dot included, is one of `exts`, in path order.
std::vector<std::string> GetFiles(const std::string& path, std::span<const std::string> exts);

void CrtDir(const std::string& path);
/// Creates the folder unless it exists.
void CheckCrtDir(const std::string& path);
/// Creates or replaces the file with `data` as its whole text.
void CrtFile(const std::string& path, std::string_view data);
/// The file's whole text; empty when the file does not exist.
std::string ReadFile(const std::string& path);
/// Replaces every match of `regex` in the file's text (a missing file reads empty) and writes the result back.
void FileReplaceStrings(const std::string& path, const std::string& regex, std::string_view replace);
/// In the project file `path`, replaces `name`, a colon and the rest of every line that holds them with `line`.
/// `name` is a pattern: it is not escaped.
void SetMetaLine(std::string_view path, std::string_view name, std::string_view line);

}  // namespace IO
