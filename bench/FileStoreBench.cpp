// Loading a large document with the file store against the floor set by reading the same file
// and counting its lines. Both report bytes per second of the document.
#include "data/CData_FileExRam.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

struct Section {
    std::string name;
    std::vector<std::string> keys;
};

constexpr int kPhonebookEntries = 250;
constexpr int kRecordSections = 3000;
constexpr int kKeysPerRecord = 30;

// A document shaped like a saved data set: phonebook entries with their six keys, then many
// configuration records with a few dozen keys each.
struct Document {
    std::string path;
    std::vector<Section> sections;
    std::size_t size = 0;

    Document() {
        path = "/tmp/tf10-bench-" + std::to_string(::getpid()) + ".Qvl";
        CData_FileExRam store(path);
        store.Open(0);
        char name[32];
        for (int i = 0; i < kPhonebookEntries; ++i) {
            std::snprintf(name, sizeof name, "DialName_%08X", i);
            Section& s = sections.emplace_back(Section{name, {}});
            s.keys = {"MelodyExt", "Loud", "Name", "MsnExt", "MsnGo", "Infotext"};
            for (const std::string& key : s.keys)
                store.PutString(s.name, key, key == "Name" ? "Entry " + std::to_string(i) : "3");
        }
        for (int i = 0; i < kRecordSections; ++i) {
            std::snprintf(name, sizeof name, "Key_%08X", i);
            Section& s = sections.emplace_back(Section{name, {}});
            for (int k = 0; k < kKeysPerRecord; ++k) {
                s.keys.push_back("KeyField" + std::to_string(k));
                store.PutString(s.name, s.keys.back(), "value of field " + std::to_string(k));
            }
        }
        store.Close();
        struct stat info {};
        ::stat(path.c_str(), &info);
        size = static_cast<std::size_t>(info.st_size);
    }
    ~Document() { std::remove(path.c_str()); }
};

Document& TheDocument() {
    static Document document;
    return document;
}

void LoadWithFileStore(benchmark::State& state) {
    Document& doc = TheDocument();
    CData_FileExRam store(doc.path);
    std::string value;
    for (auto _ : state) {
        store.Open(1);
        for (const Section& section : doc.sections)
            for (const std::string& key : section.keys)
                store.GetString(section.name, key, "", value);
        store.Close();
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc.size));
}

void ReadAndCountLines(benchmark::State& state) {
    Document& doc = TheDocument();
    for (auto _ : state) {
        const int fd = ::open(doc.path.c_str(), O_RDONLY);
        struct stat info {};
        ::fstat(fd, &info);
        auto buffer =
            std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(info.st_size));
        const ssize_t got = ::read(fd, buffer.get(), static_cast<std::size_t>(info.st_size));
        ::close(fd);
        const char* begin = buffer.get();
        const char* end = begin + std::max<ssize_t>(got, 0);
        const auto lines = std::count(begin, end, '\n');
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc.size));
}

// Only the load and the line and section index, without look-ups: where the time goes.
void OpenAndIndexOnly(benchmark::State& state) {
    Document& doc = TheDocument();
    CData_FileExRam store(doc.path);
    for (auto _ : state) {
        store.Open(1);
        store.Close();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc.size));
}

// A hostile document of many tiny sections ("[S]" lines): the section index must grow
// geometrically, or loading takes quadratic time (2 M sections took 33 s with a fixed step).
// The argument is the number of sections; the file stays below the store's size limit.
void OpenManySections(benchmark::State& state) {
    const auto sections = static_cast<std::size_t>(state.range(0));
    const std::string path = "/tmp/tf10-bench-sections-" + std::to_string(::getpid()) + ".Qvl";
    {
        std::string text;
        text.reserve(sections * 5);
        for (std::size_t i = 0; i < sections; ++i)
            text += "[S]\r\n";
        std::ofstream(path, std::ios::binary) << text;
    }
    CData_FileExRam store(path);
    std::string value;
    for (auto _ : state) {
        store.Open(1);
        store.GetString("Version_00000000", "PhoneType", "", value);
        store.Close();
    }
    std::remove(path.c_str());
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * sections));
}

} // namespace

BENCHMARK(OpenManySections)->Arg(1000000)->Arg(2000000)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadWithFileStore)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadAndCountLines)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenAndIndexOnly)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
