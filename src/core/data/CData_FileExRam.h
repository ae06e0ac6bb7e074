#pragma once

#include "common_files/CMap_StrPtr.h"
#include "data/SectionKeyIndex.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

// Reader and writer of the configurator's document file: a sectioned text file of header lines
// "[Name]" each followed by the section's "Key=Value" lines. Every line the writer produces ends
// with CR LF; the file begins with an empty line and each section is preceded by one. A section's
// keys must be written in one run: writing it again later gives a second header of that name.
//
// Reading (Open(1)) loads the whole file with one read and indexes its section headers in place,
// so the thousands of look-ups of a load cost no file access and no copy per line; a section is
// cut into lines when it is looked up and its keys are hashed as they are asked for. Rules:
// - A line ends at CR or LF (files with LF alone read line by line too); empty lines are skipped.
// - A line that begins with "[" is a header; its name ends at the first "]" (what follows it on
//   the line counts as a line of its own). Elsewhere "]" is an ordinary character, so values may
//   hold "]", "=" and "[" and read back unchanged.
// - Section names compare ignoring ASCII case (of two sections with the same name a look-up finds
//   one of them); keys compare byte-wise, untrimmed, and the first line of a section that begins
//   with the key and "=" wins. The value is the rest of that line.
// - A GetString value that is well-formed UTF-8 with non-ASCII characters (typed in a UTF-8
//   editor) is turned into code page 1252 (a character it lacks becomes "?"), with a trace
//   line; GetStruct bytes stay raw.
// - Values cannot hold CR or LF: PutString cuts a value there (with a trace line); raw PutStruct
//   bytes 0x0A or 0x0D end the value when read back.
//
// Reading takes only a regular file (or a link to one) of at most kMaxDocumentSize bytes: a
// device, a FIFO or a folder is never read, so it cannot block or exhaust memory.
//
// Writing (Open(0)) streams the lines into a new temporary file beside the target (same
// directory, created exclusively, mode 0666 less the umask, or the mode and group of the file it
// replaces). Close() commits: it flushes, syncs and renames the temporary file over the target
// (the file a symbolic link points to, even one not yet there) only when every write succeeded.
// An existing target that is not a regular file, or that is read-only, is refused at Open(0). A
// failed save therefore leaves the old document as it was, and Close() returns 0 with the trace
// line "Close() fails! <reason>". Destroying a store that is still open for writing abandons the
// new file. Files are not locked against other programs; handles are not inherited by child
// processes.
//
// Results: 1 success, 0 failure or default taken, each failure with a trace line under
// "CData_FileExRam". No failure stops a load: every get falls back to its default.
// One thread at a time.
class CData_FileExRam {
public:
    // Longest file name taken: PATH_MAX - 1 (the original 259-character limit is raised so any
    // POSIX path fits).
    static constexpr std::size_t kMaxFileName = PATH_MAX - 1;
    // Real documents are under 200 KB; anything far larger is refused before it is read.
    static constexpr std::size_t kMaxDocumentSize = 16 * 1024 * 1024;

    // Takes the name under the SetFileName rule; nothing open.
    explicit CData_FileExRam(std::string_view fileName);
    CData_FileExRam(const CData_FileExRam&) = delete;
    CData_FileExRam& operator=(const CData_FileExRam&) = delete;
    ~CData_FileExRam();

    // Takes a name of 1 to kMaxFileName characters (no NUL byte): 1. Otherwise the name becomes
    // empty (any Open then fails): 0.
    int SetFileName(std::string_view fileName);
    const std::string& GetFileName() const { return m_strFileName; }
    // Copies the name with its terminator into buffer: 1. When it does not fit, empties the
    // buffer (if size > 0): 0.
    int GetFileName(char* buffer, std::size_t size) const;

    // read > 0 opens the file for reading, otherwise for writing. Logs "Open() <name>" first.
    // 0 when already open (store unchanged) or when the file cannot be opened or created
    // ("Open() fails!"). An empty file opens with no lines.
    int Open(int read);
    // Logs "Close()". Ends reading (frees content and indexes) or commits a write (see above).
    // 1, or 0 when the written document could not be stored ("Close() fails!"). Safe when closed.
    int Close();
    bool IsOpenForReading() const { return m_state == State::Reading; }
    bool IsOpenForWriting() const { return m_state == State::Writing; }
    // Why the last Open or Close failed, in words a user understands ("No space left on
    // device"); empty after a success.
    const std::string& LastError() const { return m_strError; }
    // How many section look-ups of the last read found their section (kept after Close): 0
    // means the file held nothing any reader looked for, so it is no document.
    std::size_t SectionsFound() const { return m_nSectionsFound; }

