// Holds a data folder for this process alone, for as long as it lives. Two games or servers on one folder would each
// take the other's files for their own: a server could find the other's new database half-made and move it aside as
// damaged, and two games would write over each other's saves and keys. So the lock is taken before anything in the
// folder is looked at, and a second holder is refused at once.
#pragma once

#include <filesystem>
#include <stdexcept>

namespace marlune {

class FolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FolderLock {
public:
    // Makes the folder when it is missing. Throws FolderInUse when another holds it, whether in this process or not.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int m_File = -1;
};

}  // namespace marlune
