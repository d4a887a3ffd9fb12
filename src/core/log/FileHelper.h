// Whole UTF-8 text files. A file is named by its path, by a path and an extension (with its dot), or by a folder, a
// name and an extension. Writing makes the folder if need be, and throws when it cannot. Safe on any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace marlune {

class FileHelper {
public:
    using Text = const std::string&;
    using MaybeText = const std::optional<std::string>&;

    // Both work on the folder that holds the file at `path`, and do nothing unless isfilePath is set.
    static void CreateDirectory(Text path, bool isfilePath);
    // A folder with files in it goes only with isDelFile. Failures are ignored.
    static void DeleteDirectory(Text path, bool isfilePath, bool isDelFile);

    // Leaves an existing file as it is.
    static void CreateFile(Text filePath);

    static void WriteFile(Text data, Text filePath);
    static void WriteFile(Text data, Text path, Text extension);
    static void WriteFile(Text data, Text dirPath, Text fileName, Text extension);

    // Nothing for a missing file, nor, after the damaged-file line, for a damaged one: among them one of more than
    // `largest` bytes, or than any of the game's files. A byte-order mark is honoured and dropped.
    static std::optional<std::string> ReadFile(Text filePath);
    static std::optional<std::string> ReadFile(Text filePath, std::uintmax_t largest);
    static std::optional<std::string> ReadFile(Text path, Text extension);
    static std::optional<std::string> ReadFile(Text dirPath, Text fileName, Text extension);

    // Without data, or without a source file, the destination is left alone.
    static void CopyDataToFile(MaybeText data, Text destFilePath);
    static void CopyDataToFile(MaybeText data, Text destPath, Text extension);
    static void CopyDataToFile(MaybeText data, Text destDirPath, Text destFileName, Text extension);
    static void CopyFile(Text sourceFilePath, Text destFilePath);
    static void CopyFile(Text sourcePath, Text destPath, Text extension);
    static void CopyFile(Text sourceDirPath, Text sourceFileName, Text destDirPath, Text destFileName, Text extension);

    static void DeleteFile(Text filePath);
    static void DeleteFile(Text path, Text extension);
    static void DeleteFile(Text dirpath, Text fileName, Text extension);
};

}  // namespace marlune
