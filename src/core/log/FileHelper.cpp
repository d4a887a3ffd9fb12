/*
 * Reads, writes, copies and deletes whole text files, and makes or removes the folders that hold
 * them. The overloads with an extension, or with a folder and a name, only build the path and hand
 * it to the form that takes a full path. Reading decodes by the byte-order mark, and copying is a
 * read followed by a write, so a copy holds the decoded text without its mark, not the source's
 * exact bytes.
 */
#include "core/log/FileHelper.h"

#include <filesystem>

#include "engine/base/Utf16.h"
#include "engine/resource/Files.h"

namespace marlune {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigMark = "\xFE\xFF";

std::string Join(const std::string& folder, const std::string& name, const std::string& extension) {
    return folder + "/" + name + extension;
}

// Joins the bytes in pairs: 41 00 in little-endian order and 00 41 in big-endian order both give
// the unit 0x0041, "A". A single byte left at the end is ignored.
std::string Utf16ToUtf8(std::string_view bytes, bool isBigEndian) {
    std::u16string units;
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
        // As a signed char, a byte from 0x80 up would be negative and spoil the upper bits of the
        // unit.
        const auto high = static_cast<unsigned char>(bytes[isBigEndian ? at : at + 1]);
        const auto low = static_cast<unsigned char>(bytes[isBigEndian ? at + 1 : at]);
        units += static_cast<char16_t>(high << 8 | low);
    }
    return FromUtf16(units);
}

std::string DecodeByMark(std::string bytes) {
    if (bytes.starts_with(kUtf8Mark)) {
        return bytes.substr(kUtf8Mark.size());
    }
    if (bytes.starts_with(kUtf16LittleMark) || bytes.starts_with(kUtf16BigMark)) {
        // Both UTF-16 marks are two bytes long, so one size serves for either.
        return Utf16ToUtf8(std::string_view(bytes).substr(kUtf16BigMark.size()), bytes.starts_with(kUtf16BigMark));
    }
    return bytes;
}

}  // namespace

void FileHelper::CreateDirectory(Text path, bool isfilePath) {
    const fs::path folder = fs::path(path).parent_path();
    // A bare file name has an empty parent, and so no folder to make. A failure to make one
    // throws.
    if (isfilePath && !folder.empty()) {
        fs::create_directories(folder);
    }
}

void FileHelper::DeleteDirectory(Text path, bool isfilePath, bool isDelFile) {
    if (!isfilePath) {
        return;
    }
    const fs::path folder = fs::path(path).parent_path();
    std::error_code ignored;
    if (isDelFile) {
        // Takes all that lies beneath the folder, subfolders included, not just the file at
        // `path`.
        fs::remove_all(folder, ignored);
    } else {
        // A folder that still holds something makes this fail, and the error code keeps the
        // failure from throwing.
        fs::remove(folder, ignored);
    }
}

void FileHelper::CreateFile(Text filePath) {
    if (!fs::exists(filePath)) {
        WriteFile("", filePath);
    }
}

void FileHelper::WriteFile(Text data, Text filePath) {
    // Without the qualifier this would call itself, with the arguments swapped each time, and
    // never end.
    marlune::WriteFile(filePath, data);
}

void FileHelper::WriteFile(Text data, Text path, Text extension) {
    WriteFile(data, path + extension);
}

void FileHelper::WriteFile(Text data, Text dirPath, Text fileName, Text extension) {
    WriteFile(data, Join(dirPath, fileName, extension));
}

std::optional<std::string> FileHelper::ReadFile(Text filePath) {
    return ReadFile(filePath, kMaxFileSize);
}

std::optional<std::string> FileHelper::ReadFile(Text filePath, std::uintmax_t largest) {
    std::optional<std::string> bytes = ReadIntactFile(filePath, largest);
    if (!bytes) {
        return std::nullopt;
    }
    return DecodeByMark(std::move(*bytes));
}

std::optional<std::string> FileHelper::ReadFile(Text path, Text extension) {
    return ReadFile(path + extension);
}

std::optional<std::string> FileHelper::ReadFile(Text dirPath, Text fileName, Text extension) {
    return ReadFile(Join(dirPath, fileName, extension));
}

void FileHelper::CopyDataToFile(MaybeText data, Text destFilePath) {
    // Empty text still counts as data and leaves an empty file; only an absent value skips the
    // write.
    if (data) {
        WriteFile(*data, destFilePath);
    }
}

void FileHelper::CopyDataToFile(MaybeText data, Text destPath, Text extension) {
    CopyDataToFile(data, destPath + extension);
}

void FileHelper::CopyDataToFile(MaybeText data, Text destDirPath, Text destFileName, Text extension) {
    CopyDataToFile(data, Join(destDirPath, destFileName, extension));
}

void FileHelper::CopyFile(Text sourceFilePath, Text destFilePath) {
    // The source is read under the default limit, kMaxFileSize.
    CopyDataToFile(ReadFile(sourceFilePath), destFilePath);
}

void FileHelper::CopyFile(Text sourcePath, Text destPath, Text extension) {
    CopyFile(sourcePath + extension, destPath + extension);
}

void FileHelper::CopyFile(Text sourceDirPath, Text sourceFileName, Text destDirPath, Text destFileName,
                          Text extension) {
    CopyFile(Join(sourceDirPath, sourceFileName, extension), Join(destDirPath, destFileName, extension));
}

void FileHelper::DeleteFile(Text filePath) {
    // A folder or a missing path fails this test; without it, fs::remove would also take an empty
    // folder.
    if (fs::is_regular_file(filePath)) {
        fs::remove(filePath);
    }
}

void FileHelper::DeleteFile(Text path, Text extension) {
    DeleteFile(path + extension);
}

void FileHelper::DeleteFile(Text dirpath, Text fileName, Text extension) {
    DeleteFile(Join(dirpath, fileName, extension));
}

}  // namespace marlune
