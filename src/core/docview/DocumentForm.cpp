/*
 * Turns a data set into its document text and reads such a file back. Of saves a copy through the
 * program-wide file store into a private temporary folder and parses the written file into
 * sections of key and value pairs. Load reads a file into a data set and validates it. Both point
 * the store at their file with CData::SetFile and call TransferRollback::Restore after the write
 * or read, on success and failure alike.
 */
#include "docview/DocumentForm.h"

#include "app/CTF10CfApp.h"
#include "data/CData_All.h"
#include "link/TransferRollback.h"
#include "types/CData_Types.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace DocumentForm {
namespace {

// A private folder for the one file, removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::error_code ignored;
        std::string pattern =
            (std::filesystem::temp_directory_path(ignored) / "tf10-form-XXXXXX").string();
        // mkdtemp fills in the X characters and creates the folder. On failure the path stays
        // empty, which Of reports together with errno.
        if (::mkdtemp(pattern.data()) != nullptr)
            m_path = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        if (!m_path.empty())
            std::filesystem::remove_all(m_path, ignored);
    }
    // Not copyable, so the folder is removed by one destructor only.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

// A file that cannot be opened reads as an empty string, which parses to no sections.
std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

void TakePropertiesOf(CTF10CfApp& app, const CData_All& data) {
    // Sets the application's properties from the data's phone type and from the firmware number
    // parsed from its version string.
    int firmware = 0;
    CData_Types::StrToVersionNumber(firmware, data.m_Version.m_strVersion.c_str());
    app.DerivatToProperties(data.m_Version.m_nPhoneType, firmware);
}

bool Of(CTF10CfApp& app, const CData_All& data, std::vector<DocumentSection>& sections,
        std::string& error) {
    TemporaryFolder folder;
    if (folder.Path().empty()) {
        error = std::string("cannot create a temporary folder: ") + std::strerror(errno);
        return false;
    }
    const std::string path = folder.Path() + "/form.Qvl";
    TransferRollback rollback(app);
    CData_All copy(data);
    TakePropertiesOf(app, copy);
    // Success needs both the store redirect and a MoveFile result of 1.
    const bool saved = CData::SetFile(path) && copy.MoveFile(1, 0) == 1;
    // Restored before the result is checked, so the application state is put back on both paths.
    rollback.Restore();
    if (!saved) {
        error = "cannot write a temporary copy of the document";
        return false;
    }
    sections = Parse(ReadWhole(path));
    return true;
}

bool Load(CTF10CfApp& app, const std::string& path, CData_All& into, std::string& error) {
    std::error_code code;
    // Refused up front unless the path is a regular file that opens for reading.
    if (!std::filesystem::is_regular_file(path, code) || !std::ifstream(path)) {
        error = "cannot read '" + path + "'";
        return false;
    }
    TransferRollback rollback(app);
    const bool read =
        CData::SetFile(path) && (into.MoveFile(0, 0, app.Documents()), into.LastCloseResult() == 1);
    if (read)
        into.Validate(app.Parts());
    rollback.Restore();
    if (!read)
        error = "cannot read '" + path + "'";
    return read;
}

// Lines end at CR or LF, so a CRLF pair leaves an empty line, which is skipped. "[Key_0000000A]"
// opens section "Key_0000000A", and a header without ']' takes the rest of its line. A key line
// splits at its first '=', so values may contain '='. Lines before any section, or without '=',
// are dropped.
std::vector<DocumentSection> Parse(const std::string& text) {
    std::vector<DocumentSection> sections;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        if (line.empty())
            continue;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            sections.push_back(
                {line.substr(1, close == std::string::npos ? std::string::npos : close - 1), {}});
            continue;
        }
        const std::size_t equals = line.find('=');
        if (sections.empty() || equals == std::string::npos)
            continue;
        sections.back().keys.emplace_back(line.substr(0, equals), line.substr(equals + 1));
    }
    return sections;
}

} // namespace DocumentForm
