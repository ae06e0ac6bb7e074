/*
 * Loads the link library libkabix.so at run time and drives one telephone link through it. Each
 * open (plain, PABX or QPX) first passes PrepareOpen, which loads the library and resolves its
 * entry points, then hands the library's result to FinishOpen, which either marks the layer open
 * or closes and unloads it again. Read and Write reach the library only while LinkReady holds.
 * OnRx turns the library's notifications into the base layer's indications. Close ends the link
 * and always unloads the library, clearing every entry point, so nothing can call into unloaded
 * code.
 */
#include "CLayerPP_Kabix.h"

#include "TraceMask.h"
#include "common_files/Trace.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <dlfcn.h>
#include <span>
#include <unistd.h>

namespace {

constexpr const char* kLibraryName = "libkabix.so";

// A null text stays empty rather than becoming "", so TextOrNull can later hand the library a null
// pointer again.
std::optional<std::string> copyText(const char* text) {
    return text == nullptr ? std::nullopt : std::optional<std::string>(text);
}

// readlink does not terminate the path, so only the returned length is used; one byte is held back
// from the buffer. A failed read or a path without a slash gives an empty directory.
std::string programDirectory() {
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return {};
    const std::string program(path, static_cast<std::size_t>(length));
    const std::size_t slash = program.rfind('/');
    return slash == std::string::npos ? std::string() : program.substr(0, slash);
}

// dlsym yields null for a missing symbol; Kabix_OpenDll decides which nulls are fatal.
template <typename Fn> Fn resolve(void* library, const char* name) {
    return reinterpret_cast<Fn>(::dlsym(library, name));
}

} // namespace

// The text arguments are copied, so the caller's buffers need not outlive the constructor.
CLayerPP_Kabix::CLayerPP_Kabix(int port, int dataKind, KabixNotifySink* window,
                               unsigned int* msgNotify, int reserved, int initiator,
                               const char* pabxSerial, int pabxPort, const char* qpx1,
                               const char* qpx2)
    : CLayerPP(kBufferSize), m_nPort(port), m_nDataKind(dataKind), m_pWnd(window),
      m_pMsgNofity(msgNotify), m_nReserved(reserved), m_nInitiator(initiator),
      m_strPabx1(copyText(pabxSerial)), m_nPabx2(pabxPort), m_strQpx1(copyText(qpx1)),
      m_strQpx2(copyText(qpx2)) {}

// The base destructor can only run the base Close, so the link and the library go here.
CLayerPP_Kabix::~CLayerPP_Kabix() {
    Close();
}

const char* CLayerPP_Kabix::GetLayerName() const {
    return "CLayerPP_Kabix";
}

// The copy beside the program comes first; the bare name is then left to dlopen's default search
// path. With no program directory only the bare name is tried.
std::vector<std::string> CLayerPP_Kabix::LibraryCandidates() {
    std::vector<std::string> candidates;
    const std::string directory = programDirectory();
    if (!directory.empty())
        candidates.push_back(directory + "/" + kLibraryName);
    candidates.emplace_back(kLibraryName);
    return candidates;
}

// A set m_libraryPath is the only path tried, with no fallback to the candidates. RTLD_NOW makes
// unresolved symbols fail at load rather than at first call.
void* CLayerPP_Kabix::LoadFirstCandidate() const {
    if (!m_libraryPath.empty())
        return ::dlopen(m_libraryPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    for (const std::string& candidate : LibraryCandidates()) {
        if (void* library = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL))
            return library;
    }
    return nullptr;
}

void CLayerPP_Kabix::ClearEntryPoints() {
    m_pfnOpen = nullptr;
    m_pfnOpenEx = nullptr;
    m_pfnOpenEx2 = nullptr;
    m_pfnOpenQpx = nullptr;
    m_pfnClose = nullptr;
    m_pfnRead = nullptr;
    m_pfnWrite = nullptr;
    m_pfnListenPort = nullptr;
    m_pfnLastError = nullptr;
}