    // Keeps documents in memory instead of on disk, keyed by file name: a write stores its bytes
    // there at Close, a read takes them from there. For fuzzing, where every save to disk would
    // cost a sync.
    void UseMemoryFiles(bool on) { m_bMemoryFiles = on; }
    void SetMemoryFile(const std::string& name, std::string bytes);
    const std::string* MemoryFile(const std::string& name) const;

    // The key's value in the section, cut to bufferSize - 1 bytes (the room a zero-terminated
    // buffer of that size has; a NUL byte in the value also ends it): 1. When the store is not
    // open, or the section or the key is missing, out gets the default text (cut the same way)
    // and the result is 0, with a trace line.
    int GetString(std::string_view section, std::string_view key, std::string_view defaultText,
                  std::string& out, std::size_t bufferSize = 100);
    // Writes "Key=Value", preceded by the section header when the section differs from the last
    // one written. 0 when not open for writing or when writing to the file failed (also for
    // every later put; Close then fails).
    int PutString(std::string_view section, std::string_view key, std::string_view value);
    // Copies the raw bytes of the key's value, at most length, and never beyond the line: 1.
    // When the value is shorter than length the rest of out is set to zero. When missing, out
    // is left untouched: 0, with a trace line.
    int GetStruct(std::string_view section, std::string_view key, void* out, std::size_t length);
    // As PutString with length raw bytes as the value (not cut: bytes 0x0A and 0x0D end the
    // value when it is read back).
    int PutStruct(std::string_view section, std::string_view key, const void* bytes,
                  std::size_t length);

private:
    enum class State { Closed, Reading, Writing };

    bool OpenForReading();
    bool ReadContent(int fd, std::size_t size);
    bool OpenMemoryForReading();
    bool OpenForWriting();
    bool CheckExistingTarget();
    void Fail(std::string reason);
    struct SectionSpan {
        std::string_view name;
        std::size_t begin; // offset of the section's text behind its header
        std::size_t end;   // offset of the next header, or the content size
    };

    void IndexSections();
    bool FindSection(std::string_view section, std::string_view operation);
    bool LocateSection(std::string_view section);
    bool FindValue(std::string_view key, std::string_view& value);
    bool LookUp(std::string_view section, std::string_view key, std::string_view operation,
                std::string_view& value);
    int PutLine(std::string_view section, std::string_view key, std::string_view value,
                std::string_view operation);
    void Flush();
    bool CommitWrite();
    void AbandonWrite();
    void FreeContent();

    std::string m_strFileName;
    State m_state = State::Closed;
    std::string m_strError;
    std::size_t m_nSectionsFound = 0;
    bool m_bMemoryFiles = false;
    std::map<std::string, std::string> m_memoryFiles;
    std::string m_strSection;
    bool m_bSectionFound = false;

    // Reading: the file with a line end appended; names and lines are views into it.
    std::unique_ptr<char[]> m_content;
    std::size_t m_nContentSize = 0;
    // Section names to their position in m_sectionSpans (file order).
    CMap_StrPtr m_sections{500, 500};
    std::vector<SectionSpan> m_sectionSpans;
    static constexpr std::size_t kNoSection = static_cast<std::size_t>(-1);
    std::size_t m_nSectionIndex = kNoSection;
    // The keys of the current section.
    SectionKeyIndex m_keys;

    // Writing: the temporary file and the document it will replace.
    int m_nFd = -1;
    std::string m_strTarget;
    std::string m_strTempName;
    std::string m_writeBuffer;
    int m_nWriteError = 0;
    // The mode and group a replaced document had; kept by the new file.
    bool m_bKeepMode = false;
    mode_t m_nKeepMode = 0;
    gid_t m_nKeepGroup = 0;
};

// The program-wide store that every data object's MoveFile uses. Its name is "TF10Cf.Qvl" in
// the user's home directory until CData::SetFile sets another.
CData_FileExRam& FileStore();
