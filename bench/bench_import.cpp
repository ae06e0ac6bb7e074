// A phonebook import through the command-line tool: 250 entries from a 400-row CSV export
// into a document, as a user runs it (process start, edition, document read and write).
#include "ChildProcess.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Returns the tool's exit code, or -1 when it could not be started or waited for, or did not exit
// normally (for example, killed by a signal).
int RunTool(const std::vector<std::string>& arguments) {
    pid_t pid = -1;
    const int output = ChildProcess::SpawnWithPipe(TF10CTL, arguments, true, pid);
    char buffer[4096];
    // Reads the pipe to end of file so the child never blocks on a full pipe before waitpid; the
    // output is thrown away.
    while (output >= 0 && read(output, buffer, sizeof buffer) > 0) {
    }
    if (output >= 0)
        close(output);
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ImportCsvThroughTool(benchmark::State& state) {
    // mkdtemp fills in the XXXXXX inside the string's own buffer, so folder then names the created
    // folder.
    std::string folder = std::filesystem::temp_directory_path() / "tf10-bench-import-XXXXXX";
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string document = folder + "/bench.Qvl";
    // The document is made once, outside the timed loop; every iteration imports into that same
    // file.
    if (RunTool({"new", "--phone", "TX22U", "-o", document}) != 0) {
        state.SkipWithError("tf10ctl new failed");
        return;
    }
    const std::string csv = std::string(TF10_FIXTURES_DIR) + "/import/rows-400.csv";
    for (auto _ : state) {
        if (RunTool({"import", csv, "--into", document, "--country-code", "49"}) != 0)
            state.SkipWithError("tf10ctl import failed");
    }
    state.counters["entries"] = 250;
    std::filesystem::remove_all(folder);
}

BENCHMARK(ImportCsvThroughTool)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