// Returns 1 at once when the library is already loaded, without resolving again.
int CLayerPP_Kabix::Kabix_OpenDll() {
    TraceLine("Kabix_OpenDll()");
    if (m_hLib != nullptr)
        return 1;
    m_hLib = LoadFirstCandidate();
    if (m_hLib == nullptr) {
        TraceLine("Kabix_OpenDll() LoadLibrary(Kabix.DLL) fails!");
        m_strOpenError = "the link library libkabix.so could not be loaded";
        return 0;
    }
    m_pfnOpen = resolve<OpenFn>(m_hLib, "Kabix_Open");
    m_pfnOpenEx = resolve<OpenExFn>(m_hLib, "Kabix_OpenEx");
    m_pfnOpenEx2 = resolve<OpenEx2Fn>(m_hLib, "Kabix_OpenEx2");
    m_pfnOpenQpx = resolve<OpenQpxFn>(m_hLib, "Kabix_OpenQPX"); // optional
    m_pfnClose = resolve<CloseFn>(m_hLib, "Kabix_Close");
    m_pfnRead = resolve<ReadFn>(m_hLib, "Kabix_Read");
    m_pfnWrite = resolve<WriteFn>(m_hLib, "Kabix_Write");
    m_pfnListenPort = resolve<ListenPortFn>(m_hLib, "Kabix_ListenPort"); // optional
    m_pfnLastError = resolve<LastErrorFn>(m_hLib, "Kabix_LastError");    // optional
    // Only the three open calls, close, read and write are required; QPX, listen port and last
    // error may be absent.
    if (!m_pfnOpen || !m_pfnOpenEx || !m_pfnOpenEx2 || !m_pfnClose || !m_pfnRead || !m_pfnWrite) {
        TraceLine("Kabix_OpenDll() GetProcAddress() fails!");
        m_strOpenError = "the link library libkabix.so lacks entry points";
        Kabix_CloseDll();
        return 0;
    }
    return 1;
}

// 0 when the library has no listen-port call or no link handle is held.
int CLayerPP_Kabix::ListenPort() const {
    return m_pfnListenPort != nullptr && m_hLink != 0 ? m_pfnListenPort(m_hLink) : 0;
}

// Pointers are cleared before dlclose so none outlives the loaded code.
void CLayerPP_Kabix::Kabix_CloseDll() {
    TraceLine("Kabix_CloseDll()");
    ClearEntryPoints();
    if (m_hLib != nullptr)
        ::dlclose(m_hLib);
    m_hLib = nullptr;
}

// Fails when there is no notify target or a link is already open; otherwise the previous open
// error is cleared before loading.
int CLayerPP_Kabix::PrepareOpen(const char* operation) {
    const std::string name(operation);
    TraceLine((name + ".").c_str());
    if (m_pMsgNofity == nullptr) {
        TraceLine((name + " m_pMsgNofity NULL-Pointer!").c_str());
        return 0;
    }
    if (m_bOpen)
        return 0;
    m_strOpenError.clear();
    if (!Kabix_OpenDll()) {
        TraceLine((name + " Kabix_OpenDll() fails!").c_str());
        return 0;
    }
    return 1;
}

// Result of the library's open call: 0 is success; anything else closes and unloads again.
int CLayerPP_Kabix::FinishOpen(int result, const char* successText, const char* failText) {
    if (result != 0) {
        TraceLine(failText);
        m_strOpenError = LibraryReason(result);
        TraceLine(("Open() fails: " + m_strOpenError).c_str());
        // The handle the failed call may have written is discarded; with m_bOpen still 0, Close
        // then only unloads the library.
        m_hLink = 0;
        Close();
        return 0;
    }
    TraceLine(successText);
    m_bOpen = 1;
    return 1;
}

