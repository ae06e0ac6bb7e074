#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

// The diagnostic trace log. It is off unless the marker file "##Trace.###" exists in the working
// directory when the first trace call of the process is made; then every entry goes to a new log
// file named after the moment tracing started. Nothing in the program reads the log back.
//
// All calls are serialised, so the link library's I/O thread may trace too. An entry written
// with several calls (Begin, Append, ..., "\r\n") can interleave with another thread's entry;
// code that may run on two threads writes whole entries with Line().
namespace Trace {

// Begin an entry: appends the UTC time prefix "[hh:mm:ss.mmm] ".
void Begin();
// Appends text unchanged, without any separator.
void Append(std::string_view text);
// Appends "{ " then each byte as two lower-case hex digits and a blank, then "}".
// At most the first 256 bytes are written.
void Dump(const std::uint8_t* data, int length);
// Writes "\nFile:<file>,Line:<line>,ASSERT DETECTED !!\n" without a time prefix.
void AssertRecord(const char* file, int line);
// Appends the system's text for an error code (strerror); with show set, also hands it to the
// message handler (the gui shows it in a box captioned "Error").
void SystemError(int code, bool show);

// One whole entry: prefix, class name, ": ", message, "\r\n".
void Line(std::string_view className, std::string_view message);
// One whole entry whose message is made of pieces; they are joined only when tracing is on, so
// frequent calls (a default taken for every missing key) cost nothing otherwise.
void Line(std::string_view className, std::initializer_list<std::string_view> message);
// One whole entry with a data dump between message and line end.
void LineDump(std::string_view className, std::string_view message, const std::uint8_t* data,
              int length);

// True when tracing is on (probes the marker file on the first call).
bool Enabled();

// Turns tracing on for this process as if the marker file were present (command-line option
// --trace). Has effect only before the first trace call.
void ForceEnable();

// Receives every piece of text that reaches the log, in order. Tests install one to read the
// trace without a file; installing a sink enables tracing. Pass nullptr to remove it.
using Sink = std::function<void(std::string_view)>;
void SetSink(Sink sink);

// Receives the texts that SystemError is asked to show.
using MessageHandler = std::function<void(const std::string& caption, const std::string& text)>;
void SetMessageHandler(MessageHandler handler);

// Builds the log file name for a UTC time: "SYYMMDD-hhmmss.Lg", or "SYYMMDD-hhmmss-N.Lg" for a
// suffix N > 0 (when the plain name is taken).
std::string LogFileName(int year, int month, int day, int hour, int minute, int second,
                        int suffix = 0);
// Builds the time prefix "[hh:mm:ss.mmm] ".
std::string TimePrefix(int hour, int minute, int second, int millisecond);

} // namespace Trace

// Records an assertion failure in the trace and carries on.
#define TF10_ASSERT(condition)                                                                     \
    do {                                                                                           \
        if (!(condition))                                                                          \
            Trace::AssertRecord(__FILE__, __LINE__);                                               \
    } while (0)
