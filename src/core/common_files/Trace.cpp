/*
 * Writes trace entries to an owner-only log file and an optional sink under one process-wide
 * mutex. Each public writer hands write() a lambda that builds its text. write() locks, lets
 * ensureStarted decide once per process whether tracing is on (forced flag or marker file), and
 * only then runs the lambda, so no text is built when nothing would receive it. writeLocked gives
 * the text to the sink first, then to the log file if one was opened.
 */
#include "Trace.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace Trace {
namespace {

// Caps a dump at 256 bytes, so its text never exceeds three characters per byte plus the braces.
constexpr int kMaxDumpBytes = 256;

struct State {
    std::mutex mutex;
    bool initialised = false;
    bool enabled = false;
    bool forced = false;
    int fd = -1;
    Sink sink;
    MessageHandler messageHandler;
};

// A function-local static, so the state is built on first use whatever the order of static
// initialisation.
State& state() {
    static State s;
    return s;
}

std::tm utcNow(int& millisecond) {
    using namespace std::chrono;
    const auto now = system_clock::now();
    // Example: 1234567 ms since the epoch gives millisecond 567 and 1234 whole seconds, which
    // gmtime_r splits into UTC fields.
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count();
    millisecond = static_cast<int>(ms % 1000);
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    return tm;
}

bool markerPresent() {
    const std::string marker = std::string("##") + "Trace" + ".###";
    // A FIFO planted as the marker must not block the start.
    const int fd = ::open(marker.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // Any open failure, including a missing file, counts as no marker; the descriptor is only a
    // probe and is closed at once.
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

constexpr int kLogNameAttempts = 100;

// The log is created owner-only, as a new file: never through a symbolic link planted under its
// name, and never over the log of another process that started tracing in the same second (the
// name then gets a suffix).
void createLogFile(State& s) {
    int ms = 0;
    const std::tm tm = utcNow(ms);
    // Every attempt reuses the same moment, so names differ only by suffix; if all 100 names are
    // taken, or open fails for another reason, fd stays negative and entries reach only the sink.
    for (int suffix = 0; suffix < kLogNameAttempts; ++suffix) {
        const std::string name = LogFileName(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                                             tm.tm_hour, tm.tm_min, tm.tm_sec, suffix);
        s.fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (s.fd >= 0 || errno != EEXIST)
            return;
    }
}

// Must be called with the mutex held. Returns whether anything is to be written.
bool ensureStarted(State& s) {
    // initialised is set before probing, so the marker is checked once per process and ForceEnable
    // has no effect afterwards.
    if (!s.initialised) {
        s.initialised = true;
        if (s.forced || markerPresent()) {
            s.enabled = true;
            createLogFile(s);
        }
    }
    // A sink alone lets writes proceed even when tracing is off, which is how a test reads the
    // trace.
    return s.enabled || s.sink;
}

void writeLocked(State& s, std::string_view text) {
    if (s.sink)
        s.sink(text);
    // With no log file (tracing off or creation failed), the sink is the only output.
    if (s.fd < 0)
        return;
    const char* p = text.data();
    std::size_t left = text.size();
    // write may accept fewer bytes than asked; the loop resumes where it stopped and retries after
    // a signal interruption.
    while (left > 0) {
        const ssize_t n = ::write(s.fd, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return; // entries are lost silently when the log cannot be written
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

std::string prefixNow() {
    int ms = 0;
    const std::tm tm = utcNow(ms);
    return TimePrefix(tm.tm_hour, tm.tm_min, tm.tm_sec, ms);
}

std::string dumpText(const std::uint8_t* data, int length) {
    std::string out = "{ ";
    // Null data or a length below 1 gives the empty dump "{ }"; the bytes 0xAB 0x05 give "{ ab 05
    // }".
    const int count = length < 1 || data == nullptr ? 0 : std::min(length, kMaxDumpBytes);
    static const char digits[] = "0123456789abcdef";
    out.reserve(3 * static_cast<std::size_t>(count) + 3);
    for (int i = 0; i < count; ++i) {
        out += digits[data[i] >> 4];
        out += digits[data[i] & 0x0f];
        out += ' ';
    }
    out += '}';
    return out;
}

template <typename Build> void write(Build build) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // build() runs only after this check, so the text is never assembled when it would go nowhere.
    if (!ensureStarted(s))
        return;
    writeLocked(s, build());
}

} // namespace

std::string LogFileName(int year, int month, int day, int hour, int minute, int second,
                        int suffix) {
    char name[48];
    // Suffix 0 gives the plain name; suffix 3 inserts "-3" before ".Lg". The year keeps only its
    // last two digits.
    if (suffix > 0)
        std::snprintf(name, sizeof name, "S%02d%02d%02d-%02d%02d%02d-%d.Lg", year % 100, month, day,
                      hour, minute, second, suffix);
    else
        std::snprintf(name, sizeof name, "S%02d%02d%02d-%02d%02d%02d.Lg", year % 100, month, day,
                      hour, minute, second);
    return name;
}

std::string TimePrefix(int hour, int minute, int second, int millisecond) {
    char prefix[32];
    std::snprintf(prefix, sizeof prefix, "[%02d:%02d:%02d.%03d] ", hour, minute, second,
                  millisecond);
    return prefix;
}

void Begin() {
    write([] { return prefixNow(); });
}

void Append(std::string_view text) {
    write([text] { return std::string(text); });
}

void Dump(const std::uint8_t* data, int length) {
    write([=] { return dumpText(data, length); });
}

void AssertRecord(const char* file, int line) {
    write([=] {
        char text[600];
        // snprintf cuts a long file name to fit the 600-byte buffer.
        std::snprintf(text, sizeof text, "\nFile:%s,Line:%d,ASSERT DETECTED !!\n", file, line);
        return std::string(text);
    });
}

void SystemError(int code, bool show) {
    char buffer[256];
    const std::string text = strerror_r(code, buffer, sizeof buffer);
    write([&text] { return text; });
    if (!show)
        return;
    State& s = state();
    // The handler is copied under the lock and called after releasing it, so a handler that traces
    // does not lock the non-recursive mutex a second time.
    MessageHandler handler;
    {
        std::lock_guard lock(s.mutex);
        handler = s.messageHandler;
    }
    if (handler)
        handler("Error", text);
}

void Line(std::string_view className, std::string_view message) {
    write([=] {
        std::string entry = prefixNow();
        entry.append(className).append(": ").append(message).append("\r\n");
        return entry;
    });
}

void Line(std::string_view className, std::initializer_list<std::string_view> message) {
    // The pieces are joined inside the lambda, so nothing is concatenated while tracing is off;
    // the list stays valid because write runs the lambda before returning.
    write([=] {
        std::string entry = prefixNow();
        entry.append(className).append(": ");
        for (const std::string_view piece : message)
            entry.append(piece);
        return entry.append("\r\n");
    });
}

void LineDump(std::string_view className, std::string_view message, const std::uint8_t* data,
              int length) {
    write([=] {
        std::string entry = prefixNow();
        entry.append(className).append(": ").append(message);
        entry.append(dumpText(data, length)).append("\r\n");
        return entry;
    });
}

bool Enabled() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // Whichever trace function is called first in the process fixes whether tracing is on.
    return ensureStarted(s);
}

void ForceEnable() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.forced = true;
}

void SetSink(Sink sink) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.sink = std::move(sink);
}

void SetMessageHandler(MessageHandler handler) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.messageHandler = std::move(handler);
}

} // namespace Trace
