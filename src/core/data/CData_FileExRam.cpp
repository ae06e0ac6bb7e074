/*
 * Holds a configuration document of sectioned key=value lines, either read whole into memory or
 * written through a buffer. Open chooses reading or writing. Reading loads the file, or a
 * registered in-memory file, into one buffer and indexes its section headers; GetString and
 * GetStruct are then served from it. Writing appends lines to a buffer that is flushed to a new
 * file beside the target and renamed over the target when Close succeeds. The state, the current
 * section and the first error are shared by all calls, so Open, then the gets or puts, then Close
 * must come in that order. FileStore returns the single store that the records use.
 */
#include "data/CData_FileExRam.h"

#include "common_files/Trace.h"
#include "data/Utf8Text.h"
#include "data/WordScan.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view kClass = "CData_FileExRam";
constexpr std::size_t kFlushSize = 64 * 1024;
constexpr int kTempAttempts = 100;

// Line ends are found eight bytes at a time; the content carries this many readable bytes behind
// its final CR so that a word read never leaves the buffer.
constexpr std::size_t kScanPadding = 8;

// A value keeps at most bufferSize - 1 bytes: a size of 30 keeps up to 29 bytes, and a size of 0
// keeps none.
std::string_view CutToBuffer(std::string_view text, std::size_t bufferSize) {
    return text.substr(0, bufferSize == 0 ? 0 : bufferSize - 1);
}

// Caps how many links are followed; after 40 hops the last path is used as it stands, so a link
// loop still ends.
constexpr int kMaxLinks = 40;

// Saving through a symbolic link replaces the file it points to, not the link, also when that
// file does not exist yet.
std::string ResolveTarget(const std::string& name) {
    std::string path = name;
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        char target[PATH_MAX];
        // readlink fails on a path that is not a link or does not exist, and that ends the walk.
        const ssize_t length = ::readlink(path.c_str(), target, sizeof target - 1);
        if (length < 0)
            return path;
        const std::string link(target, static_cast<std::size_t>(length));
        const std::size_t slash = path.rfind('/');
        // A relative link is resolved against the folder of the link itself: a/doc pointing to
        // b.cfg gives a/b.cfg.
        path = link.front() == '/' || slash == std::string::npos ? link
                                                                 : path.substr(0, slash + 1) + link;
    }
    return path;
}