// The library's own text where it gives one, else what its result code says.
std::string CLayerPP_Kabix::LibraryReason(int result) const {
    // A positive return from the library's last-error call means it filled the zeroed buffer.
    char text[512] = {};
    if (m_pfnLastError != nullptr && m_pfnLastError(text, sizeof text) > 0)
        return text;
    switch (result) {
    case KABIX_ERR_UNMAPPED:
        return "the port has no entry in the link library's port map";
    case KABIX_ERR_OPEN:
        return "the device or the connection could not be opened";
    case KABIX_ERR_BAD_ENTRY:
        return "the port map entry is malformed";
    default:
        return "the link library refused the open (" + std::to_string(result) + ")";
    }
}

int CLayerPP_Kabix::OpenExOnPort(int port) {
    return m_pfnOpenEx(&m_hLink, m_pMsgNofity, port, m_nDataKind, m_pWnd, m_nReserved,
                       m_nInitiator);
}

int CLayerPP_Kabix::Open() {
    if (!PrepareOpen("Open()"))
        return 0;
    TraceLine("Open() Kabix_OpenEx()");
    const int result = OpenExOnPort(m_nPort);
    // Success, or any port other than the first USB device, is settled by one FinishOpen. The
    // failure is not passed to FinishOpen here, so the library stays loaded for the second try.
    if (result == 0 || m_nPort != kPortUsb0)
        return FinishOpen(result, "Open() Kabix_OpenEx() success.", "Open() Kabix_OpenEx() fails!");
    // The first USB device may be absent; the second is tried once, the port code stays 10.
    TraceLine("Open() Kabix_OpenEx() USB0 fails!");
    // Taken now, while the library can still report it; a failed second try unloads the library.
    // If both fail, m_strOpenError reads as the first reason, "; ", then the second reason.
    const std::string firstReason = LibraryReason(result);
    if (FinishOpen(OpenExOnPort(kPortUsb1), "Open() Kabix_OpenEx() USB1 success.",
                   "Open() Kabix_OpenEx() USB1 fails!"))
        return 1;
    // The telephone is usually on the first device: its reason (say, a refused permission) must
    // not hide behind the second device's absence.
    m_strOpenError = firstReason + "; " + m_strOpenError;
    return 0;
}

// Gives the library null for an absent text, never an empty string.
const char* CLayerPP_Kabix::TextOrNull(const std::optional<std::string>& text) const {
    return text ? text->c_str() : nullptr;
}

// Same path as Open, but passes the PABX serial and port, and has no USB fallback.
int CLayerPP_Kabix::OpenSystel() {
    if (!PrepareOpen("OpenSystel()"))
        return 0;
    TraceLine("OpenSystel() Kabix_OpenEx2()");
    const int result = m_pfnOpenEx2(&m_hLink, m_pMsgNofity, m_nPort, m_nDataKind, m_pWnd,
                                    m_nReserved, m_nInitiator, TextOrNull(m_strPabx1), m_nPabx2);
    return FinishOpen(result, "OpenSystel() Kabix_OpenEx2() success.",
                      "OpenSystel() Kabix_OpenEx2() fails!");
}

// The QPX texts can be credentials: they go to the library and nowhere else.
int CLayerPP_Kabix::OpenSystelQPX() {
    if (!PrepareOpen("OpenSystelQPX()"))
        return 0;
    TraceLine("OpenSystelQPX() Kabix_OpenQPX()");
    // An absent QPX call is treated as a failed open with result -1, which also unloads the
    // library.
    if (m_pfnOpenQpx == nullptr) {
        TraceLine("OpenSystelQPX() Kabix_OpenQPX() missing in the library!");
        return FinishOpen(-1, "", "OpenSystelQPX() Kabix_OpenQPX() fails!");
    }
    const int result = m_pfnOpenQpx(&m_hLink, m_pMsgNofity, m_nPort, m_nDataKind, m_pWnd,
                                    m_nReserved, m_nInitiator, TextOrNull(m_strPabx1), m_nPabx2,
                                    TextOrNull(m_strQpx1), TextOrNull(m_strQpx2));
    return FinishOpen(result, "OpenSystelQPX() Kabix_OpenQPX() success.",
                      "OpenSystelQPX() Kabix_OpenQPX() fails!");
}

