#pragma once

#include "CLayerPP.h"
#include "kabix.h"

#include <optional>
#include <string>
#include <vector>

// The bottom protocol layer: the link to the telephone through the link library libkabix.so,
// loaded with dlopen on every open and unloaded on every close. The library reports link events
// through the notification sink given as "window"; the owner routes them, on the user-interface
// thread, to OnRx with the notification code (KBXNOTIFY_*).
class CLayerPP_Kabix : public CLayerPP {
public:
    static constexpr unsigned int kBufferSize = 256;
    static constexpr int kPortUsb0 = 10;
    static constexpr int kPortUsb1 = 11;

    // port: 1..9 serial, 10 USB (11 tried next), 20/30/40 PABX links. window: receives the
    // library's notifications. msgNotify: the owner's notification message number, which must
    // outlive the layer. The PABX and QPX texts are copied; null means "not given".
    CLayerPP_Kabix(int port, int dataKind, KabixNotifySink* window, unsigned int* msgNotify,
                   int reserved, int initiator, const char* pabxSerial, int pabxPort,
                   const char* qpx1, const char* qpx2);
    ~CLayerPP_Kabix() override;

    const char* GetLayerName() const override;
    int Open() override;
    int OpenSystel() override;
    int OpenSystelQPX() override;
    // Closes the link if open and always unloads the library. Returns 1.
    int Close() override;
    int Read(std::uint8_t* buffer, int length) override;
    int Write(const std::uint8_t* buffer, int length) override;
    // code: a KBXNOTIFY_* value.
    int OnRx(int code) override;
    int OnTimer() override;

    // Loads only this file instead of searching (tests, or an explicit choice); empty restores
    // the search.
    void SetLibraryPath(std::string path) { m_libraryPath = std::move(path); }
    // Where the library is looked for, in order: libkabix.so beside the program, then the plain
    // name through the dynamic linker's search path.
    static std::vector<std::string> LibraryCandidates();
    int IsLibraryLoaded() const { return m_hLib != nullptr; }
    // The TCP port the open answering link is bound to (the system's choice for port 0); 0 when
    // the link is no answering TCP link or the library cannot tell.
    int ListenPort() const;
    // Why the last open failed: the library's text (port, file or address and the system's
    // reason), or what its result code says; empty after a successful open.
    const std::string& OpenError() const { return m_strOpenError; }

private:
    using OpenFn = decltype(&Kabix_Open);
    using OpenExFn = decltype(&Kabix_OpenEx);
    using OpenEx2Fn = decltype(&Kabix_OpenEx2);
    using OpenQpxFn = decltype(&Kabix_OpenQPX);
    using CloseFn = decltype(&Kabix_Close);
    using ReadFn = decltype(&Kabix_Read);
    using WriteFn = decltype(&Kabix_Write);
    using ListenPortFn = decltype(&Kabix_ListenPort);
    using LastErrorFn = decltype(&Kabix_LastError);

    int Kabix_OpenDll();
    void Kabix_CloseDll();
    void* LoadFirstCandidate() const;
    void ClearEntryPoints();
    // The checks shared by the three opens; 1 when the library is loaded and the open may go on.
    int PrepareOpen(const char* operation);
    int FinishOpen(int result, const char* successText, const char* failText);
    int OpenExOnPort(int port);
    std::string LibraryReason(int result) const;
    int LinkReady() const;
    const char* TextOrNull(const std::optional<std::string>& text) const;

    void* m_hLib = nullptr;
    unsigned int m_hLink = 0;
    int m_nPort;
    int m_nDataKind;
    KabixNotifySink* m_pWnd;
    unsigned int* m_pMsgNofity;
    int m_nReserved;
    int m_nInitiator;
    std::optional<std::string> m_strPabx1;
    int m_nPabx2;
    std::optional<std::string> m_strQpx1;
    std::optional<std::string> m_strQpx2;

    OpenFn m_pfnOpen = nullptr;
    OpenExFn m_pfnOpenEx = nullptr;
    OpenEx2Fn m_pfnOpenEx2 = nullptr;
    OpenQpxFn m_pfnOpenQpx = nullptr;
    CloseFn m_pfnClose = nullptr;
    ReadFn m_pfnRead = nullptr;
    WriteFn m_pfnWrite = nullptr;
    ListenPortFn m_pfnListenPort = nullptr;
    LastErrorFn m_pfnLastError = nullptr;
    std::string m_strOpenError;

    std::string m_libraryPath;
};
