/*
 * Wraps the shared file store used by CData so that commands get one-line messages. Read and Write
 * select the path with CData::SetFile, let CData_All::MoveFile move the data in the matching
 * direction, and turn the store's LastError into text. ContentsOf opens the store directly and
 * probes a few records to tell which parts a document holds, without loading it. All of them use
 * the one store that FileStore returns, so selecting a file and using it must happen in sequence.
 */
#include "DocumentFiles.h"

#include "data/CData_FileExRam.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace DocumentFiles {

namespace {

// Why the store could not read or write the last document; a file it could read but found no
// section in is no document.
std::string StoreReason() {
    // An empty reason after a failed read means the file was read but held no section.
    const std::string& reason = FileStore().LastError();
    return reason.empty() ? "not a configuration document" : reason;
}

} // namespace

bool CheckReadable(const std::string& path, std::string& error) {
    std::error_code code;
    // The error_code form does not throw; a missing file comes back as a code with its message.
    const auto status = std::filesystem::status(path, code);
    if (code) {
        error = "cannot read '" + path + "': " + code.message();
        return false;
    }
    // Folders and devices are refused here, with a clearer message than the store would give.
    if (!std::filesystem::is_regular_file(status)) {
        error = "cannot read '" + path + "': not a file";
        return false;
    }
    // Opening the file for real catches permission problems that status does not show.
    if (!std::ifstream(path, std::ios::binary)) {
        error = "cannot read '" + path + "': " + std::strerror(errno);
        return false;
    }
    return true;
}

bool Read(const std::string& path, CData_All& data, const DocumentAccess& access,
          std::string& error) {
    if (!CheckReadable(path, error))
        return false;
    // MoveFile works on the file set here, so this must come first.
    if (!CData::SetFile(path)) {
        error = "cannot read '" + path + "': the name is not usable";
        return false;
    }
    data.MoveFile(0, 0, access);
    // Success of the read is taken from LastCloseResult rather than from MoveFile's return value.
    if (!data.LastCloseResult()) {
        error = "cannot read '" + path + "': " + StoreReason();
        return false;
    }
    // Validate runs only after a successful read; a phonebook read warning is printed but does not
    // fail the read.
    data.Validate(access.parts);
    if (const std::string& warning = data.m_DialNames.ReadWarning(); !warning.empty())
        std::cerr << "tf10ctl: warning: '" << path << "': " << warning << '\n';
    return true;
}

bool Write(const std::string& path, CData_All& data, const DocumentAccess& access,
           std::string& error) {
    // An empty path is refused before the store is touched.
    if (path.empty() || !CData::SetFile(path)) {
        error = "cannot write '" + path + "': the name is not usable";
        return false;
    }
    if (!data.MoveFile(1, 0, access)) {
        error = "cannot write '" + path + "': " + StoreReason();
        return false;
    }
    return true;
}

Contents ContentsOf(const std::string& path) {
    Contents contents;
    CData_FileExRam& file = FileStore();
    // When the file cannot be selected or opened, the defaults are returned: no OEM and neither
    // part present.
    if (!CData::SetFile(path) || !file.Open(1))
        return contents;
    std::string value;
    file.GetString("Version_00000000", "OemType", "", contents.oem);
    // GetString returns 1 when the key exists, whatever its value.
    contents.configuration = file.GetString("Basic_00000000", "DialFilterUse", "", value) == 1;
    // The count record, or the first entry of the current, numbered or oldest layout.
    contents.phonebook = file.GetString("DialNameBasic_00000000", "Count", "", value) == 1 ||
                         file.GetString("DialName_00000000", "MelodyExt", "", value) == 1 ||
                         file.GetString("DialName_1", "MelodyExt", "", value) == 1 ||
                         file.GetString("DialName_23000000", "sName", "", value) == 1;
    // Closing releases the shared store for the next SetFile.
    file.Close();
    return contents;
}

} // namespace DocumentFiles