// Returns 1 even when nothing was open, and can be called repeatedly; the destructor relies on
// this.
int CLayerPP_Kabix::Close() {
    TraceLine("Close().");
    if (m_bOpen) {
        m_bOpen = 0;
        m_bConnected = 0;
        if (m_pfnClose != nullptr)
            m_pfnClose(m_hLink);
        m_hLink = 0;
    }
    Kabix_CloseDll();
    return 1;
}

// Connected only counts while the library is still loaded, so a late notification can never
// lead to a call into an unloaded library.
int CLayerPP_Kabix::LinkReady() const {
    return m_bConnected && m_bOpen && m_hLib != nullptr;
}

// Returns 0 when the link is not ready or the buffer is null or empty.
int CLayerPP_Kabix::Read(std::uint8_t* buffer, int length) {
    TraceLine("Read()");
    if (!LinkReady()) {
        TraceLine("Read() Not connected!");
        return 0;
    }
    if (buffer == nullptr || length <= 0)
        return 0;
    // A library that claims more than the buffer holds is not believed.
    const int count = std::clamp(m_pfnRead(m_hLink, buffer, length), 0, length);
    const std::span<const std::uint8_t> block(buffer, static_cast<std::size_t>(count));
    // The block is traced only through MaskSecretsForTrace, never raw.
    Trace::Line(GetLayerName(), "Read()." + MaskSecretsForTrace(block));
    return count;
}

// A null buffer or a length of zero or less is traced as an empty block.
int CLayerPP_Kabix::Write(const std::uint8_t* buffer, int length) {
    const std::size_t size =
        buffer == nullptr || length <= 0 ? 0 : static_cast<std::size_t>(length);
    // Traced before the readiness check, so refused writes also appear in the trace.
    Trace::Line(GetLayerName(), "Write()." + MaskSecretsForTrace({buffer, size}));
    if (!LinkReady()) {
        TraceLine("Write() Not connected!");
        return 0;
    }
    if (size == 0)
        return 0;
    return std::clamp(m_pfnWrite(m_hLink, buffer, length), 0, length);
}

// Bad data and unknown codes are traced and swallowed here, returning 1 without reaching the base
// layer.
int CLayerPP_Kabix::OnRx(int code) {
    TraceLine("OnRx()");
    switch (code) {
    case KBXNOTIFY_CONNECT:
        TraceLine("OnRx() KBXNOTIFY_CONNECT");
        break;
    case KBXNOTIFY_DISCONNECT:
        TraceLine("OnRx() KBXNOTIFY_DISCONNECT");
        break;
    case KBXNOTIFY_DATA:
        TraceLine("OnRx() KBXNOTIFY_DATA");
        break;
    case KBXNOTIFY_BADDATA:
        TraceLine("OnRx() KBXNOTIFY_BADDATA");
        return 1;
    default: {
        char text[48];
        std::snprintf(text, sizeof text, "OnRx() KBXNOTIFY_???: 0x%08x",
                      static_cast<unsigned int>(code));
        TraceLine(text);
        return 1;
    }
    }
    // Notifications still queued when the link was closed belong to no link any more.
    if (!m_bOpen) {
        TraceLine("OnRx() Not open!");
        return 1;
    }
    if (code == KBXNOTIFY_CONNECT)
        return CLayerPP::OnRx(IND_CONNECT);
    if (code == KBXNOTIFY_DATA)
        return CLayerPP::OnRx(IND_DATA);
    // Only a disconnect is left at this point; the connected flag drops before the base layer
    // hears of it, so Read and Write refuse at once.
    m_bConnected = 0;
    return CLayerPP::OnRx(IND_DISCONNECT);
}

// This layer keeps no timers of its own; it only traces the tick.
int CLayerPP_Kabix::OnTimer() {
    TraceLine("OnTimer()");
    return 1;
}