// Creates a new file beside target, refusing to reuse or follow an existing path.
int CreateTempBeside(const std::string& target, std::string& tempName) {
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < kTempAttempts; ++attempt) {
        // A random suffix of up to six digits; a name that already exists is retried, up to 100
        // times.
        tempName = target + ".tmp" + std::to_string(random() % 1000000);
        const int fd =
            ::open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        // write may take fewer bytes than asked, so the loop continues from where it stopped; an
        // interrupted call is retried.
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

void SyncDirectoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string directory = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    // Syncs the folder after the rename so that the new directory entry reaches the disk; if the
    // folder cannot be opened, this step is skipped.
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

CData_FileExRam::CData_FileExRam(std::string_view fileName) {
    SetFileName(fileName);
}

CData_FileExRam::~CData_FileExRam() {
    // A store destroyed while writing removes its temporary file and leaves the target as it was.
    if (m_state == State::Writing)
        AbandonWrite();
}

int CData_FileExRam::SetFileName(std::string_view fileName) {
    // A name that is empty, too long or holds a zero byte clears the stored name, so a later Open
    // fails.
    if (fileName.empty() || fileName.size() > kMaxFileName ||
        fileName.find('\0') != std::string_view::npos) {
        m_strFileName.clear();
        return 0;
    }
    m_strFileName.assign(fileName);
    return 1;
}

int CData_FileExRam::GetFileName(char* buffer, std::size_t size) const {
    // The buffer must hold the name and its terminator. Otherwise the buffer is set to an empty
    // text where possible and 0 is returned.
    if (buffer == nullptr || size < m_strFileName.size() + 1) {
        if (buffer != nullptr && size > 0)
            buffer[0] = '\0';
        return 0;
    }
    std::memcpy(buffer, m_strFileName.c_str(), m_strFileName.size() + 1);
    return 1;
}

int CData_FileExRam::Open(int read) {
    Trace::Line(kClass, "Open() " + m_strFileName);
    // An open store must be closed first; a second Open returns 0 and leaves the store as it was.
    if (m_state != State::Closed)
        return 0;
    m_strError.clear();
    m_nSectionsFound = 0;
    if (!(read > 0 ? OpenForReading() : OpenForWriting())) {
        Trace::Line(kClass, "Open() fails!");
        if (!m_strError.empty())
            Trace::Line(kClass, "Open() " + m_strError);
        return 0;
    }
    m_strSection.clear();
    m_bSectionFound = false;
    m_nSectionIndex = kNoSection;
    return 1;
}

bool CData_FileExRam::OpenForReading() {
    if (m_strFileName.empty())
        return false;
    if (m_bMemoryFiles)
        return OpenMemoryForReading();
    // Without O_NONBLOCK, opening a FIFO would wait for a writer.
    const int fd = ::open(m_strFileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        Fail(std::strerror(errno));
        return false;
    }
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0;
    if (ok && !S_ISREG(info.st_mode))
        Fail(S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a regular file");
    else if (ok && static_cast<std::uintmax_t>(info.st_size) > kMaxDocumentSize)
        Fail("it is larger than 16 MB, far beyond any configuration document");
    else if (ok)
        ok = ReadContent(fd, static_cast<std::size_t>(info.st_size));
    ::close(fd);
    // The checks above record a reason but leave ok true, so the recorded reason decides the
    // result.
    return ok && m_strError.empty();
}

bool CData_FileExRam::ReadContent(int fd, std::size_t size) {
    // Adds one byte for a closing CR and the scan padding beyond the file's bytes. With nothrow, a
    // failed allocation becomes a traced error instead of an exception.
    m_content.reset(new (std::nothrow) char[size + 1 + kScanPadding]);
    bool ok = m_content != nullptr;
    std::size_t got = 0;
    while (ok && got < size) {
        const ssize_t n = ::read(fd, m_content.get() + got, size - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0; // the file shrank meanwhile: take what is there
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    if (!ok) {
        // An errno of 0 is reported as ENOMEM.
        Fail(std::strerror(errno != 0 ? errno : ENOMEM));
        FreeContent();
        return false;
    }
    // The added CR ends a last line that has no line break, as in a file ending in Loud=3.
    m_content[got] = '\r';
    std::memset(m_content.get() + got + 1, 0, kScanPadding);
    m_state = State::Reading;
    m_nContentSize = got;
    IndexSections();
    return true;
}

bool CData_FileExRam::OpenMemoryForReading() {
    const std::string* bytes = MemoryFile(m_strFileName);
    if (bytes == nullptr) {
        Fail(std::strerror(ENOENT));
        return false;
    }
    m_content.reset(new char[bytes->size() + 1 + kScanPadding]);
    std::memcpy(m_content.get(), bytes->data(), bytes->size());
    m_content[bytes->size()] = '\r';
    std::memset(m_content.get() + bytes->size() + 1, 0, kScanPadding);
    m_state = State::Reading;
    m_nContentSize = bytes->size();
    IndexSections();
    return true;
}

void CData_FileExRam::SetMemoryFile(const std::string& name, std::string bytes) {
    m_memoryFiles[name] = std::move(bytes);
}

const std::string* CData_FileExRam::MemoryFile(const std::string& name) const {
    const auto found = m_memoryFiles.find(name);
    return found == m_memoryFiles.end() ? nullptr : &found->second;
}

void CData_FileExRam::Fail(std::string reason) {
    // Only the first reason is kept, so later failures do not hide the cause.
    if (m_strError.empty())
        m_strError = std::move(reason);
}

// A header is a line that begins with "["; a line begins at the start of the file, after CR or
// LF, and after the end of a header (what follows "]" on its line is a line of its own). The
// header's name ends at "]" or at the line end and is made zero-terminated for the section index.
// The section's lines run from there to the next header.
void CData_FileExRam::IndexSections() {
    char* const text = m_content.get();
    const std::size_t size = m_nContentSize;
    std::size_t afterHeader = 0;
    for (std::size_t position = 0; position < size;) {
        const void* found = std::memchr(text + position, '[', size - position);
        if (found == nullptr)
            break;
        const auto start = static_cast<std::size_t>(static_cast<const char*>(found) - text);
        position = start + 1;
        // A '[' inside a line is skipped: in Name=[x] it belongs to the value and starts no
        // header.
        if (start != afterHeader && !WordScan::IsLineEnd(text[start - 1]))
            continue;
        std::size_t end = position;
        // The scan stops at the added CR at the latest, so it cannot run past the content.
        while (!WordScan::IsLineEnd(text[end]) && text[end] != ']')
            ++end;
        text[end] = '\0';
        // The previous section ends where this header starts; the newest section runs to the end
        // of the content until a later header cuts it.
        if (!m_sectionSpans.empty())
            m_sectionSpans.back().end = start;
        // The index maps the name to the position of its span, which LocateSection then reads.
        m_sections.Add(text + position, static_cast<long>(m_sectionSpans.size()));
        m_sectionSpans.push_back({{text + position, end - position}, end + 1, size});
        afterHeader = position = end + 1;
    }
}

void CData_FileExRam::FreeContent() {
    m_sections.RemoveAll();
    m_sectionSpans.clear();
    m_keys.Clear();
    m_content.reset();
}

bool CData_FileExRam::OpenForWriting() {
    if (m_strFileName.empty())
        return false;
    m_nWriteError = 0;
    m_writeBuffer.clear();
    // Room for a whole real document (or one flush of a larger one): the buffer grows no more.
    m_writeBuffer.reserve(kFlushSize + kFlushSize / 2);
    // In-memory files bypass the file system; Close stores the buffer under the name.
    if (m_bMemoryFiles) {
        m_strTarget = m_strFileName;
        m_state = State::Writing;
        return true;
    }
    // The temporary file is made beside the resolved target, so the rename at Close replaces the
    // target within its own folder.
    m_strTarget = ResolveTarget(m_strFileName);
    if (!CheckExistingTarget())
        return false;
    m_nFd = CreateTempBeside(m_strTarget, m_strTempName);
    if (m_nFd < 0) {
        Fail(std::strerror(errno));
        return false;
    }
    if (m_bKeepMode) {
        // The group first: changing it may clear the set-group-id bit that the mode restores.
        [[maybe_unused]] const int grouped = ::fchown(m_nFd, static_cast<uid_t>(-1), m_nKeepGroup);
        ::fchmod(m_nFd, m_nKeepMode);
    }
    m_state = State::Writing;
    return true;
}

// Only a regular file that may be written is replaced: a device or a FIFO would otherwise turn
// into a regular file, and a read-only document would silently become writable.
bool CData_FileExRam::CheckExistingTarget() {
    m_bKeepMode = false;
    struct stat info {};
    // A target that does not exist yet needs no checks, and no mode is copied from it.
    if (::stat(m_strTarget.c_str(), &info) != 0)
        return true;
    if (S_ISDIR(info.st_mode)) {
        Fail("it is a folder");
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        Fail("it is not a regular file");
        return false;
    }
    // The owner's write bit counts even for root, who may write anything.
    if ((info.st_mode & 0222) == 0 || ::access(m_strTarget.c_str(), W_OK) != 0) {
        Fail("the file is read-only");
        return false;
    }
    m_bKeepMode = true;
    // The mode, including the set-id and sticky bits, and the group are kept for the new file.
    m_nKeepMode = info.st_mode & 07777;
    m_nKeepGroup = info.st_gid;
    return true;
}

int CData_FileExRam::Close() {
    Trace::Line(kClass, "Close()");
    int result = 1;
    // Only a store in writing state commits; closing a reading store just frees the content.
    if (m_state == State::Writing && !CommitWrite()) {
        Fail(std::strerror(m_nWriteError));
        Trace::Line(kClass, "Close() fails! " + m_strError);
        result = 0;
    }
    // The content is freed on every path, including after a failed commit, so the store can be
    // opened again.
    FreeContent();
    m_state = State::Closed;
    return result;
}

bool CData_FileExRam::CommitWrite() {
    if (m_bMemoryFiles) {
        m_memoryFiles[m_strTarget] = std::move(m_writeBuffer);
        m_writeBuffer.clear();
        return true;
    }
    // Each step runs only while no error is recorded, except close, which always runs to release
    // the descriptor; the first error is the one reported.
    Flush();
    if (m_nWriteError == 0 && ::fsync(m_nFd) != 0)
        m_nWriteError = errno;
    if (::close(m_nFd) != 0 && m_nWriteError == 0)
        m_nWriteError = errno;
    m_nFd = -1;
    // The rename replaces the target in one step, so readers see either the old document or the
    // complete new one.
    if (m_nWriteError == 0 && ::rename(m_strTempName.c_str(), m_strTarget.c_str()) != 0)
        m_nWriteError = errno;
    if (m_nWriteError != 0) {
        ::unlink(m_strTempName.c_str());
        return false;
    }
    SyncDirectoryOf(m_strTarget);
    return true;
}

void CData_FileExRam::AbandonWrite() {
    if (m_nFd < 0) {
        m_state = State::Closed;
        return;
    }
    ::close(m_nFd);
    m_nFd = -1;
    ::unlink(m_strTempName.c_str());
    m_state = State::Closed;
}

void CData_FileExRam::Flush() {
    // After a write error, later flushes write nothing, but the buffer is still emptied so it does
    // not grow.
    if (m_nWriteError == 0 && !WriteAll(m_nFd, m_writeBuffer.data(), m_writeBuffer.size()))
        m_nWriteError = errno != 0 ? errno : EIO;
    m_writeBuffer.clear();
}

bool CData_FileExRam::FindSection(std::string_view section, std::string_view operation) {
    // A repeated lookup of the current section, found or not, reuses the last result without
    // searching again.
    if (WordScan::Equal(section, m_strSection))
        return m_bSectionFound;
    m_strSection.assign(section);
    // Sections are found only while reading; in writing state the search reports not found.
    m_bSectionFound = m_state == State::Reading && LocateSection(section);
    if (m_bSectionFound) {
        ++m_nSectionsFound;
        const SectionSpan& span = m_sectionSpans[m_nSectionIndex];
        // Points the key scanner at the section's lines, from after its header to the next header.
        m_keys.Reset(m_content.get() + span.begin, m_content.get() + span.end);
    } else
        Trace::Line(kClass, {operation, " Section not found: ", m_strSection});
    return m_bSectionFound;
}

// Records read their sections in file order, so the section after the last one found is tried
// before the sorted index.
bool CData_FileExRam::LocateSection(std::string_view section) {
    // For example, after section 3 was found, section 4 is compared directly and the sorted index
    // is used only on a mismatch.
    std::size_t index = m_nSectionIndex == kNoSection ? 0 : m_nSectionIndex + 1;
    if (index >= m_sectionSpans.size() ||
        CMap_StrPtr::CompareNoCase(m_sectionSpans[index].name, section) != 0) {
        long found = 0;
        if (!m_sections.Find(section, found))
            return false;
        index = static_cast<std::size_t>(found);
    }
    m_nSectionIndex = index;
    return true;
}

// The value of the first line of the section that holds the key followed by "=".
bool CData_FileExRam::FindValue(std::string_view key, std::string_view& value) {
    std::string_view line;
    if (!m_keys.Find(key, line))
        return false;
    // The line starts with the key and '=', so the value begins key.size() + 1 bytes in: for
    // Loud=3 and key Loud, the value is 3.
    value = line.substr(key.size() + 1);
    return true;
}

bool CData_FileExRam::LookUp(std::string_view section, std::string_view key,
                             std::string_view operation, std::string_view& value) {
    // Gets on a closed store fail with a trace line; GetString then returns its default.
    if (m_state == State::Closed) {
        Trace::Line(kClass, {operation, " File not opened!"});
        return false;
    }
    if (FindSection(section, operation) && FindValue(key, value))
        return true;
    Trace::Line(kClass, {section, " ", operation, " default: ", key});
    return false;
}

int CData_FileExRam::GetString(std::string_view section, std::string_view key,
                               std::string_view defaultText, std::string& out,
                               std::size_t bufferSize) {
    std::string_view value;
    if (!LookUp(section, key, "GetString()", value)) {
        out.assign(CutToBuffer(defaultText, bufferSize));
        return 0;
    }
    value = value.substr(0, WordScan::Find(value, '\0'));
    std::string converted;
    // When FromUtf8Editor reports a conversion, the converted text is returned instead of the raw
    // bytes, and a trace line is written.
    if (Utf8Text::FromUtf8Editor(value, converted)) {
        Trace::Line(kClass, {section, " GetString() UTF-8 value taken as code page 1252: ", key});
        out.assign(CutToBuffer(converted, bufferSize));
        return 1;
    }
    out.assign(CutToBuffer(value, bufferSize));
    return 1;
}

int CData_FileExRam::GetStruct(std::string_view section, std::string_view key, void* out,
                               std::size_t length) {
    std::string_view value;
    if (out == nullptr || !LookUp(section, key, "GetStruct()", value))
        return 0;
    // Shorter values are padded with zero bytes up to length and longer ones are cut: a 3-byte
    // value read into 8 bytes leaves 5 zeros.
    const std::size_t copied = std::min(length, value.size());
    auto* bytes = static_cast<unsigned char*>(out);
    std::memcpy(bytes, value.data(), copied);
    std::memset(bytes + copied, 0, length - copied);
    return 1;
}

int CData_FileExRam::PutString(std::string_view section, std::string_view key,
                               std::string_view value) {
    const std::size_t lineEnd = value.find_first_of("\r\n");
    // The cut happens only in writing state; in any other state PutLine rejects the call.
    if (lineEnd != std::string_view::npos && m_state == State::Writing) {
        // A line end inside a value would split the line and could forge further keys.
        Trace::Line(kClass, "PutString() line end in value cut: " + std::string(key));
        value = value.substr(0, lineEnd);
    }
    return PutLine(section, key, value, "PutString()");
}

int CData_FileExRam::PutStruct(std::string_view section, std::string_view key, const void* bytes,
                               std::size_t length) {
    // A null pointer writes the key with an empty value.
    if (bytes == nullptr)
        length = 0;
    return PutLine(section, key, {static_cast<const char*>(bytes), length}, "PutStruct()");
}

int CData_FileExRam::PutLine(std::string_view section, std::string_view key, std::string_view text,
                             std::string_view operation) {
    if (m_state != State::Writing) {
        Trace::Line(kClass, {operation, " File not opened!"});
        return 0;
    }
    // A header is written only when the section changes, so a record's keys must be put together;
    // returning to an earlier section writes a second header with that name.
    if (section != m_strSection) {
        m_strSection.assign(section);
        m_writeBuffer.append("\r\n[").append(section).append("]\r\n");
    }
    m_writeBuffer.append(key).append(1, '=').append(text).append("\r\n");
    if (!m_bMemoryFiles && m_writeBuffer.size() >= kFlushSize)
        Flush();
    return m_nWriteError == 0 ? 1 : 0;
}

CData_FileExRam& FileStore() {
    // Built once on first use; the document lies in the home folder, or in the working folder when
    // HOME is unset or empty.
    static CData_FileExRam store = [] {
        const char* home = std::getenv("HOME");
        const std::string name = "TF10Cf.Qvl";
        return CData_FileExRam(home != nullptr && *home != '\0' ? std::string(home) + "/" + name
                                                                : name);
    }();
    return store;
}
