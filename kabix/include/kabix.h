#pragma once

/* The link library's interface: a shared library (libkabix.so) loaded at run time with dlopen.
 * The framing below the block level and the port map are described in the README. */

#ifdef __cplusplus
extern "C" {
#endif

/* Notification codes passed as the third argument of KabixNotifySink.post. */
enum {
    KBXNOTIFY_CONNECT = 1,
    KBXNOTIFY_DISCONNECT = 2,
    KBXNOTIFY_DATA = 3,
    KBXNOTIFY_BADDATA = 4
};

/* The "window" argument of the open calls points to one of these. The library calls
 * post(context, *message, code), possibly from its own I/O thread; post must never block. */
struct KabixNotifySink {
    void (*post)(void* context, unsigned int message, unsigned int code);
    void* context;
};

/* Port codes: 1..9 serial COM1..COM9, 10 and 11 USB0/USB1, 20 PABX_SVC, 30 PABX_CTI,
 * 40 PABX_TCPIP. Data kinds: 0 simulation, 1 configuration, 2 phonebook, 3 firmware.
 * The open calls return 0 on success and fill *link with a non-zero handle; any other result is a
 * failure (1 bad argument, 2 port not mapped, 3 device or connection could not be opened). */

/* Legacy open: a configuration link as initiator. Kept for the entry-point table. */
int Kabix_Open(unsigned int* link, const unsigned int* message, int port, void* window);

int Kabix_OpenEx(unsigned int* link, const unsigned int* message, int port, int dataKind,
                 void* window, int reserved, int initiator);

/* As Kabix_OpenEx, plus the PABX serial number and PABX port carried in CONNECT-REQ. */
int Kabix_OpenEx2(unsigned int* link, const unsigned int* message, int port, int dataKind,
                  void* window, int reserved, int initiator, const char* pabxSerial,
                  int pabxPort);

/* As Kabix_OpenEx2, plus the two QPX texts (credentials: never traced or logged). */
int Kabix_OpenQPX(unsigned int* link, const unsigned int* message, int port, int dataKind,
                  void* window, int reserved, int initiator, const char* pabxSerial, int pabxPort,
                  const char* qpx1, const char* qpx2);

/* Sends DISC (best effort), stops the I/O thread, releases the device. No notification is posted
 * after it returns. Unknown or already closed handles are ignored. Returns 0. */
int Kabix_Close(unsigned int link);

/* Copies the oldest received block (truncated to size) and returns its length; 0 when none. */
int Kabix_Read(unsigned int link, unsigned char* buffer, int size);

/* Sends one block of 1..256 bytes; returns length, or 0 when the link is not up or sending failed. */
int Kabix_Write(unsigned int link, const unsigned char* buffer, int length);

#ifdef __cplusplus
}
#endif
