#pragma once

/* The link library's interface: a shared library (libkabix.so) loaded at run time with dlopen.
 * Ports are configured as kabix/README-ports.md describes; the wire framing is in the README. */

#ifdef __cplusplus
extern "C" {
#endif

/* Only the entry points below are exported; everything else in the library is hidden. */
#if defined(KABIX_BUILD_LIBRARY)
#define KABIX_API __attribute__((visibility("default")))
#else
#define KABIX_API
#endif

/* Notification codes passed as the third argument of KabixNotifySink.post. */
enum {
    KBXNOTIFY_CONNECT = 1,
    KBXNOTIFY_DISCONNECT = 2,
    KBXNOTIFY_DATA = 3,
    KBXNOTIFY_BADDATA = 4,
};

/* Results of the open calls. */
enum {
    KABIX_OK = 0,
    KABIX_ERR_ARGUMENT = 1,  /* null pointer, unknown port code or data kind, text over 255 bytes */
    KABIX_ERR_UNMAPPED = 2,  /* the port has no entry in the port map (PABX ports by default) */
    KABIX_ERR_OPEN = 3,      /* the device or the connection could not be opened */
    KABIX_ERR_BAD_ENTRY = 4, /* the port map entry (or a KABIX_ test hook value) is malformed, or
                              * a port map file cannot be read */
};

/* The "window" argument of the open calls points to one of these. The library calls
 * post(context, *message, code) from its own I/O thread; post must never block and must not call
 * back into the library. The sink and the value of *message are copied at open. */
struct KabixNotifySink {
    void (*post)(void* context, unsigned int message, unsigned int code);
    void* context;
};

/* Port codes: 1..9 serial COM1..COM9, 10 and 11 USB0/USB1, 20 PABX_SVC, 30 PABX_CTI,
 * 40 PABX_TCPIP. Data kinds: 0 simulation, 1 configuration, 2 phonebook, 3 firmware.
 * The open calls return KABIX_OK and fill *link with a small non-zero handle, or one of the
 * KABIX_ERR_ codes above with *link set to 0. An initiator (initiator != 0) sends CONNECT-REQ
 * until the far end acknowledges and then posts KBXNOTIFY_CONNECT; an answerer posts it on the
 * first CONNECT-REQ it acknowledges. A serial open or a tcp: connect (bounded to 3 s) completes
 * inside the call; a listen: entry returns at once and the I/O thread accepts one connection.
 * An answerer refuses every CONNECT-REQ with CONNECT-NAK when the environment variable
 * KABIX_ANSWER_NAK holds a reason 1..255 at open (a hook for tests and the emulator).
 * Line corruption (a hook for tests and the emulator), read at open by either role:
 * KABIX_TX_CORRUPT=P (a probability 0..1) sends each DATA frame of the link, with probability P,
 * with one payload byte inverted after its FCS was computed, so that the far end posts
 * KBXNOTIFY_BADDATA and drops the frame; KABIX_TX_SEED=S (0..4294967295) seeds the choices, so
 * that a run repeats (unset: a fresh seed). A malformed value fails the open with
 * KABIX_ERR_BAD_ENTRY. Connection and DISC frames are never damaged. */

/* Legacy open: a configuration link as initiator. Kept for the entry-point table. */
KABIX_API int Kabix_Open(unsigned int* link, const unsigned int* message, int port, void* window);

KABIX_API int Kabix_OpenEx(unsigned int* link, const unsigned int* message, int port, int dataKind,
                           void* window, int reserved, int initiator);

/* As Kabix_OpenEx, plus the PABX serial number and PABX port (0..255) carried in CONNECT-REQ. */
KABIX_API int Kabix_OpenEx2(unsigned int* link, const unsigned int* message, int port, int dataKind,
                            void* window, int reserved, int initiator, const char* pabxSerial,
                            int pabxPort);

/* As Kabix_OpenEx2, plus the two QPX texts (credentials: never traced or logged). */
KABIX_API int Kabix_OpenQPX(unsigned int* link, const unsigned int* message, int port, int dataKind,
                            void* window, int reserved, int initiator, const char* pabxSerial,
                            int pabxPort, const char* qpx1, const char* qpx2);

/* Why the last open call of the calling thread failed, as a text with the port, file or address
 * in question and the system's reason ("cannot connect to 127.0.0.1:4711: Connection refused");
 * empty after a successful open. Copies at most size - 1 bytes and a terminator; returns the
 * number of bytes copied. Optional: a caller must cope with a library that lacks it. */
KABIX_API int Kabix_LastError(char* buffer, int size);

/* Where a port code leads now, as the next open would see it: copies the port map's value
 * ("/dev/ttyUSB0@115200", "tcp:HOST:PORT", the default where the map has none) and returns
 * KABIX_OK; or copies why there is none and returns KABIX_ERR_ARGUMENT (no such port),
 * KABIX_ERR_UNMAPPED or KABIX_ERR_BAD_ENTRY. Copies at most size - 1 bytes and a terminator.
 * Opens nothing. Optional: a caller must cope with a library that lacks it. */
KABIX_API int Kabix_PortValue(int port, char* buffer, int size);

/* Sends DISC (best effort), stops the I/O thread, releases the device. No notification is posted
 * after it returns. Unknown or already closed handles are ignored. Returns 0. */
KABIX_API int Kabix_Close(unsigned int link);

/* Hands out the oldest received block: copies at most size bytes of it, drops the rest of it and
 * returns the number of bytes copied; 0 when nothing is queued. */
KABIX_API int Kabix_Read(unsigned int link, unsigned char* buffer, int size);

/* Sends one block of 1..256 bytes; returns length, or 0 when the link is not up or sending failed.
 */
KABIX_API int Kabix_Write(unsigned int link, const unsigned char* buffer, int length);

/* The TCP port an answering link (listen:HOST:PORT) is bound to, the one the system chose
   when the entry named port 0; 0 for any other link or an unknown handle. */
KABIX_API int Kabix_ListenPort(unsigned int link);

#ifdef __cplusplus
}
#endif
